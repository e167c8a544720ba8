// Rows of a CSV or TSV text as spreadsheets and design programs save it: the
// one splitter of lines and fields, for 我的电阻's lists and for a board's
// parts list, and the one writer of a field.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lines of a text, a byte order mark and the \r of \r\n dropped.
std::vector<std::string_view> text_lines(std::string_view text);

// Whether a line holds nothing but blanks and tabs.
bool is_blank(std::string_view line);

// A row's fields: split at `separator`, a field in double quotes taking
// separators and doubled quotes ("") as they stand, blanks around each field
// dropped. None when a quote is left open.
std::optional<std::vector<std::string>> csv_fields(std::string_view row, char separator);

// A field as CSV writes it: in double quotes when it holds a comma, a quote
// or a line break (made a blank).
std::string csv_field(std::string_view text);

// The line that refuses a line of a text: "第 3 行「abc」：reason", the line
// cut at 80 bytes.
std::string refused_line(std::size_t number, std::string_view line, const std::string& reason);
