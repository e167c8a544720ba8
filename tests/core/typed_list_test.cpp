// The one splitter of list boxes: a line typed with any separator an input
// method or a spreadsheet brings, and columns pasted from a spreadsheet.
#include "core/values/typed_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(TypedList, SplitsTypedLinesAndPastedColumns)
{
    const struct {
        const char* name;
        const char* typed;
        std::vector<std::string> texts;
    } rows[] = {
        {"blanks and commas", "3.3, 4K7，1M", {"3.3", "4K7", "1M"}},
        {"the enumeration comma and semicolons", "10、22；47;68", {"10", "22", "47", "68"}},
        {"an ideographic space", "10\u300022", {"10", "22"}},
        {"a column pasted, Unix line breaks", "4K7\n10K\n22K\n", {"4K7", "10K", "22K"}},
        {"a column pasted, Windows line breaks", "4K7\r\n10K\r\n", {"4K7", "10K"}},
        {"two columns pasted, tabs between", "4K7\t10\n1M\t\t5\n", {"4K7", "10", "1M", "5"}},
        {"empty cells and runs of separators", ",,\t\n 3.3 ,, ", {"3.3"}},
        {"nothing", "", {}},
        {"a value with its unit sign stays whole", "4.7KΩ 10V", {"4.7KΩ", "10V"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<std::string_view> split = split_typed_list(row.typed);
        EXPECT_EQ(std::vector<std::string>(split.begin(), split.end()), row.texts);
    }
}
