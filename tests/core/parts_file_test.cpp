// The file of 我的电阻: every field written reads back the same, and a file
// that cannot be read as it stands names its first bad line and gives what
// could be read.
#include "core/parts/parts_file.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr std::optional<std::int64_t> unknown = std::nullopt;

PartsCollection every_field()
{
    return {{
        PartBox{"0603 样品本", "1%，0.1 W\n第二行 \\n 不是换行\\\r", {{1, 0}, {47, unknown}, {470000, 20}, {100000000000, largest_quantity}}},
        PartBox{"空的 [box] = 盒子", "", {}},
        PartBox{"直插 1/4W 电阻包", "  前后有空格  ", {{1000000, 50, "卷 A\n第二行"}, {2000000, unknown, "抽屉"}}},
    }};
}

}  // namespace

TEST(PartsFile, EveryFieldReadsBackTheSame)
{
    const std::string text = write_parts_file(every_field());
    const PartsFileReading reading = read_parts_file(text);
    EXPECT_FALSE(reading.problem) << problem_text(*reading.problem);
    EXPECT_EQ(reading.collection, every_field());
    // Written the same again, and as documented.
    EXPECT_EQ(write_parts_file(reading.collection), text);
    EXPECT_NE(text.find("\nversion=1\n\n[box]\nname=0603 样品本\nnote=1%，0.1 W\\n第二行 \\\\n 不是换行\\\\\\r\n"
                        "value=0.01 0\nvalue=0.47\nvalue=4700 20\nvalue=1000000000 999999999\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("value=10000 50\nvalue_note=卷 A\\n第二行\nvalue=20000\nvalue_note=抽屉\n"), std::string::npos) << text;
    EXPECT_EQ(read_parts_file(write_parts_file({})).collection, PartsCollection{});
}

TEST(PartsFile, RandomCollectionsReadBackTheSame)
{
    std::mt19937_64 random(20261214);
    for (int round = 0; round < 200; ++round) {
        PartsCollection parts;
        for (int box = int(random() % 4); box > 0; --box) {
            add_box(parts, "盒" + std::to_string(random() % 1000));
            std::vector<PartValue> values;
            for (int value = int(random() % 30); value > 0; --value) {
                const Centiohms centiohms = Centiohms(random() % largest_part_value) + 1;
                const int quantity = int(random() % 100) - 30;
                values.push_back({centiohms, quantity < 0 ? unknown : std::optional<std::int64_t>(quantity)});
            }
            add_values(parts, parts.boxes.back().name, values);
            set_box_note(parts, parts.boxes.back().name, std::string(random() % 3, "\\\n=#\r"[random() % 5]));
        }
        SCOPED_TRACE(write_parts_file(parts));
        const PartsFileReading reading = read_parts_file(write_parts_file(parts));
        EXPECT_FALSE(reading.problem);
        EXPECT_EQ(reading.collection, parts);
    }
}

TEST(PartsFile, TakesCommentsBlankLinesCarriageReturnsAndAByteOrderMark)
{
    const PartsFileReading reading = read_parts_file(
        "\xEF\xBB\xBF# by hand\r\n\r\n  version=1  \r\n[box]\r\n  # a comment\r\nname = 手写 \r\nvalue= 4700   3 \r\n");
    EXPECT_FALSE(reading.problem) << problem_text(*reading.problem);
    EXPECT_EQ(reading.collection, (PartsCollection{{PartBox{"手写", "", {{470000, 3}}}}}));
}

TEST(PartsFile, NamesTheFirstBadLineAndKeepsWhatCanBeRead)
{
    const PartBox good{"好的", "", {{470000, 20}}};
    const struct {
        const char* name;
        std::string text;
        int line;
        const char* quoted;
        const char* reason;
        PartsCollection readable;
    } rows[] = {
        {"empty", "", 1, "", "没有版本行 version=1", {}},
        {"no version line", "[box]\nname=好的\n", 1, "[box]", "第一行须是版本行 version=1", {}},
        {"a newer version", "# new\nversion=2\n[box]\nname=好的\n", 2, "version=2", "文件的版本 2 比本程序能读的版本 1 新", {}},
        {"not UTF-8", "version=1\n[box]\nname=好的\nvalue=4700 20\nname=\xFF\xFE\n", 5, "…", "不是 UTF-8 文本", {{good}}},
        {"binary before the version", "\x89PNG\r\n\x1A\n\xFF", 1, "…", "不是 UTF-8 文本", {}},
        {"an unknown line", "version=1\n[box]\nname=好的\nvalue=4700 20\ncolour=red\n", 5, "colour=red", "不认识的一行", {{good}}},
        {"a value before any box", "version=1\nvalue=4700\n[box]\nname=好的\nvalue=4700 20\n", 2, "value=4700",
         "这一行之前须有 [box]", {{good}}},
        {"a value that is not one", "version=1\n[box]\nname=好的\nvalue=4K7\nvalue=4700 20\n", 4, "value=4K7",
         "阻值须是 0.01 到 1000000000 欧姆、0.01 的整数倍", {{good}}},
        {"a value finer than 0.01 Ω", "version=1\n[box]\nname=好的\nvalue=4700 20\nvalue=0.001\n", 5, "value=0.001",
         "阻值须是 0.01 到 1000000000 欧姆、0.01 的整数倍", {{good}}},
        {"a value above 1 GΩ", "version=1\n[box]\nname=好的\nvalue=4700 20\nvalue=1000000000.01\n", 5,
         "value=1000000000.01", "阻值须是 0.01 到 1000000000 欧姆、0.01 的整数倍", {{good}}},
        {"a bad quantity", "version=1\n[box]\nname=好的\nvalue=4700 20\nvalue=10 -1\n", 5, "value=10 -1",
         "数量须是 0 到 999999999 的整数", {{good}}},
        {"a value twice", "version=1\n[box]\nname=好的\nvalue=4700 20\nvalue=4700.00 3\n", 5, "value=4700.00 3",
         "这个阻值在元件盒中已有一行", {{good}}},
        {"a value's note without its value", "version=1\n[box]\nname=好的\nvalue=4700 20\nnote=\nvalue_note=卷\n", 6,
         "value_note=卷", "value_note= 须紧接在它的 value= 之后", {{good}}},
        {"a second name", "version=1\n[box]\nname=好的\nname=别的\nvalue=4700 20\n", 4, "name=别的", "一个元件盒只有一个名称",
         {{good}}},
        {"a box without a name", "version=1\n[box]\nvalue=4700 20\n", 2, "[box]", "元件盒没有名称",
         {{PartBox{"我的元件盒", "", {{470000, 20}}}}}},
        {"two boxes of one name", "version=1\n[box]\nname=好的\nvalue=4700 20\n[box]\nname=好的\n", 6, "name=好的",
         "已有同名的元件盒", {{good, PartBox{"好的 (2)", "", {}}}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const PartsFileReading reading = read_parts_file(row.text);
        ASSERT_TRUE(reading.problem);
        EXPECT_EQ(reading.problem->line, row.line);
        EXPECT_EQ(reading.problem->text, row.quoted);
        EXPECT_EQ(reading.problem->reason, row.reason);
        EXPECT_EQ(reading.collection, row.readable);
    }
    EXPECT_EQ(problem_text({4, "value=4K7", "阻值须是 …"}), "第 4 行「value=4K7」：阻值须是 …");
}
