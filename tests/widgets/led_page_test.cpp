// The tool LED 限流 driven as a user drives it: the supply, the forward
// voltage typed or picked from the colours, the current and the LEDs in
// series typed; the answer stands in a table under its question, ★ on the
// nearest value above, and copies as the answer's lines. Every change takes
// the answer down at once and brings the new one back; a refused input and
// a supply too low leave their line alone. A 元件盒 of 我的电阻 is a choice
// beside the series, and followed as 我的电阻 changes it.
#include "tests/widgets/widget_fixture.h"

#include "core/parts/part_box.h"
#include "led/led_page.h"
#include "parts/parts_store.h"
#include "toolkit/answer_table.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

// Non-breaking space that the page puts between each number and its unit, so every expected text
// below has to be built with it rather than with a plain space.
const QString nb = QStringLiteral("\u00A0");
constexpr int red = 1, blue = 4;  // places in the list of colours, after 自定义

}  // namespace

// Drives the LED page through its widgets: each slot starts from a fresh toolbox window with this
// tool chosen, and all controls are found by object name through the fixture.
class LedPageTest : public QObject {
    Q_OBJECT

private slots:
    // Fixes number formatting to the C locale so decimals read and print with a point, whatever
    // the machine's own locale is.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init();
    // Destroys the fixture and its window so that no state carries from one test into the next.
    void cleanup() { main_.reset(); }

    void answers_the_worked_cases_data();
    void answers_the_worked_cases();
    void a_colour_picked_writes_its_voltage_and_a_voltage_names_its_colour_data();
    void a_colour_picked_writes_its_voltage_and_a_voltage_names_its_colour();
    void every_change_renews_or_clears_the_answer_data();
    void every_change_renews_or_clears_the_answer();
    void a_box_of_my_parts_is_a_choice();
    void tab_reaches_every_control_in_order();
    void its_inputs_are_kept_across_runs();

private:
    // Each lookup goes through the fixture by object name on every call, so a rebuilt window is
    // found again without holding stale pointers.
    QLineEdit* box(const char* name) const { return main_->child<QLineEdit>(QString::fromUtf8(name)); }
    QComboBox* list(const char* name) const { return main_->child<QComboBox>(QString::fromUtf8(name)); }
    AnswerTable* table() const { return main_->child<AnswerTable>("LED结果"); }
    QString answer() const { return table()->plain_text(); }
    QString message() const { return main_->child<QLabel>("LED提示")->text(); }
    // The supply, the colour picked by key from 自定义, the current and the
    // LEDs in series, the last followed by Enter.
    void ask(const QString& supply, int colour, const QString& current, const QString& in_series);

    // Owns the toolbox window for one test; reset in cleanup and built again in init.
    std::unique_ptr<ToolboxFixture> main_;
};

void LedPageTest::init()
{
    // Opens the toolbox on this tool and waits until its window is exposed, because key clicks
    // sent before that would not reach the widgets.
    main_ = std::make_unique<ToolboxFixture>(tool_named(QStringLiteral("LED 限流")));
    QVERIFY(QTest::qWaitForWindowExposed(main_->window.get()));
    QVERIFY(qobject_cast<LedPage*>(main_->page()));
}

// The Down presses count from the list's starting entry, so the colour reached is only the one
// asked for if the list stands at 自定义 when this is called.
void LedPageTest::ask(const QString& supply, int colour, const QString& current, const QString& in_series)
{
    type_and_enter(box("电源电压"), supply);
    list("LED颜色")->setFocus();
    for (int step = 0; step < colour; ++step)
        QTest::keyClick(list("LED颜色"), Qt::Key_Down);
    type_and_enter(box("正向电流"), current);
    type_and_enter(box("每串LED数"), in_series);
}

