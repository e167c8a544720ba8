/*
 * Builds the Chinese texts of the chip-resistor page from marking readings and from the current
 * combo-box and band choices. readings_text and refused_marking_text describe what
 * read_chip_marking made of the typed marking. chip_entry turns a marking's value into the text
 * Enter will read, tested against the chosen resistor first. painted_bands_text,
 * band_markings_text and markings_text read the band colours back and list the value's three
 * written forms.
 */
#include "core/markings/chip_describing.h"

#include "core/markings/choices.h"
#include "core/markings/describing.h"
#include "core/values/number_text.h"
#include "core/markings/resistance.h"
#include "core/values/resistance_text.h"
#include "core/values/value_text.h"

#include <array>
#include <cstddef>
#include <optional>

namespace {

// The marks put before each of the first two readings; a third reading would not be shown, since
// the loop stops at this array's size.
constexpr std::string_view reading_marks[] = {"①", "②"};

constexpr std::string_view unchanged = "，色环与阻值框未改变";

}  // namespace

std::string_view chip_form_word(ChipForm form)
{
    switch (form) {
    case ChipForm::ThreeDigit: return "三位码";
    case ChipForm::FourDigit: return "四位码";
    case ChipForm::Eia96: return "EIA-96";
    case ChipForm::Jumper: return "跳线";
    }
    // Reached only with a value outside the four enumerators; it gives an empty word.
    return {};
}

namespace {

// "10 KΩ ±1%（EIA-96：01 = 100，C = ×100）" and, on a line of its own after
// `indent`, its standard series; "0 Ω 跳线" for a jumper.
std::string reading_lines(const ChipReading& reading, std::string_view indent)
{
    if (reading.form == ChipForm::Jumper)
        return value_text(reading.value) + " 跳线";
    // An empty series list means the value is in no standard series, and the second line says so.
    const std::string series = series_names(reading.value);
    return value_text(reading.value) + " ±" + number_to_text(reading.tolerance_percent) + "%（" + reading.how + "）\n" +
           std::string(indent) + (series.empty() ? "不在标准系列中" : "标准系列 " + series);
}

std::string band_count_word(int band_count)
{
    return std::to_string(band_count) + "色环";
}

}  // namespace

std::string refused_marking_text(std::string_view code)
{
    const std::string what = code.empty() ? "请输入贴片标记" : "无法识别“" + std::string(code) + "”";
    return what + "。可识别：三位码 472、4R7，四位码 4702、1R00，EIA-96 码 01C，跳线 0、000，毫欧 5L00";
}

std::string readings_text(const ChipMarking& marking)
{
    // A single reading gets no mark, no indent and no line on why it comes first.
    if (marking.readings.size() == 1)
        return reading_lines(marking.readings.front(), {});
    std::string text;
    for (std::size_t i = 0; i < marking.readings.size() && i < std::size(reading_marks); ++i)
        text += std::string(reading_marks[i]) + " " + reading_lines(marking.readings[i], "　 ") + "\n";
    return text + "①更常见：" + std::string(marking.why_first);
}

ChipEntry chip_entry(const Controls& controls, DecimalValue value)
{
    const std::optional<int> band_count = chosen_band_count(controls);
    const std::optional<Unit> unit = chosen_unit(controls);
    if (!band_count || !unit)
        return {{}, "未选择色环数或单位" + std::string(unchanged)};
    // Zero figures is the jumper's value (0 Ω), which no band colour can stand for.
    if (value.figures == 0)
        return {{}, "跳线不用色环表示" + std::string(unchanged)};
    // The ohms Enter will read from the text, tested as Enter tests them, so
    // that Enter never meets a value it refuses.
    const std::string typed = number_to_text(value_in(value, unit->exponent));
    if (!resistor_holds(*band_count, typed_ohms(typed, unit->factor)))
        return {{}, band_count_word(*band_count) + "电阻表示不了 " + value_text(value) + std::string(unchanged)};
    return {typed, {}};
}

std::string painted_bands_text(const Controls& controls, DecimalValue value)
{
    const std::optional<int> band_count = chosen_band_count(controls);
    if (!band_count)
        return {};
    std::string names;
    // Walks from the first digit band through the multiplier band. A colour that row_of_colour
    // cannot match is named "?".
    for (BandSlot slot = first_slot(*band_count); slot <= multiplier_slot(*band_count); ++slot) {
        const std::optional<int> row = row_of_colour(controls.band_colour(slot));
        names += (names.empty() ? "" : "、") + std::string(row ? palette_row(*row).name : "?");
    }
    std::string text = band_count_word(*band_count) + "：" + names;
    const std::optional<BandCode> code = chosen_band_code(controls);
    // The note appears only when the bands read a value and it differs from the marking's value,
    // for example when the bands cannot hold all its figures.
    if (code && !(code->value == value))
        text += "（色环只能表示 " + value_text(code->value) + "）";
    return text;
}

std::string band_markings_text(const Controls& controls)
{
    const std::optional<BandCode> code = chosen_band_code(controls);
    // With no value from the bands there is no value to write as a marking.
    if (!code)
        return "色环读不出阻值，没有贴片标记";
    return "色环阻值 " + markings_text(code->value);
}

std::string markings_text(DecimalValue value)
{
    std::string text = value_text(value) + " 的贴片标记：";
    // One line per form, in write_chip_markings' order: 3-digit, 4-digit, EIA-96. An empty code
    // shows the reason instead.
    for (const WrittenMarking& marking : write_chip_markings(value))
        text += "\n" + std::string(chip_form_word(marking.form)) + "：" +
                (marking.code.empty() ? "无，" + marking.why_not : marking.code);
    return text;
}
