// Values to and from spreadsheets and plain lists: what is written reads
// back, what others write is taken, and a text that is no such list is
// refused whole with its first bad line.
#include "core/parts/parts_exchange.h"

#include <gtest/gtest.h>

namespace {

constexpr std::optional<std::int64_t> unknown = std::nullopt;

// Notes that need quoting: a comma, quotes, a quote alone.
const PartBox box{"0603 样品本", "1%, \"精密\"", {{47, unknown}, {470000, 20, "卷\"A\""}, {100000000000, 0, "抽屉 3"}}};

}  // namespace

TEST(PartsExchange, CsvAndListReadBackWhatTheyWrite)
{
    const std::string csv = write_csv_values(box);
    // The written CSV has a title row, then a row with empty value and quantity that carries the
    // box note, then one row per value: code, quantity (empty when unknown) and note. A field
    // holding a comma or a quote is wrapped in quotes, with each inner quote doubled.
    EXPECT_EQ(csv, "阻值,数量,备注\n,,\"1%, \"\"精密\"\"\"\nR47,,\n4K7,20,\"卷\"\"A\"\"\"\n1000M,0,抽屉 3\n");
    const ImportedValues from_csv = read_csv_values(csv);
    EXPECT_EQ(from_csv.refusal, "");
    EXPECT_EQ(from_csv.values, box.values);
    EXPECT_EQ(from_csv.note, box.note);

    const std::string list = write_listed_values(box);
    // The list writes ×quantity only when it is known. Read back at unit exponent 3, the values
    // come back unchanged because each code carries its unit.
    EXPECT_EQ(list, "R47\n4K7×20\n1000M×0\n");
    const ImportedValues from_list = read_listed_values(list, 3);
    EXPECT_EQ(from_list.refusal, "");
    for (std::size_t i = 0; i < box.values.size(); ++i)  // a list keeps no notes
        EXPECT_EQ(from_list.values.at(i), (PartValue{box.values[i].value, box.values[i].quantity}));
}

