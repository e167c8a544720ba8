// Values of a 元件盒 to and from other programs: a plain CSV file
// (阻值,数量,备注, as a spreadsheet saves it), a plain list (a line per value,
// as 添加阻值 takes it: "4K7×20"), and a column pasted from a spreadsheet.
// A text that is not such a list is refused whole, its first bad line named.
#pragma once

#include "core/parts/part_box.h"

#include <string>
#include <string_view>
#include <vector>

// The values read (each with the 备注 of its row), the box's note if the
// text gives one (a CSV row with a 备注 and no 阻值), or the line that names
// the first bad line and nothing else.
struct ImportedValues {
    std::vector<PartValue> values;
    std::string note;
    std::string refusal;
};

// CSV: a row per value, 阻值 (the code "4K7", or ohms), 数量 (empty:
// unknown), 备注 (the value's own); fields may be quoted as spreadsheets
// quote them; a first row of titles (阻值,…) is passed over; a tab may
// stand for the comma. The text must be UTF-8 (decoded before if need be).
// A quantity beyond largest_quantity, alone or summed over the rows of one
// value, is refused with its line.
ImportedValues read_csv_values(std::string_view text);
// The box as CSV: the titles, the box's note in a row of its own (",,note")
// if it has one, then a row per value, the code, the quantity and its note.
std::string write_csv_values(const PartBox& box);

// A list: each line as 添加阻值 reads it, plain decimals in the unit given.
ImportedValues read_listed_values(std::string_view text, int unit_exponent);
// The box as a list: a line per value, the code and ×N for a known quantity.
std::string write_listed_values(const PartBox& box);

// A paste: rows with a tab between columns read as CSV rows (value,
// quantity); otherwise as a list, plain decimals in the unit given.
ImportedValues read_pasted_values(std::string_view text, int unit_exponent);