void LedPageTest::answers_the_worked_cases_data()
{
    QTest::addColumn<QString>("supply");
    QTest::addColumn<int>("colour");
    // Index into the series list; index 7 and beyond are parts boxes, as in
    // a_box_of_my_parts_is_a_choice.
    QTest::addColumn<int>("series");  // 0 E3 … 6 E192
    QTest::addColumn<QString>("in_series");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("star");  // the line marked ★
    const QString red_packages = QStringLiteral("1206 · MELF 0204 · 轴向 1/4 W");
    const QString blue_packages = QStringLiteral("0603 · MELF 0204 · 轴向 1/8 W");
    // (12 − 3 × 2) V / 20 mA = 300 Ω, which is an E24 value, so it is both nearest above and
    // nearest; 300 Ω × (20 mA)² = 120 mW.
    QTest::newRow("12 V, three red at 20 mA: 300 Ω in E24")
        << "12" << red << 3 << "3"
        << "LED 限流 12" + nb + "V · 3 × 2" + nb + "V · 20" + nb + "mA · E24 · 1/4 W"
        << "★向上最近（也最接近）：300" + nb + "Ω，20" + nb + "mA，120" + nb + "mW，1/4 W（" + red_packages + "）";
    // (5 − 3.1) V / 20 mA = 95 Ω; E24 holds 91 Ω, 4 Ω away, which is nearer than 100 Ω, 5 Ω away,
    // so 100 Ω is only nearest above, giving 1.9 V / 100 Ω = 19 mA and 36.1 mW.
    QTest::newRow("5 V, blue at 20 mA: ★ 100 Ω at 19 mA in E24")
        << "5" << blue << 3 << "1"
        << "LED 限流 5" + nb + "V · 1 × 3.1" + nb + "V · 20" + nb + "mA · E24 · 1/4 W"
        << "★向上最近：100" + nb + "Ω，19" + nb + "mA，36.1" + nb + "mW，1/10 W（" + blue_packages + "）";
    // E6 has 68 Ω and 100 Ω around 95 Ω, so 100 Ω is nearest above and also nearest overall.
    QTest::newRow("5 V, blue at 20 mA in E6: 100 Ω nearest too")
        << "5" << blue << 1 << "1"
        << "LED 限流 5" + nb + "V · 1 × 3.1" + nb + "V · 20" + nb + "mA · E6 · 1/4 W"
        << "★向上最近（也最接近）：100" + nb + "Ω，19" + nb + "mA，36.1" + nb + "mW，1/10 W（" + blue_packages + "）";
}

void LedPageTest::answers_the_worked_cases()
{
    QFETCH(QString, supply);
    QFETCH(int, colour);
    QFETCH(int, series);
    QFETCH(QString, in_series);
    QFETCH(QString, question);
    QFETCH(QString, star);
    list("LED系列")->setCurrentIndex(series);
    ask(supply, colour, "20", in_series);
    QTRY_VERIFY(answer().startsWith(question + "\n"));
    QVERIFY2(answer().split('\n').contains(star), qPrintable(answer()));
    QCOMPARE(main_->child<QLabel>("LED问题")->text(), question);
    // Row 1 of the table splits the starred line at the full-width colon: column 0 holds the
    // label, such as ★向上最近（也最接近）, and column 1 holds the value up to the first comma, such as 300
    // Ω.
    QCOMPARE(table()->item(1, 0)->text(), star.section(QStringLiteral("："), 0, 0));
    QCOMPARE(table()->item(1, 1)->text() + "，", star.section(QStringLiteral("："), 1).section("，", 0, 0) + "，");
    // Beside the answer the page also states the LED power in its message line.
    QVERIFY(message().startsWith(QStringLiteral("LED 功率 ")));
}

void LedPageTest::a_colour_picked_writes_its_voltage_and_a_voltage_names_its_colour_data()
{
    // A picked value counts Down presses from 自定义, so 6 lands on the infrared entry.
    QTest::addColumn<int>("picked");  // -1: typed instead
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("forward");
    QTest::addColumn<QString>("colour");
    QTest::newRow("red picked") << red << ""
                                << "2.0"
                                << "红 2.0 V";
    QTest::newRow("infrared picked") << 6 << ""
                                     << "1.3"
                                     << "红外 1.3 V";
    QTest::newRow("3.0 typed: green") << -1 << "3.0"
                                      << "3.0"
                                      << "绿 3.0 V";
    // Checks that when a typed voltage could match more than one colour, the first entry with that
    // voltage in list order is the one shown.
    QTest::newRow("3.1 typed: blue, the first of its voltage") << -1 << "3.1"
                                                               << "3.1"
                                                               << "蓝 3.1 V";
    // A voltage that no colour has puts the list back on 自定义.
    QTest::newRow("2.2 typed: none") << -1 << "2.2"
                                     << "2.2"
                                     << "自定义";
}

void LedPageTest::a_colour_picked_writes_its_voltage_and_a_voltage_names_its_colour()
{
    QFETCH(int, picked);
    QFETCH(QString, typed);
    QFETCH(QString, forward);
    QFETCH(QString, colour);
    if (picked >= 0) {
        // A voltage that no colour has puts the list on 自定义 first, so the Down presses that follow
        // count from index 0.
        type_and_enter(box("正向电压"), "9.9");
        list("LED颜色")->setFocus();
        for (int step = 0; step < picked; ++step)
            QTest::keyClick(list("LED颜色"), Qt::Key_Down);
    } else {
        // Starts from red so the test can see the typed voltage moving the list away from it.
        list("LED颜色")->setCurrentIndex(red);
        type_and_enter(box("正向电压"), typed);
    }
    QCOMPARE(box("正向电压")->text(), forward);
    QCOMPARE(list("LED颜色")->currentText(), colour);
}

