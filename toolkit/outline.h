// A one-pixel outline lying inside a rectangle's edges, at any scale.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// Fills the rectangle's outermost row and column on each side. A 1-pixel pen
// stroked along them would, at device pixel ratio 2, be half cut off at the
// top and left and lie one device pixel in from the right and bottom edges.
void draw_outline(QPainter& painter, const QRect& rect, const QColor& colour);
