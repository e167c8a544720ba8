// The page 贴片电阻 in the real main window: its tab, made when first shown;
// a marking typed on the chip paints the chosen resistor and writes 编辑框1
// as Enter there does; a refused marking or a value the resistor cannot hold
// changes nothing but the page's line; the markings of the bands' value
// follow the bands; the two resistors' pages and everything outside the
// tab control look as they did without the page.
#include "tests/widgets/widget_fixture.h"

#include "chip/chip_page.h"
#include "core/markings/chip_describing.h"
#include "core/markings/describing.h"
#include "core/values/value_text.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// Everything a marking must not change when it goes nowhere.
struct Snapshot {
    QStringList bands4;
    QStringList bands5;
    QString value_box;
    QString tooltip;
    QString band_markings;
    int band_count;
    int unit;
    double typed_resistance;

    bool operator==(const Snapshot&) const = default;
};

}  // namespace

class ChipPageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void the_chip_tab_shows_the_page_and_nothing_else_happens();
    void the_selector_still_turns_only_the_resistors_pages();
    void the_tabs_fit_the_tab_bar();
    void the_page_names_its_controls_and_tab_reaches_the_chip();
    void a_marking_paints_the_chosen_resistor_and_writes_the_value_box_data();
    void a_marking_paints_the_chosen_resistor_and_writes_the_value_box();
    void what_goes_nowhere_changes_nothing_but_the_line_data();
    void what_goes_nowhere_changes_nothing_but_the_line();
    void the_markings_follow_the_bands();
    void the_resistors_pages_look_as_without_the_chip_page_data();
    void the_resistors_pages_look_as_without_the_chip_page();

private:
    QTabWidget* tabs() const { return main_->child<QTabWidget>("选择夹1"); }
    // The index of the tab 贴片电阻, after the resistors' tabs.
    int chip_tab_index() const { return int(band_counts.size()); }
    void click_chip_tab() const;
    void type_marking(const QString& marking) const;
    QString reading() const { return main_->child<QLabel>("贴片读数")->text(); }
    QString band_markings() const { return main_->child<QLabel>("色环阻值的贴片标记")->text(); }
    Snapshot snapshot() const;

    std::unique_ptr<MainWindowFixture> main_;
};

void ChipPageTest::init()
{
    main_ = std::make_unique<MainWindowFixture>();
    QVERIFY(QTest::qWaitForWindowExposed(&main_->window));
}

void ChipPageTest::cleanup()
{
    main_.reset();
}

void ChipPageTest::click_chip_tab() const
{
    QTabBar* bar = tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(chip_tab_index()).center());
}

void ChipPageTest::type_marking(const QString& marking) const
{
    type_and_enter(main_->child<QLineEdit>("贴片标记"), marking);
}

Snapshot ChipPageTest::snapshot() const
{
    const auto* value_box = main_->child<QLineEdit>("编辑框1");
    return {main_->captions(0),
            main_->captions(1),
            value_box->text(),
            value_box->toolTip(),
            band_markings(),
            main_->child<QComboBox>("组合框1")->currentIndex(),
            main_->child<QComboBox>("组合框2")->currentIndex(),
            main_->state.typed_resistance};
}

void ChipPageTest::the_chip_tab_shows_the_page_and_nothing_else_happens()
{
    QCOMPARE(tabs()->tabText(chip_tab_index()), QString("贴片电阻"));
    // Nothing of the page exists before it is first shown.
    QVERIFY(!main_->window.findChild<ChipPage*>());

    auto* value_box = main_->child<QLineEdit>("编辑框1");
    type_and_enter(value_box, "4.7");
    const QString tooltip = value_box->toolTip();
    click_chip_tab();
    QCOMPARE(tabs()->currentIndex(), chip_tab_index());
    QVERIFY(main_->window.findChild<ChipPage*>()->isVisible());
    QCOMPARE(main_->child<QComboBox>("组合框1")->currentIndex(), 0);
    QCOMPARE(value_box->text(), QString("4.7"));
    QCOMPARE(value_box->toolTip(), tooltip);
    QCOMPARE(main_->captions(0), QStringList({"黄色", "紫色", "金色", "金色"}));
    QVERIFY(main_->errors.isEmpty());
    // Its markings start from the bands of the moment it is first shown.
    QCOMPARE(band_markings(),
             QString("色环阻值 4.7 Ω 的贴片标记：\n三位码：4R7\n四位码：4R70\nEIA-96：无，不是 E96 阻值"));
    QVERIFY(reading().isEmpty());

    // Shown again later, it is the same page.
    ChipPage* page = main_->window.findChild<ChipPage*>();
    tabs()->setCurrentIndex(0);
    click_chip_tab();
    QCOMPARE(main_->window.findChildren<ChipPage*>(), QList<ChipPage*>{page});
}

