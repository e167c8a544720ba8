// The vocabulary of the colour code: the twelve band colours, the fifteen band
// slots of the three drawn resistors, and which colours each band role takes.
// Everything here is constant data; the lookups only read it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// A colour as 0x00BBGGRR, red in the lowest byte. Band colours are told apart
// by exact equality of this value alone; names are only shown.
using ColourRef = std::uint32_t;

// Two reals count as equal when they differ by at most this much. Every
// value-to-colour lookup and every range test uses it.
inline constexpr double match_epsilon = 1e-7;

struct BandColour {
    std::string_view name;            // "棕色": a band's caption, what picked_name holds
    std::string_view picker_caption;  // "棕 色": the picker entry's caption
    ColourRef colour;
    std::optional<int> digit;
    std::optional<double> multiplier;
    std::optional<double> tolerance_percent;
    std::optional<double> coefficient_ppm;  // temperature coefficient in ppm/K, IEC 60062:2016
};

inline constexpr int palette_size = 12;
using Palette = std::array<BandColour, palette_size>;

// Rows 1..12 in the order of the picker's entries 颜色按钮1..颜色按钮12.
inline constexpr Palette palette = {{
    {"银色", "银 色", 0xECECEC, std::nullopt, 0.01, 10, std::nullopt},
    {"金色", "金 色", 0x00FFFF, std::nullopt, 0.1, 5, std::nullopt},
    {"黑色", "黑 色", 0x000000, 0, 1, std::nullopt, 250},
    {"棕色", "棕 色", 0x0060C0, 1, 10, 1, 100},
    {"红色", "红 色", 0x0000FF, 2, 100, 2, 50},
    {"橙色", "橙 色", 0x0080FF, 3, 1000, std::nullopt, 15},
    {"黄色", "黄 色", 0x00D8D8, 4, 10000, std::nullopt, 25},
    {"绿色", "绿 色", 0x00E080, 5, 100000, 0.5, 20},
    {"蓝色", "蓝 色", 0xFF0000, 6, 1000000, 0.25, 10},
    {"紫色", "紫 色", 0xFF0090, 7, std::nullopt, 0.1, 5},
    {"灰色", "灰 色", 0x808080, 8, std::nullopt, 0.05, 1},
    {"白色", "白 色", 0xFFFFFF, 9, std::nullopt, std::nullopt, std::nullopt},
}};

// Palette row numbers by colour: row::brown is 4.
namespace row {
enum : int { silver = 1, gold, black, brown, red, orange, yellow, green, blue, purple, gray, white };
}

// The coefficient colours that IEC 60062 defines only since its 2016 edition;
// some older charts leave them out or give them other values.
inline constexpr std::array<int, 3> coefficient_rows_new_in_2016 = {row::black, row::green, row::gray};

// The palette row with this number (1..12). The row must exist.
const BandColour& palette_row(int row);

// The number of the row whose colour equals this one exactly, or none.
std::optional<int> row_of_colour(ColourRef colour);

enum class BandRole { FirstDigit, LaterDigit, MultiplierBand, ToleranceBand, CoefficientBand };

// 1..15: names one band control. 1..4 are the 4-band resistor, 5..9 the
// 5-band one, 10..15 the 6-band one.
using BandSlot = int;

struct SlotInfo {
    BandSlot slot;
    std::string_view control;  // the band control's layout name
    int band_count;            // the resistor it belongs to: 4, 5 or 6
    int place;                 // its place counted from the left
    BandRole role;
    int starting_row;  // the palette row it starts with
};

inline constexpr std::array<SlotInfo, 15> slot_table = {{
    {1, "色环按钮4_1", 4, 1, BandRole::FirstDigit, row::brown},
    {2, "色环按钮4_2", 4, 2, BandRole::LaterDigit, row::black},
    {3, "色环按钮4_3", 4, 3, BandRole::MultiplierBand, row::red},
    {4, "色环按钮4_4", 4, 4, BandRole::ToleranceBand, row::gold},
    {5, "色环按钮5_1", 5, 1, BandRole::FirstDigit, row::brown},
    {6, "色环按钮5_2", 5, 2, BandRole::LaterDigit, row::black},
    {7, "色环按钮5_3", 5, 3, BandRole::LaterDigit, row::black},
    {8, "色环按钮5_4", 5, 4, BandRole::MultiplierBand, row::red},
    {9, "色环按钮5_5", 5, 5, BandRole::ToleranceBand, row::gold},
    {10, "色环按钮6_1", 6, 1, BandRole::FirstDigit, row::brown},
    {11, "色环按钮6_2", 6, 2, BandRole::LaterDigit, row::black},
    {12, "色环按钮6_3", 6, 3, BandRole::LaterDigit, row::black},
    {13, "色环按钮6_4", 6, 4, BandRole::MultiplierBand, row::red},
    {14, "色环按钮6_5", 6, 5, BandRole::ToleranceBand, row::brown},
    {15, "色环按钮6_6", 6, 6, BandRole::CoefficientBand, row::brown},
}};

bool is_band_slot(int slot);

// A band's place counted from the left, in words: place_names[place - 1].
inline constexpr std::array<std::string_view, 6> place_names = {"第一环", "第二环", "第三环",
                                                                "第四环", "第五环", "第六环"};

// The slot's row of the slot table. The slot must be one of 1..15.
const SlotInfo& slot_info(BandSlot slot);

// The element of band_values that holds the slot's meaning.
inline constexpr std::size_t value_index(BandSlot slot)
{
    return static_cast<std::size_t>(slot - 1);
}

// A resistor's slots, from the slot table: its leftmost band, its multiplier
// band, its tolerance band and its temperature coefficient band (0 on the 4-
// and 5-band resistors, which have none). band_count is 4, 5 or 6.
BandSlot first_slot(int band_count);
BandSlot multiplier_slot(int band_count);
BandSlot tolerance_slot(int band_count);
BandSlot coefficient_slot(int band_count);

// Which palette colours the picker offers for each role, in picker order
// (silver first, white last). A colour is offered exactly when its row has a
// meaning for the role.
inline constexpr std::array<std::array<bool, palette_size>, 5> accept_table = {{
    //  silver gold  black  brown  red   orange yellow green blue  purple gray  white
    {false, false, false, true, true, true, true, true, true, true, true, true},   // FirstDigit
    {false, false, true, true, true, true, true, true, true, true, true, true},    // LaterDigit
    {true, true, true, true, true, true, true, true, true, false, false, false},   // MultiplierBand
    {true, true, false, true, true, false, false, true, true, true, true, false},  // ToleranceBand
    {false, false, true, true, true, true, true, true, true, true, true, false},   // CoefficientBand
}};

bool accepts(BandRole role, int row);

// What a colour means on a band of this role: the digit, the multiplier, the
// tolerance in percent or the temperature coefficient in ppm/K; none where the
// role does not take the colour.
std::optional<double> band_meaning(const BandColour& colour, BandRole role);

// The same for a band control's colour: none also for a colour outside the palette.
std::optional<double> colour_meaning(ColourRef colour, BandRole role);

// The first palette row whose meaning on a band of this role lies within
// match_epsilon of the value, or none. A digit 0..9 is looked up with
// LaterDigit, which takes black's 0.
std::optional<int> row_with_meaning(BandRole role, double value);
