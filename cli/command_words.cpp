/*
 * Parses the option values that several commands share: units, series names, power ratings and
 * exact decimals, plus splitting texts at "、" or at line breaks. Each parser gives an empty
 * optional or nullptr for text it does not know, and the caller builds the refusal line with
 * option_refusal.
 */
#include "cli/command_words.h"

#include <algorithm>
#include <cctype>

namespace {

std::string lower_case(std::string_view text)
{
    std::string lower(text);
    // Works byte by byte, so in the default C locale only ASCII letters change and the UTF-8 bytes
    // of "Ω" stay; "KΩ" becomes "kΩ", which is why the table keys are written that way.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

struct UnitName {
    std::string_view name;  // lower case
    int index;
};
constexpr UnitName unit_names[] = {
    {"Ω", 0}, {"r", 0}, {"ohm", 0}, {"kΩ", 1}, {"k", 1}, {"kohm", 1}, {"mΩ", 2}, {"m", 2}, {"mohm", 2},
};

}  // namespace

std::optional<int> unit_named(std::string_view text)
{
    const std::string lower = lower_case(text);
    for (const UnitName& unit : unit_names)
        if (unit.name == lower)
            return unit.index;
    return std::nullopt;
}

const StandardSeries* series_named_in(std::string_view text)
{
    // For "e24" this builds "E24"; the substr start is clamped to the text's size so an empty text
    // does not throw before the check below.
    const std::string upper = "E" + std::string(text.substr(std::min<std::size_t>(1, text.size())));
    if (text.empty() || (text.front() != 'e' && text.front() != 'E'))
        return nullptr;
    for (const StandardSeries& series : standard_series)
        if (series.name == upper)
            return &series;
    return nullptr;
}

std::vector<std::string> listed_names(std::string_view text)
{
    constexpr std::string_view comma = "、";
    std::vector<std::string> names;
    while (!text.empty()) {
        // find gives npos once no "、" is left, clamped to the end; an empty piece between two
        // separators is kept, while a trailing separator adds none.
        const std::size_t end = std::min(text.find(comma), text.size());
        names.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + comma.size(), text.size()));
    }
    return names;
}

std::string option_refusal(std::string_view option, std::string_view value, std::string_view takes)
{
    return std::string(option) + " 的值“" + std::string(value) + "”无法识别：" + std::string(takes);
}

std::vector<std::string> lines_of(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.emplace_back(text.substr(0, end));
        // A final line break adds no empty line; "a\n\nb" gives "a", "" and "b".
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

std::optional<DecimalValue> decimal_value(std::string_view decimal)
{
    std::string digits;
    int exponent = 0;
    bool after_point = false;
    for (const char c : decimal) {
        // Only the first point is taken; a second point, a sign or any other character rejects the
        // whole text. Each digit after the point lowers the exponent: "0.47" collects "047" with
        // exponent -2.
        if (c == '.' && !after_point) {
            after_point = true;
        } else if (c >= '0' && c <= '9') {
            digits += c;
            exponent -= after_point ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    // Leading zeros go before the 18-figure limit is checked, so "0.47" becomes 47 × 10^-2; a text
    // of only zeros, or no digits, yields none, and 18 figures keep stoll within a long long.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty() || digits.size() > 18)
        return std::nullopt;
    return DecimalValue{std::stoll(digits), exponent};
}

std::optional<int> rating_named(std::span<const CommonRating> ratings, std::string_view text)
{
    for (std::size_t i = 0; i < ratings.size(); ++i) {
        const std::string_view rating = ratings[i].text;  // "1/4 W"
        // The table text ends in " W", two characters, so figures is "1/4"; matching is exact, so
        // "1/4 w" is not accepted.
        const std::string_view figures = rating.substr(0, rating.size() - 2);
        if (text == rating || text == figures || text == std::string(figures) + "W")
            return int(i);
    }
    return std::nullopt;
}
