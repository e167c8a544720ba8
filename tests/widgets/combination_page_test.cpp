// The page 阻值组合 driven as a user drives it: the fourth tab, after
// 贴片电阻, built when first shown; Enter in its target box and a change of its series
// fill the answer; a target without an answer says so on the page and changes
// nothing else; every tab fits the tab bar.
#include "tests/widgets/widget_fixture.h"

#include "toolkit/colours.h"
#include "combination/combination_page.h"
#include "core/solvers/combination_left_out.h"
#include "core/solvers/combination_text.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// The answer for 4.3 KΩ in E12.
const QString answer_4k3_e12 = QStringLiteral(
    "一个：3.9 KΩ，-9.3%\n"
    "★两个串联：3.3 KΩ + 1 KΩ = 4.3 KΩ，精确\n"
    "两个并联：47 KΩ ∥ 4.7 KΩ = 4.27273 KΩ，-0.634%\n"
    "三个：1.8 KΩ + 1.5 KΩ + 1 KΩ = 4.3 KΩ，精确\n"
    "四个：1.5 KΩ + 1.5 KΩ + 1.2 KΩ + 100 Ω = 4.3 KΩ，精确");

}  // namespace

class CombinationPageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void is_the_fourth_tab_and_built_when_first_shown();
    void the_band_count_selector_turns_only_the_first_two_pages();
    void enter_answers_in_the_unit_of_the_unit_selector_data();
    void enter_answers_in_the_unit_of_the_unit_selector();
    void a_change_of_the_series_answers();
    void a_target_without_answer_changes_nothing_else_data();
    void a_target_without_answer_changes_nothing_else();
    void tab_reaches_the_target_box_and_the_series();
    void values_left_out_leave_every_line_data();
    void values_left_out_leave_every_line();
    void a_list_with_a_text_that_is_no_value_changes_nothing_else();
    void is_named_for_screen_readers_and_drawn_on_the_window_blue();
    void a_screen_reader_says_each_answer_with_its_series();
    void every_tab_fits_the_tab_bar();

private:
    // Shows the page, as a click on its tab does, and returns what it holds.
    QWidget* open_page();
    QLineEdit* target() const { return main_->child<QLineEdit>("目标阻值"); }
    QComboBox* series() const { return main_->child<QComboBox>("系列"); }
    QString answer() const { return main_->child<QPlainTextEdit>("组合结果")->toPlainText(); }
    QString message() const { return main_->child<QLabel>("组合提示")->text(); }
    QLineEdit* left_out() const { return main_->child<QLineEdit>("不用的阻值"); }

    std::unique_ptr<MainWindowFixture> main_;
    QTabWidget* tabs_ = nullptr;
};

void CombinationPageTest::init()
{
    main_ = std::make_unique<MainWindowFixture>();
    QVERIFY(QTest::qWaitForWindowExposed(&main_->window));
    tabs_ = main_->child<QTabWidget>("选择夹1");
}

void CombinationPageTest::cleanup()
{
    main_.reset();
}

QWidget* CombinationPageTest::open_page()
{
    tabs_->tabBar()->setCurrentIndex(3);
    return tabs_->currentWidget();
}

void CombinationPageTest::is_the_fourth_tab_and_built_when_first_shown()
{
    QCOMPARE(tabs_->tabText(0), "4色环电阻");
    QCOMPARE(tabs_->tabText(1), "5色环电阻");
    QCOMPARE(tabs_->tabText(2), "贴片电阻");
    QCOMPARE(tabs_->tabText(3), "阻值组合");
    QVERIFY(!main_->window.findChild<CombinationPage*>());
    QWidget* page = open_page();
    QVERIFY(page->findChild<CombinationPage*>());
    QTRY_COMPARE(page->findChild<CombinationPage*>()->geometry(), page->rect());
    QCOMPARE(series()->currentText(), "E24");
    QCOMPARE(answer(), "");
    tabs_->setCurrentIndex(0);
    open_page();
    QCOMPARE(main_->window.findChildren<CombinationPage*>().size(), 1);
}

void CombinationPageTest::the_band_count_selector_turns_only_the_first_two_pages()
{
    open_page();
    auto* band_count = main_->child<QComboBox>("组合框1");
    band_count->setCurrentIndex(1);
    QCOMPARE(tabs_->currentIndex(), 1);
    band_count->setCurrentIndex(0);
    QCOMPARE(tabs_->currentIndex(), 0);
}