void ChipPageTest::the_selector_still_turns_only_the_resistors_pages()
{
    auto* band_count = main_->child<QComboBox>("组合框1");
    QCOMPARE(band_count->count(), 3);
    QCOMPARE(tabs()->tabText(chip_tab_index()), QString("贴片电阻"));
    for (int index : {1, 2, 0}) {
        click_chip_tab();
        band_count->setCurrentIndex(index);
        QCOMPARE(tabs()->currentIndex(), index);
    }
}

// All tabs show whole, so the tab bar needs no scroll buttons. The high-DPI
// test checks the same at scale factor 2.
void ChipPageTest::the_tabs_fit_the_tab_bar()
{
    QTabBar* bar = tabs()->tabBar();
    const int right = bar->tabRect(chip_tab_index()).right();
    QVERIFY2(right < tabs()->width(), qPrintable(QString::number(right)));
    QVERIFY(!main_->child<QWidget>("ScrollRightButton")->isVisible());
    QVERIFY(!main_->child<QWidget>("ScrollLeftButton")->isVisible());
}

void ChipPageTest::the_page_names_its_controls_and_tab_reaches_the_chip()
{
    click_chip_tab();
    type_marking("01C");
    const struct {
        const char* control;
        const char* name;
    } names[] = {
        {"贴片标记", "贴片标记"},
        {"贴片读数", "贴片读数"},
        {"色环阻值的贴片标记", "色环阻值的贴片标记"},
    };
    for (const auto& row : names) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(main_->child<QWidget>(row.control));
        QVERIFY(control);
        QCOMPARE(control->text(QAccessible::Name), QString::fromUtf8(row.name));
    }
    // What a screen reader says after the reading's name is the reading.
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(main_->child<QWidget>("贴片读数"));
    QCOMPARE(shown->text(QAccessible::Description), reading());
    QVERIFY(reading().startsWith("10 KΩ ±1%"));

    // Said by a screen reader as soon as Enter has read the marking: the
    // line's notification, its one accessible child.
    QAccessibleInterface* said = shown->child(0);
    QVERIFY(said);
    QCOMPARE(said->role(), QAccessible::Notification);
    QCOMPARE(said->text(QAccessible::Name), "贴片读数");
    QCOMPARE(said->text(QAccessible::Description), reading());

    // The chip's box comes straight after the page's tab, as Tab goes.
    tabs()->tabBar()->setFocus();
    QTest::keyClick(tabs()->tabBar(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), main_->child<QLineEdit>("贴片标记"));
}

