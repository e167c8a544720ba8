// The page 标签 as a user drives it: sources, stock, what is remembered, and
// a PDF made from the page for a parts box handed in.
// Qt first: moc cannot parse <compare>, which the core includes, before Qt's
// headers have been read.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <ctime>

#include "labels/label_preview.h"
#include "labels/labels_page.h"
#include "core/labels/label_sources.h"
#include "core/markings/palette.h"
#include "toolkit/qt_controls.h"

namespace {

// The labels are laid out on the background thread, behind whatever job
// came before: under the sanitizers on a busy machine that took 7 s, over
// QtTest's usual 5 s.
constexpr int layout_wait_ms = 60'000;

// Finds a descendant of the page by object name, cast to Widget (plain QWidget when no type is
// given). findChild searches all levels below the page, not only direct children. A miss is warned
// with the name and null is returned, so a failing test shows which control it looked for.
template <typename Widget = QWidget>
Widget* child(const QWidget& page, const char* name)
{
    auto* widget = page.findChild<Widget*>(QString::fromUtf8(name));
    if (!widget)
        qWarning() << "no control named" << name;
    return widget;
}

// The job's label codes in layout order, as a QStringList, so that QCOMPARE can compare them with
// a list literal and print both sides when they differ.
QStringList codes(const LabelJob& job)
{
    QStringList written;
    for (const LabelContent& content : job.contents)
        written << to_qstring(content.code);
    return written;
}

// The text of the status label 标签提示, where the page says its counts, problems and notes; most
// tests read their results from it.
QString message(const QWidget& page)
{
    return child<QLabel>(page, "标签提示")->text();
}

}  // namespace

