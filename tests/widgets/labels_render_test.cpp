// The labels as a reader sees them: PDFs rendered through the painting code
// of the tool 标签, then read with poppler's pdfinfo and pdftotext and
// rasterised with pdftoppm, whose pixels are sampled where the layout put
// each band.
// Qt first: moc cannot parse <compare>, which the core includes, before Qt's
// headers have been read.
#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "labels/label_output.h"
#include "core/labels/label_sources.h"
#include "core/labels/label_colours.h"
#include "toolkit/colours.h"
#include "toolkit/qt_controls.h"

namespace {

// A parts box of 45 values, E24 from 10 Ω up, each with a count and a note.
std::vector<LabelItem> parts_box()
{
    // The values are in centiohms, as the range test's data column shows, so 1'000 to 1'000'000
    // asks for E24 values from 10 Ω to 10 kΩ. Only the first 45 are kept (padded with default
    // items if fewer came back), which is more than one page of the 40-place sheet, so the box
    // always spills onto a second page.
    std::vector<LabelItem> items = series_items(series_named("E24"), 1'000, 1'000'000);
    items.resize(45);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Quantities run 10, 11, … and notes count 1 to 45: item i = 44 gets quantity 54 and note
        // "格 45", the two strings the first test looks for in the extracted text.
        items[i].quantity = int(10 + i);
        items[i].note = "格 " + std::to_string(i + 1);
    }
    return items;
}

// The stock is copied from the named preset, and every item becomes one content in the same order;
// start, fill, offset and style keep their defaults until a test sets them. Tests that recompute a
// label's content pass the same {500, 500} so that their codes compare equal to these.
LabelJob job_of(const char* stock_key, const std::vector<LabelItem>& items)
{
    LabelJob job;
    job.stock = preset_named(stock_key)->stock;
    for (const LabelItem& item : items)
        job.contents.push_back(label_content(item, {500, 500}));
    return job;
}

// A tool's standard output; fails the test when the tool cannot run or fails.
QString run(const QString& program, const QStringList& arguments)
{
    // Each tool gets up to 60 seconds. A timeout, crash or non-zero exit only logs the program,
    // its arguments and its error output; whatever standard output was read is still returned, so
    // the caller's checks on that text are what report the failure.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qWarning().noquote() << program << arguments << "failed:" << process.readAllStandardError();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The first page's size in mm from pdfinfo's report. A PDF printer's pages
// are rounded to whole points (0.35 mm): 12 mm is written as 34 points.
QSizeF page_size_mm(const QString& info)
{
    // Matches pdfinfo's first "Page size: W x H pts" line; with no match an invalid QSizeF() comes
    // back, and its negative sides fail every tolerance check the callers make.
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    // About 0.3528 mm a point: A4's 595 points come to 209.9 mm, and 34 points to 11.99 mm, both
    // within the 0.2 mm the callers allow.
    constexpr double mm_per_point = 25.4 / 72;
    return size.hasMatch()
               ? QSizeF(size.captured(1).toDouble() * mm_per_point, size.captured(2).toDouble() * mm_per_point)
               : QSizeF();
}

// The page's pixels as pdftoppm draws them without smoothing, at `dpi`.
QImage rasterised(const QString& pdf, int page, int dpi)
{
    // The PNG is written next to the PDF; -singlefile makes pdftoppm name it prefix.png, without a
    // page number, so the name is known.
    const QString prefix = pdf + QStringLiteral("-page");
    // Both text and vector anti-aliasing are turned off so that every pixel is a colour that was
    // actually painted; the exact colour comparisons and the pure black or white checks depend on
    // this.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-aa"), QStringLiteral("no"),
         QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), pdf, prefix});
    // RGB32 makes every pixel 0xFFRRGGBB, so callers mask with 0xFFFFFF and compare against white
    // (0xFFFFFF) or black (0). A missing PNG gives a null image.
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The bounding box of everything not white on the picture.
QRect inked(const QImage& image)
{
    // Starts as a null rectangle and grows by uniting each non-white pixel's 1×1 rectangle; an
    // all-white picture returns an empty rectangle, which callers test with isEmpty().
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Where the longest unbroken run of ink across the rows about `y` (3
// pixels either side) starts, and its length in pixels: a ruler's line.
std::pair<int, int> longest_ink_run(const QImage& page, int y)
{
    // Only the single longest run over all seven rows counts, so a slanted or slightly misplaced
    // line is still found whole on one of the rows.
    int from = 0;
    int longest = 0;
    for (int row = y - 3; row <= y + 3; ++row)
        for (int x = 0, run_start = 0; x <= page.width(); ++x) {
            if (x < page.width() && (page.pixel(x, row) & 0xFFFFFF) != 0xFFFFFF)
                continue;
            // The run ends at the white pixel x, so its length is x − run_start: ink on columns
            // 550 to 1550 ends at x = 1551 and measures 1001 pixels, a 100 mm ruler at 10 pixels a
            // millimetre with both end pixels inked.
            if (x - run_start > longest) {
                longest = x - run_start;
                from = run_start;
            }
            // Each white pixel starts a possible new run at the next column.
            run_start = x + 1;
        }
    return {from, longest};
}

// The colour pdftoppm drew at the middle of each band of the label at
// `index`, by palette row.
QHash<int, QColor> band_colours_seen(const QImage& page, const LabelJob& job, const LabelLayout& layout, int index,
                                     int dpi)
{
    // The label's place and its bands are in millimetres, so each middle is turned into pixels
    // with dpi / 25.4 and truncated: at 300 dpi, 20 mm is 236.2 and gives pixel 236. Only the
    // given page is read, so callers pass the page that holds label `index`.
    const LabelPlace place = label_place(job.stock, index, job.start);
    // Keyed by palette row; when a row appears in several bands, the last one sampled replaces the
    // earlier ones.
    QHash<int, QColor> seen;
    for (const PlacedBands& bands : layout.bands)
        for (const PlacedBand& band : bands.bands)
            seen.insert(band.row,
                        page.pixelColor(QPoint(int((place.x + band.box.x + band.box.width / 2) * dpi / 25.4),
                                               int((place.y + band.box.y + band.box.height / 2) * dpi / 25.4))));
    return seen;
}

// The ink of a picture inside `box` (mm from the label's corner) at `dpi`,
// a pixel inside its edge so that a band's outline is left out.
QImage ink_in(const QImage& picture, const LabelRect& box, int dpi)
{
    // The box is relative to a label's own corner, so `picture` must be one label's picture, such
    // as label_picture gives.
    const double pixels_per_mm = dpi / 25.4;
    // QRect's two points are both inclusive. At 254 dpi a box from 10 to 14 mm gives columns
    // ceil(100) + 1 = 101 to floor(140) − 2 = 138: the outline's pixels on either side are left
    // out.
    const QRect pixels(QPoint(int(std::ceil(box.x * pixels_per_mm)) + 1, int(std::ceil(box.y * pixels_per_mm)) + 1),
                       QPoint(int(std::floor((box.x + box.width) * pixels_per_mm)) - 2,
                              int(std::floor((box.y + box.height) * pixels_per_mm)) - 2));
    return picture.copy(pixels).convertToFormat(QImage::Format_RGB32);
}

// Counts only pure black (0x000000) pixels; any other colour is not counted.
int black_pixels(const QImage& image)
{
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            black += (image.pixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
    return black;
}

// The pieces of ink, pixels touching at a side or a corner counting as one.
int ink_pieces(const QImage& image)
{
    // One flag for each pixel, indexed y × width + x, marks the black pixels that already belong
    // to a counted piece.
    std::vector<char> seen(std::size_t(image.width() * image.height()), 0);
    // Bounds are checked here, so neighbours past the picture's edge are simply skipped.
    const auto black = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && (image.pixel(x, y) & 0xFFFFFF) == 0;
    };
    int pieces = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // A black pixel not yet seen starts a new piece.
            if (!black(x, y) || seen[std::size_t(y * image.width() + x)])
                continue;
            ++pieces;
            // An explicit stack in place of recursion, so a large piece cannot exhaust the call
            // stack; each pixel is marked when pushed, so none is pushed twice.
            std::vector<QPoint> todo{{x, y}};
            seen[std::size_t(y * image.width() + x)] = 1;
            while (!todo.empty()) {
                const QPoint at = todo.back();
                todo.pop_back();
                // All eight neighbours are followed, so pixels touching only at a corner join the
                // same piece.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = at.x() + dx, ny = at.y() + dy;
                        if (black(nx, ny) && !seen[std::size_t(ny * image.width() + nx)]) {
                            seen[std::size_t(ny * image.width() + nx)] = 1;
                            todo.push_back({nx, ny});
                        }
                    }
            }
        }
    return pieces;
}

}  // namespace

