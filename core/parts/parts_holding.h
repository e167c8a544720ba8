// Which 元件盒 hold a value, and how many: the line that the main window's
// tooltip and accessible description of 阻值 add for a value read or
// painted there ("我的电阻：0603 样品本 50 只").
#pragma once

#include "core/parts/part_box.h"
#include "core/values/standard_series.h"

#include <optional>
#include <string>
#include <vector>

// The value in whole centiohms, when a 元件盒 can hold it (0.01 Ω to 1 GΩ,
// whole hundredths of an ohm); none for any other ({5, -3}, 5 mΩ).
std::optional<Centiohms> part_value_of(DecimalValue value);

// The boxes that hold the value, in the user's order, with its quantity there.
struct BoxHolding {
    std::string box;
    std::optional<std::int64_t> quantity;
};
std::vector<BoxHolding> boxes_holding(const PartsCollection& collection, Centiohms value);

// "我的电阻：0603 样品本 50 只、直插 1/4W 电阻包 数量未知、贴片 已用完", or
// "我的电阻：没有元件盒存有此阻值" (a value no box can hold included).
std::string holding_text(const PartsCollection& collection, DecimalValue value);
