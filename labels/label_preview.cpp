/*
 * Paints a job's pages one under another, scaled so a page spans the widget's width less the
 * margins. show_job stores the job and its layouts and counts the pages, then asks for new
 * geometry, because heightForWidth depends on that count. paintEvent paints each page the damaged
 * area touches through paint_page, with the painter moved to the page's corner and clipped to the
 * page.
 */
#include "labels/label_preview.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int margin = 12;          // around and between the pages
constexpr double largest_zoom = 8;  // pixels a mm: a tape's page stays a tape

}  // namespace

LabelPreview::LabelPreview(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("预览"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMinimumWidth(160);
}

void LabelPreview::show_job(const LabelJob& job, std::vector<LabelLayout> layouts)
{
    job_ = job;
    layouts_ = std::move(layouts);
    // A stock with a problem gives zero pages, so nothing is drawn and the height shrinks to one
    // margin.
    pages_ = stock_problem(job.stock).empty() ? job_pages(job) : 0;
    int lost = 0;
    for (const LabelLayout& layout : layouts_)
        lost += layout.lost_a_part() ? 1 : 0;
    setAccessibleDescription(QStringLiteral("%1 页，%2 个标签缺项").arg(pages_).arg(lost));
    updateGeometry();
    update();
}

double LabelPreview::pixels_per_mm(int width) const
{
    // A zero, negative or NaN page width gives 1 px a mm instead of being divided by.
    if (!(job_.stock.page_width > 0))
        return 1;
    // A 480 px widget and a 210 mm page give (480 − 24) / 210 ≈ 2.17 px a mm.
    return std::clamp((width - 2 * margin) / job_.stock.page_width, 0.2, largest_zoom);
}

double LabelPreview::pixels_per_mm() const
{
    return pixels_per_mm(width());
}

QRectF LabelPreview::page_rect(int page) const
{
    const double zoom = pixels_per_mm();
    const double height = job_.stock.page_height * zoom;
    return {margin, margin + page * (height + margin), job_.stock.page_width * zoom, height};
}

int LabelPreview::heightForWidth(int width) const
{
    const double zoom = pixels_per_mm(width);
    // Three pages 297 mm high at 2 px a mm give 12 + 3 × (594 + 12) = 1830 px: one top margin,
    // then each page with the margin below it.
    return margin + int(pages_ * (job_.stock.page_height * zoom + margin));
}

QSize LabelPreview::sizeHint() const
{
    return {480, heightForWidth(480)};
}

void LabelPreview::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The desk the white pages lie on, in the desktop's theme.
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    const double zoom = pixels_per_mm();
    for (int page = 0; page < pages_; ++page) {
        const QRectF rect = page_rect(page);
        if (!rect.intersects(event->rect()))
            continue;
        painter.save();
        painter.translate(rect.topLeft());
        painter.setClipRect(QRectF(QPointF(0, 0), rect.size()));
        paint_page(painter, job_, layouts_, page, zoom, {true});
        painter.restore();
    }
}