// Each private slot is one test; dir_ holds every PDF and picture they write, each under a name of
// its own except whole.pdf, which is rewritten for every row of the page-range test.
class LabelsRenderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Anything that formats numbers through a default-constructed QLocale then does so the
        // same way wherever the test runs.
        QLocale::setDefault(QLocale::c());
        // All three poppler tools must be on the path; when initTestCase fails, QtTest skips every
        // other test.
        for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                     "poppler-utils is a test package of scripts/setup.sh");
        // The temporary directory is removed, with everything in it, when the test object is
        // destroyed.
        QVERIFY(dir_.isValid());
    }

    void a_sheet_of_a_parts_box_is_two_a4_pages_with_every_value_in_order()
    {
        // 45 labels at 40 places a page give exactly two A4 pages.
        const std::vector<LabelItem> items = parts_box();
        const QString pdf = dir_.filePath(QStringLiteral("box.pdf"));
        QString error;
        QVERIFY2(write_labels_pdf(pdf, job_of("a4-4x10", items), &error), qPrintable(error));

        // The trailing "\n" keeps "Pages: 2" from matching a count such as 20.
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
        // pdfinfo adds "(A4)" when the size matches the paper; the 0.2 mm tolerance covers
        // rounding to whole points.
        const QSizeF size = page_size_mm(info);
        QVERIFY2(info.contains(QStringLiteral("pts (A4)")) && std::abs(size.width() - 210) < 0.2 &&
                     std::abs(size.height() - 297) < 0.2,
                 qPrintable(info));

        // Every label's code, value, quantity and note, in the order of the box.
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Split on any whitespace, so the -layout columns do not matter, only the order of the
        // words.
        const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        qsizetype at = 0;
        for (const LabelItem& item : items) {
            const LabelContent content = label_content(item, {500, 500});
            // Each code is searched for from just after the previous one, so the codes must appear
            // in the box's order; the value only has to appear anywhere in the text.
            const qsizetype found = words.indexOf(to_qstring(content.code), at);
            QVERIFY2(found >= 0,
                     qPrintable(QStringLiteral("%1 not found in order in:\n%2").arg(to_qstring(content.code), text)));
            at = found + 1;
            QVERIFY2(text.contains(to_qstring(content.value)), qPrintable(to_qstring(content.value)));
        }
        QVERIFY(text.contains(QStringLiteral("格 45")));
        QVERIFY(text.contains(QStringLiteral("数量 54")));
        // 470 Ω is E24's 17th value in the second decade, so it is among the 45 labels and must
        // show its three-digit chip code.
        QVERIFY(text.contains(QStringLiteral("471")));  // 470 Ω's chip code
    }

    // Every text as printed, measured in the printer's font at its size,
    // stays within its box, and every box within its label.
    void no_text_runs_over_its_label()
    {
        // The added item is 4.99 kΩ with a five-digit quantity and a long note, to push each text
        // to the limits of its box.
        std::vector<LabelItem> items = parts_box();
        items.push_back({499'000, 12345, "一条很长很长很长的备注，写着这一格里放的是什么以及从哪里买来"});
        // Four stocks, each in colour and in black and white: eight complete layouts, all of whose
        // texts are checked.
        for (const char* stock : {"a4-5x13", "a4-4x10", "tape-12", "thermal-40x30"})
            for (const bool black_and_white : {false, true}) {
                LabelJob job = job_of(stock, items);
                job.style.black_and_white = black_and_white;
                for (const LabelLayout& layout : lay_out_labels(job))
                    for (const PlacedText& text : layout.texts) {
                        // The measured advance is divided by 100 before it is compared with the
                        // box's width, with 1e-6 allowed for floating-point rounding.
                        const double width =
                            QFontMetricsF(label_font(text.size, text.bold)).horizontalAdvance(to_qstring(text.text)) /
                            100;
                        QVERIFY2(width <= text.box.width + 1e-6, qPrintable(to_qstring(text.text)));
                        // The text boxes are relative to the label's own corner, so they are
                        // checked against the label's size alone, not against its place on the
                        // sheet.
                        QVERIFY(text.box.x >= 0 && text.box.y >= 0);
                        QVERIFY(text.box.x + text.box.width <= job.stock.label_width);
                        QVERIFY(text.box.y + text.box.height <= job.stock.label_height);
                    }
            }
    }

    // The bands of two labels, one on each page, sampled at the middle of
    // each band where the layout put it.
    void the_bands_show_their_colours_at_their_places()
    {
        // job.start moves the first label off the sheet's first place; place.page, counted from 0,
        // picks which of the two rendered pages is read.
        const std::vector<LabelItem> items = parts_box();
        LabelJob job = job_of("a4-4x10", items);
        job.start = 3;
        const QString pdf = dir_.filePath(QStringLiteral("bands.pdf"));
        QVERIFY(write_labels_pdf(pdf, job));
        const std::vector<LabelLayout> layouts = lay_out_labels(job);
        // At 300 dpi a band of a few millimetres still spans many pixels, so its middle pixel lies
        // well inside it.
        constexpr int dpi = 300;
        const QImage pages[] = {rasterised(pdf, 1, dpi), rasterised(pdf, 2, dpi)};
        int sampled = 0;
        // Labels 0 and 9 fall on the first page; label 40 is past the first page's 40 places, so
        // it is read from the second.
        for (const int index : {0, 9, 40}) {
            const LabelPlace place = label_place(job.stock, index, job.start);
            // Each label shows two band codes, a four-band and a five-band one, 9 bands in all, as
            // the range test lists them.
            QCOMPARE(layouts[std::size_t(index)].bands.size(), std::size_t(2));
            for (const PlacedBands& bands : layouts[std::size_t(index)].bands)
                for (const PlacedBand& band : bands.bands) {
                    const QPoint middle(int((place.x + band.box.x + band.box.width / 2) * dpi / 25.4),
                                        int((place.y + band.box.y + band.box.height / 2) * dpi / 25.4));
                    // With anti-aliasing off, the middle pixel must equal the palette's printed
                    // colour exactly.
                    const QColor seen = pages[place.page].pixelColor(middle);
                    const QColor wanted = to_qcolor(label_band_colour(band.row));
                    QVERIFY2(seen == wanted, qPrintable(QStringLiteral("label %1, %2 at %3,%4: %5")
                                                            .arg(index)
                                                            .arg(to_qstring(palette_row(band.row).name))
                                                            .arg(middle.x())
                                                            .arg(middle.y())
                                                            .arg(seen.name())));
                    ++sampled;
                }
        }
        // Three labels of 9 bands each: 27 bands sampled, so no band was skipped.
        QCOMPARE(sampled, 3 * 9);
    }

    // Gold, silver and their neighbours as printed, on labels that carry
    // them side by side: 4.7 Ω is yellow violet gold, 0.47 Ω yellow violet
    // silver; 3.3 KΩ at ±5 % brings orange beside gold, 8.2 Ω grey, 9.1 Ω white.
    void gold_and_silver_print_apart_from_their_neighbours_data()
    {
        // Each row names two palette rows whose printed colours must stay far enough apart.
        QTest::addColumn<int>("one");
        QTest::addColumn<int>("other");
        QTest::newRow("gold – yellow") << int(row::gold) << int(row::yellow);
        QTest::newRow("gold – orange") << int(row::gold) << int(row::orange);
        QTest::newRow("silver – white") << int(row::silver) << int(row::white);
        QTest::newRow("silver – grey") << int(row::silver) << int(row::gray);
    }
    void gold_and_silver_print_apart_from_their_neighbours()
    {
        QFETCH(int, one);
        QFETCH(int, other);
        // In centiohms: 4.7 Ω, 0.47 Ω, 3.3 kΩ, 8.2 Ω and 9.1 Ω, all on the first page.
        LabelJob job =
            job_of("a4-4x10", {{470, {}, {}}, {47, {}, {}}, {330'000, {}, {}}, {820, {}, {}}, {910, {}, {}}});
        const QString pdf = dir_.filePath(QStringLiteral("gold.pdf"));
        QVERIFY(write_labels_pdf(pdf, job));
        constexpr int dpi = 300;
        const QImage page = rasterised(pdf, 1, dpi);
        const std::vector<LabelLayout> layouts = lay_out_labels(job);
        QHash<int, QColor> seen;
        // One hash for the whole page: a row painted on several labels keeps the last sample, and
        // the check below requires each sample to equal the palette's colour anyway.
        for (int index = 0; index < int(layouts.size()); ++index)
            seen.insert(band_colours_seen(page, job, layouts[std::size_t(index)], index, dpi));
        QVERIFY(seen.contains(one) && seen.contains(other));
        for (const int row : {one, other})
            QCOMPARE(seen[row], to_qcolor(label_band_colour(row)));
        // Measured on the colours as printed, not the palette's own, so anything lost between
        // painting and rasterising would show here.
        const double difference = colour_difference(to_colour_ref(seen[one]), to_colour_ref(seen[other]));
        QVERIFY2(difference >= least_band_difference, qPrintable(QString::number(difference)));
    }

    // The colours' first characters stand in the bands of colour labels
    // when asked, white on the dark ones.
    void colour_labels_can_name_their_bands()
    {
        // The same 4.7 Ω label written twice, first without and then with band letters, so only
        // that one setting differs.
        LabelJob job = job_of("a4-4x10", {{470, {}, {}}});
        const QString plain = dir_.filePath(QStringLiteral("plain.pdf"));
        QVERIFY(write_labels_pdf(plain, job));
        job.style.band_letters = true;
        const QString named = dir_.filePath(QStringLiteral("named.pdf"));
        QVERIFY(write_labels_pdf(named, job));
        // Without band letters, none of the band characters may appear in the text.
        QVERIFY(!run(QStringLiteral("pdftotext"), {plain, QStringLiteral("-")}).contains(QStringLiteral("紫")));
        const QString text = run(QStringLiteral("pdftotext"), {named, QStringLiteral("-")});
        // The three characters of the 4.7 Ω label's bands must all be found.
        for (const char* letter : {"黄", "紫", "金"})
            QVERIFY2(text.contains(QString::fromUtf8(letter)), qPrintable(text));
    }

    // The common sheets as printed: each label's outline where the maker's
    // margins and pitches put it (the figures are checked against
    // 210 × 297 mm in the stock's own test).
    void a_common_sheet_prints_its_labels_at_their_published_places_data()
    {
        // Margins and pitches in millimetres, from the sheet's left and top edges to the first
        // label's corner.
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("side");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("column_pitch");
        QTest::addColumn<double>("row_pitch");
        // Across: 7.2 + 2 × 66 + 63.5 + 7.2 = 209.9 mm; down: 15.15 + 7 × 38.1 + 15.15 = 297 mm.
        QTest::newRow("63.5 × 38.1 mm 3 × 7") << "a4-3x7-63.5x38.1" << 7.2 << 15.15 << 66.0 << 38.1;
        QTest::newRow("63.5 × 33.9 mm 3 × 8") << "a4-3x8-63.5x33.9" << 7.2 << 12.9 << 66.0 << 33.9;
        QTest::newRow("45.7 × 25.4 mm 4 × 10") << "a4-4x10-45.7x25.4" << 9.7 << 21.5 << 48.3 << 25.4;
        // 4 × 52.5 = 210 and 10 × 29.7 = 297: these labels fill the sheet with no margin and no
        // gap.
        QTest::newRow("52.5 × 29.7 mm 4 × 10") << "a4-4x10-52.5x29.7" << 0.0 << 0.0 << 52.5 << 29.7;
    }
    void a_common_sheet_prints_its_labels_at_their_published_places()
    {
        QFETCH(QString, key);
        QFETCH(double, side);
        QFETCH(double, top);
        QFETCH(double, column_pitch);
        QFETCH(double, row_pitch);
        // The preset's stock supplies the rows, columns and label size; one label is printed for
        // each place on a page.
        const LabelStock& stock = preset_named(key.toStdString())->stock;
        std::vector<LabelItem> items(std::size_t(labels_per_page(stock)), LabelItem{470, {}, {}});
        const LabelJob job = job_of(key.toLatin1().constData(), items);
        const QString pdf = dir_.filePath(key + QStringLiteral(".pdf"));
        QVERIFY(write_labels_pdf(pdf, job));
        // With 10 pixels a millimetre, a position in mm times 10 is its pixel.
        constexpr int dpi = 254;  // 10 pixels a millimetre
        const QImage page = rasterised(pdf, 1, dpi);
        // A4 is written as 595 × 842 points: 0.04 mm more than 297 mm down.
        QVERIFY2(std::abs(page.width() - 2100) <= 1 && std::abs(page.height() - 2970) <= 1,
                 qPrintable(QStringLiteral("%1 × %2").arg(page.width()).arg(page.height())));
        // Ink within 0.3 mm of each edge, in the middle of the edge; the
        // labels' contents keep at least 0.8 mm from their outlines.
        const auto inked_near = [&](double x_mm, double y_mm, bool across) {
            // Seven pixels, 0.3 mm either way, across the edge: along x for a left or right edge,
            // along y for a top or bottom one. Clamping keeps edges at 0 mm or at the sheet's far
            // side, as on the 52.5 mm sheet, inside the picture.
            for (int step = -3; step <= 3; ++step) {
                const QPoint at(std::clamp(int(x_mm * 10) + (across ? step : 0), 0, page.width() - 1),
                                std::clamp(int(y_mm * 10) + (across ? 0 : step), 0, page.height() - 1));
                if ((page.pixel(at) & 0xFFFFFF) != 0xFFFFFF)
                    return true;
            }
            return false;
        };
        // All four edges of every label are sampled at their middles, where no corner or
        // neighbouring label can supply the ink.
        for (int row = 0; row < stock.rows; ++row)
            for (int column = 0; column < stock.columns; ++column) {
                const double left = side + column * column_pitch;
                const double upper = top + row * row_pitch;
                const QString where = QStringLiteral("row %1 column %2").arg(row + 1).arg(column + 1);
                QVERIFY2(inked_near(left, upper + stock.label_height / 2, true),
                         qPrintable(where + QStringLiteral(" left")));
                QVERIFY2(inked_near(left + stock.label_width, upper + stock.label_height / 2, true),
                         qPrintable(where + QStringLiteral(" right")));
                QVERIFY2(inked_near(left + stock.label_width / 2, upper, false),
                         qPrintable(where + QStringLiteral(" top")));
                QVERIFY2(inked_near(left + stock.label_width / 2, upper + stock.label_height, false),
                         qPrintable(where + QStringLiteral(" bottom")));
            }
    }

    // A jumper and the largest value a box holds, as printed.
    void the_ends_of_the_range_print_whole_data()
    {
        // The values are in centiohms: 100'000'000'000 is 1 GΩ.
        QTest::addColumn<qint64>("centiohms");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("bands");
        // A jumper is expected to show the code 000 and a single black band.
        QTest::newRow("0 Ω jumper") << qint64(0) << QStringList{"0 Ω 跳线", "000"} << QList<int>{row::black};
        // 1 GΩ is 10 × 10⁸ and 100 × 10⁷: chip codes 108 and 1007, four bands brown black gray
        // gold and five bands brown black black purple gold.
        QTest::newRow("1 GΩ") << qint64(100'000'000'000) << QStringList{"1G", "1 GΩ", "108", "1007"}
                              << QList<int>{row::brown, row::black, row::gray,   row::gold, row::brown,
                                            row::black, row::black, row::purple, row::gold};
        // 100 MΩ is 10 × 10⁷ and 100 × 10⁶: codes 107, and the multiplier bands purple and blue.
        QTest::newRow("100 MΩ") << qint64(10'000'000'000) << QStringList{"100M", "100 MΩ", "107"}
                                << QList<int>{row::brown, row::black, row::purple, row::gold, row::brown,
                                              row::black, row::black, row::blue,   row::gold};
    }
    void the_ends_of_the_range_print_whole()
    {
        QFETCH(qint64, centiohms);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, bands);
        // A large 63.5 × 38.1 mm label, so that the texts have room to print whole.
        const LabelJob job = job_of("a4-3x7-63.5x38.1", {{centiohms, {}, {}}});
        const QString pdf = dir_.filePath(QStringLiteral("range-%1.pdf").arg(centiohms));
        QVERIFY(write_labels_pdf(pdf, job));
        const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        for (const QString& wanted : texts)
            QVERIFY2(text.contains(wanted), qPrintable(wanted + QStringLiteral(" not in:\n") + text));
        // The value must not be reported as one that cannot be read.
        QVERIFY2(!text.contains(QStringLiteral("无法识别")), qPrintable(text));
        const std::vector<LabelLayout> layouts = lay_out_labels(job);
        QList<int> drawn;
        // Rows are gathered in painted order across both band codes and compared with the whole
        // list, so count and order must both match.
        for (const PlacedBands& placed : layouts.front().bands)
            for (const PlacedBand& band : placed.bands)
                drawn << band.row;
        QCOMPARE(drawn, bands);
        constexpr int dpi = 300;
        // Only the first label is on the page, so index 0 on page 1 is the right place to sample.
        const QHash<int, QColor> seen = band_colours_seen(rasterised(pdf, 1, dpi), job, layouts.front(), 0, dpi);
        for (const int row : bands)
            QCOMPARE(seen[row], to_qcolor(label_band_colour(row)));
    }

    // A drawer cabinet's 10,000 values: every page written, the last value
    // on the last page.
    void a_list_of_10000_values_prints_on_250_pages()
    {
        // E192 from 1 Ω to the largest value a label takes, repeated in order until there are
        // 10,000 items.
        const std::vector<LabelItem> series = series_items(series_named("E192"), 100, largest_label_value);
        std::vector<LabelItem> items;
        for (int i = 0; i < 10'000; ++i)
            items.push_back(series[std::size_t(i) % series.size()]);
        LabelJob job = job_of("a4-4x10", items);
        // Only the first part is shown; on the last page each label is then a single word.
        job.style.shown = {true, false, false, false, false, false, false};  // the code alone: a smaller file
        const QString pdf = dir_.filePath(QStringLiteral("10000.pdf"));
        QVERIFY(write_labels_pdf(pdf, job));
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        // 10,000 labels at 40 a page make 250 pages.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+250\\n"))), qPrintable(info));
        const QString last =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("250"), pdf, QStringLiteral("-")});
        const QStringList words = last.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // 40 words, one code a label, and the last of them is the last item's code.
        QCOMPARE(words.size(), 40);
        QCOMPARE(words.back(), to_qstring(job.contents.back().code));
    }

    // Two copies of each value filled down the columns: the codes where
    // the places say, as pdftotext finds them.
    void copies_fill_down_the_columns()
    {
        // E6 from 10 Ω to 1 kΩ is 13 values, both ends included; two copies of each make 26.
        const std::vector<LabelItem> items = with_copies(series_items(series_named("E6"), 1'000, 100'000), 2);
        QCOMPARE(items.size(), std::size_t(26));
        LabelJob job = job_of("a4-3x7-63.5x38.1", items);
        job.fill = FillOrder::Columns;
        // The fill order and start are set, and the same values are passed to label_place below,
        // so the expected places follow them.
        job.start = 2;
        job.style.shown = {true, false, false, false, false, false, false};
        const QString pdf = dir_.filePath(QStringLiteral("columns.pdf"));
        QVERIFY(write_labels_pdf(pdf, job));
        // -bbox writes every word with its box in points from the page's top-left corner, and a
        // <page> element before the words of each page.
        const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        const QRegularExpression word(QStringLiteral(
            "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]+)</word>"));
        constexpr double mm_per_point = 25.4 / 72;
        struct Word {
            int page;
            QPointF at;
            QString text;
        };
        std::vector<Word> words;
        // Starts at −1 so that the first page becomes 0, as place.page counts.
        int page = -1;
        for (const QRegularExpressionMatch& found : word.globalMatch(boxes)) {
            if (found.captured(3).isEmpty())
                ++page;
            else
                words.push_back({page,
                                 QPointF(found.captured(1).toDouble(), found.captured(2).toDouble()) * mm_per_point,
                                 found.captured(3)});
        }
        // Exactly one word a label: the code alone.
        QCOMPARE(words.size(), items.size());
        for (std::size_t index = 0; index < items.size(); ++index) {
            const LabelPlace place = label_place(job.stock, int(index), job.start, {}, FillOrder::Columns);
            // The first word whose top-left corner lies inside the label's rectangle on its page
            // must be that label's code.
            const auto inside = std::find_if(words.begin(), words.end(), [&](const Word& w) {
                return w.page == place.page && w.at.x() >= place.x && w.at.x() < place.x + job.stock.label_width &&
                       w.at.y() >= place.y && w.at.y() < place.y + job.stock.label_height;
            });
            QVERIFY2(inside != words.end(), qPrintable(QStringLiteral("nothing at label %1").arg(index)));
            QCOMPARE(inside->text, to_qstring(job.contents[index].code));
        }
        // The last page seen is page 1, counted from 0: the labels filled exactly two pages.
        QCOMPARE(page, 1);  // 1 place skipped and 26 labels: two pages of 21
        // The second copy of the first value is below it, not beside it.
        QCOMPARE(label_place(job.stock, 1, job.start, {}, FillOrder::Columns).x,
                 label_place(job.stock, 0, job.start, {}, FillOrder::Columns).x);
    }

    // A full page at 150 dpi: every pixel must be pure black or pure white.
    void black_and_white_holds_only_black_and_white()
    {
        LabelJob job = job_of("a4-4x10", parts_box());
        job.style.black_and_white = true;
        const QString pdf = dir_.filePath(QStringLiteral("mono.pdf"));
        QVERIFY(write_labels_pdf(pdf, job));
        const QImage page = rasterised(pdf, 1, 150);
        int black = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QRgb pixel = page.pixel(x, y) & 0xFFFFFF;
                // The pixel is shown in hex, padded to six digits, with its position.
                QVERIFY2(pixel == 0 || pixel == 0xFFFFFF,
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(pixel, 6, 16).arg(x).arg(y)));
                black += pixel == 0 ? 1 : 0;
            }
        // More than 1000 black pixels, so a blank page cannot pass.
        QVERIFY(black > 1000);
        // The colours' names stand in the bands as text.
        const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // In black and white the bands carry their colours' names as characters, and these two
        // must be among them.
        QVERIFY2(text.contains(QStringLiteral("棕")) && text.contains(QStringLiteral("金")), qPrintable(text));
    }

    void an_offset_moves_everything_by_as_much()
    {
        // Both the position and the size of the ink's bounding box are compared, so the offset
        // must move everything without clipping or scaling it.
        constexpr int dpi = 254;  // 2 mm is 20 pixels
        LabelJob job = job_of("a4-4x10", parts_box());
        const QString still = dir_.filePath(QStringLiteral("still.pdf"));
        QVERIFY(write_labels_pdf(still, job));
        // The offset is in millimetres, like the stock.
        job.offset = {2, 2};
        const QString moved = dir_.filePath(QStringLiteral("moved.pdf"));
        QVERIFY(write_labels_pdf(moved, job));
        const QRect before = inked(rasterised(still, 1, dpi));
        const QRect after = inked(rasterised(moved, 1, dpi));
        // An empty box would make the shift meaningless.
        QVERIFY(!before.isEmpty());
        QVERIFY2(std::abs(after.left() - before.left() - 20) <= 1 && std::abs(after.top() - before.top() - 20) <= 1,
                 qPrintable(QStringLiteral("%1,%2 -> %3,%4")
                                .arg(before.left())
                                .arg(before.top())
                                .arg(after.left())
                                .arg(after.top())));
        QCOMPARE(after.size(), before.size());
    }

    void a_tape_page_is_12_mm_high_and_as_long_as_chosen()
    {
        // The contents were made for the sheet job; only the stock is swapped for a 50 mm tape.
        LabelJob job = job_of("a4-4x10", parts_box());
        job.stock = tape_stock(50);
        // Three labels, one to a tape page, make three pages.
        job.contents.resize(3);
        const QString pdf = dir_.filePath(QStringLiteral("tape.pdf"));
        QVERIFY(write_labels_pdf(pdf, job));
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
        const QSizeF size = page_size_mm(info);
        QVERIFY2(std::abs(size.width() - 50) < 0.2 && std::abs(size.height() - 12) < 0.2, qPrintable(info));
    }

    // Every page of an export is the stock's size to 0.01 mm, though Qt
    // writes whole points: 12 mm is 34.016 points, not 34.
    void pages_are_exact_in_millimetres_data()
    {
        // Tape length 0 means the preset's own stock is kept.
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("tape");  // the tape's length, for the tape
        QTest::newRow("tape 40 mm") << "tape-12" << 40.0;
        QTest::newRow("tape 99.7 mm") << "tape-12" << 99.7;
        QTest::newRow("thermal 40 × 30") << "thermal-40x30" << 0.0;
        QTest::newRow("thermal 50 × 30") << "thermal-50x30" << 0.0;
        QTest::newRow("A4") << "a4-3x7-63.5x38.1" << 0.0;
        QTest::newRow("US Letter") << "letter-3x10" << 0.0;
    }
    void pages_are_exact_in_millimetres()
    {
        QFETCH(QString, key);
        QFETCH(double, tape);
        LabelJob job = job_of(key.toLatin1().constData(), parts_box());
        if (tape > 0)
            job.stock = tape_stock(tape);
        job.contents.resize(3);
        // The data tag names the file, so each row writes a PDF of its own.
        const QString pdf = dir_.filePath(QStringLiteral("exact-%1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(write_labels_pdf(pdf, job));
        // MediaBox sizes are read for pages 1 to 9, more than three labels need on any of these
        // stocks.
        const QString boxes =
            run(QStringLiteral("pdfinfo"), {QStringLiteral("-box"), QStringLiteral("-f"), QStringLiteral("1"),
                                            QStringLiteral("-l"), QStringLiteral("9"), pdf});
        // The box must start at the origin; its far corner gives the page's size in points.
        const QRegularExpression media(QStringLiteral("MediaBox:\\s+0\\.00\\s+0\\.00\\s+([0-9.]+)\\s+([0-9.]+)"));
        constexpr double mm_per_point = 25.4 / 72;
        int pages = 0;
        for (const QRegularExpressionMatch& box : media.globalMatch(boxes)) {
            ++pages;
            const double width = box.captured(1).toDouble() * mm_per_point;
            const double height = box.captured(2).toDouble() * mm_per_point;
            // 0.01 mm is far tighter than a whole point, 0.35 mm, allows.
            QVERIFY2(std::abs(width - job.stock.page_width) < 0.01 && std::abs(height - job.stock.page_height) < 0.01,
                     qPrintable(QStringLiteral("%1 × %2 mm").arg(width, 0, 'f', 3).arg(height, 0, 'f', 3)));
        }
        // One MediaBox was read for each page the job has.
        QCOMPARE(pages, job_pages(job));
    }

    void the_calibration_page_holds_two_100_mm_rulers()
    {
        // 10 pixels a millimetre, so 100 mm is 1000 pixels.
        constexpr int dpi = 254;  // 10 pixels a millimetre
        LabelJob job = job_of("a4-4x10", parts_box());
        job.calibration = true;
        const QString pdf = dir_.filePath(QStringLiteral("calibration.pdf"));
        QVERIFY(write_labels_pdf(pdf, job));
        // The calibration job is a single page, whatever the labels.
        QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        const QImage page = rasterised(pdf, 1, dpi);
        // The horizontal ruler's line, 30 % down the page, from 55 mm to
        // 155 mm: the longest unbroken run of ink on the rows about there.
        const auto [left, longest] = longest_ink_run(page, int(297 * 0.3 * 10));
        QVERIFY2(std::abs(left - 550) <= 2 && std::abs(longest - 1001) <= 2,
                 qPrintable(QStringLiteral("%1 pixels from %2").arg(longest).arg(left)));
        // The ruler's length must appear as text.
        QVERIFY(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QStringLiteral("100")));
    }

    // The horizontal ruler on each stock: as long as the page holds, up to
    // 100 mm, centred, with its last tick. On a thermal label 40 mm wide it
    // is 32 mm, 4 mm in from each side.
    void the_calibration_ruler_is_whole_on_every_stock_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("length");
        // A4 has room for the full 100 mm ruler.
        QTest::newRow("A4") << "a4-3x7-63.5x38.1" << 100;
        // A 50 mm wide label gives 50 − 2 × 4 = 42 mm.
        QTest::newRow("thermal 50 × 30") << "thermal-50x30" << 42;
        QTest::newRow("thermal 40 × 30") << "thermal-40x30" << 32;
        QTest::newRow("tape 40 mm") << "tape-12" << 32;
    }
    void the_calibration_ruler_is_whole_on_every_stock()
    {
        QFETCH(QString, key);
        QFETCH(int, length);
        constexpr int dpi = 254;  // 10 pixels a millimetre
        LabelJob job = job_of(key.toLatin1().constData(), parts_box());
        job.calibration = true;
        const QString pdf = dir_.filePath(QStringLiteral("ruler-%1.pdf").arg(key));
        QVERIFY(write_labels_pdf(pdf, job));
        const QImage page = rasterised(pdf, 1, dpi);
        // 30 % of the page's height: on a 30 mm label, 9 mm, which is row 90.
        const int line_y = int(job.stock.page_height * 0.3 * 10);
        // The expected start: (50 − 42) / 2 = 4 mm is pixel 40 on the 50 mm label.
        const int left = int(std::lround((job.stock.page_width - length) / 2 * 10));
        const auto ink = [&](int x, int y) { return (page.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; };
        const auto [from, longest] = longest_ink_run(page, line_y);
        QVERIFY2(std::abs(from - left) <= 2 && std::abs(longest - (length * 10 + 1)) <= 2,
                 qPrintable(QStringLiteral("%1 pixels from %2").arg(longest).arg(from)));
        // A tick at every millimetre, the first and the last too: ink from
        // 0.5 to 1.2 mm below the line, where only the ticks reach.
        for (int mm = 0; mm <= length; ++mm) {
            // A 0.2 mm window either side of each millimetre allows for rounding in the tick's
            // place.
            bool tick = false;
            for (int x = left + mm * 10 - 2; x <= left + mm * 10 + 2; ++x)
                tick = tick || (ink(x, line_y + 7) && ink(x, line_y + 11));
            QVERIFY2(tick, qPrintable(QStringLiteral("no tick at %1 mm").arg(mm)));
        }
    }

    // The printer gets the same pages: a printer that writes PDF stands in
    // for a real one, past the dialog.
    void a_printer_prints_the_pages_at_their_size()
    {
        // Five 50 × 30 mm labels, one to a page, so five pages.
        LabelJob job = job_of("thermal-50x30", parts_box());
        job.contents.resize(5);
        const QString pdf = dir_.filePath(QStringLiteral("printed.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // prepare_printer sets the page up for the stock before painting; fullPage is checked
        // afterwards, so margins cannot shift the labels.
        prepare_printer(printer, job.stock);
        paint_job(printer, job);
        QVERIFY(printer.fullPage());
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+5\\n"))), qPrintable(info));
        const QSizeF size = page_size_mm(info);
        // 0.2 mm allows for the whole points the PDF printer writes.
        QVERIFY2(std::abs(size.width() - 50) < 0.2 && std::abs(size.height() - 30) < 0.2, qPrintable(info));
        const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        for (const LabelContent& content : job.contents)
            QVERIFY2(text.contains(to_qstring(content.code)), qPrintable(text));
    }

    // What is chosen in the print dialog is what prints: a page range (page
    // 2 alone is page 2 of the export) and copies, which a printer that
    // writes PDF does not make itself. No print queue is started here; the
    // printer's own code path writes PDF.
    void a_printer_prints_only_the_pages_chosen_data()
    {
        // 0 leaves the print range at all pages.
        QTest::addColumn<int>("from");  // 0: all pages
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QList<int>>("pages");
        // 45 labels make two pages.
        QTest::newRow("all pages") << 0 << 0 << 1 << true << QList<int>{1, 2};
        QTest::newRow("page 2 alone") << 2 << 2 << 1 << true << QList<int>{2};
        // The range 2 to 9 is cut to the two pages there are.
        QTest::newRow("a range past the end is cut to it") << 2 << 9 << 1 << true << QList<int>{2};
        QTest::newRow("page 1 alone, 3 copies") << 1 << 1 << 3 << true << QList<int>{1, 1, 1};
        // Collated copies repeat the whole set, 1 2 1 2; uncollated ones repeat each page, 1 1 2
        // 2.
        QTest::newRow("2 copies, collated") << 0 << 0 << 2 << true << QList<int>{1, 2, 1, 2};
        QTest::newRow("2 copies, page by page") << 0 << 0 << 2 << false << QList<int>{1, 1, 2, 2};
    }
    void a_printer_prints_only_the_pages_chosen()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QList<int>, pages);
        LabelJob job = job_of("a4-4x10", parts_box());
        job.style.shown = {true, false, false, false, false, false, false};
        const QString pdf = dir_.filePath(QStringLiteral("chosen-%1.pdf").arg(QTest::currentDataTag()));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        prepare_printer(printer, job.stock);
        if (from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(from, to);
        }
        printer.setCopyCount(copies);
        printer.setCollateCopies(collate);
        // The chosen pages are counted from 1, copies included, in print order.
        const std::vector<int> chosen = chosen_pages(printer, job);
        QCOMPARE(QList<int>(chosen.begin(), chosen.end()), pages);
        // Only the chosen pages are painted, in that order, so the PDF holds one page for each
        // entry.
        paint_job_pages(printer, job, chosen);
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages.size()))),
                 qPrintable(info));
        // The whole export is the reference each printed page is compared with.
        const QString exported = dir_.filePath(QStringLiteral("whole.pdf"));
        QVERIFY(write_labels_pdf(exported, job));
        const auto page_text = [](const QString& file, int page) {
            return run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                     QString::number(page), file, QStringLiteral("-")});
        };
        // The printed page at place `printed` must carry exactly the text of the exported page it
        // was chosen from.
        for (int printed = 1; printed <= pages.size(); ++printed) {
            const QString wanted = page_text(exported, pages[printed - 1]);
            // The exported page p starts with label (p − 1) × 40: page 2 holds label 40's code, so
            // the pages are not empty or mixed up.
            QVERIFY(wanted.contains(to_qstring(job.contents[std::size_t(pages[printed - 1] - 1) * 40].code)));
            QCOMPARE(page_text(pdf, printed), wanted);
        }
    }

    void label_pictures_are_one_bit_at_the_printers_dots()
    {
        // Four labels, so four pictures at each resolution.
        LabelJob job = job_of("a4-4x10", parts_box());
        job.contents.resize(4);
        for (const int dpi : label_printer_dpis) {
            // A folder per resolution keeps each run's pictures apart.
            const QString folder = dir_.filePath(QStringLiteral("png-%1").arg(dpi));
            QVERIFY(QDir().mkpath(folder));
            QString error;
            // The return value is the number of pictures written.
            QCOMPARE(write_label_pictures(folder, job, dpi, &error), 4);
            const QImage first(QDir(folder).filePath(QStringLiteral("label-001-10R.png")));
            QVERIFY(!first.isNull());
            // A depth of 1 is one bit a pixel, black or white.
            QCOMPARE(first.depth(), 1);
            // The checks expect a 48.5 × 25.4 mm label: at 300 dpi, lround(572.8) = 573 by 300
            // pixels.
            QCOMPARE(first.width(), int(std::lround(48.5 * dpi / 25.4)));
            QCOMPARE(first.height(), int(std::lround(25.4 * dpi / 25.4)));
            // The resolution is stored in the PNG: 300 dpi is lround(11811.02) = 11811 dots a
            // metre.
            QCOMPARE(first.dotsPerMeterX(), int(std::lround(dpi / 0.0254)));
            // Ink across more than a third of the width, so the label's contents were drawn, not
            // just its outline.
            QVERIFY(inked(first.convertToFormat(QImage::Format_RGB32)).width() > first.width() / 3);
        }
    }

    // The code is bold on the pictures too: more ink than the same code
    // painted regular.
    void a_picture_keeps_the_codes_weight()
    {
        // One 4.7 kΩ label, quantity 20, in black and white so that the ink counted is pure black.
        constexpr int dpi = 300;
        LabelJob job = job_of("a4-4x10", {{470'000, 20, {}}});
        job.style.black_and_white = true;
        const LabelLayout bold = lay_out_labels(job).front();
        // The code must be painted bold in the layout.
        const auto code = std::find_if(bold.texts.begin(), bold.texts.end(),
                                       [](const PlacedText& text) { return text.part == LabelPart::Code; });
        QVERIFY(code != bold.texts.end() && code->bold);
        // A copy differing in the code's weight alone; the same index finds the code in both
        // layouts.
        LabelLayout regular = bold;
        regular.texts[std::size_t(code - bold.texts.begin())].bold = false;
        // Only the ink inside the code's box, outline excluded, is counted.
        const int bold_ink = black_pixels(ink_in(label_picture(job, bold, dpi), code->box, dpi));
        const int regular_ink = black_pixels(ink_in(label_picture(job, regular, dpi), code->box, dpi));
        // Bold must give at least 15 % more black pixels than regular.
        QVERIFY2(bold_ink > regular_ink * 1.15,
                 qPrintable(QStringLiteral("bold %1 pixels, regular %2").arg(bold_ink).arg(regular_ink)));
    }

    // On 12 mm tape at 203 dpi, the smallest a label printer prints, every
    // glyph stays whole: 紫 in its band and 数量 fall into no more pieces
    // than they have at 1200 dpi, and stand at least 9 pixels high.
    void glyphs_stay_whole_at_203_dpi()
    {
        // 470 kΩ on a 40 mm tape, with a note, in black and white.
        LabelJob job = job_of("a4-4x10", {{470'000, 20, "抽屉 3"}});
        job.stock = tape_stock(40);
        job.style.black_and_white = true;
        const LabelLayout layout = lay_out_labels(job).front();
        std::vector<std::pair<QString, LabelRect>> boxes;
        // Every purple band box is checked with the character the band shows, then the quantity's
        // box.
        for (const PlacedBands& bands : layout.bands)
            for (const PlacedBand& band : bands.bands)
                if (band.row == row::purple)
                    boxes.emplace_back(QStringLiteral("紫"), band.box);
        for (const PlacedText& text : layout.texts)
            if (text.part == LabelPart::Quantity)
                boxes.emplace_back(to_qstring(text.text), text.box);
        // At least one band and the quantity, the quantity last.
        QVERIFY(boxes.size() >= 2 && boxes.back().first.startsWith(QStringLiteral("数量")));
        // The same layout at 1200 dpi gives the piece count the glyphs have when drawn fine.
        const QImage fine = label_picture(job, layout, 1200);
        const QImage small = label_picture(job, layout, 203);
        for (const auto& [text, box] : boxes) {
            const QImage seen = ink_in(small, box, 203);
            const int pieces = ink_pieces(seen);
            const int whole = ink_pieces(ink_in(fine, box, 1200));
            // Fewer pieces, where strokes merge, are allowed; more would mean a stroke broke
            // apart.
            QVERIFY2(pieces <= whole,
                     qPrintable(
                         QStringLiteral("%1: %2 pieces at 203 dpi, %3 at 1200 dpi").arg(text).arg(pieces).arg(whole)));
            // 9 pixels at 203 dpi is about 1.13 mm.
            QVERIFY2(inked(seen).height() >= 9,
                     qPrintable(QStringLiteral("%1: %2 pixels high").arg(text).arg(inked(seen).height())));
        }
    }

private:
    // Shared by every test for the life of the test object.
    QTemporaryDir dir_;
};

// The application object is built before the tests run, as fonts and printers need; the slots then
// run in the order they are declared.
QTEST_MAIN(LabelsRenderTest)

#include "labels_render_test.moc"
