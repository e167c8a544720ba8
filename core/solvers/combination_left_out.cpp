#include "core/solvers/combination_left_out.h"

#include "core/values/ohms_text.h"
#include "core/values/typed_list.h"
#include "core/values/typed_value.h"

#include <array>
#include <optional>

namespace {

struct OhmsValue {
    bool readable;                  // a value above 0
    std::optional<Centiohms> part;  // its centiohms, when it can be a part
};

// Plain decimal text in ohms ("4700", ".47") as a value; below 10^8 Ω in
// whole centiohms it can be a part.
OhmsValue centiohms_of(std::string_view ohms)
{
    const OhmsReading read = read_ohms(ohms);
    if (read.kind == OhmsReading::NotNumber || (read.kind == OhmsReading::Value && read.value == 0))
        return {false, std::nullopt};  // "-5", "", ".", 0
    if (read.kind != OhmsReading::Value || read.value >= 10'000'000'000)
        return {true, std::nullopt};  // finer than a centiohm, or 10^8 Ω and more: no part
    return {true, read.value};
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
