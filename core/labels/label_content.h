// What one label says of one resistor value: its code and its value with the
// unit, its 4-band and 5-band colours at the tolerances chosen, its chip codes,
// and the quantity and note a parts box keeps for it.
#pragma once

#include "core/solvers/divider_drawing.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One value to label, as every source hands it: a series, typed values, or a
// parts box with its quantities and notes.
struct LabelItem {
    std::int64_t centiohms = 0;   // the value in hundredths of an ohm; 0 is a jumper
    std::optional<int> quantity;  // how many the box holds, when it keeps count
    std::string note;             // the box's note, UTF-8; may be empty
};

// The parts a label can show, in the order they stand on it.
enum class LabelPart { Code, Value, FourBand, FiveBand, ChipCodes, Quantity, Note };
inline constexpr int label_part_count = 7;

// The tolerances the bands can be printed with, in hundredths of a percent,
// the usual ones first: ±5 %, ±1 %, ±2 %, ±10 %, ±0.5 %, ±0.25 %, ±0.1 %, ±0.05 %.
inline constexpr std::array<int, 8> label_tolerances = {500, 100, 200, 1000, 50, 25, 10, 5};

// What the chip codes say of a value no chip code writes (1 GΩ).
inline constexpr std::string_view no_chip_code = "—";

struct LabelContent {
    std::string code;   // "4K7"
    std::string value;  // "4.7 KΩ"
    // The band forms, with the colour code's multipliers up to grey's ×10⁸
    // (1 GΩ is brown black grey): none where two figures cannot write the
    // value, 0 Ω's one black band; none where three figures cannot (0.1 Ω,
    // 4.701 KΩ).
    std::optional<PartBands> four_band;
    std::optional<PartBands> five_band;
    std::vector<std::string> chip_codes;  // 3-digit, 4-digit, EIA-96, those that hold the value; or "—"
    std::string quantity;                 // "数量 20"; empty without a count
    std::string note;

    // Whether the label has anything to show for this part.
    bool has(LabelPart part) const;
};

// The tolerance each band form is printed with, in hundredths of a percent
// (each one of label_tolerances): 4-band resistors are mostly ±5 %, 5-band
// ones ±1 %.
struct BandTolerances {
    int four_band = 500;
    int five_band = 100;
};

// The content of a label for an item, each band form with its tolerance. 0 Ω is a jumper: "0 Ω 跳线", one
// black band, the chip code 000.
LabelContent label_content(const LabelItem& item, BandTolerances tolerances);

// The palette rows of the bands, left to right.
std::vector<int> band_rows(const PartBands& bands);

// The colour's name as the black-and-white labels write it in its band: the
// first character of the palette's name ("棕" for "棕色").
std::string_view band_letter(int row);
