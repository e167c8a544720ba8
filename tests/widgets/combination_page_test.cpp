// The tool 阻值组合 driven as a user drives it: the first tool of 工具箱,
// built when first chosen; Enter in its target box and a change of its
// series or unit answer, off the window's thread, in a table that copies as
// the answer's lines; input without an answer says so on the page and
// empties the table, so that no answer stands under another question.
#include "tests/widgets/widget_fixture.h"

#include "app/toolbox_opening.h"
#include "combination/combination_page.h"
#include "core/parts/part_box.h"
#include "parts/parts_store.h"
#include "core/solvers/combination_left_out.h"
#include "core/solvers/combination_text.h"
#include "toolkit/answer_table.h"
#include "toolkit/box_choices.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include <memory>

namespace {

// The answer for 4.3 KΩ in E12, under its question.
const QString answer_4k3_e12 =
    QStringLiteral("目标 4.3\u00A0KΩ · E12\n"
                   "一个：3.9\u00A0KΩ，-9.3%\n"
                   "★两个串联：3.3\u00A0KΩ + 1\u00A0KΩ = 4.3\u00A0KΩ，精确\n"
                   "两个并联：47\u00A0KΩ ∥ 4.7\u00A0KΩ = 4.27273\u00A0KΩ，-0.634%\n"
                   "三个：1.8\u00A0KΩ + 1.5\u00A0KΩ + 1\u00A0KΩ = 4.3\u00A0KΩ，精确\n"
                   "四个：1.5\u00A0KΩ + 1.5\u00A0KΩ + 1.2\u00A0KΩ + 100\u00A0Ω = 4.3\u00A0KΩ，精确");

}  // namespace

class CombinationPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init();
    void cleanup();

    void is_the_first_tool_and_built_when_first_chosen();
    void enter_answers_in_the_unit_of_its_selector_data();
    void enter_answers_in_the_unit_of_its_selector();
    void the_table_holds_the_lines_in_columns_and_copies_them();
    void a_change_of_the_series_answers();
    void a_target_without_answer_empties_the_table_data();
    void a_target_without_answer_empties_the_table();
    void tab_reaches_every_control_in_order();
    void values_left_out_leave_every_line_data();
    void values_left_out_leave_every_line();
    void a_list_with_a_text_that_is_no_value_empties_the_table();
    void a_screen_reader_says_each_answer_with_its_series();
    void its_inputs_are_kept_across_runs();
    void a_box_of_my_parts_is_a_choice_and_answers_within_its_quantities();
    void every_change_renews_or_clears_the_answer_data();
    void every_change_renews_or_clears_the_answer();
    void a_box_too_large_is_refused_with_a_line();

private:
    QLineEdit* target() const { return main_->child<QLineEdit>("目标阻值"); }
    QComboBox* unit() const { return main_->child<QComboBox>("目标单位"); }
    QComboBox* series() const { return main_->child<QComboBox>("系列"); }
    AnswerTable* table() const { return main_->child<AnswerTable>("组合结果"); }
    // The whole answer as copied: the question, then the lines.
    QString answer() const { return table()->plain_text(); }
    // The answer's lines, without the question.
    QString answer_lines() const { return answer().section('\n', 1); }
    QString message() const { return main_->child<QLabel>("组合提示")->text(); }
    QLineEdit* left_out() const { return main_->child<QLineEdit>("不用的阻值"); }

    std::unique_ptr<ToolboxFixture> main_;
};

void CombinationPageTest::init()
{
    main_ = std::make_unique<ToolboxFixture>(0);
    QVERIFY(QTest::qWaitForWindowExposed(main_->window.get()));
}

void CombinationPageTest::cleanup()
{
    main_.reset();
}

