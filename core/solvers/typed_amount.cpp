/*
 * Turns text typed into a box into an exact count of the box's smallest unit. read_amount gets the
 * decimal digits from read_typed_value, which has already applied any unit or prefix. It takes off
 * a leading minus where the box allows one and hands the rest to scaled_decimal. It then maps each
 * kind scaled_decimal returns to a refusal that names the box.
 */
#include "core/solvers/typed_amount.h"

#include <algorithm>
#include <cstddef>

ScaledDecimal scaled_decimal(std::string_view text, int decimals, UInt128 largest)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // With no point, min makes `point` the text's length and the fraction empty; "", "." or a lone
    // sign leaves both parts empty and is Unreadable.
    const std::size_t point = std::min(text.find('.'), text.size());
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point < text.size() ? text.substr(point + 1) : std::string_view();
    if (whole.empty() && fraction.empty())
        return {ScaledDecimal::Unreadable, 0};
    // Zeros that add nothing are dropped before the checks, so "4.500" with two decimals is not
    // too precise.
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    while (!whole.empty() && whole.front() == '0')
        whole.remove_prefix(1);
    if (int(fraction.size()) > decimals)
        return {ScaledDecimal::TooPrecise, 0};
    if (whole.size() > 20)
        return {ScaledDecimal::TooLarge, 0};
    UInt128 value = 0;
    for (const char digit : whole)
        value = value * 10 + UInt128(digit - '0');
    // The fraction is padded to `decimals` places: "4.7" with two decimals gives 4, then 47, then
    // 470.
    for (int place = 0; place < decimals; ++place)
        value = value * 10 + (std::size_t(place) < fraction.size() ? UInt128(fraction[std::size_t(place)] - '0') : 0);
    // A minus counts only on a nonzero value, so "-0" reads as 0.
    if (negative && value != 0)
        return {ScaledDecimal::Negative, 0};
    return {value > largest ? ScaledDecimal::TooLarge : ScaledDecimal::Value, value};
}

Amount read_amount(std::string_view typed, const AmountBox& box)
{
    const auto refused = [](std::string text) { return Amount{false, false, 0, std::move(text)}; };
    const TypedValue read = read_typed_value(typed, {box.name, box.quantity}, box.exponent, box.exponent);
    // An empty box that may be empty gives Amount{}: given false and no refusal.
    if (read.empty)
        return box.may_be_empty ? Amount{} : refused(read.refusal);
    if (!read.decimal)
        return refused(read.refusal);
    std::string_view digits = *read.decimal;
    // A minus is taken off only where the box allows one; elsewhere scaled_decimal sees it,
    // returns Negative, and the range line is the refusal.
    const bool negative = box.may_be_negative && digits.starts_with('-');
    if (negative)
        digits.remove_prefix(1);
    const ScaledDecimal scaled = scaled_decimal(digits, box.decimals, box.largest);
    switch (scaled.kind) {
    case ScaledDecimal::Unreadable: return refused("无法识别的" + std::string(box.name));
    case ScaledDecimal::TooPrecise:
        return refused(std::string(box.name) +
                       (box.decimals == 0 ? "须为整数" : "最多 " + std::to_string(box.decimals) + " 位小数"));
    case ScaledDecimal::Negative:
    case ScaledDecimal::TooLarge: return refused(std::string(box.range));
    case ScaledDecimal::Value: break;
    }
    if (scaled.value == 0 && !box.may_be_zero)
        return refused(std::string(box.range));
    // A box that may be negative reports -0 as 0, not negative.
    return {true, negative && scaled.value != 0, scaled.value, {}};
}
