// The main window driven as a user drives it: its layout and starting state,
// clicks on ↓, the selectors and the tabs, and both Enter keys. What typing
// and Enter do in the edit boxes is typed_input_test's.
#include "tests/widgets/widget_fixture.h"

#include "toolkit/colour_button.h"
#include "core/markings/coefficient.h"
#include "core/markings/resistance.h"
#include "core/markings/tolerance.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

// Qt Test runs each private slot as a test, and calls init before and cleanup after every one, so
// each test drives a freshly built window. A slot ending in _data fills the rows for the slot of
// the same name without that suffix.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void starts_as_the_layout_draws_it_data();
    void starts_as_the_layout_draws_it();
    void starts_with_the_starting_bands_and_empty_boxes();
    void attaches_the_tooltips();
    void down_reads_the_resistor_of_the_band_count_selector_data();
    void down_reads_the_resistor_of_the_band_count_selector();
    void a_tab_clicked_by_hand_leaves_the_selector();
    void selectors_turn_the_page_and_focus_the_value_box();
    void a_typed_coefficient_paints_the_sixth_band();
    void both_enter_keys_reach_the_handler_of_an_empty_box();

private:
    // Owns the fixture for a single test: built in init and destroyed in cleanup, so state such as
    // errors, current_slot or typed text never carries over into the next test.
    std::unique_ptr<MainWindowFixture> main_;
};

void MainWindowTest::init()
{
    main_ = std::make_unique<MainWindowFixture>();
    // Geometry and focus are only meaningful once the window is shown, so the test fails here if
    // the window is never exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&main_->window));
}

void MainWindowTest::cleanup()
{
    main_.reset();
}

// One row per control, keyed by its object name. Controls on a tab page are measured from the
// top-left of the tab widget 选择夹1 itself, not from their page. So 色环按钮4_1 at (110, 50) is 110
// pixels across from the tab widget's left edge, while 按钮1 at (288, 230) is measured in window
// coordinates.
void MainWindowTest::starts_as_the_layout_draws_it_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");  // relative to 选择夹1 for a page's controls
    const struct {
        const char* name;
        QRect rect;
    } layout[] = {
        {"选择夹1", {0, 0, 375, 192}},      {"图片框1", {40, 47, 300, 70}},     {"色环按钮4_1", {110, 50, 20, 60}},
        {"色环按钮4_2", {150, 50, 20, 60}}, {"色环按钮4_3", {190, 50, 20, 60}}, {"色环按钮4_4", {248, 50, 20, 60}},
        {"按钮4", {192, 140, 20, 30}},      {"图片框2", {40, 47, 300, 70}},     {"色环按钮5_1", {110, 50, 20, 60}},
        {"色环按钮5_2", {140, 50, 20, 60}}, {"色环按钮5_3", {170, 50, 20, 60}}, {"色环按钮5_4", {200, 50, 20, 60}},
        {"色环按钮5_5", {248, 50, 20, 60}}, {"按钮5", {192, 140, 20, 30}},      {"图片框3", {40, 47, 300, 70}},
        {"色环按钮6_1", {110, 50, 20, 60}}, {"色环按钮6_2", {136, 50, 20, 60}}, {"色环按钮6_3", {162, 50, 20, 60}},
        {"色环按钮6_4", {188, 50, 20, 60}}, {"色环按钮6_5", {230, 50, 20, 60}}, {"色环按钮6_6", {256, 50, 20, 60}},
        {"按钮6", {192, 140, 20, 30}},      {"标签6", {24, 145, 162, 20}},      {"编辑框3", {222, 145, 50, 20}},
        {"标签7", {276, 145, 40, 20}},      {"组合框1", {8, 192, 56, 20}},      {"标签1", {73, 192, 36, 20}},
        {"编辑框1", {110, 192, 120, 20}},   {"组合框2", {232, 192, 50, 20}},    {"标签5", {290, 192, 10, 20}},
        {"编辑框2", {304, 192, 50, 20}},    {"标签4", {360, 192, 14, 20}},      {"按钮2", {8, 230, 80, 25}},
        {"按钮1", {288, 230, 80, 25}},
    };
    // The row is named by the control's name, and the same name is passed as data so the test can
    // look the control up; the names are UTF-8 literals and must be converted with fromUtf8.
    for (const auto& control : layout)
        QTest::newRow(control.name) << QString::fromUtf8(control.name) << control.rect;
}

