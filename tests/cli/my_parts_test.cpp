// Where the commands find 我的电阻: the path Qt gives the window, computed
// without Qt, and the file read as the window reads it.
#include "tests/cli/ran_command.h"

#include "cli/my_parts.h"

#include <gtest/gtest.h>

// Each case passes XDG_DATA_HOME and HOME in directly, with nullptr standing for an unset
// variable, so the test never changes the process environment.
TEST(MyParts, TheFileWhereTheWindowKeepsIt)
{
    struct Case {
        const char* name;
        const char* xdg_data_home;
        const char* home;
        std::string path;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME set", "/data", "/home/u", "/data/quillora/parts.txt"},
        {"XDG_DATA_HOME unset", nullptr, "/home/u", "/home/u/.local/share/quillora/parts.txt"},
        {"XDG_DATA_HOME empty", "", "/home/u", "/home/u/.local/share/quillora/parts.txt"},
        {"a home ending in slashes", nullptr, "/home/u//", "/home/u/.local/share/quillora/parts.txt"},
        {"no home", nullptr, nullptr, "//.local/share/quillora/parts.txt"},
    };
    for (const Case& c : cases) {
        // All cases fail on the same line, so the trace tags each failure with its case name.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parts_file_path(c.xdg_data_home, c.home), c.path);
    }
}

TEST(MyParts, ReadsTheBoxesAndTheirQuantities)
{
    const MyParts parts = read_my_parts(fixture("data/quillora/parts.txt"));
    EXPECT_EQ(parts.warning, "");
    ASSERT_EQ(parts.collection.boxes.size(), 2u);
    EXPECT_EQ(parts.collection.boxes[0].name, "0603 样品本");
    // Going by the test's name, the second field is the box's quantity, and std::nullopt marks a
    // line that gives none.
    EXPECT_EQ(parts.collection.boxes[0].values[3], (PartValue{470000, 2}));
    EXPECT_EQ(parts.collection.boxes[1].values[0], (PartValue{22000, std::nullopt}));
}

TEST(MyParts, NoFileIsTheWindowsStartAndABadLineIsNamed)
{
    // A missing file is not an error: it yields the collection the window starts with.
    EXPECT_EQ(read_my_parts(fixture("data/nowhere/parts.txt")).collection, starting_collection());
    // A KiCad BOM is not a parts file, so it gives no boxes and a warning naming the file and its
    // first line.
    const MyParts bad = read_my_parts(fixture("boms/kicad.csv"));
    EXPECT_TRUE(bad.collection.boxes.empty());
    EXPECT_NE(bad.warning.find("kicad.csv：第 1 行"), std::string::npos) << bad.warning;
}
