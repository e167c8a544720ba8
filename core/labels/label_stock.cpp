/*
 * Describes label stock (sheets, tape and thermal labels) as a page size, the first label's
 * corner, a grid and the gaps, with a table of named presets. Presets come from centred, which
 * splits the spare page evenly into margins, or from pitched, which turns a sheet maker's pitches
 * into gaps. The functions are arithmetic over a LabelStock. stock_problem rejects impossible
 * stock, and label_place maps a label's index and a 1-based start position to a page and a corner.
 * pages_needed counts pages from the same start, and labels_extent and off_page measure the grid
 * against the page after a print offset.
 */
#include "core/labels/label_stock.h"

#include <algorithm>

namespace {

constexpr double a4_width = 210;
constexpr double a4_height = 297;
constexpr double inch = 25.4;
constexpr double letter_width = 8.5 * inch;
constexpr double letter_height = 11 * inch;

// The labels in the middle of the page, with the gaps given.
constexpr LabelStock centred(double page_width, double page_height, int columns, int rows, double width, double height,
                             double column_gap = 0, double row_gap = 0)
{
    // A4 5 × 13 labels of 38.1 × 21.2 mm with 2.5 mm column gaps give (210 − 200.5) / 2 = 4.75 mm
    // at the side and (297 − 275.6) / 2 = 10.7 mm at the top.
    return {page_width,
            page_height,
            (page_width - columns * width - (columns - 1) * column_gap) / 2,
            (page_height - rows * height - (rows - 1) * row_gap) / 2,
            columns,
            rows,
            width,
            height,
            column_gap,
            row_gap};
}

// A sheet as its maker publishes it: the first label's corner and the
// pitches, from one label's corner to the next one's.
constexpr LabelStock pitched(int columns, int rows, double width, double height, double side_margin, double top_margin,
                             double column_pitch, double row_pitch)
{
    // Gaps are pitch less size: 66.0 − 63.5 = 2.5 mm between columns, and 0 between rows whose
    // pitch equals the height.
    return {a4_width, a4_height, side_margin, top_margin,           columns,
            rows,     width,     height,      column_pitch - width, row_pitch - height};
}

// The common A4 sheets, each adding up to 210 × 297 mm:
// 63.5 × 38.1 mm 3 × 7: 7.2 + 2 × 66.0 + 63.5 + 7.3 = 210; 15.15 + 7 × 38.1 + 15.15 = 297.
// 63.5 × 33.9 mm 3 × 8: 7.2 + 2 × 66.0 + 63.5 + 7.3 = 210; 12.9 + 8 × 33.9 + 12.9 = 297.
// 45.7 × 25.4 mm 4 × 10: 9.7 + 3 × 48.3 + 45.7 + 9.7 = 210; 21.5 + 10 × 25.4 + 21.5 = 297.
// 52.5 × 29.7 mm 4 × 10: 4 × 52.5 = 210; 10 × 29.7 = 297, no margins.
constexpr LabelStock a4_21_up = pitched(3, 7, 63.5, 38.1, 7.2, 15.15, 66.0, 38.1);
constexpr LabelStock a4_24_up = pitched(3, 8, 63.5, 33.9, 7.2, 12.9, 66.0, 33.9);
constexpr LabelStock a4_40_up_small = pitched(4, 10, 45.7, 25.4, 9.7, 21.5, 48.3, 25.4);
constexpr LabelStock a4_40_up_edge_to_edge = pitched(4, 10, 52.5, 29.7, 0, 0, 52.5, 29.7);

// tape_stock builds the same one-label page at any length.
constexpr double default_tape_length = 40;

// The lengths are compared with room for the rounding of their decimals.
constexpr double length_slack = 0.01;

}  // namespace

// Tape and thermal presets are a page that is one label, with no margins or gaps. The letter sheet
// adds up to its width as 2 × 4.7625 + 3 × 66.675 + 2 × 3.175 = 215.9 mm. The custom preset starts
// as the centred A4 3 × 8 sheet.
const std::array<StockPreset, 13> stock_presets = {{
    {"a4-3x7-63.5x38.1", "A4 3 × 7（63.5 × 38.1 mm）", StockKind::Sheet, a4_21_up},
    {"a4-3x8-63.5x33.9", "A4 3 × 8（63.5 × 33.9 mm）", StockKind::Sheet, a4_24_up},
    {"a4-4x10-45.7x25.4", "A4 4 × 10（45.7 × 25.4 mm）", StockKind::Sheet, a4_40_up_small},
    {"a4-4x10-52.5x29.7", "A4 4 × 10（52.5 × 29.7 mm）", StockKind::Sheet, a4_40_up_edge_to_edge},
    {"a4-3x7", "A4 3 × 7（70 × 42.3 mm）", StockKind::Sheet, centred(a4_width, a4_height, 3, 7, 70, 42.3)},
    {"a4-3x8", "A4 3 × 8（70 × 37 mm）", StockKind::Sheet, centred(a4_width, a4_height, 3, 8, 70, 37)},
    {"a4-4x10", "A4 4 × 10（48.5 × 25.4 mm）", StockKind::Sheet, centred(a4_width, a4_height, 4, 10, 48.5, 25.4)},
    {"a4-5x13", "A4 5 × 13（38.1 × 21.2 mm）", StockKind::Sheet,
     centred(a4_width, a4_height, 5, 13, 38.1, 21.2, 2.5, 0)},
    {"letter-3x10",
     "US Letter 3 × 10（66.7 × 25.4 mm）",
     StockKind::Sheet,
     {letter_width, letter_height, 0.1875 * inch, 0.5 * inch, 3, 10, 2.625 * inch, 1 * inch, 0.125 * inch, 0}},
    {"tape-12",
     "12 mm 连续胶带",
     StockKind::Tape,
     {default_tape_length, tape_height, 0, 0, 1, 1, default_tape_length, tape_height, 0, 0}},
    {"thermal-40x30", "热敏标签 40 × 30 mm", StockKind::Thermal, {40, 30, 0, 0, 1, 1, 40, 30, 0, 0}},
    {"thermal-50x30", "热敏标签 50 × 30 mm", StockKind::Thermal, {50, 30, 0, 0, 1, 1, 50, 30, 0, 0}},
    {"custom", "自定义", StockKind::Custom, centred(a4_width, a4_height, 3, 8, 70, 37)},
}};

