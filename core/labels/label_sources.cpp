#include "core/labels/label_sources.h"

#include "core/values/typed_list.h"
#include "core/values/typed_value.h"

#include <algorithm>

namespace {

constexpr std::string_view unreadable_label_message = "标签阻值中无法识别：";
constexpr std::string_view unprintable_label_message =
    "标签阻值须为 0 Ω（跳线）或在 0.01 Ω 与 1 GΩ 之间，且不细于 0.01 Ω：";

// Plain decimal ohms ("4700", ".47", "000") in hundredths of an ohm; none
// for a value finer than that or beyond the largest a label carries.
std::optional<std::int64_t> centiohms_of(std::string_view ohms)
{
    const std::size_t point = std::min(ohms.find('.'), ohms.size());
    std::string_view whole = ohms.substr(0, point);
    std::string_view fraction = point < ohms.size() ? ohms.substr(point + 1) : std::string_view();
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    while (!whole.empty() && whole.front() == '0')
        whole.remove_prefix(1);
    constexpr std::size_t most_whole_figures = 10;  // 1 GΩ
    if (fraction.size() > 2 || whole.size() > most_whole_figures)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char digit : whole)
        value = value * 10 + (digit - '0');
    for (std::size_t i = 0; i < 2; ++i)
        value = value * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    return value;
}

}  // namespace

bool label_carries(std::int64_t centiohms)
{
    return centiohms == 0 || (centiohms >= smallest_label_value && centiohms <= largest_label_value);
}

TypedItems typed_items(std::string_view typed)
{
    // Each text read by the tools' one reader, in ohms, so that "4K7",
    // "R47", "4.7Ω" and "1G" are read as on a schematic, and "0", "0R" and
    // "000" as a jumper.
    TypedItems read;
    for (const std::string_view text : split_typed_list(typed)) {
        const TypedValue value = read_typed_value(text, {"标签阻值", Quantity::Resistance}, 0, 0);
        if (!value.decimal || value.decimal->find_first_not_of("0123456789.") != std::string::npos)
            return {{}, std::string(unreadable_label_message) + std::string(text)};
        const std::optional<std::int64_t> centiohms = centiohms_of(*value.decimal);
        if (!centiohms || !label_carries(*centiohms))
            return {{}, std::string(unprintable_label_message) + std::string(text)};
        read.items.push_back({*centiohms, std::nullopt, {}});
    }
    return read;
}

std::vector<LabelItem> with_copies(const std::vector<LabelItem>& items, int copies)
{
    std::vector<LabelItem> copied;
    copied.reserve(items.size() * std::size_t(std::max(copies, 1)));
    for (const LabelItem& item : items)
        copied.insert(copied.end(), std::size_t(std::max(copies, 1)), item);
    return copied;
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
