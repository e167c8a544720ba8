#include "labels/label_painting.h"

#include "toolkit/colours.h"
#include "toolkit/qt_text.h"
#include "core/labels/label_calibration.h"
#include "core/labels/label_colours.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The painter draws in hundredths of a millimetre, so that a font's pixel
// size, a whole number, holds its size in mm to 0.01 mm.
constexpr double units_per_mm = 100;

// A measured width is taken this much wider: the printer's metrics may round
// a glyph's advance up.
constexpr double width_room = 1.02;

// The body of a resistor behind its bands, in colour.
const QColor body_colour(234, 214, 170);
const QColor line_colour(64, 64, 64);
const QColor outline_colour(150, 150, 150);
const QColor lost_colour(220, 0, 0);

QRectF units(const LabelRect& rect)
{
    return {rect.x * units_per_mm, rect.y * units_per_mm, rect.width * units_per_mm, rect.height * units_per_mm};
}

QPen thin_pen(const QColor& colour, double width_mm)
{
    QPen pen(colour, width_mm * units_per_mm);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Draws a text of a label in `box` (in the painter's hundredths of a mm) at
// an em of `size` mm. On the pixel grid, for 1-bit pictures, the text is
// drawn in the device's own pixels at a whole pixel size, hinted and without
// grey: the font's rasteriser then keeps every stroke of a small glyph,
// where a smoothed stroke thinner than a pixel falls below the picture's
// threshold. The font has no bold face, and the one Qt makes up is lost on
// large text drawn as outlines, so there bold is the regular face struck
// twice, a 24th of the em apart, as much as the made-up face widens stems.
void draw_label_text(QPainter& painter, const QRectF& box, const QString& text, double size, bool bold, int flags,
                     bool pixel_grid)
{
    flags |= Qt::TextDontClip;
    if (!pixel_grid) {
        painter.setFont(label_font(size, bold));
        painter.drawText(box, flags, text);
        return;
    }
    const QTransform to_device = painter.worldTransform();
    const int em = std::max(1, int(std::lround(size * units_per_mm * to_device.m22())));
    QFont font = label_font(size, false);
    font.setPixelSize(em);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoAntialias);
    const QRectF on_device = to_device.mapRect(box);
    painter.save();
    painter.resetTransform();
    painter.setFont(font);
    painter.drawText(on_device, flags, text);
    if (bold)
        painter.drawText(on_device.translated(std::max(1, int(std::lround(em / 24.0))), 0), flags, text);
    painter.restore();
}

void paint_bands(QPainter& painter, const PlacedBands& bands, const LabelStyle& style, bool pixel_grid)
{
    const bool black_and_white = style.black_and_white;
    const QColor line = black_and_white ? Qt::black : line_colour;
    painter.setPen(thin_pen(line, 0.12));
    painter.setBrush(black_and_white ? QColor(Qt::white) : body_colour);
    painter.drawRect(units(bands.body));
    for (const PlacedBand& band : bands.bands) {
        painter.setPen(thin_pen(line, 0.08));
        painter.setBrush(black_and_white ? QColor(Qt::white) : to_qcolor(label_band_colour(band.row)));
        painter.drawRect(units(band.box));
        if (style.writes_band_letters()) {
            painter.setPen(!black_and_white && band_is_dark(band.row) ? Qt::white : Qt::black);
            draw_label_text(painter, units(band.box), to_qstring(band.letter), bands.letter_size, false,
                            Qt::AlignCenter, pixel_grid);
        }
    }
}

// A ruler of `length` mm from `from`, across (horizontal) or down, with a
// tick every mm, a longer one every 5 and a number every 10.
void paint_ruler(QPainter& painter, QPointF from, double length, bool horizontal)
{
    painter.setPen(thin_pen(Qt::black, 0.1));
    painter.setFont(label_font(2.2, false));
    const auto at = [&](double along, double across) {
        return horizontal ? QPointF((from.x() + along) * units_per_mm, (from.y() + across) * units_per_mm)
                          : QPointF((from.x() + across) * units_per_mm, (from.y() + along) * units_per_mm);
    };
    painter.drawLine(at(0, 0), at(length, 0));
    for (int mm = 0; mm <= int(length); ++mm) {
        const double tick = mm % 10 == 0 ? 4 : mm % 5 == 0 ? 2.5 : 1.5;
        painter.drawLine(at(mm, 0), at(mm, tick));
        if (mm % 10 == 0 && mm > 0) {
            const QPointF corner = at(mm, 4.5);
            painter.drawText(QRectF(corner.x() - 300, corner.y(), 600, 300), Qt::AlignHCenter | Qt::AlignTop,
                             QString::number(mm));
        }
    }
}

// Outlines of every place, the rulers and what to measure, where
// calibration_page puts them.
void paint_calibration(QPainter& painter, const LabelJob& job)
{
    const LabelStock& stock = job.stock;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(thin_pen(Qt::black, 0.1));
    for (int place = 0; place < labels_per_page(stock); ++place) {
        const LabelPlace corner = label_place(stock, place, 1, job.offset);
        painter.drawRect(units({corner.x, corner.y, stock.label_width, stock.label_height}));
    }
    const CalibrationPage page = calibration_page(stock);
    const QPointF shift(job.offset.right, job.offset.down);
    for (const std::optional<CalibrationRuler>& ruler : {std::optional(page.across), page.down})
        if (ruler)
            paint_ruler(painter, QPointF(ruler->x, ruler->y) + shift, ruler->length, ruler->across);
    if (page.text) {
        painter.setFont(label_font(3.2, false));
        const QString text =
            QStringLiteral("校准页：以 100% 打印，两条量尺应各长 %1 mm 与 %2 mm；偏移 右 %3 mm，下 %4 mm")
                .arg(page.across.length)
                .arg(page.down ? page.down->length : 0)
                .arg(job.offset.right)
                .arg(job.offset.down);
        const QRectF room = units(
            {page.text->x + job.offset.right, page.text->y + job.offset.down, page.text->width, page.text->height});
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        painter.fillRect(painter.boundingRect(room, flags, text), Qt::white);  // over the outlines
        painter.drawText(room, flags, text);
    }
}

void paint_lost_sign(QPainter& painter, const LabelStock& stock)
{
    const double size = std::min(3.0, std::min(stock.label_width, stock.label_height) / 4) * units_per_mm;
    const double right = stock.label_width * units_per_mm;
    QPainterPath corner;
    corner.moveTo(right - size, 0);
    corner.lineTo(right, 0);
    corner.lineTo(right, size);
    corner.closeSubpath();
    painter.fillPath(corner, lost_colour);
}

}  // namespace