void LedPageTest::every_change_renews_or_clears_the_answer_data()
{
    QTest::addColumn<QString>("change");
    // Left empty for a refusal or a supply too low, where no new answer is expected.
    QTest::addColumn<QString>("question");  // the renewed answer's; empty when refused
    QTest::addColumn<QString>("message");
    const QString at_20 = " · 1 × 3.1" + nb + "V · 20" + nb + "mA · ";
    QTest::newRow("supply edited, Tab") << "edit, Tab"
                                        << "LED 限流 9" + nb + "V" + at_20 + "E24 · 1/4 W"
                                        << "";
    QTest::newRow("supply edited, a pause in typing") << "edit, pause"
                                                      << "LED 限流 9" + nb + "V" + at_20 + "E24 · 1/4 W"
                                                      << "";
    QTest::newRow("a supply pasted") << "paste"
                                     << "LED 限流 9" + nb + "V" + at_20 + "E24 · 1/4 W"
                                     << "";
    QTest::newRow("an edit undone by Ctrl+Z") << "undo"
                                              << "LED 限流 5" + nb + "V" + at_20 + "E24 · 1/4 W"
                                              << "";
    // Picking green changes the forward voltage to 3 V, which the question prints without a
    // trailing zero.
    QTest::newRow("a colour picked by key") << "pick colour"
                                            << "LED 限流 5" + nb + "V · 1 × 3" + nb + "V · 20" + nb + "mA · E24 · 1/4 W"
                                            << "";
    QTest::newRow("a series picked by key") << "pick series"
                                            << "LED 限流 5" + nb + "V" + at_20 + "E48 · 1/4 W"
                                            << "";
    QTest::newRow("a rating picked by key") << "pick rating"
                                            << "LED 限流 5" + nb + "V" + at_20 + "E24 · 1/2 W"
                                            << "";
    QTest::newRow("two strings, Tab") << "strings"
                                      << "LED 限流 5" + nb + "V" + at_20 + "2 串 · E24 · 1/4 W"
                                      << "";
    // A supply equal to the forward voltage is refused, because the supply has to be strictly
    // higher than it.
    QTest::newRow("a supply too low, Enter")
        << "too low"
        << ""
        << "电源电压不足以点亮每串 1 只 3.1" + nb + "V 的 LED：电源须高于 3.1" + nb + "V";
    // Trailing text after the unit makes the current unreadable, so the current line is refused.
    QTest::newRow("a refused current, Tab") << "refuse"
                                            << ""
                                            << "无法识别的正向电流：请填电流，如 5mA、50µA";
}

