/*
 * Paints a one-pixel border as four filled strips along the rectangle's edges; QRect's bottom()
 * and right() name the last row and column inside it.
 */
#include "toolkit/outline.h"

#include <QPainter>

void draw_outline(QPainter& painter, const QRect& rect, const QColor& colour)
{
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}
