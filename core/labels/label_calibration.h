// The calibration page: a ruler across and one down, to be measured after
// printing at 100 %, and a line saying what to measure, placed so that none
// covers another on any stock, from A4 down to 12 mm tape. Lengths in mm from
// the page's top left corner, before the print offset.
#pragma once

#include "core/labels/label_layout.h"
#include "core/labels/label_stock.h"

#include <optional>

// The room a ruler takes beside its line: its longest tick (4 mm), then its
// numbers.
inline constexpr double ruler_tick = 4;
inline constexpr double ruler_band = 7;

struct CalibrationRuler {
    double x = 0;  // where its line starts
    double y = 0;
    double length = 0;   // whole millimetres
    bool across = true;  // ticks below a line across, right of a line down

    // The ruler with its ticks and numbers.
    LabelRect band() const;
};

struct CalibrationPage {
    CalibrationRuler across;
    std::optional<CalibrationRuler> down;  // none where the page is too short for it below the other
    std::optional<LabelRect> text;         // none where the page is too small for a line of text
};

// The page for the stock. The ruler across is as long as the page holds
// with 4 mm either side, up to 100 mm, centred, 30 % down the page; the
// ruler down starts below its numbers, 30 % across, as long as the page
// holds, up to 100 mm, at least 5 mm; the text stands above the ruler
// across on pages of 60 mm and more.
CalibrationPage calibration_page(const LabelStock& stock);
