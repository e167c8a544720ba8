#include "core/solvers/combination_left_out.h"

#include "core/values/typed_value.h"
#include "core/values/typed_list.h"

#include <array>
#include <optional>

namespace {

struct OhmsValue {
    bool readable;                    // a value above 0
    std::optional<Centiohms> part;    // its centiohms, when it can be a part
};

// Plain decimal text in ohms ("4700", ".47", "-5") as a value.
OhmsValue centiohms_of(std::string_view ohms)
{
    if (!ohms.empty() && ohms.front() == '+')
        ohms.remove_prefix(1);
    const std::size_t point = std::min(ohms.find('.'), ohms.size());
    const std::string_view whole = ohms.substr(0, point);
    std::string_view fraction = point < ohms.size() ? ohms.substr(point + 1) : std::string_view();
    if (whole.find_first_not_of("0123456789") != std::string_view::npos ||
        fraction.find_first_not_of("0123456789") != std::string_view::npos || whole.size() + fraction.size() == 0)
        return {false, std::nullopt};  // "-5", "", "."
    if ((std::string(whole) + std::string(fraction)).find_first_not_of('0') == std::string::npos)
        return {false, std::nullopt};  // 0
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    const std::size_t leading = std::min(whole.find_first_not_of('0'), whole.size());
    if (fraction.size() > 2 || whole.size() - leading > 8)
        return {true, std::nullopt};  // finer than a centiohm, or 10^8 Ω and more: no part
    Centiohms value = 0;
    for (const char digit : whole)
        value = value * 10 + (digit - '0');
    for (std::size_t i = 0; i < 2; ++i)
        value = value * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    return {true, value};
}

}  // namespace

LeftOutReading read_left_out(std::string_view typed, int unit_exponent)
{
    LeftOutReading reading;
    for (const std::string_view text : split_typed_list(typed)) {
        const TypedValue read = read_typed_value(text, {"不用的阻值", Quantity::Resistance}, unit_exponent, 0);
        const OhmsValue value = read.decimal ? centiohms_of(*read.decimal) : OhmsValue{false, std::nullopt};
        if (!value.readable)
            return {{}, std::string(unreadable_left_out_message) + std::string(text)};
        if (value.part)
            reading.values.push_back(*value.part);
    }
    return reading;
}
