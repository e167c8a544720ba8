/*
 * Checks the calibration page made for each label stock: every preset, tape at two lengths and a
 * small custom page go through calibration_page, and the ruler across, the optional ruler down and
 * the optional text must each lie on the page and not overlap. A second test compares ruler
 * lengths, positions and the presence of the ruler down and the text with a table of expected
 * values per stock.
 */
#include "core/labels/label_calibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Edges touching the page border still count as inside, since the bounds use <= and >=.
bool inside(const LabelRect& rect, const LabelStock& stock)
{
    return rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= stock.page_width &&
           rect.y + rect.height <= stock.page_height;
}

// Strict comparisons, so rectangles that only share an edge do not overlap: a at x 0 width 10 and
// b at x 10 give 10 < 10 false.
bool overlap(const LabelRect& a, const LabelRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

// Every stock offered, the tape at its shortest and a long one, and a small
// custom page: the rulers and the text lie on the page, and none covers
// another.
TEST(LabelCalibration, EveryStockHoldsItsCalibrationPageUnhidden)
{
    std::vector<std::pair<std::string, LabelStock>> stocks;
    for (const StockPreset& preset : stock_presets)
        stocks.emplace_back(preset.key, preset.stock);
    stocks.emplace_back("tape 20 mm", tape_stock(20));
    stocks.emplace_back("tape 300 mm", tape_stock(300));
    stocks.emplace_back("custom 25 × 15", LabelStock{25, 15, 0, 0, 1, 1, 25, 15, 0, 0});
    for (const auto& [name, stock] : stocks) {
        const CalibrationPage page = calibration_page(stock);
        // The ruler across is always there; the ruler down and the text join the list only when
        // the page has them.
        std::vector<LabelRect> parts{page.across.band()};
        if (page.down)
            parts.push_back(page.down->band());
        if (page.text)
            parts.push_back(*page.text);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(inside(parts[i], stock)) << name << " part " << i;
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(overlap(parts[i], parts[j])) << name << " parts " << i << " and " << j;
        }
        EXPECT_TRUE(page.across.across) << name;
        EXPECT_FALSE(page.down && page.down->across) << name;
    }
}

// How long the rulers are, and which pages have room for the ruler down
// and the text.
TEST(LabelCalibration, RulersAreAsLongAsThePageHolds)
{
    const struct {
        const char* name;
        LabelStock stock;
        double across, across_x;
        // A ruler down expected as 0 matches a page without one, through the fallback to 0 below.
        double down;  // 0: none
        bool text;
    } cases[] = {
        {"A4", preset_named("a4-4x10")->stock, 100, 55, 100, true},
        {"US Letter", preset_named("letter-3x10")->stock, 100, 57.95, 100, true},
        {"thermal 50 × 30", preset_named("thermal-50x30")->stock, 42, 4, 9, false},
        {"thermal 40 × 30", preset_named("thermal-40x30")->stock, 32, 4, 9, false},
        {"tape 40 mm", tape_stock(40), 32, 4, 0, false},
        {"tape 150 mm", tape_stock(150), 100, 25, 0, false},
    };
    for (const auto& c : cases) {
        const CalibrationPage page = calibration_page(c.stock);
        EXPECT_DOUBLE_EQ(page.across.length, c.across) << c.name;
        EXPECT_NEAR(page.across.x, c.across_x, 1e-9) << c.name;
        // For every stock the ruler across sits at three tenths of the page height.
        EXPECT_NEAR(page.across.y, c.stock.page_height * 0.3, 1e-9) << c.name;
        EXPECT_DOUBLE_EQ(page.down ? page.down->length : 0, c.down) << c.name;
        EXPECT_EQ(page.text.has_value(), c.text) << c.name;
    }
}
