// Values of a 元件盒 to and from other programs: a plain CSV file
// (阻值,数量,备注, as a spreadsheet saves it), a plain list (a line per value,
// as 添加阻值 takes it: "4K7×20"), and a column pasted from a spreadsheet.
// A text that is not such a list is refused whole, its first bad line named.
#pragma once

#include "core/parts/part_box.h"

#include <string>
#include <string_view>
#include <vector>

// The values read, the box's note if the text gives one (the first 备注 of a
// CSV file), or the line that names the first bad line and nothing else.
struct ImportedValues {
    std::vector<PartValue> values;
    std::string note;
    std::string refusal;
};

// CSV: a row per value, 阻值 (the code "4K7", or ohms), 数量 (empty:
// unknown), 备注; fields may be quoted as spreadsheets quote them; a first
// row of titles (阻值,…) is passed over; a tab may stand for the comma.
ImportedValues read_csv_values(std::string_view text);
// The box as CSV: the titles, then a row per value, the code and the
// quantity, the box's note as the first row's 备注.
std::string write_csv_values(const PartBox& box);

// A list: each line as 添加阻值 reads it, plain decimals in the unit given.
ImportedValues read_listed_values(std::string_view text, int unit_exponent);
// The box as a list: a line per value, the code and ×N for a known quantity.
std::string write_listed_values(const PartBox& box);

// A paste: rows with a tab between columns read as CSV rows (value,
// quantity); otherwise as a list, plain decimals in the unit given.
ImportedValues read_pasted_values(std::string_view text, int unit_exponent);
