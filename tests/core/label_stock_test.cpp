/*
 * Checks how label stock places labels on paper: labels_per_page, label_place for an index counted
 * from a 1-based start place with an optional print offset and fill order, pages_needed, the
 * messages stock_problem gives for bad geometry, how far off_page finds an offset pushes labels
 * past an edge, and the preset table looked up by key. Positions are in millimetres from the
 * page's top left corner, pages count from 0, and each page repeats the same grid. Each label's
 * corner lies at the margin plus whole pitches, a pitch being the label's size plus the gap.
 */
#include "core/labels/label_stock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Dereferences unchecked, so it is only for keys known to exist; preset_named gives nullptr for an
// unknown key.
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
    // The tape and thermal presets hold one label at the page's corner, so each label takes a page
    // of its own.
    for (const auto& c : cases) {
        const LabelStock& stock = preset(c.key);
        // An empty string from stock_problem means the geometry raised no problem.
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
        EXPECT_NEAR(stock.page_width - (last.x + stock.label_width),
                    c.key == std::string("letter-3x10") ? 4.7625 : first.x, 1e-9)
            << c.key;
        EXPECT_NEAR(stock.page_height - (last.y + stock.label_height), first.y, 1e-9) << c.key;
        // Index per_page counted from place 1 is the first label past a full page, so it lands on
        // page 1.
        EXPECT_EQ(label_place(stock, c.per_page, 1).page, 1) << c.key;
    }
}

TEST(LabelStock, PresetsHaveTheirSizes)
{
    EXPECT_DOUBLE_EQ(preset("letter-3x10").page_width, 215.9);
    EXPECT_DOUBLE_EQ(preset("letter-3x10").label_width, 66.675);
    EXPECT_DOUBLE_EQ(preset("a4-5x13").label_height, 21.2);
    EXPECT_DOUBLE_EQ(preset("thermal-50x30").page_width, 50);
    // tape_stock takes the length and keeps the 12 mm height, making a page of one 55 × 12 mm
    // label.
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
        {0, 1, 0},  {1, 1, 1},  {40, 1, 1}, {41, 1, 2}, {45, 1, 2}, {80, 1, 2},
        {40, 2, 2}, {39, 2, 1}, {1, 40, 1}, {2, 40, 2}, {5, 0, 1},  {2, 99, 2},  // start clamped to 1 .. 40
    };
    // The places skipped before the start count against the first page: 40 labels from place 2
    // fill places 2 to 40 and put the 40th on page 1. A start of 0 counts as 1 and 99 as 40, so 2
    // labels from place 99 take two pages.
    for (const auto& c : cases)
        EXPECT_EQ(pages_needed(sheet, c.count, c.start), c.pages) << c.count << " from " << c.start;
    // On tape every label is its own page, so 7 labels take 7 pages whatever the start.
    EXPECT_EQ(pages_needed(preset("tape-12"), 7, 3), 7);
}

TEST(LabelStock, StartPlaceAndOffsetMoveTheLabels)
{
    const LabelStock& sheet = preset("a4-4x10");
    // From the 6th place: the first label in the second row, second column.
    const LabelPlace first = label_place(sheet, 0, 6);
    EXPECT_EQ(first.page, 0);
    // Place 6 is index 5: with 4 columns that is row 1, column 1, one pitch across (48.5) and one
    // down (25.4) from the 8 and 21.5 margins.
    EXPECT_DOUBLE_EQ(first.x, 8 + 48.5);
    EXPECT_DOUBLE_EQ(first.y, 21.5 + 25.4);
    // The 35th label after it is the next page's first place.
    const LabelPlace next_page = label_place(sheet, 35, 6);
    // Starting at place 6 leaves places 6 to 40, 35 of them, on page 0, so index 35 is place 1 of
    // page 1; the start only shifts the first page.
    EXPECT_EQ(next_page.page, 1);
    EXPECT_DOUBLE_EQ(next_page.x, 8);
    EXPECT_DOUBLE_EQ(next_page.y, 21.5);
    // The offset adds its first value to x and its second to y, so a negative value moves up or
    // left.
    const LabelPlace moved = label_place(sheet, 0, 6, {2, -1.5});
    EXPECT_DOUBLE_EQ(moved.x, first.x + 2);
    EXPECT_DOUBLE_EQ(moved.y, first.y - 1.5);
}

