// A resistance written with its unit: the one writer of values for every page
// (chip markings, combinations, ratios), over one table of units.
#pragma once

#include "core/values/standard_series.h"

#include <array>
#include <string>
#include <string_view>

#include <span>

// The units a quantity is written in, smallest first.
struct ValueUnit {
    std::string_view sign;
    int exponent;  // the unit as a power of ten of the quantity's own unit
};
inline constexpr std::array<ValueUnit, 5> value_units = {{
    {"mΩ", -3},
    {"Ω", 0},
    {"KΩ", 3},
    {"MΩ", 6},
    {"GΩ", 9},
}};
// The voltages, currents and powers of the page 分压.
inline constexpr std::array<ValueUnit, 3> volt_units = {{{"µV", -6}, {"mV", -3}, {"V", 0}}};
inline constexpr std::array<ValueUnit, 4> ampere_units = {{{"nA", -9}, {"µA", -6}, {"mA", -3}, {"A", 0}}};
inline constexpr std::array<ValueUnit, 4> watt_units = {{{"nW", -9}, {"µW", -6}, {"mW", -3}, {"W", 0}}};

// The smallest unit a page writes in: the chip page goes down to milliohms,
// while values of standard parts and their combinations stay in ohms
// ("0.5 Ω", never "500 mΩ").
enum class SmallestUnit { Milliohm, Ohm };

// What stands between a number and its unit. The tools of 工具箱 keep the
// two on one line with a no-break space (U+00A0); the main window's texts
// keep the plain space they are specified with.
enum class UnitSpace { Plain, NoBreak };

// "10 KΩ", "470 mΩ", "1.78 MΩ", "0 Ω": in the unit that puts the number
// between 1 and 1000, or the smallest unit for smaller values; written by
// number_to_text from the exact digits.
std::string value_text(DecimalValue value, SmallestUnit smallest = SmallestUnit::Milliohm,
                       UnitSpace space = UnitSpace::Plain);

// The same for any quantity in the units given, smallest first: a value
// above 0 in the unit that puts its number at 1 or above, "3.3 V", "116.279 µA".
std::string value_text(DecimalValue value, std::span<const ValueUnit> units, UnitSpace space = UnitSpace::Plain);

// A resistance as a tool writes it: from 1 Ω up, a no-break space before
// its unit ("4.7 KΩ").
std::string tool_ohms_text(DecimalValue value);

// A measured quantity as a tool writes it: to six significant figures, in
// the unit that puts its number at 1 or above, a no-break space before the
// unit: "14.4 mW", "116.279 µA"; a resistance in ohms as tool_ohms_text.
std::string tool_value_text(double value, std::span<const ValueUnit> units);
std::string tool_ohms_text(double ohms);

// The double rounded to `figures` significant figures, held exactly as
// decimal digits: 2788.2352941 to 6 figures is {278824, -2}. The value
// must be finite.
DecimalValue decimal_rounded(double value, int figures);

// A tolerance as the tools write it: "±5%", "±0.25%".
std::string tolerance_text(double percent);
