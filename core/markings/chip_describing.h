// The texts of the page 贴片电阻: the readings of a chip marking, where its
// value goes on the chosen resistor, and the markings of the value that the
// chosen resistor's bands stand for. UTF-8, lines separated by '\n'.
#pragma once

#include "core/markings/chip_marking.h"
#include "core/markings/controls.h"

#include <string>
#include <string_view>

// The line for a text that is no marking ("" for an empty box): that it is
// not recognised, and the forms that are.
std::string refused_marking_text(std::string_view code);

// The readings of a marking that reads: each value with its tolerance and
// standard series, how the code was read, and with two readings why the
// first is the likelier.
std::string readings_text(const ChipMarking& marking);

// Where a marking's value goes: the text 编辑框1 takes in the unit of 组合框2,
// written by number_to_text, for Enter to paint; or, when the resistor
// chosen in 组合框1 cannot hold the value (a jumper, milliohms, beyond its
// range) or no choice is made, why not, and `typed` is empty.
struct ChipEntry {
    std::string typed;
    std::string why_not;
};
ChipEntry chip_entry(const Controls& controls, DecimalValue value);

// The digit and multiplier bands of the chosen resistor, "4色环：棕色、黑色、
// 橙色", after a marking's value was painted on them; where the bands cut the
// value, the value they stand for.
std::string painted_bands_text(const Controls& controls, DecimalValue value);

// The markings of the value the chosen resistor's bands stand for: its
// 3-digit, 4-digit and EIA-96 codes, or why a form cannot hold it.
std::string band_markings_text(const Controls& controls);

// "4.7 KΩ 的贴片标记：" and a line for each form: "三位码：472", or why the
// form cannot hold the value.
std::string markings_text(DecimalValue value);

// A form as the page names it: "三位码", "四位码", "EIA-96", "跳线".
std::string_view chip_form_word(ChipForm form);