TEST(LabelStock, CustomStockWithGapsAndItsProblems)
{
    // The fields in order: page width and height, left and top margins, columns and rows, label
    // width and height, then the gaps across and down; index 5 is the third column of the second
    // row.
    const LabelStock custom{100, 60, 5, 4, 3, 2, 28, 25, 3.5, 2};
    EXPECT_EQ(stock_problem(custom), "");
    const LabelPlace last = label_place(custom, 5, 1);
    EXPECT_DOUBLE_EQ(last.x, 5 + 2 * (28 + 3.5));
    EXPECT_DOUBLE_EQ(last.y, 4 + 25 + 2);
    // Three columns of two rows give 6 labels a page, so 13 labels take 3 pages.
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
    // Each case changes one field of the custom stock. Four columns need 5 + 4 × 28 + 3 × 3.5 =
    // 127.5 mm of a 100 mm page; a 9 mm top margin needs 9 + 2 × 25 + 2 = 61 mm of 60. Labels
    // ending exactly at the page's edges raise no problem.
    for (const auto& c : cases)
        EXPECT_EQ(stock_problem(c.stock), c.problem) << c.name;
}

// The common A4 sheets against their makers' figures: every label's corner
// at the margin plus whole pitches, and the far margins what is left of
// 210 × 297 mm.
TEST(LabelStock, CommonSheetsFollowTheirPublishedPitches)
{
    const struct {
        const char* key;
        int columns, rows;
        double width, height;
        double side, top;
        // The distance from one label's corner to the next, across and down; a pitch equal to the
        // label's size means no gap.
        double column_pitch, row_pitch;
        double right, bottom;  // the margins left over
    } cases[] = {
        {"a4-3x7-63.5x38.1", 3, 7, 63.5, 38.1, 7.2, 15.15, 66.0, 38.1, 7.3, 15.15},
        {"a4-3x8-63.5x33.9", 3, 8, 63.5, 33.9, 7.2, 12.9, 66.0, 33.9, 7.3, 12.9},
        {"a4-4x10-45.7x25.4", 4, 10, 45.7, 25.4, 9.7, 21.5, 48.3, 25.4, 9.7, 21.5},
        {"a4-4x10-52.5x29.7", 4, 10, 52.5, 29.7, 0, 0, 52.5, 29.7, 0, 0},
    };
    for (const auto& c : cases) {
        ASSERT_NE(preset_named(c.key), nullptr) << c.key;
        const LabelStock& stock = preset(c.key);
        EXPECT_EQ(stock_problem(stock), "") << c.key;
        EXPECT_DOUBLE_EQ(stock.page_width, 210) << c.key;
        EXPECT_DOUBLE_EQ(stock.page_height, 297) << c.key;
        EXPECT_EQ(stock.columns, c.columns) << c.key;
        EXPECT_EQ(stock.rows, c.rows) << c.key;
        EXPECT_DOUBLE_EQ(stock.label_width, c.width) << c.key;
        EXPECT_DOUBLE_EQ(stock.label_height, c.height) << c.key;
        // With the default fill, index % columns is the column and index / columns the row, so
        // every place is checked against the margin plus whole pitches.
        for (int index = 0; index < labels_per_page(stock); ++index) {
            const LabelPlace place = label_place(stock, index, 1);
            EXPECT_EQ(place.page, 0) << c.key << " #" << index;
            EXPECT_NEAR(place.x, c.side + (index % c.columns) * c.column_pitch, 1e-9) << c.key << " #" << index;
            EXPECT_NEAR(place.y, c.top + (index / c.columns) * c.row_pitch, 1e-9) << c.key << " #" << index;
        }
        const LabelPlace last = label_place(stock, labels_per_page(stock) - 1, 1);
        // Worked for the 63.5 mm sheet: 7.2 + 2 × 66 + 63.5 = 202.7 mm, leaving 7.3 mm of the 210
        // mm width.
        EXPECT_NEAR(210 - (last.x + c.width), c.right, 1e-9) << c.key;
        EXPECT_NEAR(297 - (last.y + c.height), c.bottom, 1e-9) << c.key;
    }
}

