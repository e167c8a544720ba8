/*
 * Writes decimal values with a unit sign. The unit is the largest in an ascending table for which
 * value_in gives at least 1, and number_to_text writes that number. A double is first held exactly
 * by decimal_rounded, which reads the digits of to_chars' scientific text.
 */
#include "core/values/value_text.h"

#include "core/values/number_text.h"

#include <charconv>
#include <cstdlib>

namespace {

std::string_view space_text(UnitSpace space)
{
    return space == UnitSpace::NoBreak ? "\u00A0" : " ";
}

}  // namespace

std::string value_text(DecimalValue value, SmallestUnit smallest, UnitSpace space)
{
    // Zero reaches 1 in no unit, so it is written in ohms directly.
    if (value.figures == 0)
        return "0" + std::string(space_text(space)) + "Ω";
    // Ohm drops the first entry of value_units, mΩ.
    return value_text(value, std::span(value_units).subspan(smallest == SmallestUnit::Ohm ? 1 : 0), space);
}

std::string value_text(DecimalValue value, std::span<const ValueUnit> units, UnitSpace space)
{
    // The units ascend, so the last one that reaches 1 wins; a value below 1 in every unit stays
    // in the smallest.
    const ValueUnit* unit = &units.front();
    for (const ValueUnit& larger : units)
        if (value_in(value, larger.exponent) >= 1)
            unit = &larger;
    return number_to_text(value_in(value, unit->exponent)) + std::string(space_text(space)) + std::string(unit->sign);
}

std::string tool_ohms_text(DecimalValue value)
{
    return value_text(value, SmallestUnit::Ohm, UnitSpace::NoBreak);
}

std::string tool_value_text(double value, std::span<const ValueUnit> units)
{
    return value_text(decimal_rounded(value, 6), units, UnitSpace::NoBreak);
}

std::string tool_ohms_text(double ohms)
{
    return tool_ohms_text(decimal_rounded(ohms, 6));
}

DecimalValue decimal_rounded(double value, int figures)
{
    // Scientific notation with figures − 1 decimals: "2.78824e+03".
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, figures - 1).ptr;
    DecimalValue decimal{0, 0};
    int decimals = 0;
    bool after_point = false;
    const char* c = buffer;
    const bool negative = *c == '-';
    c += negative ? 1 : 0;
    for (; c != end && *c != 'e'; ++c) {
        if (*c == '.') {
            after_point = true;
            continue;
        }
        decimal.figures = decimal.figures * 10 + (*c - '0');
        decimals += after_point ? 1 : 0;
    }
    int exponent = 0;
    if (c != end)
        std::from_chars(c + 1 + (c[1] == '+' ? 1 : 0), end, exponent);
    // "2.78824e+03" gives figures 278824 with 5 decimals and exponent 3, so the result is {278824,
    // 3 − 5} = {278824, −2}.
    decimal.exponent = exponent - decimals;
    decimal.figures = negative ? -decimal.figures : decimal.figures;
    return decimal;
}

std::string tolerance_text(double percent)
{
    return "±" + number_to_text(percent) + "%";
}
