#include "core/labels/label_stock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const LabelStock& preset(const char* key)
{
    return preset_named(key)->stock;
}

}  // namespace

// Each preset: the labels per page, the first and the last label's corner,
// and the last label's far corner on the page.
TEST(LabelStock, PresetsPlaceTheirLabelsOnThePage)
{
    const struct {
        const char* key;
        int per_page;
        double first_x, first_y;
        double last_x, last_y;
    } cases[] = {
        {"a4-3x7", 21, 0, 0.45, 140, 254.25},
        {"a4-3x8", 24, 0, 0.5, 140, 259.5},
        {"a4-4x10", 40, 8, 21.5, 153.5, 250.1},
        {"a4-5x13", 65, 4.75, 10.7, 4.75 + 4 * 40.6, 10.7 + 12 * 21.2},
        {"letter-3x10", 30, 4.7625, 12.7, 4.7625 + 2 * 69.85, 12.7 + 9 * 25.4},
        {"tape-12", 1, 0, 0, 0, 0},
        {"thermal-40x30", 1, 0, 0, 0, 0},
        {"thermal-50x30", 1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const LabelStock& stock = preset(c.key);
        EXPECT_EQ(stock_problem(stock), "") << c.key;
        ASSERT_EQ(labels_per_page(stock), c.per_page) << c.key;
        const LabelPlace first = label_place(stock, 0, 1);
        const LabelPlace last = label_place(stock, c.per_page - 1, 1);
        EXPECT_EQ(first.page, 0) << c.key;
        EXPECT_NEAR(first.x, c.first_x, 1e-9) << c.key;
        EXPECT_NEAR(first.y, c.first_y, 1e-9) << c.key;
        EXPECT_EQ(last.page, 0) << c.key;
        EXPECT_NEAR(last.x, c.last_x, 1e-9) << c.key;
        EXPECT_NEAR(last.y, c.last_y, 1e-9) << c.key;
        // The sheets are centred: as much room right and below as left and above.
        EXPECT_NEAR(stock.page_width - (last.x + stock.label_width), c.key == std::string("letter-3x10") ? 4.7625 : first.x,
                    1e-9)
            << c.key;
        EXPECT_NEAR(stock.page_height - (last.y + stock.label_height), first.y, 1e-9) << c.key;
        EXPECT_EQ(label_place(stock, c.per_page, 1).page, 1) << c.key;
    }
}

TEST(LabelStock, PresetsHaveTheirSizes)
{
    EXPECT_DOUBLE_EQ(preset("letter-3x10").page_width, 215.9);
    EXPECT_DOUBLE_EQ(preset("letter-3x10").label_width, 66.675);
    EXPECT_DOUBLE_EQ(preset("a4-5x13").label_height, 21.2);
    EXPECT_DOUBLE_EQ(preset("thermal-50x30").page_width, 50);
    const LabelStock tape = tape_stock(55);
    EXPECT_DOUBLE_EQ(tape.page_height, 12);
    EXPECT_DOUBLE_EQ(tape.page_width, 55);
    EXPECT_EQ(stock_problem(tape), "");
    EXPECT_EQ(preset_named("a5-none"), nullptr);
}

TEST(LabelStock, PagesNeededCountTheStartPlace)
{
    const LabelStock& sheet = preset("a4-4x10");
    const struct {
        int count;
        int start;
        int pages;
    } cases[] = {
        {0, 1, 0},  {1, 1, 1},   {40, 1, 1},  {41, 1, 2}, {45, 1, 2}, {80, 1, 2},
        {40, 2, 2}, {39, 2, 1},  {1, 40, 1},  {2, 40, 2}, {5, 0, 1},  {2, 99, 2},  // start clamped to 1 .. 40
    };
    for (const auto& c : cases)
        EXPECT_EQ(pages_needed(sheet, c.count, c.start), c.pages) << c.count << " from " << c.start;
    EXPECT_EQ(pages_needed(preset("tape-12"), 7, 3), 7);
}

TEST(LabelStock, StartPlaceAndOffsetMoveTheLabels)
{
    const LabelStock& sheet = preset("a4-4x10");
    // From the 6th place: the first label in the second row, second column.
    const LabelPlace first = label_place(sheet, 0, 6);
    EXPECT_EQ(first.page, 0);
    EXPECT_DOUBLE_EQ(first.x, 8 + 48.5);
    EXPECT_DOUBLE_EQ(first.y, 21.5 + 25.4);
    // The 35th label after it is the next page's first place.
    const LabelPlace next_page = label_place(sheet, 35, 6);
    EXPECT_EQ(next_page.page, 1);
    EXPECT_DOUBLE_EQ(next_page.x, 8);
    EXPECT_DOUBLE_EQ(next_page.y, 21.5);
    const LabelPlace moved = label_place(sheet, 0, 6, {2, -1.5});
    EXPECT_DOUBLE_EQ(moved.x, first.x + 2);
    EXPECT_DOUBLE_EQ(moved.y, first.y - 1.5);
}

TEST(LabelStock, CustomStockWithGapsAndItsProblems)
{
    const LabelStock custom{100, 60, 5, 4, 3, 2, 28, 25, 3.5, 2};
    EXPECT_EQ(stock_problem(custom), "");
    const LabelPlace last = label_place(custom, 5, 1);
    EXPECT_DOUBLE_EQ(last.x, 5 + 2 * (28 + 3.5));
    EXPECT_DOUBLE_EQ(last.y, 4 + 25 + 2);
    EXPECT_EQ(pages_needed(custom, 13, 1), 3);

    const struct {
        const char* name;
        LabelStock stock;
        const char* problem;
    } cases[] = {
        {"one label too many across", {100, 60, 5, 4, 4, 2, 28, 25, 3.5, 2}, "标签超出了纸张"},
        {"a margin that pushes the rows off", {100, 60, 5, 9, 3, 2, 28, 25, 3.5, 2}, "标签超出了纸张"},
        {"no rows", {100, 60, 5, 4, 3, 0, 28, 25, 3.5, 2}, "行数和列数至少为 1"},
        {"a label of no width", {100, 60, 5, 4, 3, 2, 0, 25, 3.5, 2}, "标签的宽和高须大于 0"},
        {"no page", {0, 60, 5, 4, 3, 2, 28, 25, 3.5, 2}, "纸张的宽和高须大于 0"},
        {"a negative gap", {100, 60, 5, 4, 3, 2, 28, 25, -1, 2}, "边距和间距不能为负"},
        {"exactly filled", {100, 60, 0, 0, 4, 2, 25, 30, 0, 0}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stock_problem(c.stock), c.problem) << c.name;
}