// Every stock's name says the size of its labels in mm, and no two names
// or keys are alike.
TEST(LabelStock, EveryStockNamesItsLabelSizeInMillimetres)
{
    const struct {
        const char* key;
        const char* name;
    } cases[] = {
        {"a4-3x7-63.5x38.1", "A4 3 × 7（63.5 × 38.1 mm）"},
        {"a4-3x8-63.5x33.9", "A4 3 × 8（63.5 × 33.9 mm）"},
        {"a4-4x10-45.7x25.4", "A4 4 × 10（45.7 × 25.4 mm）"},
        {"a4-4x10-52.5x29.7", "A4 4 × 10（52.5 × 29.7 mm）"},
        {"a4-3x7", "A4 3 × 7（70 × 42.3 mm）"},
        {"a4-3x8", "A4 3 × 8（70 × 37 mm）"},
        {"a4-4x10", "A4 4 × 10（48.5 × 25.4 mm）"},
        {"a4-5x13", "A4 5 × 13（38.1 × 21.2 mm）"},
        {"letter-3x10", "US Letter 3 × 10（66.7 × 25.4 mm）"},
        {"tape-12", "12 mm 连续胶带"},
        {"thermal-40x30", "热敏标签 40 × 30 mm"},
        {"thermal-50x30", "热敏标签 50 × 30 mm"},
        {"custom", "自定义"},
    };
    // The table must cover every preset, so a preset added without a case fails here.
    ASSERT_EQ(std::size(cases), stock_presets.size());
    for (const auto& c : cases) {
        ASSERT_NE(preset_named(c.key), nullptr) << c.key;
        EXPECT_EQ(preset_named(c.key)->name, c.name) << c.key;
    }
    for (std::size_t i = 0; i < stock_presets.size(); ++i)
        for (std::size_t j = i + 1; j < stock_presets.size(); ++j) {
            EXPECT_NE(stock_presets[i].name, stock_presets[j].name);
            EXPECT_NE(stock_presets[i].key, stock_presets[j].key);
        }
}

// Filling down the columns, the start place counted the same way: the
// label's row and column on the 4 × 10 sheet.
TEST(LabelStock, ColumnsFillTopToBottomThenLeftToRight)
{
    const LabelStock& sheet = preset("a4-4x10");
    const struct {
        int index, start;
        FillOrder fill;
        int page, column, row;
    } cases[] = {
        {0, 1, FillOrder::Columns, 0, 0, 0},  {1, 1, FillOrder::Columns, 0, 0, 1},
        {9, 1, FillOrder::Columns, 0, 0, 9},  {10, 1, FillOrder::Columns, 0, 1, 0},
        {39, 1, FillOrder::Columns, 0, 3, 9}, {40, 1, FillOrder::Columns, 1, 0, 0},
        {0, 12, FillOrder::Columns, 0, 1, 1}, {1, 1, FillOrder::Rows, 0, 1, 0},
        {10, 1, FillOrder::Rows, 0, 2, 2},    {0, 12, FillOrder::Rows, 0, 3, 2},
    };
    for (const auto& c : cases) {
        // The {} means no offset. By columns each column's 10 rows fill before the next column,
        // and the start place counts the same way: place 12 is index 11, column 1 row 1 by
        // columns, but column 3 row 2 by rows.
        const LabelPlace place = label_place(sheet, c.index, c.start, {}, c.fill);
        const std::string name = std::to_string(c.index) + " from " + std::to_string(c.start) +
                                 (c.fill == FillOrder::Columns ? " by columns" : " by rows");
        EXPECT_EQ(place.page, c.page) << name;
        EXPECT_NEAR(place.x, 8 + c.column * 48.5, 1e-9) << name;
        EXPECT_NEAR(place.y, 21.5 + c.row * 25.4, 1e-9) << name;
    }
}

// How far an offset pushes the labels off the page, each edge in turn.
TEST(LabelStock, AnOffsetThatPushesLabelsOffThePageIsMeasured)
{
    const struct {
        const char* key;
        PrintOffset offset;
        double beyond;
    } cases[] = {
        {"a4-4x10", {0, 0}, 0},
        {"a4-4x10", {8, 0}, 0},
        {"a4-4x10", {-8, 0}, 0},
        {"a4-4x10", {20, 0}, 12},
        {"a4-4x10", {-20, 0}, 12},
        {"a4-4x10", {0, -21.5}, 0},
        {"a4-4x10", {0, 20}, 0},
        {"a4-4x10", {0, 22}, 0.5},
        {"a4-4x10", {-9, 22}, 1},
        {"a4-4x10-52.5x29.7", {0.5, 0}, 0.5},
        {"a4-4x10-52.5x29.7", {0, -0.2}, 0.2},
        {"thermal-40x30", {1, 1}, 1},
    };
    // The result is the largest overhang past any one edge, not their sum. The 4 × 10 sheet's 8 mm
    // side margin absorbs an 8 mm shift, so 20 mm overhangs by 12; its bottom margin is 21.5 mm,
    // so 22 mm down overhangs by 0.5, and with -9 across, the left overhang of 1 is the larger.
    for (const auto& c : cases)
        EXPECT_NEAR(off_page(preset(c.key), c.offset), c.beyond, 1e-9)
            << c.key << " offset " << c.offset.right << ", " << c.offset.down;
}
