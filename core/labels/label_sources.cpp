#include "core/labels/label_sources.h"

#include "core/solvers/combination_left_out.h"
#include "core/values/typed_list.h"

#include <algorithm>

namespace {

constexpr std::string_view unreadable_label_message = "标签阻值中无法识别：";
constexpr std::string_view unprintable_label_message = "标签阻值须在 0.1 Ω 与 100 MΩ 之间，且不细于 0.01 Ω：";

}  // namespace

TypedItems typed_items(std::string_view typed)
{
    // Each text is read as the box 不用的阻值 reads its texts, in ohms, one
    // at a time, so that a value that reading passes over ("0.001") is named.
    TypedItems read;
    for (const std::string_view piece : split_typed_list(typed)) {
        const std::string text(piece);
        const LeftOutReading reading = read_left_out(text, 0);
        if (!reading.message.empty())
            return {{}, std::string(unreadable_label_message) + text};
        if (reading.values.size() != 1 || reading.values.front() < smallest_label_value)
            return {{}, std::string(unprintable_label_message) + text};
        read.items.push_back({reading.values.front(), std::nullopt, {}});
    }
    return read;
}

std::vector<LabelItem> series_items(const StandardSeries& series, std::int64_t from, std::int64_t to)
{
    // Whole decades only: two figures start at 0.1 Ω, three at 1 Ω.
    const std::int64_t first_whole_decade = series.figures == 2 ? 10 : 100;
    const std::int64_t low = std::max({std::min(from, to), smallest_label_value, first_whole_decade});
    const std::int64_t high = std::min(std::max(from, to), largest_label_value);
    std::vector<LabelItem> items;
    for (const Centiohms value : series_values_between(series, low, high))
        items.push_back({value, std::nullopt, {}});
    return items;
}

std::optional<std::int64_t> typed_value(std::string_view typed)
{
    const TypedItems read = typed_items(typed);
    if (!read.message.empty() || read.items.size() != 1)
        return std::nullopt;
    return read.items.front().centiohms;
}