void CombinationPageTest::is_the_first_tool_and_built_when_first_chosen()
{
    auto* tools = main_->child<QListWidget>("工具列表");
    QCOMPARE(tools->accessibleName(), "工具列表");
    QCOMPARE(tools->item(0)->text(), "阻值组合");
    QCOMPARE(main_->window->windowTitle(), "Quillora 工具箱");
    QVERIFY(qobject_cast<CombinationPage*>(main_->page()));
    QVERIFY(!main_->window->page(1));  // 分压 not yet chosen
    QCOMPARE(series()->currentText(), "E24");
    QCOMPARE(unit()->currentText(), "Ω");
    QCOMPARE(answer(), "");
    main_->window->choose_tool(1);
    main_->window->choose_tool(0);
    QCOMPARE(main_->window->findChildren<CombinationPage*>().size(), 1);
}

void CombinationPageTest::enter_answers_in_the_unit_of_its_selector_data()
{
    QTest::addColumn<int>("unit");  // the unit selector's index
    QTest::addColumn<QString>("typed");
    QTest::newRow("4.3 in KΩ") << 1 << "4.3";
    QTest::newRow("4300 in Ω") << 0 << "4300";
    QTest::newRow("0.0043 in MΩ") << 2 << "0.0043";
    QTest::newRow("4K3 in MΩ, the code in ohms") << 2 << "4K3";
    QTest::newRow("full-width ４ｋ３") << 0 << "４ｋ３";
}

void CombinationPageTest::enter_answers_in_the_unit_of_its_selector()
{
    QFETCH(int, unit);
    QFETCH(QString, typed);
    this->unit()->setCurrentIndex(unit);
    series()->setCurrentIndex(2);  // E12, with the box still empty
    QTRY_COMPARE(message(), to_qstring(empty_target_message));
    type_and_enter(target(), typed);
    QTRY_COMPARE(answer(), answer_4k3_e12);
    QCOMPARE(message(), "");
}

void CombinationPageTest::the_table_holds_the_lines_in_columns_and_copies_them()
{
    unit()->setCurrentIndex(1);
    series()->setCurrentIndex(2);
    type_and_enter(target(), "4.3");
    QTRY_COMPARE(table()->rowCount(), 5);
    QCOMPARE(table()->item(1, 0)->text(), "★两个串联");
    QCOMPARE(table()->item(1, 1)->text(), "3.3\u00A0KΩ + 1\u00A0KΩ");
    QCOMPARE(table()->item(1, 2)->text(), "4.3\u00A0KΩ");
    QCOMPARE(table()->item(1, 3)->text(), "精确");
    QCOMPARE(table()->item(0, 2)->text(), "");  // a single part makes itself
    QCOMPARE(table()->accessibleDescription(), answer_4k3_e12);
    QGuiApplication::clipboard()->clear();
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), answer_4k3_e12);
}

void CombinationPageTest::a_change_of_the_series_answers()
{
    type_and_enter(target(), "4k3");
    QTRY_VERIFY(answer_lines().startsWith("★一个：4.3\u00A0KΩ，精确\n"));  // a value of E24
    series()->setCurrentIndex(2);
    QTRY_COMPARE(answer(), answer_4k3_e12);
    series()->setCurrentIndex(6);
    QTRY_VERIFY(answer_lines().startsWith("一个：4.32\u00A0KΩ，+0.465%\n"));  // the nearest of E192
}

void CombinationPageTest::a_target_without_answer_empties_the_table_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << to_qstring(empty_target_message);
    QTest::newRow("0") << "0" << to_qstring(target_range_message);
    QTest::newRow("negative") << "-5" << to_qstring(target_range_message);
    QTest::newRow("above 30 MΩ") << "30.000001M" << to_qstring(target_range_message);
    QTest::newRow("a decimal comma, not filtered into 33") << "3,3"
                                                           << "目标阻值请用小数点，如 3.3";
    QTest::newRow("a paste with a tolerance, refused whole") << "10k 1%"
                                                             << "无法识别的目标阻值：请填阻值，如 4.7、4K7、10k、1MΩ";
    QTest::newRow("m is not mega") << "1m"
                                   << "目标阻值：m 是毫，兆欧请写 M，如 1M";
    QTest::newRow("25 figures") << "1.000000000000000000000001" << to_qstring(target_digits_message);
}

