// The label stock: sheets of labels in rows and columns, continuous tape cut
// one label per value, and thermal labels one per page, all described alike
// as a page that holds rows × columns labels; and where each label lies.
// Lengths are in millimetres, measured from the page's top left corner.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct LabelStock {
    double page_width = 210;
    double page_height = 297;
    double left_margin = 0;  // to the left edge of the first column
    double top_margin = 0;   // to the top edge of the first row
    int columns = 1;
    int rows = 1;
    double label_width = 0;
    double label_height = 0;
    double column_gap = 0;  // between two labels side by side
    double row_gap = 0;     // between two rows
};

// The tape's height: a 12 mm tape printed across its width.
inline constexpr double tape_height = 12;

enum class StockKind { Sheet, Tape, Thermal, Custom };

struct StockPreset {
    std::string_view key;   // what the settings keep: "a4-4x10"; never renamed
    std::string_view name;  // what the selector 标签纸 shows
    StockKind kind;
    LabelStock stock;  // for the tape: at its default length
};

// The common A4 sheets of 63.5 × 38.1, 63.5 × 33.9, 45.7 × 25.4 and
// 52.5 × 29.7 mm labels at their makers' margins; A4 3 × 7, 3 × 8, 4 × 10
// and 5 × 13 centred; US Letter 3 × 10; the 12 mm tape; the thermal labels
// 40 × 30 and 50 × 30 mm; and the custom stock's start. Every name but the
// custom one gives the label's size in mm, to match the pack in hand.
extern const std::array<StockPreset, 13> stock_presets;

// The preset of this key, or none.
const StockPreset* preset_named(std::string_view key);

// The 12 mm tape cut at `length` mm: one label a page.
LabelStock tape_stock(double length);

// Why the stock cannot be printed ("" when it can): a size that is not above
// 0, no row or column, or labels that run off the page.
std::string stock_problem(const LabelStock& stock);

int labels_per_page(const LabelStock& stock);

// The pages `count` labels fill when the first goes to place `start` (1 is
// the top left; rows are filled left to right, top to bottom). A start
// beyond a page counts as the last place; below 1 as 1.
int pages_needed(const LabelStock& stock, int count, int start);

// A shift of everything printed, for a printer that does not print where it
// is told: right and down are positive.
struct PrintOffset {
    double right = 0;
    double down = 0;
};

struct LabelPlace {
    int page;  // 0-based
    double x;  // the label's top left corner on its page
    double y;
};

// The order in which a sheet's places are filled: along each row, left to
// right and the rows top to bottom, or down each column, the columns left
// to right. The place to start at is counted in the same order.
enum class FillOrder { Rows, Columns };

// Where the label of 0-based `index` lies when the first goes to `start`.
LabelPlace label_place(const LabelStock& stock, int index, int start, PrintOffset offset = {},
                       FillOrder fill = FillOrder::Rows);

struct LabelsExtent {
    double left, top, right, bottom;
};

// The rectangle every place of a page lies in, shifted by the offset.
LabelsExtent labels_extent(const LabelStock& stock, PrintOffset offset);

// How far in mm the labels, shifted by the offset, run past the page's
// edge at most; 0 when they stay on it.
double off_page(const LabelStock& stock, PrintOffset offset);

// `start` made a place of the page: 1 .. labels_per_page.
int clamped_start(const LabelStock& stock, int start);