void MainWindowTest::starts_as_the_layout_draws_it()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    auto* tabs = main_->child<QTabWidget>("选择夹1");
    auto* control = main_->child<QWidget>(name);
    tabs->setCurrentWidget(control->parentWidget());  // lay out the page it is on
    // The frame is chosen by ancestry: the tab widget for controls inside it, and the window for
    // everything else. This matches the two origins used in the data rows.
    QWidget* frame = tabs->isAncestorOf(control) ? static_cast<QWidget*>(tabs) : &main_->window;
    QCOMPARE(QRect(control->mapTo(frame, QPoint(0, 0)), control->size()), rect);
    // Every row also checks that the window is 376×263 and that its minimum size equals its
    // maximum, so it cannot be resized.
    QCOMPARE(main_->window.size(), QSize(376, 263));
    QCOMPARE(main_->window.minimumSize(), main_->window.maximumSize());
}

void MainWindowTest::starts_with_the_starting_bands_and_empty_boxes()
{
    QCOMPARE(main_->window.windowTitle(), QString("Quillora"));
    QCOMPARE(main_->child<QTabWidget>("选择夹1")->currentIndex(), 0);
    QCOMPARE(main_->child<QTabWidget>("选择夹1")->tabText(1), QString("5色环电阻"));
    QCOMPARE(main_->child<QTabWidget>("选择夹1")->tabText(2), QString("6色环电阻"));
    QCOMPARE(main_->child<QComboBox>("组合框1")->currentText(), QString("4色环"));
    QCOMPARE(main_->child<QComboBox>("组合框1")->count(), 3);
    QCOMPARE(main_->child<QComboBox>("组合框1")->itemText(2), QString("6色环"));
    QCOMPARE(main_->child<QComboBox>("组合框2")->currentText(), QString("Ω"));
    QCOMPARE(main_->child<QComboBox>("组合框2")->count(), 3);
    QVERIFY(main_->child<QLineEdit>("编辑框1")->text().isEmpty());
    QVERIFY(main_->child<QLineEdit>("编辑框2")->text().isEmpty());
    // captions(n) lists the band names on tab page n, from the first band to the last. The 4-, 5-
    // and 6-band pages each start with their own set.
    QCOMPARE(main_->captions(0), QStringList({"棕色", "黑色", "红色", "金色"}));
    QCOMPARE(main_->captions(1), QStringList({"棕色", "黑色", "黑色", "红色", "金色"}));
    QCOMPARE(main_->captions(2), QStringList({"棕色", "黑色", "黑色", "红色", "棕色", "棕色"}));
    QCOMPARE(main_->child<QLabel>("标签6")->text(), QString("温度系数：100 ppm/K"));
    QCOMPARE(main_->child<QLabel>("标签7")->text(), QString("ppm/K"));
    QVERIFY(main_->child<QLineEdit>("编辑框3")->text().isEmpty());
    QCOMPARE(main_->child<ColourButton>("色环按钮4_1")->third_colour(), 0xFFFFFFu);
    QCOMPARE(main_->child<QLabel>("标签5")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(main_->window.palette().color(QPalette::Window), QColor(0, 136, 255));
    // The fixture's state starts at slot 0 with no resistance typed.
    QCOMPARE(main_->state.current_slot, 0);
    QCOMPARE(main_->state.typed_resistance, 0.0);
}

void MainWindowTest::attaches_the_tooltips()
{
    const struct {
        const char* name;
        const char* tip;
    } tooltips[] = {
        {"色环按钮4_1", "单击选择第一环颜色..."},
        {"色环按钮4_4", "单击选择第四环颜色..."},
        {"色环按钮5_3", "单击选择第三环颜色..."},
        {"色环按钮5_5", "单击选择第五环颜色..."},
        {"色环按钮6_1", "单击选择第一环颜色..."},
        {"色环按钮6_5", "单击选择第五环颜色..."},
        {"色环按钮6_6", "单击选择第六环颜色..."},
        {"编辑框3", "输入温度系数（ppm/K），回车写入第六环..."},
        {"按钮4", "单击计算阻值..."},
        {"按钮5", "单击计算阻值..."},
        {"按钮6", "单击计算阻值..."},
    };
    // Only a sample of the band buttons is checked: the first and last band on each page, plus
    // 色环按钮5_3. All three ↓ buttons share a single tip.
    for (const auto& control : tooltips)
        QCOMPARE(main_->child<QWidget>(control.name)->toolTip(), QString::fromUtf8(control.tip));
}

// resistor is the index in 组合框1 (0 = 4 bands, 1 = 5, 2 = 6) and unit is the index in 组合框2. The
// starting 4-band colours read 1000 Ω, which is 1 in KΩ and 0.001 in MΩ. The starting 5- and
// 6-band colours read 10000 Ω, which is 10 in KΩ and 0.01 in MΩ. Tolerance is 5 on the 4- and
// 5-band pages and 1 on the 6-band page.
void MainWindowTest::down_reads_the_resistor_of_the_band_count_selector_data()
{
    QTest::addColumn<int>("resistor");  // 组合框1's index
    QTest::addColumn<int>("unit");      // 组合框2's index
    QTest::addColumn<QString>("resistance");
    QTest::addColumn<QString>("tolerance");
    QTest::newRow("4-band Ω") << 0 << 0 << "1000"
                              << "5";
    QTest::newRow("4-band KΩ") << 0 << 1 << "1"
                               << "5";
    QTest::newRow("4-band MΩ") << 0 << 2 << "0.001"
                               << "5";
    QTest::newRow("5-band Ω") << 1 << 0 << "10000"
                              << "5";
    QTest::newRow("5-band KΩ") << 1 << 1 << "10"
                               << "5";
    QTest::newRow("5-band MΩ") << 1 << 2 << "0.01"
                               << "5";
    QTest::newRow("6-band Ω") << 2 << 0 << "10000"
                              << "1";
    QTest::newRow("6-band MΩ") << 2 << 2 << "0.01"
                               << "1";
}

void MainWindowTest::down_reads_the_resistor_of_the_band_count_selector()
{
    QFETCH(int, resistor);
    QFETCH(int, unit);
    QFETCH(QString, resistance);
    QFETCH(QString, tolerance);
    main_->choose(resistor, unit);
    // The index picks the ↓ button of the matching page: 0 → 按钮4, 1 → 按钮5, 2 → 按钮6.
    QTest::mouseClick(main_->child<QPushButton>(QStringLiteral("按钮%1").arg(resistor + 4)), Qt::LeftButton);
    QCOMPARE(main_->child<QLineEdit>("编辑框1")->text(), resistance);
    QCOMPARE(main_->child<QLineEdit>("编辑框2")->text(), tolerance);
    // A correct reading must not raise any message.
    QVERIFY(main_->errors.isEmpty());
}

void MainWindowTest::a_tab_clicked_by_hand_leaves_the_selector()
{
    auto* tabs = main_->child<QTabWidget>("选择夹1");
    QTabBar* bar = tabs->tabBar();
    // The tab is clicked at the centre of its rectangle, as a user would click it, instead of
    // being set through setCurrentIndex.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(tabs->currentIndex(), 1);
    // Turning the page by hand does not move the band-count selector.
    QCOMPARE(main_->child<QComboBox>("组合框1")->currentIndex(), 0);

    // ↓ on the 5-band page still reads the hidden 4-band resistor.
    QTest::mouseClick(main_->child<QPushButton>("按钮5"), Qt::LeftButton);
    QCOMPARE(main_->child<QLineEdit>("编辑框1")->text(), QString("1000"));
}

void MainWindowTest::selectors_turn_the_page_and_focus_the_value_box()
{
    auto* tabs = main_->child<QTabWidget>("选择夹1");
    auto* value_box = main_->child<QLineEdit>("编辑框1");
    // Focus is first moved away to 编辑框2, so the later hasFocus check proves that the selector
    // change moved focus. QTRY polls because focus can settle after the signal has been handled.
    main_->child<QLineEdit>("编辑框2")->setFocus();
    main_->child<QComboBox>("组合框1")->setCurrentIndex(1);
    QCOMPARE(tabs->currentIndex(), 1);
    QTRY_VERIFY(value_box->hasFocus());

    main_->child<QLineEdit>("编辑框2")->setFocus();
    // The unit selector also focuses the value box, and it leaves the box empty.
    main_->child<QComboBox>("组合框2")->setCurrentIndex(1);
    QTRY_VERIFY(value_box->hasFocus());
    QVERIFY(value_box->text().isEmpty());

    main_->child<QLineEdit>("编辑框2")->setFocus();
    main_->child<QComboBox>("组合框1")->setCurrentIndex(2);
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("6色环电阻"));
    QTRY_VERIFY(value_box->hasFocus());

    // Choosing index 0 again turns back to the first page.
    main_->child<QComboBox>("组合框1")->setCurrentIndex(0);
    QCOMPARE(tabs->currentIndex(), 0);
}