void ChipPageTest::a_marking_paints_the_chosen_resistor_and_writes_the_value_box_data()
{
    QTest::addColumn<QString>("marking");
    QTest::addColumn<int>("resistor");  // 组合框1's index
    QTest::addColumn<int>("unit");      // 组合框2's index
    QTest::addColumn<QString>("value_box");
    QTest::addColumn<QStringList>("bands");
    QTest::addColumn<QString>("bands_line");  // the reading's last line

    QTest::newRow("01C 4-band Ω") << "01C" << 0 << 0 << "10000" << QStringList{"棕色", "黑色", "橙色", "金色"}
                                  << "4色环：棕色、黑色、橙色";
    QTest::newRow("01C 4-band KΩ") << "01C" << 0 << 1 << "10" << QStringList{"棕色", "黑色", "橙色", "金色"}
                                   << "4色环：棕色、黑色、橙色";
    QTest::newRow("01c 4-band MΩ") << "01c" << 0 << 2 << "0.01" << QStringList{"棕色", "黑色", "橙色", "金色"}
                                   << "4色环：棕色、黑色、橙色";
    QTest::newRow("68C cut on the 4-band") << "68C" << 0 << 1 << "49.9" << QStringList{"黄色", "白色", "橙色", "金色"}
                                           << "4色环：黄色、白色、橙色（色环只能表示 49 KΩ）";
    QTest::newRow("68C 5-band") << "68C" << 1 << 1 << "49.9" << QStringList{"黄色", "白色", "白色", "红色", "金色"}
                                << "5色环：黄色、白色、白色、红色";
    QTest::newRow("full-width ４Ｒ７") << "４Ｒ７" << 0 << 0 << "4.7" << QStringList{"黄色", "紫色", "金色", "金色"}
                                       << "4色环：黄色、紫色、金色";
    QTest::newRow("10R: the likelier 10 Ω")
        << "10R" << 0 << 0 << "10" << QStringList{"棕色", "黑色", "黑色", "金色"} << "4色环：棕色、黑色、黑色";
    QTest::newRow("4702 5-band") << " 4702 " << 1 << 0 << "47000" << QStringList{"黄色", "紫色", "黑色", "红色", "金色"}
                                 << "5色环：黄色、紫色、黑色、红色";
    QTest::newRow("68C 6-band") << "68C" << 2 << 1 << "49.9"
                                << QStringList{"黄色", "白色", "白色", "红色", "棕色", "棕色"}
                                << "6色环：黄色、白色、白色、红色";
}

void ChipPageTest::a_marking_paints_the_chosen_resistor_and_writes_the_value_box()
{
    QFETCH(QString, marking);
    QFETCH(int, resistor);
    QFETCH(int, unit);
    QFETCH(QString, value_box);
    QFETCH(QStringList, bands);
    QFETCH(QString, bands_line);
    main_->choose(resistor, unit);
    click_chip_tab();
    type_marking(marking);

    auto* box = main_->child<QLineEdit>("编辑框1");
    QCOMPARE(box->text(), value_box);
    QCOMPARE(main_->captions(resistor), bands);
    QCOMPARE(reading().split('\n').last(), bands_line);
    QVERIFY(main_->errors.isEmpty());
    QCOMPARE(tabs()->currentIndex(), chip_tab_index());
    // The tooltip Enter in 编辑框1 leaves, the note of a cut value included,
    // before its line of 我的电阻.
    QCOMPARE(box->toolTip().section('\n', 0, -2),
             QString::fromStdString(band_description(main_->window.controls(), main_->state.typed_resistance)));
    QCOMPARE(box->toolTip().contains("色环只能表示"), bands_line.contains("只能表示"));
    // The markings follow the bands just painted.
    const std::optional<BandCode> code = chosen_band_code(main_->window.controls());
    QVERIFY(code);
    QVERIFY(band_markings().startsWith(QString::fromStdString("色环阻值 " + value_text(code->value) + " ")));
}

void ChipPageTest::what_goes_nowhere_changes_nothing_but_the_line_data()
{
    QTest::addColumn<QString>("marking");
    QTest::addColumn<int>("resistor");
    QTest::addColumn<QString>("line");  // the start of what the page says
    QTest::newRow("97A refused") << "97A" << 0 << "无法识别“97A”。可识别：";
    QTest::newRow("00B refused") << "00B" << 0 << "无法识别“00B”";
    QTest::newRow("4R7R refused") << "4r7r" << 1 << "无法识别“4R7R”";
    QTest::newRow("empty") << "" << 0 << "请输入贴片标记。可识别：";
    QTest::newRow("jumper") << "000" << 0 << "0 Ω 跳线\n跳线不用色环表示";
    QTest::newRow("milliohms") << "5L00" << 0 << "5 mΩ ±1%";
    QTest::newRow("below the 5-band") << "R47" << 1 << "470 mΩ ±5%";
    QTest::newRow("beyond the 4-band") << "1006" << 0 << "100 MΩ ±1%";
}