// 5 V, blue, 20 mA answered, then one change: at once no answer stands for
// the old question, and soon the new one stands, on the page and in a copy;
// or a refusal stands alone, and a copy gives nothing.
void LedPageTest::every_change_renews_or_clears_the_answer()
{
    QFETCH(QString, change);
    QFETCH(QString, question);
    QFETCH(QString, message);
    ask("5", blue, "20", "1");
    QTRY_VERIFY(answer().startsWith("LED 限流 5" + nb + "V"));
    QLineEdit* supply = box("电源电压");
    // Undo only has something to revert after an edit, so the supply is first changed from 5 to 9
    // and the renewed answer is awaited.
    if (change == "undo") {
        supply->setFocus();
        supply->selectAll();
        type(supply, "9");
        QTest::keyClick(supply, Qt::Key_Tab);
        QTRY_VERIFY(answer().startsWith("LED 限流 9" + nb + "V"));
    }
    // Kept so the test can prove the change altered what a copy gives.
    const QString before = answer();
    const auto edit = [&](QLineEdit* edited, const QString& text) {
        edited->setFocus();
        edited->selectAll();
        type(edited, text);
        QVERIFY(answer().isEmpty());  // taken down by the first key
    };
    const auto pick = [&](const char* name, Qt::Key key) {
        list(name)->setFocus();
        QTest::keyClick(list(name), key);
        QVERIFY(answer().isEmpty());
    };
    if (change.startsWith("edit")) {
        edit(supply, "9");
        if (change == "edit, Tab")
            QTest::keyClick(supply, Qt::Key_Tab);
    } else if (change == "paste") {
        supply->setFocus();
        supply->selectAll();
        paste(supply, "9V");
    } else if (change == "undo") {
        supply->setFocus();
        // Presses Ctrl+Z at most twice and stops as soon as the text reads 5 again.
        for (int step = 0; step < 2 && supply->text() != "5"; ++step)
            QTest::keyClick(supply, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(supply->text(), "5");
    } else if (change == "pick colour") {
        pick("LED颜色", Qt::Key_Up);  // blue to green, 3.0 V
    } else if (change == "pick series") {
        // From E24 one step down reaches E48.
        pick("LED系列", Qt::Key_Down);
    } else if (change == "pick rating") {
        // From 1/4 W one step down reaches 1/2 W.
        pick("LED额定功率", Qt::Key_Down);
    } else if (change == "strings") {
        edit(box("串数"), "2");
        QTest::keyClick(box("串数"), Qt::Key_Tab);
    } else if (change == "too low") {
        edit(supply, "3.1");
        QTest::keyClick(supply, Qt::Key_Return);
    } else if (change == "refuse") {
        edit(box("正向电流"), "20 mA 1%");
        QTest::keyClick(box("正向电流"), Qt::Key_Tab);
    }
    QVERIFY(answer() != before);
    // Gets readers for the copied answer and for the message, together with the question label and
    // the table; an empty expected question means the outcome must be the refusal message alone.
    expect_renewed_or_refused(
        {[this] { return answer(); }, [this] { return this->message(); }, main_->child<QLabel>("LED问题"), table()},
        question, message);
}

void LedPageTest::a_box_of_my_parts_is_a_choice()
{
    PartsStore& store = parts_store();
    const auto set_collection = [&](const PartsCollection& collection) {
        // The change callback edits the held collection and returns an empty string to signal no
        // error, and the call itself is expected to return an empty QString.
        QCOMPARE(store.change([&](PartsCollection& held) {
            held = collection;
            return std::string();
        }),
                 QString());
    };
    // With the entries shown as 82, 120 and 150 Ω in the answer, the target of 95 Ω expects 150 Ω
    // as nearest above and 82 Ω as nearest, so the 120 Ω entry, whose second value is 0, is not
    // offered.
    set_collection({{{"样品", "", {{8'200, 1}, {12'000, 0}, {15'000, std::nullopt}}}}});
    // A box is listed right after the seven E series, at index 7, under the name 我的：样品.
    QCOMPARE(list("LED系列")->itemText(7), "我的：样品");
    ask("5", blue, "20", "1");
    QTRY_VERIFY(!answer().isEmpty());
    list("LED系列")->setCurrentIndex(7);
    QTRY_VERIFY(
        answer().startsWith("LED 限流 5" + nb + "V · 1 × 3.1" + nb + "V · 20" + nb + "mA · 我的：样品 · 1/4 W"));
    QVERIFY2(answer().contains("★向上最近：150" + nb + "Ω"), qPrintable(answer()));  // 120 Ω: none in the box
    QVERIFY(answer().contains("最接近：82" + nb + "Ω"));

    QCOMPARE(store.remove_box("样品"), QString());
    // Removing the chosen box leaves it selected but marked 已删除 instead of silently switching to
    // another series.
    QCOMPARE(list("LED系列")->currentText(), "我的：样品（已删除）");
    QTRY_COMPARE(message(), "元件盒“样品”已删除或已清空：请另选系列或元件盒");
    QCOMPARE(answer(), "");
    // Puts the shared store back to its starting contents so later tests see the same parts.
    set_collection(starting_collection());
}

void LedPageTest::tab_reaches_every_control_in_order()
{
    auto* tools = main_->child<QWidget>("工具列表");
    tools->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), tools);
    // Expected focus order from the tool list through every input down to the result table.
    for (const char* name : {"电源电压", "电源误差", "正向电压", "LED颜色", "正向电压偏差", "正向电流", "每串LED数",
                             "串数", "LED系列", "LED额定功率", "LED结果"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Waits with QTRY because focus may move only after the key event is processed.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString::fromUtf8(name));
    }
}

void LedPageTest::its_inputs_are_kept_across_runs()
{
    type_and_enter(box("电源误差"), "5");
    type_and_enter(box("正向电压偏差"), "0.1");
    type_and_enter(box("串数"), "2");
    // Index 4 of the rating list is expected to read 1/2 W once the window is rebuilt.
    list("LED额定功率")->setCurrentIndex(4);
    ask("12", red, "15", "3");
    QTRY_VERIFY(!answer().isEmpty());
    main_->window->close();  // writes the settings
    // Builds a new window, which reads back the settings written by close.
    main_->window = std::make_unique<ToolboxWindow>(design_tools());
    main_->window->show();
    QCOMPARE(box("电源电压")->text(), "12");
    QCOMPARE(box("正向电压")->text(), "2.0");
    QCOMPARE(list("LED颜色")->currentText(), "红 2.0 V");
    QCOMPARE(list("LED额定功率")->currentText(), "1/2 W");
    // A tolerance of 5 shows as ±5% and a deviation of 0.1 V shows as ±100 mV; the answer comes
    // back on its own without any new input being entered.
    QTRY_VERIFY(answer().startsWith("LED 限流 12" + nb + "V ±5% · 3 × 2" + nb + "V ±100" + nb + "mV · 15" + nb +
                                    "mA · 2 串 · E24 · 1/2 W\n"));
}

// Creates the application object and runs every private slot, calling init and cleanup around each
// one.
QTEST_MAIN(LedPageTest)
#include "led_page_test.moc"