void CombinationPageTest::enter_answers_in_the_unit_of_the_unit_selector_data()
{
    QTest::addColumn<int>("unit");  // 组合框2's index
    QTest::addColumn<QString>("typed");
    QTest::newRow("4.3 in KΩ") << 1 << "4.3";
    QTest::newRow("4300 in Ω") << 0 << "4300";
    QTest::newRow("0.0043 in MΩ") << 2 << "0.0043";
    QTest::newRow("4K3 in MΩ, the code in ohms") << 2 << "4K3";
    QTest::newRow("full-width ４ｋ３") << 0 << "４ｋ３";
}

void CombinationPageTest::enter_answers_in_the_unit_of_the_unit_selector()
{
    QFETCH(int, unit);
    QFETCH(QString, typed);
    main_->choose(0, unit);
    open_page();
    series()->setCurrentIndex(2);  // E12, with the box still empty
    QCOMPARE(message(), to_qstring(empty_target_message));
    type_and_enter(target(), typed);
    QCOMPARE(answer(), answer_4k3_e12);
    QCOMPARE(message(), "");
    QCOMPARE(main_->child<QLabel>("目标单位")->text(), main_->child<QComboBox>("组合框2")->currentText());
}

void CombinationPageTest::a_change_of_the_series_answers()
{
    open_page();
    type_and_enter(target(), "4k3");
    const QString in_e24 = answer();
    QVERIFY(in_e24.startsWith("★一个：4.3 KΩ，精确\n"));  // a value of E24
    series()->setCurrentIndex(2);
    QCOMPARE(answer(), answer_4k3_e12);
    series()->setCurrentIndex(6);
    QVERIFY(answer().startsWith("一个：4.32 KΩ，+0.465%\n"));  // the nearest of E192
}

void CombinationPageTest::a_target_without_answer_changes_nothing_else_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << to_qstring(empty_target_message);
    QTest::newRow("0") << "0" << to_qstring(target_range_message);
    QTest::newRow("negative") << "-5" << to_qstring(target_range_message);
    QTest::newRow("above 30 MΩ") << "30.000001M" << to_qstring(target_range_message);
    QTest::newRow("the code on its way") << "47Ω" << to_qstring(unreadable_target_message);
    QTest::newRow("25 figures") << "1.000000000000000000000001" << to_qstring(target_digits_message);
}

void CombinationPageTest::a_target_without_answer_changes_nothing_else()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    main_->choose(0, 1);
    open_page();
    series()->setCurrentIndex(2);
    type_and_enter(target(), "4.3");
    type_and_enter(target(), typed);
    QCOMPARE(this->message(), message);
    QCOMPARE(answer(), answer_4k3_e12);
    QCOMPARE(series()->currentText(), "E12");
    QCOMPARE(tabs_->currentWidget()->findChild<CombinationPage*>() != nullptr, true);
    QCOMPARE(main_->errors, QStringList());  // no message box
    QCOMPARE(main_->child<QLineEdit>("编辑框1")->text(), "");
    QCOMPARE(main_->captions(0), QStringList({"棕色", "黑色", "红色", "金色"}));
    QVERIFY(!QApplication::activeModalWidget());
    // The next answer clears the message.
    type_and_enter(target(), "4.3");
    QCOMPARE(this->message(), "");
}

void CombinationPageTest::tab_reaches_the_target_box_and_the_series()
{
    open_page();
    tabs_->tabBar()->setFocus();
    QTest::keyClick(tabs_->tabBar(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target());
    QTest::keyClick(target(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), series());
    QTest::keyClick(series(), Qt::Key_Tab);  // the next row
    QCOMPARE(QApplication::focusWidget(), left_out());
    QTest::keyClick(left_out(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), main_->child<QPlainTextEdit>("组合结果"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), left_out());
    QTest::keyClick(left_out(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), series());
    QTest::keyClick(series(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), target());
}

// Enter in either box answers without the values left out: 3.3 KΩ, in the
// answer for 4.3 KΩ in E12, and 1 KΩ too, however they are written.
void CombinationPageTest::values_left_out_leave_every_line_data()
{
    QTest::addColumn<int>("unit");  // 组合框2's index
    QTest::addColumn<QString>("left_out");
    QTest::addColumn<bool>("enter_in_the_list");
    QTest::newRow("3.3 in KΩ, Enter in the list") << 1 << "3.3" << true;
    QTest::newRow("3300 in Ω, Enter in the target box") << 0 << "3300" << false;
    QTest::newRow("the code, a Chinese comma and blanks") << 1 << " 3K3，1k  " << true;
    QTest::newRow("full-width, in MΩ") << 2 << "０.００３３,0.001" << true;
}

void CombinationPageTest::values_left_out_leave_every_line()
{
    QFETCH(int, unit);
    QFETCH(QString, left_out);
    QFETCH(bool, enter_in_the_list);
    main_->choose(0, unit);
    open_page();
    series()->setCurrentIndex(2);  // E12
    type_and_enter(target(), unit == 0 ? "4300" : unit == 1 ? "4.3" : "0.0043");
    QCOMPARE(answer(), answer_4k3_e12);
    if (enter_in_the_list) {
        type_and_enter(this->left_out(), left_out);
    } else {
        this->left_out()->setText(left_out);
        type_and_enter(target(), "4300");
    }
    QCOMPARE(message(), "");
    const QStringList lines = answer().split('\n');
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[4].startsWith("四个："));
    for (const QString& line : lines)
        QVERIFY2(!line.contains("3.3 KΩ") && !(left_out.contains('1') && line.contains(" 1 KΩ")), qPrintable(line));
    // ★ there: -0.233 % is within a tenth of E12's ±10 %.
    QVERIFY(lines[1].startsWith("★两个串联：3.9 KΩ + 390 Ω"));
    this->left_out()->clear();
    type_and_enter(target(), unit == 0 ? "4300" : unit == 1 ? "4.3" : "0.0043");
    QCOMPARE(answer(), answer_4k3_e12);
}

