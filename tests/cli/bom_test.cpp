// A board's parts list read as design programs and spreadsheets write it,
// and checked against the fixture 我的电阻: shortfall, substitution, the
// lines that are no resistors, and a value that cannot be read.
#include "tests/cli/ran_command.h"

#include "cli/bom_check.h"
#include "cli/bom_file.h"
#include "cli/command_input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

// A line read, as "number|R1 R2|value|footprint|count".
std::string row_of(const BomLine& line)
{
    // Joins the references with one space between them and none before the first, so {"R1", "R2",
    // "R5"} becomes "R1 R2 R5" and a case's expected rows can be plain strings.
    std::string references;
    for (const std::string& reference : line.references)
        references += (references.empty() ? "" : " ") + reference;
    // The footprint stays empty when the file has no footprint column, which gives the double bar
    // in "2|R1 R2|4k7||2"; the count printed is the line's count whether it came from a quantity
    // column or from the references.
    return std::to_string(line.number) + "|" + references + "|" + line.value + "|" + line.footprint + "|" +
           std::to_string(line.count);
}

// Reads the whole file in binary mode, so the written order CSV is compared byte for byte with no
// newline translation; a file that cannot be opened gives an empty string, which then fails the
// comparison.
std::string file_text(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

TEST(BomFile, ReadsTheColumnsWhateverTheDelimiterAndTitles)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> rows;
    };
    // With no quantity column the count is the number of references (R1, R2 gives 2; C1 gives 1),
    // and so is an empty quantity cell (R9 gives 1). A written 0 is kept as 0. A delimiter inside
    // quotes stays in the value, as in "2.2M; 0603". The all-empty line ",,," yields no row.
    const Case cases[] = {
        {"KiCad: quoted, several references in one cell, Qty",
         "\"Reference\",\"Value\",\"Footprint\",\"Qty\"\n\"R1,R2, R5\",\"10k\",\"R_0603\",\"3\"\n",
         {"2|R1 R2 R5|10k|R_0603|3"}},
        {"no Qty: the references counted",
         "Designator,Comment\n\"R1, R2\",4k7\nC1,100n\n",
         {"2|R1 R2|4k7||2", "3|C1|100n||1"}},
        {"semicolons, a byte order mark, CRLF, an empty Qty",
         "\xEF\xBB\xBF位号;值;封装;数量\r\nR1 R2;10K 1%;0603;2\r\nR9;\"2.2M; 0603\";0603;\r\n",
         {"2|R1 R2|10K 1%|0603|2", "3|R9|2.2M; 0603|0603|1"}},
        {"tabs, titles in any case, columns in any order, a line not fitted",
         "qty\tVALUE\trefs\n2\t330R\tR3 R4\n0\t1k\tR5\n",
         {"2|R3 R4|330R||2", "3|R5|1k||0"}},
        {"a preamble before the titles and blank lines passed over",
         "Source: board.kicad_sch\nDate: today\n\nRef,Qnty,Value,Footprint\n\nR1,1,1k,0805\n,,,\n",
         {"6|R1|1k|0805|1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every accepted text must leave the refusal empty.
        const BomFile bom = read_bom(c.text);
        EXPECT_EQ(bom.refusal, "");
        std::vector<std::string> rows;
        for (const BomLine& line : bom.lines)
            rows.push_back(row_of(line));
        // Comparing the whole vector checks the order and the number of lines too, so a skipped
        // blank line that still produced a row would fail here.
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(BomFile, RefusesWhatIsNoPartsList)
{
    struct Case {
        const char* name;
        std::string text;
        std::string refusal;
    };
    const Case cases[] = {
        {"no title row", "R1,10k\nR2,4k7\n",
         "找不到标题行：须有位号列（Reference、Designator 或 位号）与值列（Value、Comment 或 值）"},
        {"a quote left open", "Reference,Value\n\"R1,10k\n", "第 2 行「\"R1,10k」：引号没有闭合"},
        {"a count that is no number", "Reference,Value,Qty\nR1,10k,two\n",
         "第 2 行「R1,10k,two」：数量“two”须是 0 或正整数"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BomFile bom = read_bom(c.text);
        EXPECT_EQ(bom.refusal, c.refusal);
        // A refused text keeps no lines at all.
        EXPECT_TRUE(bom.lines.empty());
    }
}

// The heading names the chosen box or every box, then the series, which is E24 when --series is
// not given. Without --box every box counts: 4.7 KΩ is short in one box but covered by another,
// and no substitutes are offered. With a box chosen, the shortfalls get substitutes built from
// that box. The nearest E24 value is shown for 4.99 KΩ, which is not in E24, and not for 4.7 KΩ.
TEST(BomCommand, ChecksEachLineAgainstTheBoxes)
{
    struct Case {
        const char* name;
        const char* file;
        std::vector<std::string> options;
        std::string heading;  // after "BOM <path> · "
        std::string lines;
    };
    const std::string all = "E3、E6、E12、E24、E48、E96、E192";
    const Case cases[] = {
        {"KiCad, a box chosen: covered, substituted, short, a jumper, the rest passed over",
         "boms/kicad.csv",
         {"--box", "0603 样品本"},
         "元件盒 0603 样品本 · E24",
         "第 2 行 R1, R2, R5：10\u00A0KΩ ×3，标准系列 " + all +
             "；元件盒“0603 样品本”有 50 个，够用\n"
             "第 3 行 R3：4.99\u00A0KΩ ×1，标准系列 E96、E192；元件盒中没有；缺 1 个；最近的 E24：5.1\u00A0KΩ；"
             "替代 ★四个：(10\u00A0KΩ + 3.3\u00A0KΩ) ∥ (4.7\u00A0KΩ + 3.3\u00A0KΩ) = 4.99531\u00A0KΩ，+0.106%\n"
             "第 4 行 R4, R7, R8：4.7\u00A0KΩ ×3，标准系列 E3、E6、E12、E24、E192；元件盒“0603 样品本”有 2 "
             "个，不够；缺 1 "
             "个；"
             "替代 ★四个：3.3\u00A0KΩ + (10\u00A0KΩ ∥ 3.3\u00A0KΩ ∥ 3.3\u00A0KΩ) = 4.71631\u00A0KΩ，+0.347%\n"
             "第 5 行 R6：0\u00A0Ω 跳线 ×1\n"
             "非电阻 2 行已跳过（C1, C2, U1）\n"
             "汇总：电阻 4 行 8 个；够用 2 行；短缺 2 行，共缺 2 个\n"},
        {"KiCad, every box: another box covers, no substitutes",
         "boms/kicad.csv",
         {},
         "全部元件盒 · E24",
         "第 2 行 R1, R2, R5：10\u00A0KΩ ×3，标准系列 " + all +
             "；元件盒“0603 样品本”有 50 个，够用\n"
             "第 3 行 R3：4.99\u00A0KΩ ×1，标准系列 E96、E192；元件盒中没有；缺 1 个；最近的 E24：5.1\u00A0KΩ\n"
             "第 4 行 R4, R7, R8：4.7\u00A0KΩ ×3，标准系列 E3、E6、E12、E24、E192；元件盒“0603 样品本”有 2 个，不够；"
             "元件盒“抽屉”有 30 个，够用\n"
             "第 5 行 R6：0\u00A0Ω 跳线 ×1\n"
             "非电阻 2 行已跳过（C1, C2, U1）\n"
             "汇总：电阻 4 行 8 个；够用 3 行；短缺 1 行，共缺 1 个\n"},
        {"a spreadsheet's CSV: UTF-8 with a byte order mark, semicolons, a value found by its code",
         "boms/spreadsheet.csv",
         {"--box", "0603 样品本", "--series", "E12"},
         "元件盒 0603 样品本 · E12",
         "第 2 行 R1, R2：10\u00A0KΩ ×2，标准系列 " + all +
             "；元件盒“0603 样品本”有 50 个，够用\n"
             "第 3 行 R9：2.2\u00A0MΩ ×1，标准系列 E3、E6、E12、E24；元件盒中没有；缺 1 个；"
             "替代 ★四个：10\u00A0KΩ + 10\u00A0KΩ + 10\u00A0KΩ + 10\u00A0KΩ = 40\u00A0KΩ，-98.2%\n"
             "第 5 行 X1：3.3\u00A0KΩ ×1，标准系列 E6、E12、E24；元件盒“0603 样品本”有 10 个，够用\n"
             "非电阻 1 行已跳过（D1）\n"
             "汇总：电阻 3 行 4 个；够用 2 行；短缺 1 行，共缺 1 个\n"},
        {"GB18030 with Chinese titles: a box of unknown quantities",
         "boms/gb18030.csv",
         {"--box", "抽屉"},
         "元件盒 抽屉 · E24",
         "第 2 行 R1：4.7\u00A0KΩ ×2，标准系列 E3、E6、E12、E24、E192；元件盒“抽屉”有 30 个，够用\n"
         "第 3 行 R2：330\u00A0Ω ×1，标准系列 E6、E12、E24；元件盒中没有；缺 1 个；"
         "替代 ★三个：220\u00A0Ω + (220\u00A0Ω ∥ 220\u00A0Ω) = 330\u00A0Ω，精确\n"
         "非电阻 1 行已跳过（C1）\n"
         "汇总：电阻 2 行 3 个；够用 1 行；短缺 1 行，共缺 1 个\n"},
    };
    // The fixture path and the options are passed as separate words, so a box name with a space
    // needs no quoting.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"bom", fixture(c.file)};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Ran ran = run(args);
        EXPECT_EQ(ran.code, command_done);
        EXPECT_EQ(ran.err, "");
        // The output must be exactly the heading line followed by the case's lines, with nothing
        // after them.
        EXPECT_EQ(ran.out, "BOM " + fixture(c.file) + " · " + c.heading + "\n" + c.lines);
    }
}

// Only substrings are checked, so key order and indentation are not pinned. "ohms": 4990 is read
// from the written "4k99", and "nearest" is matched only up to "5.1" because a no-break space
// follows in the output.
TEST(BomCommand, JsonHoldsEveryLineAndTheSummary)
{
    const Ran ran = run({"bom", fixture("boms/kicad.csv"), "--box", "0603 样品本", "--json"});
    EXPECT_EQ(ran.code, command_done);
    const std::string holds[] = {
        R"("box": "0603 样品本",)",
        R"("references": [)",
        R"("value_as_written": "4k99",)",
        R"("footprint": "Resistor_SMD:R_0603_1608Metric",)",
        R"("ohms": 4990,)",
        R"("nearest": "5.1)",
        R"("label": "★四个",)",
        R"("quantity": 2,)",
        R"("covers": false)",
        R"("jumper": true,)",
        R"("lines": 2,)",
        R"("short_parts": 2,)",
        R"("text": "汇总：电阻 4 行 8 个；够用 2 行；短缺 2 行，共缺 2 个")",
    };
    for (const std::string& line : holds)
        EXPECT_NE(ran.out.find(line), std::string::npos) << "missing " << line << " in\n" << ran.out;
}

// The process id in the file name keeps concurrent runs from sharing one file. EXPECT_EQ does not
// stop the test, so the file is removed even when the text differs. Only short values are written:
// 4K99 short by 1 for R3, and 4K7 short by 1 for R4 R7 R8.
TEST(BomCommand, OrderWritesTheShortfallAs我的电阻sCsv)
{
    const std::filesystem::path order =
        std::filesystem::temp_directory_path() / ("quillora_order_" + std::to_string(::getpid()) + ".csv");
    const Ran ran = run({"bom", fixture("boms/kicad.csv"), "--box", "0603 样品本", "--order", order.string()});
    EXPECT_EQ(ran.code, command_done);
    EXPECT_EQ(file_text(order), "阻值,数量,备注\n4K99,1,R3\n4K7,1,R4 R7 R8\n");
    std::filesystem::remove(order);
}

// Every refusal exits with input_refused and prints nothing on stdout. Errors found inside a file
// are prefixed with its path and "：", while a missing box or an unwritable order file are not.
TEST(BomCommand, RefusesWithTheLineOrTheFile)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {"a value that cannot be read, named with its line",
         {"bom", fixture("boms/bad_value.csv")},
         fixture("boms/bad_value.csv") + "：第 4 行「R2,abc,1」：阻值“abc”无法识别\n"},
        {"a file that is not there", {"bom", fixture("boms/none.csv")}, "无法打开 " + fixture("boms/none.csv") + "\n"},
        {"a file in neither UTF-8 nor GB18030",
         {"bom", fixture("boms/latin1.csv")},
         fixture("boms/latin1.csv") +
             "：文件既不是 UTF-8，也不是 GB18030/GBK，像是 Latin-1 等单字节编码：请另存为 UTF-8\n"},
        {"a box that is none",
         {"bom", fixture("boms/kicad.csv"), "--box", "没有"},
         "我的电阻中没有名为“没有”的元件盒\n"},
        {"an order that cannot be written",
         {"bom", fixture("boms/kicad.csv"), "--order", "/nonexistent/order.csv"},
         "无法写入 /nonexistent/order.csv\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ran ran = run(c.args);
        EXPECT_EQ(ran.code, input_refused);
        EXPECT_EQ(ran.out, "");
        EXPECT_EQ(ran.err, c.err);
    }
}

// The box holds values in hundredths of an ohm, as the cases pair 470R with 47000 and 2k2 with
// 220000. The nullopt quantity for 220000 is an unknown count, which covers even 500 parts. A
// count equal to the stock is covered, and one more leaves a shortfall of 1 and starts the search
// for a substitute. A count of 0 and a jumper need nothing.
TEST(BomCheck, CountsWhatTheChosenBoxLacks)
{
    struct Case {
        const char* name;
        std::string value;
        std::int64_t count;
        bool covered;
        std::int64_t shortfall;
        bool substituted;
    };
    const PartsCollection collection{{{"盒", "", {{47000, 10}, {100000, 4}, {220000, std::nullopt}}}}};
    const Case cases[] = {
        {"held in quantity", "470R", 10, true, 0, false},
        {"held, one short: made of others", "470R", 11, false, 1, true},
        {"a quantity unknown covers any count", "2k2", 500, true, 0, false},
        {"not held: all of it short", "3k3", 3, false, 3, true},
        {"none fitted: nothing short, nothing searched", "3k3", 0, true, 0, false},
        {"a jumper needs no stock", "0R", 5, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The line is built by hand: number 2, raw text, references, value, empty footprint and
        // count, with an empty refusal. The first box is passed as the chosen one.
        const BomFile bom{{{2, "R1," + c.value, {"R1"}, c.value, "", c.count}}, {}};
        const BomCheck check = check_bom(bom, collection, &collection.boxes.front(), series_named("E24"));
        ASSERT_EQ(check.resistors.size(), 1u);
        EXPECT_EQ(check.resistors[0].covered, c.covered);
        EXPECT_EQ(check.resistors[0].shortfall, c.shortfall);
        EXPECT_EQ(check.resistors[0].substitute.has_value(), c.substituted);
    }
}
