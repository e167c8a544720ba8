/*
 * Lays out a stock's calibration page by placing the ruler across first, then the ruler down and
 * the text line relative to it.
 */
#include "core/labels/label_calibration.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double page_edge = 4;  // kept free at the page's edges
constexpr double longest_ruler = 100;
constexpr double shortest_ruler = 5;  // shorter is not worth measuring
constexpr double between_rulers = 1;
constexpr double text_height = 8;
constexpr double text_above_ruler = 6;  // between the text's bottom and the ruler across
constexpr double text_indent = 8;
constexpr double page_for_text = 60;

}  // namespace

LabelRect CalibrationRuler::band() const
{
    // A ruler across uses its length as width and the band as height; a ruler down is the reverse.
    return across ? LabelRect{x, y, length, ruler_band} : LabelRect{x, y, ruler_band, length};
}

CalibrationPage calibration_page(const LabelStock& stock)
{
    CalibrationPage page;
    // Floored so the length stays in whole millimetres: a 210 mm wide page gives 202, which is
    // capped at 100.
    const double across = std::min(longest_ruler, std::floor(stock.page_width - 2 * page_edge));
    page.across = {(stock.page_width - across) / 2, stock.page_height * 0.3, across, true};
    // The ruler down starts 1 mm below the band of the ruler across. On a 100 mm tall page this is
    // 30 + 7 + 1 = 38, leaving 100 − 4 − 38 = 58 mm down.
    const double top = page.across.y + ruler_band + between_rulers;
    const double down = std::min(longest_ruler, std::floor(stock.page_height - page_edge - top));
    if (down >= shortest_ruler)
        page.down = CalibrationRuler{stock.page_width * 0.3, top, down, false};
    if (stock.page_height >= page_for_text)
        page.text = LabelRect{text_indent, page.across.y - text_above_ruler - text_height,
                              stock.page_width - 2 * text_indent, text_height};
    return page;
}
