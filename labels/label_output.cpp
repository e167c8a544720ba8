/*
 * Sends label jobs to paged devices, PDF files and 1-bit PNG pictures. paint_job_pages lays the
 * labels out once and paints each listed page through paint_page, starting a new device page
 * between them. chosen_pages turns a printer's range, copy and collate settings into such a list.
 * write_labels_pdf paints into memory, patches the rounded MediaBox to the stock's exact size,
 * then saves. write_label_pictures lays out again in black and white and saves one picture per
 * label.
 */
#include "labels/label_output.h"

#include "toolkit/qt_text.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

constexpr double mm_per_inch = 25.4;
// About 2.835, so a 12 mm length is 34.02 pt.
constexpr double points_per_mm = 72 / mm_per_inch;

QPageLayout page_layout(const LabelStock& stock)
{
    // ExactMatch keeps the stock's own size instead of snapping to a nearby standard page.
    const QPageSize size(QSizeF(stock.page_width, stock.page_height), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Qt's PDF writer rounds a page's size to whole points (12 mm tape becomes
// 34 pt, 0.14 mm short) and turns the page upside down about that rounded
// height; the labels are painted lifted by the difference, and here every
// page's MediaBox is written exact, in place and at its length, so that the
// file's table of offsets still holds.
void make_page_size_exact(QByteArray& pdf, QSize rounded_points, const LabelStock& stock)
{
    const auto box = [](double width, double height) {
        return QByteArrayLiteral("/MediaBox [0 0 ") + QByteArray::number(width, 'f', 6) + ' ' +
               QByteArray::number(height, 'f', 6) + ']';
    };
    const QByteArray rounded = box(rounded_points.width(), rounded_points.height());
    // Both strings use six decimals, so the exact box is never longer than the rounded one.
    QByteArray exact = box(stock.page_width * points_per_mm, stock.page_height * points_per_mm);
    if (exact.size() > rounded.size())
        return;  // never: rounding to whole points does not take a digit away
    // Spaces before the closing bracket give the exact box the rounded one's byte length, so no
    // later offset moves.
    exact.insert(exact.size() - 1, QByteArray(rounded.size() - exact.size(), ' '));
    // Only text matching the rounded box exactly is replaced; if none matches, the PDF is left as
    // written.
    pdf.replace(rounded, exact);
}

// The job's pages, 1-based.
std::vector<int> every_page(const LabelJob& job)
{
    // A job of 0 pages gives an empty list.
    std::vector<int> pages(std::size_t(job_pages(job)));
    std::iota(pages.begin(), pages.end(), 1);
    return pages;
}

}  // namespace

void paint_job(QPagedPaintDevice& device, const LabelJob& job)
{
    paint_job_pages(device, job, every_page(job));
}

void paint_job_pages(QPagedPaintDevice& device, const LabelJob& job, const std::vector<int>& pages, double lift_mm)
{
    const std::vector<LabelLayout> layouts = lay_out_labels(job);
    // At the PDF writer's 1200 dpi this is about 47.24 pixels a mm.
    const double pixels_per_mm = device.logicalDpiX() / mm_per_inch;
    QPainter painter(&device);
    // Set once, before all pages; a positive lift moves the painting up.
    painter.translate(0, -lift_mm * pixels_per_mm);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        // The list is 1-based, while paint_page counts from 0.
        paint_page(painter, job, layouts, pages[i] - 1, pixels_per_mm);
    }
}

std::vector<int> chosen_pages(const QPrinter& printer, const LabelJob& job)
{
    // At least 1, so the range below is never empty.
    const int pages = std::max(job_pages(job), 1);
    int first = 1;
    int last = pages;
    // A range counts only from page 1 on and is clamped to the job: with 3 pages, 2–9 becomes 2–3
    // and 5–9 becomes 3–3.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() >= 1) {
        first = std::clamp(printer.fromPage(), 1, pages);
        last = std::clamp(printer.toPage(), first, pages);
    }
    // With 2 copies made here and pages 1–3, collated gives 1,2,3,1,2,3 and uncollated
    // 1,1,2,2,3,3.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(printer.copyCount(), 1);
    std::vector<int> chosen;
    if (printer.collateCopies()) {
        for (int copy = 0; copy < copies; ++copy)
            for (int page = first; page <= last; ++page)
                chosen.push_back(page);
    } else {
        for (int page = first; page <= last; ++page)
            chosen.insert(chosen.end(), std::size_t(copies), page);
    }
    return chosen;
}

bool write_labels_pdf(const QString& path, const LabelJob& job, QString* error)
{
    // Into memory first, then through QSaveFile: a failed write leaves the
    // old file as it was.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSize rounded_points;
    {
        // Scoped so the writer finishes the PDF in the buffer before its MediaBox is patched.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Quillora"));
        writer.setTitle(QStringLiteral("标签"));
        writer.setResolution(1200);
        writer.setPageLayout(page_layout(job.stock));
        rounded_points = writer.pageLayout().fullRectPoints().size();
        // The lift is the stock's height minus the rounded height in mm; it is positive when
        // rounding shortened the page.
        paint_job_pages(writer, job, every_page(job), job.stock.page_height - rounded_points.height() / points_per_mm);
    }
    make_page_size_exact(buffer.buffer(), rounded_points, job.stock);
    QSaveFile file(path);
    // A short write counts as a failure, as does a failed open or commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(buffer.data()) != buffer.data().size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

void prepare_printer(QPrinter& printer, const LabelStock& stock)
{
    printer.setPageLayout(page_layout(stock));
    // Full page puts the origin at the paper's corner rather than the printable area's.
    printer.setFullPage(true);
}

QImage label_picture(const LabelJob& job, const LabelLayout& layout, int dpi)
{
    const double pixels_per_mm = dpi / mm_per_inch;
    // At 203 dpi (7.992 pixels a mm), a 40 × 12 mm label becomes 320 × 96 pixels.
    QImage image(int(std::lround(job.stock.label_width * pixels_per_mm)),
                 int(std::lround(job.stock.label_height * pixels_per_mm)), QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dots_per_metre = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dots_per_metre);
    image.setDotsPerMeterY(dots_per_metre);
    LabelStyle style = job.style;
    // Forced on here too, so a caller passing a colour job still gets black and white.
    style.black_and_white = true;
    {
        QPainter painter(&image);
        paint_label(painter, layout, style, pixels_per_mm, true);
    }
    // Each pixel becomes pure black or white by threshold, with no dither pattern.
    return image.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
}

int write_label_pictures(const QString& folder, const LabelJob& job, int dpi, QString* error)
{
    // Laid out again in black and white: the letters make the bands wider.
    LabelJob black_and_white = job;
    black_and_white.style.black_and_white = true;
    const std::vector<LabelLayout> layouts = lay_out_labels(black_and_white);
    const QDir dir(folder);
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        // Files are numbered from 001, padded to three digits; i indexes contents because there is
        // one layout per content, in order.
        const QString name = QStringLiteral("label-%1-%2.png")
                                 .arg(int(i + 1), 3, 10, QLatin1Char('0'))
                                 .arg(to_qstring(job.contents[i].code));
        QSaveFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || !label_picture(black_and_white, layouts[i], dpi).save(&file, "PNG") ||
            !file.commit()) {
            if (error)
                *error = dir.filePath(name) + QStringLiteral("：") + file.errorString();
            // Stops at the first failure; files already written stay.
            return -1;
        }
    }
    return int(layouts.size());
}