void CombinationPageTest::a_target_without_answer_empties_the_table()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    unit()->setCurrentIndex(1);
    series()->setCurrentIndex(2);
    type_and_enter(target(), "4.3");
    QTRY_COMPARE(answer(), answer_4k3_e12);
    type_and_enter(target(), typed);
    QTRY_COMPARE(this->message(), message);
    QCOMPARE(answer(), "");
    QCOMPARE(table()->rowCount(), 0);
    QCOMPARE(series()->currentText(), "E12");
    QVERIFY(!QApplication::activeModalWidget());
    // The next answer clears the message.
    type_and_enter(target(), "4.3");
    QTRY_COMPARE(answer(), answer_4k3_e12);
    QCOMPARE(this->message(), "");
}

void CombinationPageTest::tab_reaches_every_control_in_order()
{
    expect_tab_order(main_->child<QListWidget>("工具列表"), {target(), unit(), series(), left_out(), table()});
}

// Enter in either box answers without the values left out: 3.3 KΩ, in the
// answer for 4.3 KΩ in E12, and 1 KΩ too, however they are written.
void CombinationPageTest::values_left_out_leave_every_line_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("left_out");
    QTest::addColumn<bool>("enter_in_the_list");
    QTest::newRow("3.3 in KΩ, Enter in the list") << 1 << "3.3" << true;
    QTest::newRow("3300 in Ω, Enter in the target box") << 0 << "3300" << false;
    QTest::newRow("the code, a Chinese comma and blanks") << 1 << " 3K3，1k  " << true;
    QTest::newRow("a tab and a line break, as a pasted column brings") << 1 << "3.3\t1\n" << true;
    QTest::newRow("full-width, in MΩ") << 2 << "０.００３３,0.001" << true;
}

void CombinationPageTest::values_left_out_leave_every_line()
{
    QFETCH(int, unit);
    QFETCH(QString, left_out);
    QFETCH(bool, enter_in_the_list);
    this->unit()->setCurrentIndex(unit);
    series()->setCurrentIndex(2);  // E12
    const QString target_text = unit == 0 ? "4300" : unit == 1 ? "4.3" : "0.0043";
    type_and_enter(target(), target_text);
    QTRY_COMPARE(answer(), answer_4k3_e12);
    if (enter_in_the_list) {
        this->left_out()->setText(left_out);
        this->left_out()->setFocus();
        QTest::keyClick(this->left_out(), Qt::Key_Return);
    } else {
        this->left_out()->setText(left_out);
        type_and_enter(target(), "4300");
    }
    QTRY_VERIFY(answer() != answer_4k3_e12 && !answer().isEmpty());
    QCOMPARE(message(), "");
    const QStringList lines = answer_lines().split('\n');
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[4].startsWith("四个："));
    for (const QString& line : lines)
        QVERIFY2(!line.contains("3.3\u00A0KΩ") && !(left_out.contains('1') && line.contains(" 1\u00A0KΩ")),
                 qPrintable(line));
    // ★ there: -0.233 % is within a tenth of E12's ±10 %.
    QVERIFY(lines[1].startsWith("★两个串联：3.9\u00A0KΩ + 390\u00A0Ω"));
    this->left_out()->clear();
    type_and_enter(target(), target_text);
    QTRY_COMPARE(answer(), answer_4k3_e12);
}

// A text in the list that is no value is named on the message line and the
// table emptied: its answer was for another list.
void CombinationPageTest::a_list_with_a_text_that_is_no_value_empties_the_table()
{
    unit()->setCurrentIndex(1);
    series()->setCurrentIndex(2);
    type_and_enter(target(), "4.3");
    QTRY_COMPARE(answer(), answer_4k3_e12);
    type_and_enter(left_out(), "3.3 abc 1");
    QTRY_COMPARE(message(), to_qstring(unreadable_left_out_message) + "abc");
    QCOMPARE(answer(), "");
    QCOMPARE(left_out()->text(), "3.3 abc 1");
    QCOMPARE(target()->text(), "4.3");
    QVERIFY(!QApplication::activeModalWidget());
    type_and_enter(left_out(), "3.3");
    QTRY_COMPARE(message(), "");
    QVERIFY(!answer_lines().contains("3.3\u00A0KΩ") && !answer().isEmpty());
}