QFont label_font(double size, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(std::max(1, int(std::lround(size * units_per_mm))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

double QtTextMeasure::width(std::string_view text, double size, bool bold) const
{
    constexpr double measured_size = 10;
    const QString key = (bold ? QStringLiteral("b") : QStringLiteral("r")) + to_qstring(text);
    auto found = widths_.find(key);
    if (found == widths_.end()) {
        const double width = QFontMetricsF(label_font(measured_size, bold)).horizontalAdvance(to_qstring(text));
        found = widths_.insert(key, width / units_per_mm / measured_size);
    }
    return found.value() * size * width_room;
}

std::vector<LabelLayout> lay_out_labels(const LabelJob& job)
{
    return layout_labels(job.contents, job.stock.label_width, job.stock.label_height, job.style, QtTextMeasure());
}

int job_pages(const LabelJob& job)
{
    return job.calibration ? 1 : pages_needed(job.stock, int(job.contents.size()), job.start);
}

void paint_label(QPainter& painter, const LabelLayout& layout, const LabelStyle& style, double pixels_per_mm,
                 bool pixel_grid)
{
    painter.save();
    painter.scale(pixels_per_mm / units_per_mm, pixels_per_mm / units_per_mm);
    for (const PlacedBands& bands : layout.bands)
        paint_bands(painter, bands, style, pixel_grid);
    painter.setPen(Qt::black);
    for (const PlacedText& text : layout.texts)
        draw_label_text(painter, units(text.box), to_qstring(text.text), text.size, text.bold,
                        Qt::AlignLeft | Qt::AlignVCenter, pixel_grid);
    painter.restore();
}

void paint_page(QPainter& painter, const LabelJob& job, const std::vector<LabelLayout>& layouts, int page,
                double pixels_per_mm, PageMarks marks)
{
    const LabelStock& stock = job.stock;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, !job.style.black_and_white);
    painter.fillRect(QRectF(0, 0, stock.page_width * pixels_per_mm, stock.page_height * pixels_per_mm), Qt::white);
    painter.scale(pixels_per_mm / units_per_mm, pixels_per_mm / units_per_mm);
    if (job.calibration) {
        paint_calibration(painter, job);
        painter.restore();
        return;
    }
    for (std::size_t index = 0; index < layouts.size(); ++index) {
        const LabelPlace place = label_place(stock, int(index), job.start, job.offset, job.fill);
        if (place.page != page)
            continue;
        painter.save();
        painter.translate(place.x * units_per_mm, place.y * units_per_mm);
        if (job.outlines) {
            painter.setPen(thin_pen(job.style.black_and_white ? QColor(Qt::black) : outline_colour, 0.1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(units({0, 0, stock.label_width, stock.label_height}));
        }
        paint_label(painter, layouts[index], job.style, units_per_mm);
        if (marks.lost_parts && layouts[index].lost_a_part())
            paint_lost_sign(painter, stock);
        painter.restore();
    }
    painter.restore();
}
