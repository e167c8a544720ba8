/*
 * Reads plain decimal ohms into whole centiohms with integer arithmetic only. The text is
 * classified before any digit is multiplied, so the result is exact or refused.
 */
#include "core/values/ohms_text.h"

#include <algorithm>
#include <cstddef>

OhmsReading read_ohms(std::string_view ohms)
{
    if (!ohms.empty() && ohms.front() == '+')
        ohms.remove_prefix(1);
    const std::size_t point = std::min(ohms.find('.'), ohms.size());
    std::string_view whole = ohms.substr(0, point);
    std::string_view fraction = point < ohms.size() ? ohms.substr(point + 1) : std::string_view();
    const bool digits_only = whole.find_first_not_of("0123456789") == std::string_view::npos &&
                             fraction.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digits_only || whole.size() + fraction.size() == 0)
        return {OhmsReading::NotNumber};
    // Trailing fraction zeros go first, so "10.500" counts as one place and still reads.
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    if (fraction.size() > 2)
        return {OhmsReading::Finer};
    if (whole.size() > 16)  // 10^16 Ω is 10^18 centiohms, within 64 bits
        return {OhmsReading::TooLarge};
    Centiohms value = 0;
    for (const char digit : whole)
        value = value * 10 + (digit - '0');
    for (std::size_t i = 0; i < 2; ++i)
        value = value * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    return {OhmsReading::Value, value};
}