// The message line, through its notification for screen readers, says every
// answer and every refusal with the series first, so that a series chosen by
// the keyboard, the focus staying on 系列, is heard too.
void CombinationPageTest::a_screen_reader_says_each_answer_with_its_series()
{
    QCOMPARE(target()->accessibleName(), "目标阻值");
    QCOMPARE(series()->accessibleName(), "系列");
    QCOMPARE(unit()->accessibleName(), "单位");
    QCOMPARE(table()->accessibleName(), "组合结果");
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(main_->child<QLabel>("组合提示"));
    QAccessibleInterface* notification = line->child(0);
    QVERIFY(notification);
    QCOMPARE(notification->role(), QAccessible::Notification);
    type_and_enter(target(), "4.3");
    QTRY_VERIFY(!answer().isEmpty());
    QCOMPARE(line->text(QAccessible::Description), "E24\n" + answer());
    QCOMPARE(notification->text(QAccessible::Description), "E24\n" + answer());
    series()->setFocus();
    QTest::keyClick(series(), Qt::Key_Down);
    QTRY_COMPARE(line->text(QAccessible::Description), "E48\n" + answer());
    type_and_enter(target(), "0");
    QTRY_COMPARE(line->text(QAccessible::Description), "E48\n" + message());
    QCOMPARE(notification->text(QAccessible::Description), "E48\n" + message());
    QVERIFY(!message().isEmpty());
}

// What was typed and chosen comes back in a new window, and answers.
void CombinationPageTest::its_inputs_are_kept_across_runs()
{
    unit()->setCurrentIndex(1);
    series()->setCurrentIndex(2);
    left_out()->setText("3.3");
    type_and_enter(target(), "4.3");
    QTRY_VERIFY(!answer().isEmpty());
    main_->window->close();
    auto again = std::make_unique<ToolboxWindow>(design_tools());
    again->show();
    // A fresh window is read once it has built its page.
    QTRY_COMPARE(again->chosen_tool(), 0);
    QTRY_COMPARE(child<QLineEdit>(again.get(), "目标阻值")->text(), "4.3");
    QTRY_COMPARE(child<QComboBox>(again.get(), "目标单位")->currentText(), "KΩ");
    QTRY_COMPARE(child<QComboBox>(again.get(), "系列")->currentText(), "E12");
    QTRY_COMPARE(child<QLineEdit>(again.get(), "不用的阻值")->text(), "3.3");
    QTRY_VERIFY(child<AnswerTable>(again.get(), "组合结果")
                    ->plain_text()
                    .startsWith("目标 4.3\u00A0KΩ · E12 · 不用 3.3\u00A0KΩ\n一个：3.9\u00A0KΩ"));
}

