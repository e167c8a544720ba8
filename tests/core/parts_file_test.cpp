// The file of 我的电阻: every field written reads back the same, and a file
// that cannot be read as it stands names its first bad line and gives what
// could be read.
#include "core/parts/parts_file.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr std::optional<std::int64_t> unknown = std::nullopt;

// The fixture covers the file's cases: notes that need escaping (a line break, a literal
// backslash-n, a backslash before a carriage return), a name holding [box] and =, an empty box, a
// note with outer spaces, notes on values, and both extremes, 0.01 Ω ×0 and 1 GΩ
// ×largest_quantity.
PartsCollection every_field()
{
    return {{
        PartBox{"0603 样品本",
                "1%，0.1 W\n第二行 \\n 不是换行\\\r",
                {{1, 0}, {47, unknown}, {470000, 20}, {100000000000, largest_quantity}}},
        PartBox{"空的 [box] = 盒子", "", {}},
        PartBox{"直插 1/4W 电阻包", "  前后有空格  ", {{1000000, 50, "卷 A\n第二行"}, {2000000, unknown, "抽屉"}}},
    }};
}

}  // namespace

TEST(PartsFile, EveryFieldReadsBackTheSame)
{
    // Writing what was read gives the same bytes again, so a save does not keep changing an
    // unchanged collection.
    const std::string text = write_parts_file(every_field());
    const PartsFileReading reading = read_parts_file(text);
    EXPECT_FALSE(reading.problem) << problem_text(*reading.problem);
    EXPECT_EQ(reading.collection, every_field());
    // Written the same again, and as documented.
    EXPECT_EQ(write_parts_file(reading.collection), text);
    // The expected text shows the layout: version=2, a blank line, then [box], name=, and note=
    // with line breaks, backslashes and carriage returns escaped. Each value= gives ohms and then
    // a quantity only when known, and a value_note= follows its value. The file ends with end= and
    // the counts of boxes and values, 3 and 4 + 0 + 2 = 6.
    EXPECT_NE(text.find("\nversion=2\n\n[box]\nname=0603 样品本\nnote=1%，0.1 W\\n第二行 \\\\n 不是换行\\\\\\r\n"
                        "value=0.01 0\nvalue=0.47\nvalue=4700 20\nvalue=1000000000 999999999\n"),
              std::string::npos)
        << text;
    EXPECT_TRUE(text.ends_with("\nname=直插 1/4W 电阻包\nnote=  前后有空格  \n"
                               "value=10000 50\nvalue_note=卷 A\\n第二行\nvalue=20000\nvalue_note=抽屉\n\nend=3 6\n"))
        << text;
    // An empty collection also round-trips.
    EXPECT_EQ(read_parts_file(write_parts_file({})).collection, PartsCollection{});
}