void ChipPageTest::what_goes_nowhere_changes_nothing_but_the_line()
{
    QFETCH(QString, marking);
    QFETCH(int, resistor);
    QFETCH(QString, line);
    main_->choose(resistor, 1);
    type_and_enter(main_->child<QLineEdit>("编辑框1"), "2.2");
    click_chip_tab();
    const Snapshot before = snapshot();
    type_marking(marking);
    QVERIFY2(reading().startsWith(line), qPrintable(reading()));
    QVERIFY(snapshot() == before);
    QVERIFY(main_->errors.isEmpty());
    if (!reading().startsWith("无法识别") && !reading().startsWith("请输入"))
        QVERIFY(reading().endsWith("色环与阻值框未改变"));
}

void ChipPageTest::the_markings_follow_the_bands()
{
    click_chip_tab();
    QVERIFY(band_markings().startsWith("色环阻值 1 KΩ "));

    // A pick, on the hidden page's band.
    QTest::mouseClick(main_->child<ColourButton>("色环按钮4_1"), Qt::LeftButton);
    QVERIFY(main_->picker());
    picker_entry(main_->picker(), row::yellow)->click();
    QTRY_VERIFY(!main_->picker());
    QCOMPARE(band_markings(),
             QString("色环阻值 4 KΩ 的贴片标记：\n三位码：402\n四位码：4001\nEIA-96：无，不是 E96 阻值"));

    // Enter in 编辑框1.
    main_->choose(0, 1);
    type_and_enter(main_->child<QLineEdit>("编辑框1"), "49.9");
    QVERIFY(band_markings().startsWith("色环阻值 49 KΩ "));

    // The selector: the 5-band resistor's bands, 10 KΩ.
    main_->child<QComboBox>("组合框1")->setCurrentIndex(1);
    QCOMPARE(band_markings(), QString("色环阻值 10 KΩ 的贴片标记：\n三位码：103\n四位码：1002\nEIA-96：01C"));

    // ↓ reads what the 5-band resistor shows; the markings stay its.
    QTest::mouseClick(main_->child<QPushButton>("按钮5"), Qt::LeftButton);
    QVERIFY(band_markings().startsWith("色环阻值 10 KΩ "));
    QVERIFY(main_->errors.isEmpty());
}

void ChipPageTest::the_resistors_pages_look_as_without_the_chip_page_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("4色环电阻") << 0;
    QTest::newRow("5色环电阻") << 1;
    QTest::newRow("6色环电阻") << 2;
}

// The window with the chip page, once shown, and the same window with the
// page taken out again are pixel-equal but for the chip page's own tab.
void ChipPageTest::the_resistors_pages_look_as_without_the_chip_page()
{
    QFETCH(int, page);
    QApplication::setCursorFlashTime(0);  // the text cursor always shown, in every picture
    click_chip_tab();
    type_marking("01C");
    tabs()->setCurrentIndex(page);
    main_->child<QLineEdit>("编辑框1")->setFocus();
    QTabBar* bar = tabs()->tabBar();
    const QRect chip_tab(bar->mapTo(&main_->window, bar->tabRect(chip_tab_index()).topLeft()),
                         bar->tabRect(chip_tab_index()).size());
    const QImage with_page = main_->window.grab().toImage();

    tabs()->removeTab(chip_tab_index());
    const QImage without_page = main_->window.grab().toImage();
    QCOMPARE(with_page.size(), without_page.size());
    const qreal ratio = with_page.devicePixelRatio();
    // The tab's own place, and the four pixels to its left where the tab
    // before it ends: the style draws that end as a middle tab's, not a last one's.
    const QRect tab_place = QRect(QPoint(int((chip_tab.left() - 4) * ratio), 0),
                                  QPoint(with_page.width() - 1, int((chip_tab.bottom() + 1) * ratio)));
    int differing = 0;
    QPoint first;
    for (int y = 0; y < with_page.height(); ++y)
        for (int x = 0; x < with_page.width(); ++x)
            if (!tab_place.contains(x, y) && with_page.pixel(x, y) != without_page.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at (%2, %3); chip tab %4")
                                            .arg(differing)
                                            .arg(first.x())
                                            .arg(first.y())
                                            .arg(chip_tab.left())));
}

QTEST_MAIN(ChipPageTest)
#include "chip_page_test.moc"
