// A list of values typed on one line or pasted as a column: the texts
// between blanks, commas, the Chinese commas "，" and "、", semicolons
// (";" and "；"), the ideographic space of an input method, and the tabs and
// line breaks of a spreadsheet's columns. The one splitter of every list box.
#pragma once

#include <string_view>
#include <vector>

// The texts between separators, none empty, as views into `typed`.
std::vector<std::string_view> split_typed_list(std::string_view typed);
