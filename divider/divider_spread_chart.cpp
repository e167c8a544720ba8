/*
 * Shows a SpreadDrawing as a small histogram in a fixed-height widget. show_spread stores the
 * drawing, puts its words in the tooltip and accessible description, shows or hides the widget and
 * asks for a repaint. paintEvent maps values onto one horizontal scale covering the samples, the
 * worst-case ends, the target and the ±3σ band. It shades that band, draws bars scaled to the
 * tallest count, then draws the mark lines.
 */
#include "divider/divider_spread_chart.h"

#include "toolkit/qt_text.h"

#include <QPainter>

#include <algorithm>

DividerSpreadChart::DividerSpreadChart(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Stays hidden until show_spread is given a value.
    hide();
}

void DividerSpreadChart::show_spread(const std::optional<SpreadDrawing>& spread)
{
    spread_ = spread;
    setAccessibleDescription(spread ? to_qstring(spread->words) : QString());
    setToolTip(spread ? to_qstring(spread->words) : QString());
    setVisible(spread.has_value());
    update();
}

void DividerSpreadChart::paintEvent(QPaintEvent*)
{
    // Nothing is drawn without counts, which also keeps the max_element dereference below valid.
    if (!spread_ || spread_->counts.empty())
        return;
    const SpreadDrawing& s = *spread_;
    QPainter painter(this);
    // A light card, as the circuit's: the marks' colours mean something.
    painter.fillRect(rect(), QColor(0xFF, 0xFF, 0xFF));
    const QRectF area = QRectF(rect()).adjusted(6, 6, -6, -6);
    // The scale spans the samples and the marks, with room at either end.
    double from = std::min({s.low, s.worst_low, s.target, s.mean - 3 * s.sigma});
    double to = std::max({s.high, s.worst_high, s.target, s.mean + 3 * s.sigma});
    // Adds 4 % of the span at each end: a scale from 90 to 110 becomes 89.2 to 110.8.
    const double room = (to - from) * 0.04 + 1e-300;
    from -= room;
    to += room;
    const auto x_of = [&](double value) { return area.left() + (value - from) / (to - from) * area.width(); };
    painter.fillRect(
        QRectF(QPointF(x_of(s.mean - 3 * s.sigma), area.top()), QPointF(x_of(s.mean + 3 * s.sigma), area.bottom())),
        QColor(0xCC, 0xDD, 0xF5));
    const std::size_t tallest = *std::max_element(s.counts.begin(), s.counts.end());
    // Bars share [low, high] equally: low 9.5, high 10.5 and 10 counts give bins of 0.1, bar i
    // spanning low + 0.1·i to low + 0.1·(i + 1).
    const double bin = (s.high - s.low) / double(s.counts.size());
    for (std::size_t i = 0; i < s.counts.size(); ++i) {
        // The tallest bar fills the area's height; the floor of 1 keeps all-zero counts from
        // dividing by zero.
        const double height = area.height() * double(s.counts[i]) / double(std::max<std::size_t>(tallest, 1));
        const double left = x_of(s.low + bin * double(i)), right = x_of(s.low + bin * double(i + 1));
        // One pixel less than the bin leaves a gap between bars, but a bar is never narrower than
        // 1 pixel.
        painter.fillRect(QRectF(left, area.bottom() - height, std::max(right - left - 1, 1.0), height),
                         QColor(0x50, 0x70, 0xA0));
    }
    const auto mark = [&](double value, const QColor& colour, Qt::PenStyle style) {
        painter.setPen(QPen(colour, 2, style));
        painter.drawLine(QPointF(x_of(value), area.top()), QPointF(x_of(value), area.bottom()));
    };
    // Drawn after the bars so the lines stay on top of them.
    mark(s.worst_low, QColor(0xC0, 0, 0), Qt::DashLine);
    mark(s.worst_high, QColor(0xC0, 0, 0), Qt::DashLine);
    mark(s.target, QColor(0, 0, 0), Qt::SolidLine);
}