// A text in the list that is no value is named on the message line; the
// answer, the boxes and the main window stay as they were.
void CombinationPageTest::a_list_with_a_text_that_is_no_value_changes_nothing_else()
{
    main_->choose(0, 1);
    open_page();
    series()->setCurrentIndex(2);
    type_and_enter(target(), "4.3");
    type_and_enter(left_out(), "3.3 abc 1");
    QCOMPARE(message(), to_qstring(unreadable_left_out_message) + "abc");
    QCOMPARE(answer(), answer_4k3_e12);
    QCOMPARE(left_out()->text(), "3.3 abc 1");
    QCOMPARE(target()->text(), "4.3");
    QCOMPARE(main_->errors, QStringList());
    QVERIFY(!QApplication::activeModalWidget());
    type_and_enter(left_out(), "3.3");
    QCOMPARE(message(), "");
    QVERIFY(!answer().contains("3.3 KΩ"));
}

void CombinationPageTest::is_named_for_screen_readers_and_drawn_on_the_window_blue()
{
    QWidget* page = open_page();
    QCOMPARE(target()->accessibleName(), "目标阻值");
    QCOMPARE(series()->accessibleName(), "系列");
    QCOMPARE(main_->child<QPlainTextEdit>("组合结果")->accessibleName(), "组合结果");
    const QImage image = page->grab().toImage();
    // Beside the series selector, right of every control of the row.
    QCOMPARE(image.pixelColor(page->width() - 4, 18), to_qcolor(window_colour));
    QCOMPARE(image.pixelColor(4, page->height() - 3), to_qcolor(window_colour));
}

// The message line, through its notification for screen readers, says every
// answer and every refusal with the series first, so that a series chosen by
// the keyboard, the focus staying on 系列, is heard too.
void CombinationPageTest::a_screen_reader_says_each_answer_with_its_series()
{
    open_page();
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(main_->child<QLabel>("组合提示"));
    QAccessibleInterface* notification = line->child(0);
    QVERIFY(notification);
    QCOMPARE(notification->role(), QAccessible::Notification);
    type_and_enter(target(), "4.3");
    QCOMPARE(line->text(QAccessible::Description), "E24\n" + answer());
    QCOMPARE(notification->text(QAccessible::Description), "E24\n" + answer());
    series()->setFocus();
    QTest::keyClick(series(), Qt::Key_Down);
    QCOMPARE(line->text(QAccessible::Description), "E48\n" + answer());
    type_and_enter(target(), "0");
    QCOMPARE(line->text(QAccessible::Description), "E48\n" + message());
    QCOMPARE(notification->text(QAccessible::Description), "E48\n" + message());
    QVERIFY(!message().isEmpty());
}

// Without scroll buttons all five tabs, 分压 the last, lie within the bar.
// ctest runs this at scale 1 and 2.
void CombinationPageTest::every_tab_fits_the_tab_bar()
{
    QTabBar* bar = tabs_->tabBar();
    const int last_right = bar->tabRect(bar->count() - 1).right();
    qInfo("scale %.0f: %d tabs end at x %d of %d", qApp->devicePixelRatio(), bar->count(), last_right, tabs_->width());
    QCOMPARE(bar->count(), 5);
    QCOMPARE(bar->tabText(3), QStringLiteral("阻值组合"));
    QCOMPARE(bar->tabText(4), QStringLiteral("分压"));
    QVERIFY(last_right < tabs_->width());
    QVERIFY(!main_->child<QWidget>("ScrollRightButton")->isVisible());
}

QTEST_MAIN(CombinationPageTest)
#include "combination_page_test.moc"