// A 元件盒 that holds values is listed after the series; chosen, it answers
// from its values within their quantities, again when they change; it
// follows the box's renaming, and says so when the box is gone.
void CombinationPageTest::a_box_of_my_parts_is_a_choice_and_answers_within_its_quantities()
{
    PartsStore& store = parts_store();
    const auto set_collection = [&](PartsCollection collection) {
        QCOMPARE(store.change([&](PartsCollection& held) {
            held = collection;
            return std::string();
        }),
                 QString());
    };
    set_collection({{{"样品", "", {{100000, 1}, {150000, 2}}}, {"空盒", "", {}}}});
    QCOMPARE(series()->count(), 8);  // E3 … E192, then the one box with values
    QCOMPARE(series()->itemText(6), "E192");
    QCOMPARE(series()->itemText(7), "我的：样品");

    type_and_enter(target(), "3000");
    QTRY_VERIFY(!answer().isEmpty());
    series()->setCurrentIndex(7);
    QTRY_VERIFY(answer().contains("★两个串联：1.5\u00A0KΩ + 1.5\u00A0KΩ = 3\u00A0KΩ，精确"));
    QVERIFY(answer().contains("四个：元件盒中的阻值不够四个"));

    QCOMPARE(store.change([](PartsCollection& held) { return set_quantity(held, "样品", 150000, 1); }), QString());
    QTRY_VERIFY(answer().contains("两个串联：1.5\u00A0KΩ + 1\u00A0KΩ = 2.5\u00A0KΩ，-16.7%"));
    QCOMPARE(series()->currentText(), "我的：样品");

    // Chosen again, by its name, in the next run's window.
    main_->window->close();
    auto again = std::make_unique<ToolboxWindow>(design_tools());
    again->show();
    QTRY_COMPARE(child<QComboBox>(again.get(), "系列")->currentText(), "我的：样品");
    QTRY_VERIFY(
        child<AnswerTable>(again.get(), "组合结果")->plain_text().contains("1.5\u00A0KΩ + 1\u00A0KΩ = 2.5\u00A0KΩ"));
    again.reset();

    // Renamed in 我的电阻: the choice follows it and answers as before.
    QCOMPARE(store.change([](PartsCollection& held) { return rename_box(held, "样品", "改名"); }), QString());
    QCOMPARE(series()->currentText(), "我的：改名");
    QTRY_VERIFY(answer().contains("两个串联：1.5\u00A0KΩ + 1\u00A0KΩ = 2.5\u00A0KΩ，-16.7%"));
    // Removed: said, the answer cleared, no series put in its place.
    QCOMPARE(store.remove_box("改名"), QString());
    QCOMPARE(series()->currentText(), "我的：改名（已删除）");
    QTRY_COMPARE(message(), "元件盒“改名”已删除或已清空：请另选系列或元件盒");
    QCOMPARE(answer(), "");
    // Put back by an undo: chosen and answering again.
    QCOMPARE(store.undo(), QString());
    QCOMPARE(series()->currentText(), "我的：改名");
    QTRY_VERIFY(answer().contains("两个串联：1.5\u00A0KΩ + 1\u00A0KΩ = 2.5\u00A0KΩ，-16.7%"));

    // Emptied, it is gone from the list the same way; the user's series then.
    QCOMPARE(store.remove_values("改名", {100000, 150000}), QString());
    QCOMPARE(series()->currentText(), "我的：改名（已删除）");
    QTRY_COMPARE(answer(), "");
    series()->setCurrentText("E24");
    QTRY_VERIFY(answer_lines().startsWith("★一个：3\u00A0KΩ，精确"));
    set_collection(starting_collection());
    QCOMPARE(series()->count(), 7);
    QCOMPARE(series()->currentText(), "E24");
}

void CombinationPageTest::every_change_renews_or_clears_the_answer_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("question");  // the renewed answer's; empty when refused
    QTest::addColumn<QString>("message");
    const QString renewed = QStringLiteral("目标 3.3\u00A0KΩ · E24");
    QTest::newRow("target edited, Tab") << "edit, Tab" << renewed << "";
    QTest::newRow("target edited, the table clicked") << "edit, click" << renewed << "";
    QTest::newRow("target edited, a pause in typing") << "edit, pause" << renewed << "";
    QTest::newRow("a series picked by key") << "pick series" << QStringLiteral("目标 5.6\u00A0KΩ · E48") << "";
    QTest::newRow("a unit picked") << "pick unit" << QStringLiteral("目标 5.6\u00A0Ω · E24") << "";
    QTest::newRow("a value pasted") << "paste" << renewed << "";
    QTest::newRow("an edit undone by Ctrl+Z") << "undo" << QStringLiteral("目标 5.6\u00A0KΩ · E24") << "";
    QTest::newRow("a value left out, Tab")
        << "left out, Tab" << QStringLiteral("目标 5.6\u00A0KΩ · E24 · 不用 5.6\u00A0KΩ") << "";
    QTest::newRow("a refused target, Tab") << "refuse"
                                           << ""
                                           << "目标阻值请用小数点，如 3.3";
}

