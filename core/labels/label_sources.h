// Where the values to label come from, besides a parts box: the values of a
// standard series between two values, and values typed into the box 标签阻值
// as 编辑框1 takes them ("4K7, 10K, 0.47"), several separated as every list
// box separates them (core/values/typed_list.h), line breaks of a pasted
// column included. Plain numbers there are ohms.
#pragma once

#include "core/labels/label_content.h"
#include "core/values/standard_series.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The most labels one job makes: a drawer cabinet's whole list, pasted.
inline constexpr int most_labels = 10'000;

// The values a label can carry: 0 Ω, a jumper, and whole hundredths of an
// ohm from 0.01 Ω to 1 GΩ, the range of the parts a box holds.
inline constexpr std::int64_t smallest_label_value = 1;
inline constexpr std::int64_t largest_label_value = 100'000'000'000;

bool label_carries(std::int64_t centiohms);

// The series' values from `from` to `to` (hundredths of an ohm, both
// included, in either order), ascending, within the values a label carries.
std::vector<LabelItem> series_items(const StandardSeries& series, std::int64_t from, std::int64_t to);

struct TypedItems {
    std::vector<LabelItem> items;
    std::string message;  // the text that is not a value, named; empty when all read
};

// Each item `copies` times over, the copies side by side (a drawer's front
// and its bag); `copies` below 1 counts as 1.
std::vector<LabelItem> with_copies(const std::vector<LabelItem>& items, int copies);

// The values typed into 标签阻值, in the order typed; or none and the
// message that names the first text that is no value, or a value no label
// carries (finer than a hundredth of an ohm, above 1 GΩ). A value may end in its unit, Ω.
TypedItems typed_items(std::string_view typed);

// One value as 编辑框1 takes it, in ohms ("4K7", "10", "R47"), or none.
std::optional<std::int64_t> typed_value(std::string_view typed);