TEST(PartsFile, RandomCollectionsReadBackTheSame)
{
    // The fixed seed makes every round the same on every run.
    std::mt19937_64 random(20261214);
    for (int round = 0; round < 200; ++round) {
        PartsCollection parts;
        // Returns are ignored: whatever state add_box and add_values leave, including a refused
        // repeated name, is what must round-trip.
        for (int box = int(random() % 4); box > 0; --box) {
            add_box(parts, "盒" + std::to_string(random() % 1000));
            std::vector<PartValue> values;
            for (int value = int(random() % 30); value > 0; --value) {
                const Centiohms centiohms = Centiohms(random() % largest_part_value) + 1;
                // Draws from -30 to 69 make about three in ten quantities unknown.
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
    // A hand-written version 1 file reads with a byte order mark, carriage returns, comment lines,
    // blank lines and blanks around lines, around = and between fields.
    const PartsFileReading reading = read_parts_file(
        "\xEF\xBB\xBF# by hand\r\n\r\n  version=1  \r\n[box]\r\n  # a comment\r\nname = 手写 \r\nvalue= 4700   3 \r\n");
    EXPECT_FALSE(reading.problem) << problem_text(*reading.problem);
    EXPECT_EQ(reading.collection, (PartsCollection{{PartBox{"手写", "", {{470000, 3}}}}}));
}

TEST(PartsFile, NamesTheFirstBadLineAndKeepsWhatCanBeRead)
{
    const PartBox good{"好的", "", {{470000, 20}}};
    // Each row gives the line of the first problem, counted from 1, and its quoted text, which is
    // … when the line is not UTF-8. It also gives the reason and what was read despite it. Reading
    // goes on past a bad line, so the 4700 ×20 after value=4K7 is kept. A nameless box gets the
    // starting name, a repeated name gets " (2)", and a repeated value keeps its first line.
    // Comment lines before the version line are allowed, and version 2 needs end= with matching
    // counts as its last line.
    const struct {
        const char* name;
        std::string text;
        int line;
        const char* quoted;
        const char* reason;
        PartsCollection readable;
    } rows[] = {
        {"empty", "", 1, "", "没有版本行 version=2", {}},
        {"no version line", "[box]\nname=好的\n", 1, "[box]", "第一行须是版本行 version=2", {}},
        {"version 0", "version=0\n[box]\nname=好的\nvalue=4700 20\n", 1, "version=0", "第一行须是版本行 version=2", {}},
        {"a newer version",
         "# new\nversion=3\n[box]\nname=好的\n",
         2,
         "version=3",
         "文件的版本 3 比本程序能读的版本 2 新",
         {}},
        {"not UTF-8 before the version",
         "# \xC4\xFA\xBA\xC3\nversion=2\n[box]\nname=好的\nvalue=4700 20\nend=1 1\n",
         1,
         "…",
         "不是 UTF-8 文本",
         {}},
        {"version 2 cut after a value",
         "version=2\n[box]\nname=好的\nvalue=4700 20\n",
         4,
         "value=4700 20",
         "文件不完整，缺少最后的结束行 end=，可能在写入时被截断",
         {{good}}},
        {"an end line of other counts",
         "version=2\n[box]\nname=好的\nvalue=4700 20\nend=1 2\n",
         5,
         "end=1 2",
         "结束行与文件不符：文件中有 1 个元件盒、1 个阻值，可能缺了一部分",
         {{good}}},
        {"an end line without counts",
         "version=2\n[box]\nname=好的\nvalue=4700 20\nend=\n",
         5,
         "end=",
         "结束行与文件不符：文件中有 1 个元件盒、1 个阻值，可能缺了一部分",
         {{good}}},
        {"a value after the end",
         "version=2\n[box]\nname=好的\nvalue=4700 20\nend=1 1\nvalue=10\n",
         6,
         "value=10",
         "结束行之后还有内容",
         {{good}}},
        {"an end line in version 1",
         "version=1\n[box]\nname=好的\nvalue=4700 20\nend=1 1\n",
         5,
         "end=1 1",
         "不认识的一行",
         {{good}}},
        {"not UTF-8",
         "version=1\n[box]\nname=好的\nvalue=4700 20\nname=\xFF\xFE\n",
         5,
         "…",
         "不是 UTF-8 文本",
         {{good}}},
        {"binary before the version", "\x89PNG\r\n\x1A\n\xFF", 1, "…", "不是 UTF-8 文本", {}},
        {"an unknown line",
         "version=1\n[box]\nname=好的\nvalue=4700 20\ncolour=red\n",
         5,
         "colour=red",
         "不认识的一行",
         {{good}}},
        {"a value before any box",
         "version=1\nvalue=4700\n[box]\nname=好的\nvalue=4700 20\n",
         2,
         "value=4700",
         "这一行之前须有 [box]",
         {{good}}},
        {"a value that is not one",
         "version=1\n[box]\nname=好的\nvalue=4K7\nvalue=4700 20\n",
         4,
         "value=4K7",
         "阻值须是 0.01 到 1000000000 欧姆、0.01 的整数倍",
         {{good}}},
        {"a value finer than 0.01 Ω",
         "version=1\n[box]\nname=好的\nvalue=4700 20\nvalue=0.001\n",
         5,
         "value=0.001",
         "阻值须是 0.01 到 1000000000 欧姆、0.01 的整数倍",
         {{good}}},
        {"a value above 1 GΩ",
         "version=1\n[box]\nname=好的\nvalue=4700 20\nvalue=1000000000.01\n",
         5,
         "value=1000000000.01",
         "阻值须是 0.01 到 1000000000 欧姆、0.01 的整数倍",
         {{good}}},
        {"a bad quantity",
         "version=1\n[box]\nname=好的\nvalue=4700 20\nvalue=10 -1\n",
         5,
         "value=10 -1",
         "数量须是 0 到 999999999 的整数",
         {{good}}},
        {"a value twice",
         "version=1\n[box]\nname=好的\nvalue=4700 20\nvalue=4700.00 3\n",
         5,
         "value=4700.00 3",
         "这个阻值在元件盒中已有一行",
         {{good}}},
        {"a value's note without its value",
         "version=1\n[box]\nname=好的\nvalue=4700 20\nnote=\nvalue_note=卷\n",
         6,
         "value_note=卷",
         "value_note= 须紧接在它的 value= 之后",
         {{good}}},
        {"a second name",
         "version=1\n[box]\nname=好的\nname=别的\nvalue=4700 20\n",
         4,
         "name=别的",
         "一个元件盒只有一个名称",
         {{good}}},
        {"a box without a name",
         "version=1\n[box]\nvalue=4700 20\n",
         2,
         "[box]",
         "元件盒没有名称",
         {{PartBox{"我的元件盒", "", {{470000, 20}}}}}},
        {"two boxes of one name",
         "version=1\n[box]\nname=好的\nvalue=4700 20\n[box]\nname=好的\n",
         6,
         "name=好的",
         "已有同名的元件盒",
         {{good, PartBox{"好的 (2)", "", {}}}}},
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
    // problem_text joins line number, quoted text and reason into one message.
    EXPECT_EQ(problem_text({4, "value=4K7", "阻值须是 …"}), "第 4 行「value=4K7」：阻值须是 …");
}

// A file cut short after any of its lines, as a full disk or a lost write
// leaves it, is never taken for the whole file.
TEST(PartsFile, AFileCutAtAnyLineIsKnownForOne)
{
    // The file is written with a comment before the boxes and one in the first box, so it has more
    // lines to cut at.
    const std::string text = write_parts_file(every_field(), {{"# 手写的"}, {{"0603 样品本", {"# 盒中"}}}, {}});
    int cuts = 0;
    // Each cut ends just after a line break, and the last break is excluded so the whole text is
    // never tried as a cut. Every cut must report a problem, which comes from the missing or
    // miscounted end line.
    for (std::size_t end = text.find('\n'); end + 1 < text.size(); end = text.find('\n', end + 1)) {
        const std::string cut = text.substr(0, end + 1);
        SCOPED_TRACE(cut);
        const PartsFileReading reading = read_parts_file(cut);
        ASSERT_TRUE(reading.problem);
        ++cuts;
    }
    // More than twelve cuts confirm the loop really walked the file.
    EXPECT_GT(cuts, 12);
    EXPECT_FALSE(read_parts_file(text).problem);
}

TEST(PartsFile, AFileOfVersion1IsReadWithoutAnEndLine)
{
    const PartsFileReading reading = read_parts_file("version=1\n[box]\nname=好的\nvalue=4700 20\n");
    EXPECT_FALSE(reading.problem) << problem_text(*reading.problem);
    EXPECT_EQ(reading.collection, (PartsCollection{{PartBox{"好的", "", {{470000, 20}}}}}));
}

// Comments written by hand stay where they stood: before the boxes, in their
// box (whichever place it moves to), after the end; the program's own header
// is not taken for one.
TEST(PartsFile, CommentsWrittenByHandSurviveASave)
{
    // The first comment line is the program's own header, and the expected comments leave it out.
    // Comments inside a box are kept whole, leading blanks included.
    const std::string text = "# Quillora 我的电阻：每个 [box] 是一个元件盒。\n# 我自己的说明\nversion=2\n\n"
                             "[box]\nname=甲\n# 甲的来历\nvalue=10\n  # 又一行\n"
                             "[box]\nname=乙\nvalue=20\nend=2 2\n# 最后\n";
    const PartsFileReading reading = read_parts_file(text);
    ASSERT_FALSE(reading.problem) << problem_text(*reading.problem);
    const PartsFileComments expected{{"# 我自己的说明"}, {{"甲", {"# 甲的来历", "  # 又一行"}}}, {"# 最后"}};
    EXPECT_EQ(reading.comments, expected);
    PartsCollection reordered = reading.collection;
    // Swapping the boxes checks that a box's comments follow the box by name rather than by
    // position.
    std::swap(reordered.boxes[0], reordered.boxes[1]);
    const std::string written = write_parts_file(reordered, reading.comments);
    const PartsFileReading again = read_parts_file(written);
    ASSERT_FALSE(again.problem) << problem_text(*again.problem);
    EXPECT_EQ(again.comments, expected);
    EXPECT_EQ(again.collection, reordered);
    // A box's comments are written right after its [box] and before name=, even though they stood
    // after it when read.
    EXPECT_NE(written.find("[box]\n# 甲的来历\n  # 又一行\nname=甲\n"), std::string::npos) << written;
    // The header appears once: it is written anew and not also kept as a comment.
    EXPECT_EQ(written.find("# Quillora"), written.rfind("# Quillora")) << written;
    // Without a comments argument, only the header is written, and it reads back as no comments.
    EXPECT_TRUE(read_parts_file(write_parts_file(reordered)).comments == PartsFileComments{});
}