// 5.6 KΩ answered, then one change: at once no answer stands for the old
// question, and soon the answer opens with the new question, on the page
// and in a copy; or a refusal stands alone, and a copy gives nothing.
void CombinationPageTest::every_change_renews_or_clears_the_answer()
{
    QFETCH(QString, change);
    QFETCH(QString, question);
    QFETCH(QString, message);
    unit()->setCurrentIndex(1);
    type_and_enter(target(), "5.6");
    QTRY_VERIFY(answer().startsWith(QStringLiteral("目标 5.6\u00A0KΩ · E24\n")));
    if (change == "undo") {
        target()->setFocus();
        target()->selectAll();
        type(target(), "3.3");
        QTest::keyClick(target(), Qt::Key_Tab);
        QTRY_VERIFY(answer().startsWith(QStringLiteral("目标 3.3\u00A0KΩ")));
    }
    const QString before = answer();

    const auto edit = [&](QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        type(box, text);
    };
    if (change.startsWith("edit")) {
        edit(target(), "3.3");
        QVERIFY(answer().isEmpty());  // taken down by the first key
        if (change == "edit, Tab")
            QTest::keyClick(target(), Qt::Key_Tab);
        else if (change == "edit, click")
            QTest::mouseClick(table()->viewport(), Qt::LeftButton);
    } else if (change == "pick series") {
        series()->setFocus();
        QTest::keyClick(series(), Qt::Key_Down);
    } else if (change == "pick unit") {
        unit()->setFocus();
        QTest::keyClick(unit(), Qt::Key_Up);
    } else if (change == "paste") {
        target()->setFocus();
        target()->selectAll();
        paste(target(), "3K3");
    } else if (change == "undo") {
        target()->setFocus();
        // Typing "3.3" over the selection is undone in one or two steps.
        for (int step = 0; step < 2 && target()->text() != "5.6"; ++step)
            QTest::keyClick(target(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(target()->text(), "5.6");
    } else if (change == "left out, Tab") {
        edit(left_out(), "5.6");
        QTest::keyClick(left_out(), Qt::Key_Tab);
    } else if (change == "refuse") {
        edit(target(), "3,3");
        QTest::keyClick(target(), Qt::Key_Tab);
    }
    QVERIFY(answer() != before);

    expect_renewed_or_refused(
        {[this] { return answer(); }, [this] { return this->message(); }, main_->child<QLabel>("组合问题"), table()},
        question, message);
    if (!question.isEmpty())
        QCOMPARE(table()->rowCount(), 5);
}

// A box larger than the tool can search is refused by a line, at once,
// instead of a search of minutes; one value fewer is searched.
void CombinationPageTest::a_box_too_large_is_refused_with_a_line()
{
    PartsStore& store = parts_store();
    const auto box_of = [](std::size_t size) {
        std::vector<PartValue> values;
        for (std::size_t i = 0; i < size; ++i)
            values.push_back({Centiohms(100000 + 100 * i), 1});
        return values;
    };
    QCOMPARE(store.change([&](PartsCollection& held) {
        held = {{{"大盒", "", box_of(largest_box_for_tools + 1)}}};
        return std::string();
    }),
             QString());
    type_and_enter(target(), "3000");
    series()->setCurrentText("我的：大盒");
    QTRY_COMPARE(message(), QStringLiteral("元件盒“大盒”有 %1 个阻值，多于本工具能搜索的 %2 个：请分成较小的元件盒")
                                .arg(largest_box_for_tools + 1)
                                .arg(largest_box_for_tools));
    QCOMPARE(answer(), "");
    QCOMPARE(store.remove_values("大盒", {100000}), QString());
    // The largest box the tool searches: its tables are built on the first
    // answer, which takes seconds in a build with the sanitizers.
    QTRY_VERIFY_WITH_TIMEOUT(answer().contains("一个："), 60000);
    QCOMPARE(store.change([](PartsCollection& held) {
        held = starting_collection();
        return std::string();
    }),
             QString());
}

QTEST_MAIN(CombinationPageTest)
#include "combination_page_test.moc"
