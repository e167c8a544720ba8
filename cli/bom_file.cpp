/*
 * Reads a BOM's text into lines of references, value, footprint and count. read_bom walks the
 * lines, skips blank ones, and tries each line as a title row until one names both a reference
 * column and a value column; every line before it is passed over. That row fixes the delimiter,
 * found by delimiter_of, and the column indexes kept in Columns. Each later line is split with
 * that delimiter and read by those indexes through field. An unclosed quote or an unreadable count
 * in a data line refuses the whole file and names that line.
 */
#include "cli/bom_file.h"

#include "core/parts/csv_rows.h"
#include "core/values/typed_list.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace {

// The titles of each column, lower case.
constexpr std::array<std::string_view, 8> reference_titles = {"reference",  "references",  "ref",    "refs",
                                                              "designator", "designators", "refdes", "位号"};
// Titles are matched after lower-casing, and the leftmost title that matches any name wins, so a
// file with both Comment and Value columns takes whichever comes first.
constexpr std::array<std::string_view, 4> value_titles = {"value", "comment", "值", "阻值"};
constexpr std::array<std::string_view, 4> count_titles = {"qty", "quantity", "qnty", "数量"};
constexpr std::array<std::string_view, 3> footprint_titles = {"footprint", "package", "封装"};

// Order matters on a tie: max_element keeps the first largest count, so comma beats semicolon and
// semicolon beats tab, and a row with none of them reads as comma.
constexpr std::array<char, 3> delimiters = {',', ';', '\t'};

std::string lower_case(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

// The delimiter a row is written with: the one of the three that stands
// most often outside quotes; a comma when none does.
char delimiter_of(std::string_view row)
{
    std::array<int, delimiters.size()> counts{};
    bool quoted = false;
    // A quote flips the inside-quotes state, so delimiters inside a quoted title are not counted:
    // Ref;Value;"a,b" counts 2 semicolons and 0 commas.
    for (const char c : row) {
        if (c == '"')
            quoted = !quoted;
        for (std::size_t i = 0; i < delimiters.size(); ++i)
            counts[i] += !quoted && c == delimiters[i] ? 1 : 0;
    }
    return delimiters[std::size_t(std::max_element(counts.begin(), counts.end()) - counts.begin())];
}

template <std::size_t N>
std::optional<std::size_t> column_of(const std::vector<std::string>& titles,
                                     const std::array<std::string_view, N>& names)
{
    for (std::size_t i = 0; i < titles.size(); ++i)
        if (std::find(names.begin(), names.end(), lower_case(titles[i])) != names.end())
            return i;
    return std::nullopt;
}

struct Columns {
    char delimiter;
    std::size_t reference;
    std::size_t value;
    std::optional<std::size_t> count;
    std::optional<std::size_t> footprint;
};

// Returns none when the line does not split or lacks a reference or value column, and read_bom
// then tries the next non-blank line as the title row.
std::optional<Columns> title_row(std::string_view line)
{
    const char delimiter = delimiter_of(line);
    const std::optional<std::vector<std::string>> titles = csv_fields(line, delimiter);
    if (!titles)
        return std::nullopt;
    const std::optional<std::size_t> reference = column_of(*titles, reference_titles);
    const std::optional<std::size_t> value = column_of(*titles, value_titles);
    if (!reference || !value)
        return std::nullopt;
    return Columns{delimiter, *reference, *value, column_of(*titles, count_titles),
                   column_of(*titles, footprint_titles)};
}

// A missing optional column, or a row shorter than the title row, reads as an empty field rather
// than an error.
std::string field(const std::vector<std::string>& fields, std::optional<std::size_t> column)
{
    return column && *column < fields.size() ? fields[*column] : std::string();
}

// A count as written: digits only; 0 for a part not fitted.
std::optional<std::int64_t> count_of(std::string_view text)
{
    // Allowing at most nine digits keeps the number below 10^9, so stoll cannot overflow. Signs,
    // spaces and decimals are refused, and leading zeros pass: 007 reads as 7.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return std::stoll(std::string(text));
}

}  // namespace

BomFile read_bom(std::string_view text)
{
    const std::vector<std::string_view> lines = text_lines(text);
    std::optional<Columns> columns;
    BomFile bom;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (is_blank(lines[i]))
            continue;
        if (!columns) {
            columns = title_row(lines[i]);
            continue;
        }
        const std::optional<std::vector<std::string>> fields = csv_fields(lines[i], columns->delimiter);
        if (!fields)
            return {{}, refused_line(i + 1, lines[i], "引号没有闭合")};
        // Line numbers count every line of the text from 1, blank and preamble lines included, so
        // they match the file.
        BomLine line{
            i + 1, std::string(lines[i]), {}, field(*fields, columns->value), field(*fields, columns->footprint), 0};
        const std::string references = field(*fields, columns->reference);
        for (const std::string_view reference : split_typed_list(references))
            line.references.emplace_back(reference);
        const std::string count = field(*fields, columns->count);
        // With no count column, or an empty cell, the count is the number of references: R1, R2,
        // R5 gives 3.
        if (count.empty()) {
            line.count = std::int64_t(line.references.size());
        } else if (const std::optional<std::int64_t> read = count_of(count)) {
            line.count = *read;
        } else {
            return {{}, refused_line(i + 1, lines[i], "数量“" + count + "”须是 0 或正整数")};
        }
        // The count is read before this test, so a totals row with an unreadable count still
        // refuses the file.
        if (line.references.empty() && line.value.empty())
            continue;  // a row of totals or notes
        bom.lines.push_back(std::move(line));
    }
    // This is also reached for empty text or text of blank lines only.
    if (!columns)
        return {{}, "找不到标题行：须有位号列（Reference、Designator 或 位号）与值列（Value、Comment 或 值）"};
    return bom;
}