// The box on the 6-band page paints the sixth band, whatever 组合框1 says,
// and the line beside ↓ reads the band; a coefficient without a colour is
// refused with the list of the nine.
void MainWindowTest::a_typed_coefficient_paints_the_sixth_band()
{
    main_->child<QComboBox>("组合框1")->setCurrentIndex(2);
    auto* box = main_->child<QLineEdit>("编辑框3");
    auto* reading = main_->child<QLabel>("标签6");
    // The wait lets the 6-band page finish showing before anything is typed into its box.
    QTRY_VERIFY(box->isVisible() && reading->isVisible());

    // 250 paints the sixth band and updates the reading. 编辑框1's tooltip then carries the reading
    // followed by a list of colour names.
    type_and_enter(box, "250");
    QCOMPARE(main_->captions(2), QStringList({"棕色", "黑色", "黑色", "红色", "棕色", "黑色"}));
    QCOMPARE(reading->text(), QString("温度系数：250 ppm/K"));
    QVERIFY(main_->child<QLineEdit>("编辑框1")->toolTip().contains("温度系数：250 ppm/K\n黑色、绿色、灰色"));

    // 200 is refused with coefficient_message, and the sixth band keeps the colour set by 250.
    type_and_enter(box, "200");
    QCOMPARE(main_->errors, QStringList{to_qstring(coefficient_message)});
    QCOMPARE(main_->captions(2).last(), QString("黑色"));

    // With the 4-band page showing, the box on the hidden 6-band page still paints the sixth band.
    // The first two pages keep their starting bands.
    main_->child<QComboBox>("组合框1")->setCurrentIndex(0);
    type_and_enter(box, "5");
    QCOMPARE(main_->captions(2).last(), QString("紫色"));
    QCOMPARE(reading->text(), QString("温度系数：5 ppm/K"));
    QCOMPARE(main_->captions(0), QStringList({"棕色", "黑色", "红色", "金色"}));
    QCOMPARE(main_->captions(1), QStringList({"棕色", "黑色", "黑色", "红色", "金色"}));
}

void MainWindowTest::both_enter_keys_reach_the_handler_of_an_empty_box()
{
    // Return in 编辑框1 and keypad Enter in 编辑框2 each trigger their empty-box message, in that order.
    // Escape adds nothing, so the list holds exactly two messages.
    QTest::keyClick(main_->child<QLineEdit>("编辑框1"), Qt::Key_Return);
    QTest::keyClick(main_->child<QLineEdit>("编辑框2"), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(main_->child<QLineEdit>("编辑框1"), Qt::Key_Escape);
    QCOMPARE(main_->errors, QStringList({to_qstring(empty_resistance_message), to_qstring(tolerance_message)}));
}

// QTEST_MAIN supplies main(), which creates the application and runs every slot. The moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
