// A resistor as the tools of 工具箱 draw it: a pink body outlined in gray,
// its colour bands across it, the tolerance band set off by a wider gap.
// Its colours carry meaning, so the drawings that hold it stand on a white
// card under any desktop theme. Everything is placed on whole logical
// pixels, for the drawing to scale by a whole number and stay sharp.
#pragma once

#include "core/markings/palette.h"
#include "core/solvers/divider_drawing.h"

#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

class QPainter;

// The gold of a ±5 % band as the drawings paint it: a dull metallic gold,
// told apart from the yellow of a digit band (the colour code's own table
// paints gold as a bright yellow). As the table, 0x00BBGGRR.
inline constexpr ColourRef drawn_gold = 0x2F93BF;

// The body's length along its wire and its thickness across it. The
// thickness is odd: the body is centred on its wire's pixel.
inline constexpr int resistor_body_length = 34;
inline constexpr int resistor_body_thickness = 13;

// Upright: the wire runs down, the first band on top. Across: the wire
// runs left to right, the first band on the left.
enum class Lying { Upright, Across };

// A body as drawn: its rectangle, its bands in reading order with their
// colours (none for the empty place of a tolerance no band shows).
struct DrawnBody {
    QRect body;
    std::vector<QRect> bands;
    std::vector<std::optional<ColourRef>> colours;
};

// The body with its top left corner at `corner`; without bands it stays plain.
DrawnBody drawn_body(QPoint corner, Lying lying, const std::optional<PartBands>& bands);

void paint_body(QPainter& painter, const DrawnBody& body);
