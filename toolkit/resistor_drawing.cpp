/*
 * Lays out a resistor body and its bands as rectangles with optional colours, then paints that
 * layout. drawn_body turns a PartBands into rows in reading order: the digits, the multiplier,
 * then the tolerance when there are digits. It picks the places for a jumper, four bands or five,
 * and yields one rectangle and one colour per row. paint_body fills the body, outlines it, and
 * fills only the bands that have a colour.
 */
#include "toolkit/resistor_drawing.h"

#include "toolkit/colours.h"
#include "toolkit/outline.h"

#include <QPainter>

namespace {

constexpr ColourRef body_colour = 0xF7DBF7;
constexpr ColourRef outline_colour = 0x808080;

// The bands' places along the body from its first end: three apart from
// each other, the tolerance band set off by a wider gap; a jumper's one
// band in the middle.
constexpr int band_width = 3;
// Offsets of each band's leading edge from the body's first end; with bands 3 wide, the four-band
// gaps are 2, 2 and then 7 pixels, and the five-band gaps are 2, 2, 2 and then 4.
constexpr int four_band_places[] = {5, 10, 15, 25};
constexpr int five_band_places[] = {4, 9, 14, 19, 26};
// (34 - 3) / 2 is 15 in integer division, so the band covers 15..17, with 15 pixels before it and
// 16 after.
constexpr int jumper_band_place = (resistor_body_length - band_width) / 2;

}  // namespace

DrawnBody drawn_body(QPoint corner, Lying lying, const std::optional<PartBands>& bands)
{
    const bool upright = lying == Lying::Upright;
    DrawnBody drawn{upright ? QRect(corner, QSize(resistor_body_thickness, resistor_body_length))
                            : QRect(corner, QSize(resistor_body_length, resistor_body_thickness)),
                    {},
                    {}};
    if (!bands)
        return drawn;
    // A jumper has no digits, so its only row is the multiplier, drawn at jumper_band_place.
    std::vector<std::optional<int>> rows(bands->digits.begin(), bands->digits.end());
    rows.push_back(bands->multiplier);
    if (!bands->digits.empty())
        rows.push_back(bands->tolerance);
    // The places are indexed by row, so the table used needs an entry for each row. Any part with
    // digits and a band count other than 4 takes the five-band places.
    const int* places = bands->digits.empty()      ? &jumper_band_place
                        : bands->band_count() == 4 ? four_band_places
                                                   : five_band_places;
    for (std::size_t band = 0; band < rows.size(); ++band) {
        // Inside the body's outline, across its whole thickness.
        const QRect& body = drawn.body;
        // The band skips the outline's pixel on each side: across an upright body 13 wide it
        // starts at left + 1 and spans 11.
        drawn.bands.push_back(upright
                                  ? QRect(body.left() + 1, body.top() + places[band], body.width() - 2, band_width)
                                  : QRect(body.left() + places[band], body.top() + 1, band_width, body.height() - 2));
        std::optional<ColourRef> colour;
        // The gold row takes drawn_gold in place of the palette's colour, and an empty row keeps
        // no colour, so paint_body leaves that place in the body's colour.
        if (rows[band])
            colour = *rows[band] == row::gold ? drawn_gold : palette_row(*rows[band]).colour;
        drawn.colours.push_back(colour);
    }
    return drawn;
}

void paint_body(QPainter& painter, const DrawnBody& body)
{
    // The fill comes first, since it would cover the outline and the bands drawn after it.
    painter.fillRect(body.body, to_qcolor(body_colour));
    draw_outline(painter, body.body, to_qcolor(outline_colour));
    for (std::size_t band = 0; band < body.bands.size(); ++band)
        if (body.colours[band])
            painter.fillRect(body.bands[band], to_qcolor(*body.colours[band]));
}