// Each test builds its own LabelsPage. Labels are laid out on a background thread, so results are
// awaited with the QTRY_ macros and layout_wait_ms, not read at once after an input changes.
class LabelsPageTest : public QObject {
    Q_OBJECT

private slots:
    // The default locale is set to C so that decimal points in what is typed and in messages such
    // as "-20.00 mm" do not follow the machine's locale.
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        // dir_ receives the PDFs and settings files of the tests below; without a valid temporary
        // folder the whole run stops here.
        QVERIFY(dir_.isValid());
    }

    void typed_values_become_labels_and_a_wrong_one_is_named()
    {
        LabelsPage page;
        page.show();
        // Choosing 输入的阻值 by its text switches the source to typed values: the value box becomes
        // enabled and the series box disabled, which the next lines check.
        child<QComboBox>(page, "来源")->setCurrentText(QStringLiteral("输入的阻值"));
        QLineEdit* typed = child<QLineEdit>(page, "标签阻值");
        QVERIFY(typed->isEnabled());
        QVERIFY(!child(page, "系列")->isEnabled());
        typed->setFocus();
        // The separators exercised are a comma, the full-width comma inserted below and a plain
        // space; all three must split values alike.
        QTest::keyClicks(typed, QStringLiteral("4K7, 10K"));
        typed->insert(QStringLiteral("，"));  // as a Chinese input method types it
        QTest::keyClicks(typed, QStringLiteral("0.47 1M5"));
        // 0.47 comes back as R47 and 4K7 stays 4K7: the codes are the normalised forms, not the
        // typed text.
        QTRY_COMPARE_WITH_TIMEOUT(codes(page.job()), (QStringList{"4K7", "10K", "R47", "1M5"}), layout_wait_ms);
        // One label sheet holds all four values, so the message reads 4 labels on 1 page.
        QCOMPARE(message(page), QStringLiteral("4 个标签，1 页"));
        QVERIFY(child<QPushButton>(page, "导出 PDF")->isEnabled());

        // One unreadable token spoils the whole input: the problem names only that token, and both
        // export and print are disabled until it is gone.
        QTest::keyClicks(typed, QStringLiteral(", 4x7"));
        QTRY_COMPARE_WITH_TIMEOUT(page.problem(), QStringLiteral("标签阻值中无法识别：4x7"), layout_wait_ms);
        QCOMPARE(message(page), page.problem());
        QVERIFY(!child<QPushButton>(page, "导出 PDF")->isEnabled());
        QVERIFY(!child<QPushButton>(page, "打印…")->isEnabled());
    }

    // All cases share one page, so each count must replace the one before. E12 from 10 to 1M spans
    // 5 decades of 12 values, 60, plus 1M itself: 61. E3 given from 1M down to R1 spans 7 decades
    // of 3, 21, plus one end: 22, so the ends may come in either order.
    void a_series_between_two_values()
    {
        const struct {
            const char* series;
            const char* from;
            const char* to;
            int labels;
        } cases[] = {{"E12", "10", "1M", 61}, {"E3", "1M", "R1", 22}, {"E96", "4K7", "4K99", 3}};
        LabelsPage page;
        for (const auto& c : cases) {
            child<QComboBox>(page, "系列")->setCurrentText(QString::fromUtf8(c.series));
            child<QLineEdit>(page, "系列起点")->setText(QString::fromUtf8(c.from));
            child<QLineEdit>(page, "系列终点")->setText(QString::fromUtf8(c.to));
            QTRY_COMPARE_WITH_TIMEOUT(int(page.job().contents.size()), c.labels, layout_wait_ms);
        }
        // 4K7 is not an E96 value, so the series starts at the first value above it, 4K75, and
        // ends on 4K99: three labels.
        QCOMPARE(codes(page.job()), (QStringList{"4K75", "4K87", "4K99"}));
        // An end that is not a value sets a problem and empties the job, rather than keeping the
        // labels of the last good range.
        child<QLineEdit>(page, "系列终点")->setText(QStringLiteral("many"));
        QTRY_VERIFY_WITH_TIMEOUT(!page.problem().isEmpty(), layout_wait_ms);
        QVERIFY(page.job().contents.empty());
    }

    void the_stock_chooses_pages_and_a_custom_one_is_checked()
    {
        LabelsPage page;
        QComboBox* stock = child<QComboBox>(page, "标签纸");
        child<QComboBox>(page, "系列")->setCurrentText(QStringLiteral("E24"));
        child<QLineEdit>(page, "系列起点")->setText(QStringLiteral("10"));
        // With the shown stock's 40 places, the 45 labels below need a second page.
        child<QLineEdit>(page, "系列终点")->setText(QStringLiteral("680"));  // 45 values
        // 45 labels: E24 has 24 values from 10 to 91, and 21 more from 100 to 680.
        QTRY_COMPARE_WITH_TIMEOUT(int(page.job().contents.size()), 45, layout_wait_ms);
        QTRY_COMPARE_WITH_TIMEOUT(child<LabelPreview>(page, "预览")->pages(), 2, layout_wait_ms);
        QCOMPARE(job_pages(page.job()), 2);

        // a4-5x13 has 5 × 13 = 65 places, so the same 45 labels fit on one page.
        stock->setCurrentIndex(stock->findData(QStringLiteral("a4-5x13")));
        QTRY_COMPARE_WITH_TIMEOUT(page.job().stock.rows, 13, layout_wait_ms);
        QCOMPARE(job_pages(page.job()), 1);
        // From the 30th place of a used sheet: 45 labels need a second page.
        child<QSpinBox>(page, "从第几个标签开始")->setValue(30);
        // Starting at place 30 leaves places 30 to 65, 36 labels, on the first sheet; the other 9
        // go on a second.
        QTRY_COMPARE_WITH_TIMEOUT(page.job().start, 30, layout_wait_ms);
        QTRY_COMPARE_WITH_TIMEOUT(child<LabelPreview>(page, "预览")->pages(), 2, layout_wait_ms);
        // The start box's maximum follows the stock: 65 places on this sheet.
        QCOMPARE(child<QSpinBox>(page, "从第几个标签开始")->maximum(), 65);

        stock->setCurrentIndex(stock->findData(QStringLiteral("tape-12")));
        // isVisibleTo is relative to the page, which is never shown in this test; a tape stock
        // shows the tape length and hides the paper width.
        QVERIFY(child(page, "胶带长度")->isVisibleTo(&page));
        QVERIFY(!child(page, "纸宽")->isVisibleTo(&page));
        child<QDoubleSpinBox>(page, "胶带长度")->setValue(60);
        // On 12 mm tape the page is the tape's length by its width, one label each, so 45 labels
        // make 45 pages.
        QTRY_COMPARE_WITH_TIMEOUT(page.job().stock.page_width, 60.0, layout_wait_ms);
        QCOMPARE(page.job().stock.page_height, 12.0);
        QCOMPARE(job_pages(page.job()), 45);

        // The custom stock starts from the stock shown, then takes its own sizes.
        stock->setCurrentIndex(stock->findData(QStringLiteral("custom")));
        QVERIFY(child(page, "纸宽")->isVisibleTo(&page));
        QVERIFY(!child(page, "胶带长度")->isVisibleTo(&page));
        // The custom stock starts from the tape's sizes: its paper width is the tape length, 60
        // mm.
        QCOMPARE(child<QDoubleSpinBox>(page, "纸宽")->value(), 60.0);
        child<QSpinBox>(page, "列数")->setValue(3);
        // Three columns of labels do not fit on 60 mm paper; the problem is named and export
        // disabled, and a 200 mm width clears it.
        QTRY_COMPARE_WITH_TIMEOUT(page.problem(), QStringLiteral("标签超出了纸张"), layout_wait_ms);
        QVERIFY(!child<QPushButton>(page, "导出 PDF")->isEnabled());
        child<QDoubleSpinBox>(page, "纸宽")->setValue(200);
        QTRY_VERIFY_WITH_TIMEOUT(page.problem().isEmpty(), layout_wait_ms);
        QCOMPARE(page.job().stock.columns, 3);
    }

    // The seam a parts box comes through: a list handed in under a name of
    // 来源, made into a PDF from the page.
    void a_parts_box_handed_in_makes_a_pdf_from_the_page()
    {
        LabelsPage page;
        // E24 from 1 k to 68 k has 45 values, as from 10 to 680 above; each gets its own count and
        // a slot note.
        std::vector<LabelItem> box = series_items(series_named("E24"), 1'000, 68'000);
        QCOMPARE(box.size(), std::size_t(45));
        for (std::size_t i = 0; i < box.size(); ++i) {
            box[i].quantity = int(i);
            box[i].note = "第 " + std::to_string(i + 1) + " 格";
        }
        page.set_source_items(QStringLiteral("元件盒：抽屉"), box);
        // choose_source succeeds only for a name handed in through set_source_items; an unknown
        // name is refused with false.
        QVERIFY(page.choose_source(QStringLiteral("元件盒：抽屉")));
        QVERIFY(!page.choose_source(QStringLiteral("元件盒：没有")));
        QTRY_COMPARE_WITH_TIMEOUT(int(page.job().contents.size()), 45, layout_wait_ms);
        QCOMPARE(to_qstring(page.job().contents[3].note), QStringLiteral("第 4 格"));
        // With a parts box as the source, the typed-values box is disabled.
        QVERIFY(!child(page, "标签阻值")->isEnabled());

        const QString pdf = dir_.filePath(QStringLiteral("box.pdf"));
        // export_pdf returns success and says it in the status label.
        QVERIFY(page.export_pdf(pdf));
        QVERIFY(message(page).contains(QStringLiteral("已导出")));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(60'000));
        // pdfinfo's page count must match the two pages that 45 labels take on the shown stock.
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
        QProcess text;
        // -layout keeps the text of each label together, so every code and the last slot's note
        // can be looked for in the output.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60'000));
        const QString read = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString& code : codes(page.job()))
            QVERIFY2(read.contains(code), qPrintable(code));
        QVERIFY(read.contains(QStringLiteral("第 45 格")));

        // A second list under the same name replaces the first.
        page.set_source_items(QStringLiteral("元件盒：抽屉"), {{470'000, 3, "新"}});
        // The second list holds one value, 470000, shown as 4K7; the combo still has three
        // entries, so the same name is not added twice.
        QTRY_COMPARE_WITH_TIMEOUT(codes(page.job()), QStringList{QStringLiteral("4K7")}, layout_wait_ms);
        QCOMPARE(child<QComboBox>(page, "来源")->count(), 3);
        // A path into a folder that does not exist fails: false is returned and the message starts
        // with 无法写入.
        QVERIFY(!page.export_pdf(dir_.filePath(QStringLiteral("no-such-folder/x.pdf"))));
        QVERIFY(message(page).startsWith(QStringLiteral("无法写入")));
    }

    void the_inputs_are_remembered_and_nonsense_falls_back_to_the_default()
    {
        const QString file = dir_.filePath(QStringLiteral("labels.ini"));
        {
            LabelsPage page;
            child<QComboBox>(page, "来源")->setCurrentText(QStringLiteral("输入的阻值"));
            child<QLineEdit>(page, "标签阻值")->setText(QStringLiteral("4K7 22R"));
            child<QCheckBox>(page, "备注")->setChecked(false);
            child<QCheckBox>(page, "黑白")->setChecked(true);
            child<QComboBox>(page, "4色环误差")->setCurrentText(QStringLiteral("±1 %"));
            QComboBox* stock = child<QComboBox>(page, "标签纸");
            stock->setCurrentIndex(stock->findData(QStringLiteral("a4-3x8")));
            child<QSpinBox>(page, "从第几个标签开始")->setValue(7);
            child<QDoubleSpinBox>(page, "水平偏移")->setValue(1.5);
            child<QDoubleSpinBox>(page, "垂直偏移")->setValue(-0.5);
            child<QCheckBox>(page, "外框")->setChecked(false);
            // The settings live in the inner scope so that the page and the QSettings are
            // destroyed, and the file written, before the second QSettings reads it.
            QSettings settings(file, QSettings::IniFormat);
            settings.beginGroup(QStringLiteral("标签"));
            page.save_inputs(settings);
        }
        QSettings settings(file, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("标签"));
        LabelsPage again;
        again.restore_inputs(settings);
        QCOMPARE(codes(again.job()), (QStringList{"4K7", "22R"}));
        QVERIFY(!again.job().style.shows(LabelPart::Note));
        QVERIFY(again.job().style.black_and_white);
        QCOMPARE(again.job().stock.rows, 8);
        QCOMPARE(again.job().start, 7);
        QCOMPARE(again.job().offset.right, 1.5);
        QCOMPARE(again.job().offset.down, -0.5);
        QVERIFY(!again.job().outlines);
        // The ±1 % chosen in the four-band box is kept as the brown row.
        QCOMPARE(again.job().contents[0].four_band->tolerance, std::optional<int>(row::brown));  // ±1 %

        // Nonsense in the file: each input so spoiled starts as it would.
        settings.setValue(QStringLiteral("stock"), QStringLiteral("a9-sheet"));
        settings.setValue(QStringLiteral("start"), QStringLiteral("9999"));
        settings.setValue(QStringLiteral("offset_right"), QStringLiteral("eleven"));
        settings.setValue(QStringLiteral("black_and_white"), QStringLiteral("maybe"));
        settings.setValue(QStringLiteral("parts"), QStringLiteral("11x"));
        settings.remove(QStringLiteral("typed"));
        LabelsPage spoiled;
        spoiled.restore_inputs(settings);
        // A page built with no settings gives the defaults that spoiled values fall back to.
        const LabelsPage fresh;
        QCOMPARE(spoiled.job().stock.rows, fresh.job().stock.rows);
        QCOMPARE(spoiled.job().start, 1);
        QCOMPARE(spoiled.job().offset.right, 0.0);
        // The down offset was left untouched in the file, so it keeps its saved value while the
        // spoiled right offset falls back to 0.
        QCOMPARE(spoiled.job().offset.down, -0.5);
        QVERIFY(!spoiled.job().style.black_and_white);
        QVERIFY(spoiled.job().style.shows(LabelPart::Note));
        // The source key was not spoiled, so 输入的阻值 is still chosen and, with typed removed, the
        // job is empty.
        QVERIFY(spoiled.job().contents.empty());  // 输入的阻值, with nothing typed
        QCOMPARE(child<QComboBox>(spoiled, "来源")->currentText(), QStringLiteral("输入的阻值"));
        // Each value reset is named, with what the file held.
        for (const char* named : {"stock（a9-sheet）", "start（9999）", "offset_right（eleven）",
                                  "black_and_white（maybe）", "parts（11x）"})
            QVERIFY2(message(spoiled).contains(QString::fromUtf8(named)), qPrintable(message(spoiled)));
    }

    // A drawer cabinet's list pasted from a spreadsheet's column: every
    // value read, and the count said is the count read.
    void a_pasted_list_of_10000_values_is_read_whole()
    {
        LabelsPage page;
        page.show();
        child<QComboBox>(page, "来源")->setCurrentText(QStringLiteral("输入的阻值"));
        // E192 values are repeated in turn up to 10000 codes, so the paste has many duplicates,
        // each of which must become its own label.
        const std::vector<LabelItem> series = series_items(series_named("E192"), 100, largest_label_value);
        QStringList column;
        for (int i = 0; i < 10'000; ++i)
            column << to_qstring(label_content(series[std::size_t(i) % series.size()], {500, 500}).code);
        // The first two are replaced with forms the page must normalise: 4.7Ω to 4R7, and 0 to a
        // jumper.
        column[0] = QStringLiteral("4.7Ω");
        column[1] = QStringLiteral("0");
        // The values are joined with newlines, as a spreadsheet column copies, and reach the box
        // through the clipboard and paste().
        QApplication::clipboard()->setText(column.join(QLatin1Char('\n')));
        QLineEdit* typed = child<QLineEdit>(page, "标签阻值");
        typed->setFocus();
        typed->paste();
        // On a timeout the message and the start of the box's text are printed, to show how far
        // the reading went.
        QTRY_VERIFY2_WITH_TIMEOUT(page.job().contents.size() == 10'000,
                                  qPrintable(message(page) + typed->text().left(40)), 20'000);
        QCOMPARE(page.job().contents[0].code, std::string("4R7"));
        QCOMPARE(page.job().contents[1].value, std::string("0 Ω 跳线"));
        QCOMPARE(page.job().contents.back().code, column.back().toStdString());
        // 10000 labels at 40 a page are 250 pages.
        QVERIFY2(message(page).startsWith(QStringLiteral("10000 个标签，250 页")), qPrintable(message(page)));
    }

    // Each band form starts at its usual tolerance; copies and the fill
    // order reach the job and are remembered.
    void tolerances_copies_and_fill_order()
    {
        const QString file = dir_.filePath(QStringLiteral("copies.ini"));
        {
            LabelsPage page;
            child<QComboBox>(page, "来源")->setCurrentText(QStringLiteral("输入的阻值"));
            child<QLineEdit>(page, "标签阻值")->setText(QStringLiteral("4K7 22R"));
            // The defaults: ±5 % for four bands, kept as gold, and ±1 % for five bands, kept as
            // brown.
            QCOMPARE(child<QComboBox>(page, "4色环误差")->currentText(), QStringLiteral("±5 %"));
            QCOMPARE(child<QComboBox>(page, "5色环误差")->currentText(), QStringLiteral("±1 %"));
            QTRY_COMPARE_WITH_TIMEOUT(codes(page.job()), (QStringList{"4K7", "22R"}), layout_wait_ms);
            QCOMPARE(page.job().contents[0].four_band->tolerance, std::optional<int>(row::gold));
            QCOMPARE(page.job().contents[0].five_band->tolerance, std::optional<int>(row::brown));
            QCOMPARE(page.job().fill, FillOrder::Rows);
            child<QComboBox>(page, "5色环误差")->setCurrentText(QStringLiteral("±0.5 %"));
            child<QSpinBox>(page, "每个阻值的份数")->setValue(2);
            child<QComboBox>(page, "填充顺序")->setCurrentText(QStringLiteral("按列"));
            // Two copies put each value twice in a row, not the list twice over.
            QTRY_COMPARE_WITH_TIMEOUT(codes(page.job()), (QStringList{"4K7", "4K7", "22R", "22R"}), layout_wait_ms);
            QCOMPARE(page.job().fill, FillOrder::Columns);
            // ±0.5 % chosen for five bands is kept as green; the four-band tolerance is left as it
            // was.
            QCOMPARE(page.job().contents[0].five_band->tolerance, std::optional<int>(row::green));
            QCOMPARE(page.job().contents[0].four_band->tolerance, std::optional<int>(row::gold));
            QCOMPARE(message(page), QStringLiteral("4 个标签，1 页"));
            QSettings settings(file, QSettings::IniFormat);
            page.save_inputs(settings);
        }
        QSettings settings(file, QSettings::IniFormat);
        LabelsPage again;
        again.restore_inputs(settings);
        QCOMPARE(codes(again.job()), (QStringList{"4K7", "4K7", "22R", "22R"}));
        QCOMPARE(again.job().fill, FillOrder::Columns);
        QCOMPARE(again.job().contents[0].five_band->tolerance, std::optional<int>(row::green));
    }

    // A number typed past a box's limit is refused whole, said, and the
    // value before kept; one within it is taken.
    void a_spin_box_refuses_a_value_out_of_its_range_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("kept");
        QTest::addColumn<QString>("said");
        // Offsets are limited to ±20 mm: 25 and -50 are refused and 0 kept, while 15 is taken with
        // no message.
        QTest::newRow("offset 25 mm") << "水平偏移"
                                      << "25" << 0.0 << "水平偏移须在 -20.00 mm 与 20.00 mm 之间：25 mm 未采用";
        QTest::newRow("offset −50 mm") << "垂直偏移"
                                       << "-50" << 0.0 << "垂直偏移须在 -20.00 mm 与 20.00 mm 之间：-50 mm 未采用";
        QTest::newRow("offset 15 mm") << "水平偏移"
                                      << "15" << 15.0 << "";
        // The shown stock has 40 places, so 41 is refused and place 1 kept.
        QTest::newRow("place 41 of 40") << "从第几个标签开始"
                                        << "41" << 1.0 << "从第几个标签开始须在 1 与 40 之间：41 未采用";
        QTest::newRow("place 12 of 40") << "从第几个标签开始"
                                        << "12" << 12.0 << "";
        // Copies are limited to 1 to 20.
        QTest::newRow("99 copies") << "每个阻值的份数"
                                   << "99" << 1.0 << "每个阻值的份数须在 1 与 20 之间：99 未采用";
    }
    void a_spin_box_refuses_a_value_out_of_its_range()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(double, kept);
        QFETCH(QString, said);
        LabelsPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Looked up as QAbstractSpinBox because a box may hold an int or a double.
        auto* spin = page.findChild<QAbstractSpinBox*>(box);
        QVERIFY(spin);
        spin->setFocus();
        // The focus is awaited, because the window may not yet be active just after it is exposed.
        QTRY_VERIFY_WITH_TIMEOUT(spin->hasFocus(), layout_wait_ms);
        // Ctrl+A selects the box's text, so that the typed number replaces it rather than joining
        // it.
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, typed);
        QTest::keyClick(spin, Qt::Key_Return);
        // Both kinds of box are read as double, so one kept column serves all rows.
        const auto value = [&] {
            if (auto* length = qobject_cast<QDoubleSpinBox*>(spin))
                return length->value();
            return double(qobject_cast<QSpinBox*>(spin)->value());
        };
        QCOMPARE(value(), kept);
        if (said.isEmpty())
            QTRY_VERIFY2(!message(page).contains(QStringLiteral("未采用")), qPrintable(message(page)));
        else
            QCOMPARE(message(page), said);
    }

    // An offset that pushes labels off the page is said before anything is
    // exported or printed.
    void an_offset_off_the_page_is_said()
    {
        LabelsPage page;
        child<QComboBox>(page, "来源")->setCurrentText(QStringLiteral("输入的阻值"));
        child<QLineEdit>(page, "标签阻值")->setText(QStringLiteral("4K7"));
        QTRY_COMPARE_WITH_TIMEOUT(message(page), QStringLiteral("1 个标签，1 页"), layout_wait_ms);
        // The shown sheet's margin is 8 mm, so a 20 mm offset puts the label 12 mm past the
        // paper's edge.
        child<QDoubleSpinBox>(page, "水平偏移")->setValue(20);  // the 4 × 10 sheet's 8 mm margin, and 12 more
        QTRY_COMPARE_WITH_TIMEOUT(message(page),
                                  QStringLiteral("1 个标签，1 页；注意：偏移后标签超出纸边 12 mm，超出的部分印不出来"),
                                  layout_wait_ms);
        // An 8 mm offset reaches the edge exactly and is not warned: only going past it is said.
        child<QDoubleSpinBox>(page, "水平偏移")->setValue(8);
        QTRY_COMPARE_WITH_TIMEOUT(message(page), QStringLiteral("1 个标签，1 页"), layout_wait_ms);
    }

    // The stock is remembered by its key, which no renaming touches: a
    // settings file from before the names gave sizes in mm still finds its
    // stock, and the new sheets are found as well.
    void a_remembered_stock_is_found_by_its_key_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::newRow("US Letter") << "letter-3x10"
                                   << "US Letter 3 × 10（66.7 × 25.4 mm）" << 10;
        QTest::newRow("A4 3 × 7 of 70 mm") << "a4-3x7"
                                           << "A4 3 × 7（70 × 42.3 mm）" << 7;
        QTest::newRow("A4 3 × 7 of 63.5 mm") << "a4-3x7-63.5x38.1"
                                             << "A4 3 × 7（63.5 × 38.1 mm）" << 7;
        QTest::newRow("A4 3 × 8 of 63.5 mm") << "a4-3x8-63.5x33.9"
                                             << "A4 3 × 8（63.5 × 33.9 mm）" << 8;
        QTest::newRow("A4 4 × 10 of 52.5 mm") << "a4-4x10-52.5x29.7"
                                              << "A4 4 × 10（52.5 × 29.7 mm）" << 10;
    }
    void a_remembered_stock_is_found_by_its_key()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(int, rows);
        const QString file = dir_.filePath(QStringLiteral("stock-%1.ini").arg(key));
        {
            // Only the stock and band_letters are written, the latter as the text "true", which
            // must restore as a true flag.
            QSettings settings(file, QSettings::IniFormat);
            settings.beginGroup(QStringLiteral("标签"));
            settings.setValue(QStringLiteral("stock"), key);
            settings.setValue(QStringLiteral("band_letters"), QStringLiteral("true"));
        }
        QSettings settings(file, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("标签"));
        LabelsPage page;
        page.restore_inputs(settings);
        QCOMPARE(child<QComboBox>(page, "标签纸")->currentText(), name);
        QCOMPARE(page.job().stock.rows, rows);
        QVERIFY(page.job().style.band_letters);
    }

    // Every input is named for screen readers and Tab reaches it, from the
    // first to the buttons.
    void every_control_is_named_and_reached_by_tab()
    {
        LabelsPage page;
        page.resize(1000, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // All children are collected before tabbing, for the naming check at the end.
        const QList<QWidget*> inputs = page.findChildren<QWidget*>();
        QStringList reached;
        QWidget* first = child(page, "来源");
        first->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), first, layout_wait_ms);
        // At most 80 Tab presses, ending when the focus comes back to the first control; each
        // focused widget's accessible name is recorded.
        for (int step = 0; step < 80; ++step) {
            QWidget* focus = QApplication::focusWidget();
            // reached is still empty on the first pass, so the loop does not end before it starts.
            if (!reached.isEmpty() && focus == first)
                break;
            reached << focus->accessibleName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        for (const char* name : {"来源",     "系列",       "系列起点",       "系列终点",  "代号",
                                 "4色环",    "备注",       "4色环误差",      "5色环误差", "黑白",
                                 "色环写字", "标签纸",     "每个阻值的份数", "填充顺序",  "从第几个标签开始",
                                 "外框",     "水平偏移",   "垂直偏移",       "校准页",    "导出 PDF",
                                 "打印…",    "图片分辨率", "导出 PNG…"})
            QVERIFY2(reached.contains(QString::fromUtf8(name)), name);
        // No control reached by Tab may lack an accessible name.
        QVERIFY2(!reached.contains(QString()), qPrintable(reached.join(QLatin1Char(','))));
        // Every button, combo box and line edit that takes Tab focus must be named, except the
        // line edit inside a spin box.
        for (QWidget* widget : inputs)
            if (widget->focusPolicy() & Qt::TabFocus &&
                (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
                 qobject_cast<QLineEdit*>(widget)))
                // A spin box's own line edit goes by the spin box's name.
                QVERIFY2(!widget->accessibleName().isEmpty() || qobject_cast<QAbstractSpinBox*>(widget->parentWidget()),
                         qPrintable(widget->objectName()));
    }

    // A label that lost a part for want of room is marked in the preview
    // (red in its top right corner) and counted, and only that one.
    void the_preview_marks_a_label_that_lost_a_part()
    {
        LabelsPage page;
        page.resize(1000, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.set_source_items(QStringLiteral("元件盒"), {{470'000, 2, "短"}, {1'000'000, 3, "短"}});
        QVERIFY(page.choose_source(QStringLiteral("元件盒")));
        auto* preview = child<LabelPreview>(page, "预览");
        // grab() renders the preview; pixels of exactly the marking red, alpha masked off, are
        // counted.
        const auto red_pixels = [&] {
            const QImage image = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
            int red = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    red += (image.pixel(x, y) & 0xFFFFFF) == 0xDC0000 ? 1 : 0;
            return red;
        };
        QTRY_COMPARE_WITH_TIMEOUT(int(page.job().contents.size()), 2, layout_wait_ms);
        // The accessible description starts with the page count once the preview has laid out the
        // job.
        QTRY_VERIFY_WITH_TIMEOUT(preview->accessibleDescription().startsWith(QStringLiteral("1 页")), layout_wait_ms);
        QVERIFY(!message(page).contains(QStringLiteral("放不下")));
        QCOMPARE(red_pixels(), 0);
        // The very long note cannot fit its label: the message counts one label that lost content,
        // the description one label missing a part, and the red mark appears.
        page.set_source_items(
            QStringLiteral("元件盒"),
            {{470'000, 2, "短"},
             {1'000'000, 3, "一条很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长的备注"}});
        QTRY_VERIFY_WITH_TIMEOUT(message(page).contains(QStringLiteral("1 个标签放不下全部内容")), layout_wait_ms);
        QVERIFY(preview->accessibleDescription().contains(QStringLiteral("1 个标签缺项")));
        QVERIFY(red_pixels() > 4);
    }

    // From a small window to a large one the inputs keep their size and the
    // preview takes the room.
    void the_preview_grows_with_the_window()
    {
        LabelsPage page;
        page.resize(page.minimumSizeHint());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The minimum width stays under 900 px, so the page fits a small window.
        QVERIFY(page.minimumSizeHint().width() < 900);
        auto* preview = child<LabelPreview>(page, "预览");
        QTRY_VERIFY_WITH_TIMEOUT(preview->pages() > 0, layout_wait_ms);
        const double small = preview->pixels_per_mm();
        page.resize(1600, 1000);
        // At 1600 × 1000 the preview's scale must grow by over half, the room going to the
        // preview, not the inputs.
        QTRY_VERIFY_WITH_TIMEOUT(preview->pixels_per_mm() > small * 1.5, layout_wait_ms);
        // The preview is tall enough to hold its last page.
        QVERIFY(preview->height() >= int(preview->page_rect(preview->pages() - 1).bottom()));
    }

    // The preview's pages lie apart on the desk: between two pages a strip
    // of the desk's colour, as wide as the preview's margin.
    void the_preview_pages_stand_apart()
    {
        LabelsPage page;
        page.resize(1000, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* preview = child<LabelPreview>(page, "预览");
        child<QComboBox>(page, "来源")->setCurrentText(QStringLiteral("输入的阻值"));
        QStringList values;
        for (int i = 0; i < 45; ++i)
            values << QStringLiteral("4K7");
        child<QLineEdit>(page, "标签阻值")->setText(values.join(QLatin1Char(' ')));
        QTRY_COMPARE_WITH_TIMEOUT(preview->pages(), 2, layout_wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(preview->height() >= int(preview->page_rect(1).bottom()),
                                 layout_wait_ms);  // the scroll area grew it
        const QRectF first = preview->page_rect(0);
        const QRectF second = preview->page_rect(1);
        // The gap between the two pages is at least 8 preview pixels.
        QVERIFY2(second.top() - first.bottom() >= 8,
                 qPrintable(QStringLiteral("%1 .. %2").arg(first.bottom()).arg(second.top())));
        const QImage image = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The desk is the palette's Dark colour, made opaque to match the RGB32 image's pixels.
        const QRgb desk = preview->palette().color(QPalette::Dark).rgb() | 0xFF000000;
        // grab() may return more pixels than the preview's size at a higher device pixel ratio, so
        // preview coordinates are scaled to image ones.
        const int middle = int(first.center().x() * image.width() / preview->width());
        const double ratio = double(image.height()) / preview->height();
        // Only rows strictly inside the gap are checked, one row in from each edge, so partly
        // covered edge rows do not fail it.
        for (int y = int(std::ceil(first.bottom() * ratio)) + 1; y < int(second.top() * ratio) - 1; ++y)
            QVERIFY2(image.pixel(middle, y) == desk, qPrintable(QStringLiteral("row %1 of %2 .. %3: %4, not %5")
                                                                    .arg(y)
                                                                    .arg(first.bottom())
                                                                    .arg(second.top())
                                                                    .arg(image.pixel(middle, y), 0, 16)
                                                                    .arg(desk, 0, 16)));
        // 20 px above the first page's bottom is the page itself, which is white.
        QCOMPARE(image.pixel(middle, int((first.bottom() - 20) * ratio)), QColor(Qt::white).rgb());
    }

    // The print dialog speaks Chinese, its texts loaded when 打印… is first
    // pressed, not before: the start does not pay for them. Its page range
    // reaches the job's last page, so that page 2 can be printed alone.
    void the_print_dialog_speaks_chinese()
    {
        LabelsPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        child<QComboBox>(page, "来源")->setCurrentText(QStringLiteral("输入的阻值"));
        QStringList values;
        for (int i = 0; i < 45; ++i)
            values << QStringLiteral("4K7");
        child<QLineEdit>(page, "标签阻值")->setText(values.join(QLatin1Char(' ')));
        QTRY_COMPARE_WITH_TIMEOUT(int(page.job().contents.size()), 45, layout_wait_ms);
        QCOMPARE(job_pages(page.job()), 2);
        // Before 打印… is pressed the dialog's texts are not loaded, so translate returns the
        // English source.
        QCOMPARE(QCoreApplication::translate("QPrintDialog", "&Print"), QStringLiteral("&Print"));

        // Reads the dialog's buttons as soon as it is the modal window, then cancels it.
        QStringList buttons;
        QString title;
        int last_page = 0;
        QTimer answering;
        answering.setInterval(20);
        // The click runs the dialog modally, so this timer fires inside the dialog's event loop;
        // reject() ends it and lets mouseClick return.
        connect(&answering, &QTimer::timeout, &page, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            title = dialog->windowTitle();
            for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                buttons << button->text();
            // The page range's upper box, found by its object name, has the job's last page as its
            // maximum.
            if (const auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to")))
                last_page = to->maximum();
            dialog->reject();
        });
        answering.start();
        QTest::mouseClick(child<QPushButton>(page, "打印…"), Qt::LeftButton);
        answering.stop();
        QCOMPARE(title, QStringLiteral("打印标签"));
        QCOMPARE(last_page, 2);
        // Its own button reads 确定 here, where the only printer is a PDF file.
        for (const QString& wanted : {QStringLiteral("打印全部"), QStringLiteral("页数从"), QStringLiteral("逐份打印"),
                                      QStringLiteral("选项(&O) >>"), QStringLiteral("取消")})
            QVERIFY2(buttons.contains(wanted), qPrintable(wanted + QStringLiteral(" not in ") + buttons.join(u'|')));
        // After the dialog has been shown, the translation is installed and the same text reads in
        // Chinese.
        QCOMPARE(QCoreApplication::translate("QPrintDialog", "&Print"), QStringLiteral("打印(&P)"));
    }

    // While 1,000 labels are laid out the window's thread goes on handling
    // events: the work it does between two ticks of a 5 ms timer stays
    // under 50 ms. The work is counted in the thread's own CPU time, so that
    // the waits of a busy machine, where other programs run between the
    // ticks, do not count.
    void the_window_thread_never_waits_for_1000_labels()
    {
        LabelsPage page;
        page.resize(1000, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // A parts box as 我的电阻 hands it in: each value with its count and a note.
        std::vector<LabelItem> items;
        // Values 100 to 1099 times 100 give 1000 distinct values; counts cycle through 0 to 49.
        for (int value = 100; value < 1100; ++value)
            items.push_back({value * 100, value % 50,
                             "抽屉 " + std::to_string(value / 100) + " 第 " + std::to_string(value % 100) + " 格"});
        auto* preview = child<LabelPreview>(page, "预览");
        const auto laid_out = [&] {
            return page.job().contents.size() == 1000 && preview->pages() > 0 &&
                   preview->pages() == job_pages(page.job());
        };
        QVERIFY(!laid_out());

        // CPU time of the calling thread in ms; waits while other programs run are not counted.
        const auto window_thread_ms = [] {
            timespec now{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
            return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
        };
        double last = window_thread_ms();
        double longest = 0;
        int ticks = 0;
        QTimer ticking;
        ticking.setInterval(5);
        // Each tick records the thread's CPU time since the previous tick, keeping the longest
        // gap.
        connect(&ticking, &QTimer::timeout, &page, [&] {
            const double now = window_thread_ms();
            longest = std::max(longest, now - last);
            last = now;
            ++ticks;
        });
        ticking.start();
        page.set_source_items(QStringLiteral("元件盒：全部"), std::move(items));
        QVERIFY(page.choose_source(QStringLiteral("元件盒：全部")));
        QTRY_VERIFY_WITH_TIMEOUT(laid_out(), 60'000);
        // A tick after the last work closes its gap.
        const int ticks_when_laid_out = ticks;
        // More ticks than at layout's end, and more than 10, make sure the gap after the last
        // piece of work is measured.
        QTRY_VERIFY_WITH_TIMEOUT(ticks > std::max(ticks_when_laid_out, 10), layout_wait_ms);
        // No gap may reach 50 ms of the thread's CPU time.
        QVERIFY2(longest < 50,
                 qPrintable(QStringLiteral("the window's thread worked %1 ms between two ticks").arg(longest)));
        QVERIFY(message(page).startsWith(QStringLiteral("1000 个标签")));
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(LabelsPageTest)

#include "labels_page_test.moc"