TEST(PartsExchange, TakesWhatSpreadsheetsAndPeopleWrite)
{
    // read_csv_values takes no unit, so a bare 4700 is ohms, or 470000 centiohms. Blank lines are
    // skipped. Two rows of one value stay two entries as long as their sum is within
    // largest_quantity. In pasted text a tab-separated second column is a quantity.
    const struct {
        const char* name;
        ImportedValues (*read)(std::string_view);
        const char* text;
        std::vector<PartValue> values;
    } rows[] = {
        {"CSV in ohms without titles, \\r\\n and a byte order mark",
         read_csv_values,
         "\xEF\xBB\xBF"
         "4700,20,\r\n0.47,,\r\n\r\n",
         {{470000, 20}, {47, unknown}}},
        {"CSV of one column", read_csv_values, "阻值\n4K7\n10K\n", {{470000, unknown}, {1000000, unknown}}},
        {"CSV with tabs", read_csv_values, "阻值\t数量\n4K7\t3\n", {{470000, 3}}},
        {"CSV with quoted fields", read_csv_values, "\"4K7\",\"3\",\"a, b\"\n", {{470000, 3, "a, b"}}},
        {"CSV with a note on each row",
         read_csv_values,
         "阻值,数量,备注\n4K7,3,卷 A\n10K,,\n22K,1,抽屉\n",
         {{470000, 3, "卷 A"}, {1000000, unknown}, {2200000, 1, "抽屉"}}},
        {"CSV up to the largest quantity over two rows",
         read_csv_values,
         "4K7,999999990\n4K7,9\n",
         {{470000, 999999990}, {470000, 9}}},
        {"a list of several values a line",
         [](std::string_view t) { return read_listed_values(t, 0); },
         "4K7×2, 10K\n\n470 R47\n",
         {{470000, 2}, {1000000, unknown}, {47000, unknown}, {47, unknown}}},
        {"a pasted column in the unit chosen",
         [](std::string_view t) { return read_pasted_values(t, 3); },
         "4.7\r\n10\r\n",
         {{470000, unknown}, {1000000, unknown}}},
        {"pasted columns of value and quantity",
         [](std::string_view t) { return read_pasted_values(t, 3); },
         "4.7\t20\n1M\t\n",
         {{470000, 20}, {100000000, unknown}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ImportedValues imported = row.read(row.text);
        EXPECT_EQ(imported.refusal, "");
        EXPECT_EQ(imported.values, row.values);
    }
}

TEST(PartsExchange, RefusesATextThatIsNoSuchListWithItsFirstBadLine)
{
    const struct {
        const char* name;
        ImportedValues (*read)(std::string_view);
        const char* text;
        const char* refusal;
    } rows[] = {
        {"a word in CSV", read_csv_values, "阻值,数量,备注\n4K7,1,\nabc,2,\n10K,,\n",
         "第 3 行「abc,2,」：「abc」不是阻值"},
        {"a bad quantity in CSV", read_csv_values, "4K7,-1\n", "第 1 行「4K7,-1」：数量须是 0 到 999999999 的整数"},
        {"two quantities in CSV", read_csv_values, "4K7×2,3\n", "第 1 行「4K7×2,3」：数量须是 0 到 999999999 的整数"},
        {"four columns", read_csv_values, "4K7,1,a,b\n", "第 1 行「4K7,1,a,b」：多于三列（阻值,数量,备注）"},
        {"an open quote", read_csv_values, "\"4K7,1\n", "第 1 行「\"4K7,1」：引号没有闭合"},
        {"two values in a cell", read_csv_values, "4K7 10K,1\n", "第 1 行「4K7 10K,1」：一行只能有一个阻值"},
        {"a value finer than 0.01 Ω in a list", [](std::string_view t) { return read_listed_values(t, 0); },
         "4K7\n\n0.001\n", "第 3 行「0.001」：「0.001」不是 0.01 Ω 的整数倍"},
        {"a quantity beyond the limit", read_csv_values, "4K7,1\n10K,1000000000\n",
         "第 2 行「10K,1000000000」：数量须是 0 到 999999999 的整数"},
        {"quantities of one value summed beyond the limit", read_csv_values,
         "阻值,数量\n4K7,999999990\n10K,1\n4K7,10\n",
         "第 4 行「4K7,10」：「4K7」的数量相加为 1000000000，超过 999999999"},
        {"the same in a list", [](std::string_view t) { return read_listed_values(t, 0); }, "4K7×999999999\n4K7×1\n",
         "第 2 行「4K7×1」：「4K7」的数量相加为 1000000000，超过 999999999"},
        {"a decimal comma in CSV", read_csv_values, "4,7K,20\n",
         "第 1 行「4,7K,20」：「4,7K」中的逗号是小数点还是分隔？小数点请写“.”（4.7K），分隔请在逗号后加空格"},
        {"a decimal comma in a list", [](std::string_view t) { return read_listed_values(t, 0); }, "1K\n4,7K\n",
         "第 2 行「4,7K」：「4,7K」中的逗号是小数点还是分隔？小数点请写“.”（4.7K），分隔请在逗号后加空格"},
        {"a decimal comma pasted", [](std::string_view t) { return read_pasted_values(t, 0); }, "2,2M\n",
         "第 1 行「2,2M」：「2,2M」中的逗号是小数点还是分隔？小数点请写“.”（2.2M），分隔请在逗号后加空格"},
        {"GBK bytes in CSV", read_csv_values, "4K7,1,\xBE\xAB\xC3\xDC\n", "文本不是 UTF-8"},
        {"a program's file as a list", [](std::string_view t) { return read_listed_values(t, 0); }, "version=1\n",
         "第 1 行「version=1」：「version=1」不是阻值"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ImportedValues imported = row.read(row.text);
        EXPECT_EQ(imported.refusal, row.refusal);
        // A refused text yields no values at all, not the rows before the bad one.
        EXPECT_TRUE(imported.values.empty());
    }
}
