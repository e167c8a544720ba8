/*
 * Splits saved spreadsheet text into lines and fields, and writes single fields back. text_lines
 * feeds each line to csv_fields. refused_line builds the message that names a rejected line by the
 * number its caller passes.
 */
#include "core/parts/csv_rows.h"

#include <algorithm>

std::vector<std::string_view> text_lines(std::string_view text)
{
    // The three bytes of the mark are cut before splitting, so the first field of the first line
    // does not start with them.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string_view> lines;
    // A final newline ends the loop without adding an empty last line: "a\n\nb" gives "a", "" and
    // "b", and empty text gives no lines.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool is_blank(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string refused_line(std::size_t number, std::string_view line, const std::string& reason)
{
    return "第 " + std::to_string(number) + " 行「" + std::string(line.substr(0, 80)) + "」：" + reason;
}

std::optional<std::vector<std::string>> csv_fields(std::string_view row, char separator)
{
    // Starts with one empty field, so an empty row yields one empty field; each separator outside
    // quotes opens the next field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (quoted && c == '"' && i + 1 < row.size() && row[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (quoted)
        return std::nullopt;
    // Trimming comes after unquoting, so blanks inside quotes at a field's edge are dropped too: "
    // a " becomes a.
    for (std::string& field : fields) {
        const std::size_t first = field.find_first_not_of(" \t");
        field =
            first == std::string::npos ? std::string() : field.substr(first, field.find_last_not_of(" \t") - first + 1);
    }
    return fields;
}

std::string csv_field(std::string_view text)
{
    // A tab alone does not cause quoting; say "hi" is written "say ""hi""".
    if (text.find_first_of(",\"\n\r") == std::string_view::npos)
        return std::string(text);
    std::string field = "\"";
    for (const char c : text)
        field += c == '"' ? std::string("\"\"") : std::string(1, c == '\n' || c == '\r' ? ' ' : c);
    return field + "\"";
}