// Linear search by key, returning nullptr when no preset has it.
const StockPreset* preset_named(std::string_view key)
{
    for (const StockPreset& preset : stock_presets)
        if (preset.key == key)
            return &preset;
    return nullptr;
}

LabelStock tape_stock(double length)
{
    return {length, tape_height, 0, 0, 1, 1, length, tape_height, 0, 0};
}

std::string stock_problem(const LabelStock& stock)
{
    // Written as negations so that NaN fails them too.
    if (!(stock.page_width > 0 && stock.page_height > 0))
        return "纸张的宽和高须大于 0";
    // The checks run in order and the first failure's message is returned. An empty string means
    // all passed.
    if (!(stock.label_width > 0 && stock.label_height > 0))
        return "标签的宽和高须大于 0";
    if (stock.columns < 1 || stock.rows < 1)
        return "行数和列数至少为 1";
    if (!(stock.left_margin >= 0 && stock.top_margin >= 0 && stock.column_gap >= 0 && stock.row_gap >= 0))
        return "边距和间距不能为负";
    // The grid's far corner without an offset must lie within the page, up to length_slack, so
    // that decimal sizes whose sums round slightly over are accepted.
    const LabelsExtent extent = labels_extent(stock, {});
    if (!(extent.right <= stock.page_width + length_slack && extent.bottom <= stock.page_height + length_slack))
        return "标签超出了纸张";
    return {};
}

int labels_per_page(const LabelStock& stock)
{
    // Counts below 1 are taken as 1, so per_page is never 0 in the divisions below.
    return std::max(stock.columns, 1) * std::max(stock.rows, 1);
}

int clamped_start(const LabelStock& stock, int start)
{
    // start is the 1-based position on the first page where printing begins.
    return std::clamp(start, 1, labels_per_page(stock));
}

int pages_needed(const LabelStock& stock, int count, int start)
{
    if (count <= 0)
        return 0;
    const int per_page = labels_per_page(stock);
    // This is a ceiling division over the skipped positions plus the labels: 24 per page, start 20
    // and count 10 give (19 + 10 + 23) / 24 = 2 pages.
    return (clamped_start(stock, start) - 1 + count + per_page - 1) / per_page;
}

LabelPlace label_place(const LabelStock& stock, int index, int start, PrintOffset offset, FillOrder fill)
{
    const int per_page = labels_per_page(stock);
    // The skipped start positions come before index 0.
    const int place = clamped_start(stock, start) - 1 + index;
    const int on_page = place % per_page;
    const int columns = std::max(stock.columns, 1);
    const int rows = std::max(stock.rows, 1);
    // Position 4 on a 3 × 8 sheet is column 1, row 1 when filling by rows, and column 0, row 4
    // when filling by columns.
    const int column = fill == FillOrder::Rows ? on_page % columns : on_page / rows;
    const int row = fill == FillOrder::Rows ? on_page / columns : on_page % rows;
    // The page is place / per_page. The corner adds whole pitches (size plus gap) to the margins,
    // then the print offset.
    return {place / per_page, stock.left_margin + column * (stock.label_width + stock.column_gap) + offset.right,
            stock.top_margin + row * (stock.label_height + stock.row_gap) + offset.down};
}

LabelsExtent labels_extent(const LabelStock& stock, PrintOffset offset)
{
    const double left = stock.left_margin + offset.right;
    const double top = stock.top_margin + offset.down;
    // columns and rows are used as given here, without the floor of 1 that labels_per_page
    // applies.
    return {left, top, left + stock.columns * stock.label_width + (stock.columns - 1) * stock.column_gap,
            top + stock.rows * stock.label_height + (stock.rows - 1) * stock.row_gap};
}

double off_page(const LabelStock& stock, PrintOffset offset)
{
    const LabelsExtent extent = labels_extent(stock, offset);
    // The result is the largest overshoot past any edge, and 0 at or below length_slack: a right
    // offset of −1 mm on the edge-to-edge sheet gives 1 mm.
    const double beyond =
        std::max({-extent.left, -extent.top, extent.right - stock.page_width, extent.bottom - stock.page_height, 0.0});
    return beyond > length_slack ? beyond : 0;
}
