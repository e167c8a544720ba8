// The tool 电阻网络 driven as a user drives it: a network typed, pasted or
// undone, a tolerance picked or typed, a voltage or current and a rating;
// the answer under its question, the network drawn with a resistor for
// each part, each part's load with those over the rating marked, and no
// answer left standing under a question it does not answer.
#include "tests/widgets/widget_fixture.h"

#include "app/toolbox_opening.h"
#include "network/network_drawing.h"
#include "network/network_page.h"
#include "toolkit/answer_table.h"
#include "toolkit/colours.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

int network_tool()
{
    return tool_named(QStringLiteral("电阻网络"));
}

const QString nb = QStringLiteral("\u00A0");

QString with_nb(QString text)
{
    return text.replace('_', nb);
}

}  // namespace

class NetworkPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init();
    void cleanup();

    void answers_a_typed_network_data();
    void answers_a_typed_network();
    void a_voltage_gives_each_parts_load_and_marks_those_over_the_rating();
    void every_change_renews_or_clears_the_answer_data();
    void every_change_renews_or_clears_the_answer();
    void the_drawing_lays_series_across_and_parallel_stacked();
    void a_wide_network_scrolls_within_its_drawing();
    void tab_reaches_every_control_in_order();
    void its_inputs_are_kept_across_runs();

private:
    QLineEdit* network() const { return main_->child<QLineEdit>("网络"); }
    QComboBox* tolerance() const { return main_->child<QComboBox>("误差"); }
    QLineEdit* drive() const { return main_->child<QLineEdit>("电压或电流"); }
    QComboBox* rating() const { return main_->child<QComboBox>("额定功率"); }
    AnswerTable* table() const { return main_->child<AnswerTable>("网络结果"); }
    NetworkDrawing* drawing() const { return main_->child<NetworkDrawing>("电阻网络图"); }
    QString answer() const { return table()->plain_text(); }
    QString message() const { return main_->child<QLabel>("网络提示")->text(); }
    QString label(const char* name) const { return main_->child<QLabel>(QString::fromUtf8(name))->text(); }

    std::unique_ptr<ToolboxFixture> main_;
};

void NetworkPageTest::init()
{
    QVERIFY(network_tool() >= 0);
    main_ = std::make_unique<ToolboxFixture>(network_tool());
    QVERIFY(QTest::qWaitForWindowExposed(main_->window.get()));
    QVERIFY(qobject_cast<NetworkPage*>(main_->page()));
}

void NetworkPageTest::cleanup()
{
    main_.reset();
}

void NetworkPageTest::answers_a_typed_network_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("question");  // '_' for the no-break space
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("parts");
    QTest::newRow("series with a parallel pair") << "4K7 + 10K ∥ 10K"
                                                 << "电阻网络 4.7_KΩ + (10_KΩ ∥ 10_KΩ) · ±5%"
                                                 << "阻值 9.7_KΩ" << 3;
    QTest::newRow("parentheses and //") << "(1K+2K)//3K"
                                        << "电阻网络 (1_KΩ + 2_KΩ) ∥ 3_KΩ · ±5%"
                                        << "阻值 1.5_KΩ" << 3;
    QTest::newRow("a line of 阻值组合") << "★两个串联：3.3 KΩ + 1 KΩ = 4.3 KΩ，精确"
                                        << "电阻网络 3.3_KΩ + 1_KΩ · ±5%"
                                        << "阻值 4.3_KΩ" << 2;
    QTest::newRow("a value alone") << "4k7"
                                   << "电阻网络 4.7_KΩ · ±5%"
                                   << "阻值 4.7_KΩ" << 1;
}

// Enter answers: the question, the value and its range, a row a part and a
// resistor drawn for each; without a drive the load's columns stay hidden.
void NetworkPageTest::answers_a_typed_network()
{
    QFETCH(QString, typed);
    QFETCH(QString, question);
    QFETCH(QString, value);
    QFETCH(int, parts);
    type_and_enter(network(), typed);
    QTRY_VERIFY(!answer().isEmpty());
    QCOMPARE(message(), "");
    QCOMPARE(label("网络问题"), with_nb(question));
    QCOMPARE(answer().section('\n', 0, 0), with_nb(question));
    QCOMPARE(label("网络阻值").section('\n', 0, 0), with_nb(value));
    QCOMPARE(table()->rowCount(), parts);
    for (int row = 0; row < parts; ++row)
        QCOMPARE(table()->item(row, 0)->text(), QStringLiteral("R%1").arg(row + 1));
    QVERIFY(!table()->isColumnHidden(2));
    QVERIFY(table()->isColumnHidden(3));
    QVERIFY(drawing()->isVisible());
    QCOMPARE(int(drawing()->parts().size()), parts);
    QVERIFY(drawing()->accessibleDescription().endsWith(QStringLiteral("：%1 个电阻").arg(parts)));
    // The spoken line says the whole answer.
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(main_->child<QLabel>("网络提示"));
    QCOMPARE(line->text(QAccessible::Description), answer());
}

// 15 V across 150 Ω: R1 carries 1 W, over a rating of 1/2 W, and is marked
// in its row and on a line of its own; the pair's 250 mW each are within.
void NetworkPageTest::a_voltage_gives_each_parts_load_and_marks_those_over_the_rating()
{
    rating()->setCurrentIndex(4);  // 1/2 W
    drive()->setText("15V");
    type_and_enter(network(), "100 + 100 ∥ 100");
    QTRY_VERIFY(!answer().isEmpty());
    QCOMPARE(label("网络问题"), with_nb("电阻网络 100_Ω + (100_Ω ∥ 100_Ω) · ±5% · 15_V · 1/2_W"));
    QVERIFY(label("网络阻值").endsWith(with_nb("15_V 两端：电流 100_mA，总功率 1.5_W")));
    QVERIFY(!table()->isColumnHidden(6));
    const QStringList r1 = {"R1",           with_nb("100_Ω"), "±5%", with_nb("10_V"), with_nb("100_mA"),
                            with_nb("1_W"), "超过额定"};
    for (int column = 0; column < r1.size(); ++column)
        QCOMPARE(table()->item(0, column)->text(), r1[column]);
    QCOMPARE(table()->item(1, 5)->text(), with_nb("250_mW"));
    QCOMPARE(table()->item(1, 6)->text(), "在额定内");
    QCOMPARE(table()->item(0, 6)->foreground().color(), QColor(0xC0, 0, 0));
    QVERIFY(table()->item(1, 6)->foreground().color() != QColor(0xC0, 0, 0));
    auto* ratings = main_->child<QLabel>("网络额定");
    QVERIFY(ratings->isVisible());
    QCOMPARE(ratings->text(), with_nb("R1 100_Ω 功率 1_W 超过额定功率 1/2_W"));
    // Ctrl+C in the table copies the question and every line.
    QGuiApplication::clipboard()->clear();
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, answer());
    QCOMPARE(copied.split('\n').size(), 1 + 3 + 3 + 1);
    QVERIFY(copied.endsWith(ratings->text()));
    // At 1 W every part is within, and the line says so.
    rating()->setCurrentIndex(5);
    QTRY_COMPARE(ratings->text(), with_nb("每个电阻都在额定功率 1_W 内"));
    QCOMPARE(table()->item(0, 6)->text(), "在额定内");
}

void NetworkPageTest::every_change_renews_or_clears_the_answer_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("question");  // the renewed answer's; empty when refused
    QTest::addColumn<QString>("message");
    const QString renewed = with_nb("电阻网络 1_KΩ + 2_KΩ · ±5%");
    QTest::newRow("network edited, Tab") << "edit, Tab" << renewed << "";
    QTest::newRow("network edited, a pause in typing") << "edit, pause" << renewed << "";
    QTest::newRow("a network pasted") << "paste" << renewed << "";
    QTest::newRow("an edit undone by Ctrl+Z") << "undo" << with_nb("电阻网络 10_KΩ ∥ 10_KΩ · ±5%") << "";
    QTest::newRow("a tolerance picked by key") << "pick tolerance" << with_nb("电阻网络 10_KΩ ∥ 10_KΩ · ±10%") << "";
    QTest::newRow("a tolerance typed, Tab") << "type tolerance" << with_nb("电阻网络 10_KΩ ∥ 10_KΩ · ±3%") << "";
    QTest::newRow("a current typed, Tab") << "drive" << with_nb("电阻网络 10_KΩ ∥ 10_KΩ · ±5% · 2_mA · 1/8_W") << "";
    QTest::newRow("an unbalanced network, Tab") << "unbalanced"
                                                << ""
                                                << "网络的括号不成对";
    QTest::newRow("an emptied network, Tab") << "empty"
                                             << ""
                                             << "请输入网络";
    QTest::newRow("a voltage without its unit, Tab") << "no unit"
                                                     << ""
                                                     << "请写明电压或电流的单位，如 12V 或 20mA";
}

// 10K ∥ 10K answered, then one change: at once nothing of the old answer
// stands (table, lines, drawing), and soon the new answer opens with the
// new question, or the refusal stands alone.
void NetworkPageTest::every_change_renews_or_clears_the_answer()
{
    QFETCH(QString, change);
    QFETCH(QString, question);
    QFETCH(QString, message);
    type_and_enter(network(), "10K ∥ 10K");
    QTRY_VERIFY(answer().startsWith(with_nb("电阻网络 10_KΩ ∥ 10_KΩ · ±5%\n")));
    if (change == "undo") {
        network()->setFocus();
        network()->selectAll();
        type(network(), "1K+2K");
        QTest::keyClick(network(), Qt::Key_Tab);
        QTRY_VERIFY(answer().startsWith(with_nb("电阻网络 1_KΩ + 2_KΩ")));
    }
    const QString before = answer();
    QVERIFY(drawing()->isVisible());

    const auto edit = [](QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        type(box, text);
    };
    if (change.startsWith("edit")) {
        edit(network(), "1K+2K");
        QVERIFY(answer().isEmpty());  // taken down by the first key
        QVERIFY(!drawing()->isVisible());
        if (change == "edit, Tab")
            QTest::keyClick(network(), Qt::Key_Tab);
    } else if (change == "paste") {
        network()->setFocus();
        network()->selectAll();
        paste(network(), "1K+2K");
    } else if (change == "undo") {
        network()->setFocus();
        for (int step = 0; step < 2 && network()->text() != "10K ∥ 10K"; ++step)
            QTest::keyClick(network(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(network()->text(), "10K ∥ 10K");
    } else if (change == "pick tolerance") {
        tolerance()->setFocus();
        QTest::keyClick(tolerance(), Qt::Key_Down);
    } else if (change == "type tolerance") {
        edit(tolerance()->lineEdit(), "3%");
        QTest::keyClick(tolerance()->lineEdit(), Qt::Key_Tab);
    } else if (change == "drive") {
        edit(drive(), "2mA");
        QTest::keyClick(drive(), Qt::Key_Tab);
    } else if (change == "unbalanced") {
        edit(network(), "(1K+2K");
        QTest::keyClick(network(), Qt::Key_Tab);
    } else if (change == "empty") {
        network()->setFocus();
        network()->selectAll();
        QTest::keyClick(network(), Qt::Key_Delete);
        QTest::keyClick(network(), Qt::Key_Tab);
    } else if (change == "no unit") {
        edit(drive(), "12");
        QTest::keyClick(drive(), Qt::Key_Tab);
    }
    QVERIFY(answer() != before);

    expect_renewed_or_refused(
        {[this] { return answer(); }, [this] { return this->message(); }, main_->child<QLabel>("网络问题"), table()},
        question, message);
    QCOMPARE(drawing()->isVisible(), !question.isEmpty());
    QCOMPARE(main_->child<QLabel>("网络阻值")->isVisible(), !question.isEmpty());
    if (question.isEmpty()) {
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(main_->child<QLabel>("网络提示"));
        QCOMPARE(line->text(QAccessible::Description), message);
    }
}

// Series parts stand left to right on one wire, parallel ones one above
// the other; each body carries its value's bands: 4.7 KΩ at ±5 % is
// yellow, violet, red and gold, a ±1 % part of its own five bands.
void NetworkPageTest::the_drawing_lays_series_across_and_parallel_stacked()
{
    type_and_enter(network(), "4K7 + 10K/1% ∥ 10K");
    QTRY_COMPARE(int(drawing()->parts().size()), 3);
    const auto& parts = drawing()->parts();
    const QRect r1 = parts[0].body.body, r2 = parts[1].body.body, r3 = parts[2].body.body;
    QVERIFY(r1.width() > r1.height());  // lying across
    QVERIFY(r1.right() < r2.left());
    QCOMPARE(r1.center().y(), r2.center().y());
    QCOMPARE(r2.left(), r3.left());
    QVERIFY(r2.bottom() < r3.top());
    QCOMPARE(parts[0].name, "R1");
    QCOMPARE(parts[2].value, with_nb("10_KΩ"));
    const std::vector<std::optional<ColourRef>> r1_colours = {
        palette_row(row::yellow).colour, palette_row(row::purple).colour, palette_row(row::red).colour, drawn_gold};
    QCOMPARE(parts[0].body.colours, r1_colours);
    QCOMPARE(parts[1].body.colours.size(), std::size_t(5));
    QCOMPARE(*parts[1].body.colours.back(), palette_row(row::brown).colour);
    QCOMPARE(parts[2].body.colours.size(), std::size_t(4));
    // On its white card, whatever the desktop's theme.
    const QImage card = drawing()->card()->grab().toImage();
    QCOMPARE(card.pixelColor(card.width() / 2, 2), to_qcolor(white_colour));
    const QPoint band = parts[0].body.bands[0].center() * drawing()->zoom() * card.devicePixelRatio();
    QCOMPARE(card.pixelColor(band), to_qcolor(palette_row(row::yellow).colour));
}

// Eight parts in series are wider than a small window: the drawing keeps
// its scale and scrolls sideways, the boxes above staying in view.
void NetworkPageTest::a_wide_network_scrolls_within_its_drawing()
{
    main_->window->resize(480, 420);
    type_and_enter(network(), "1K + 2K2 + 3K3 + 4K7 + 5K6 + 6K8 + 8K2 + 10K");
    QTRY_COMPARE(int(drawing()->parts().size()), 8);
    QTRY_VERIFY(drawing()->horizontalScrollBar()->isVisible());
    QCOMPARE(drawing()->zoom(), 1);
    QVERIFY(drawing()->card()->width() > drawing()->viewport()->width());
    QVERIFY(drawing()->height() >= drawing()->card()->height());
    QVERIFY(network()->mapTo(main_->window.get(), QPoint(network()->width(), 0)).x() <= main_->window->width());
    // Wide again, the whole network shows, at a larger scale where it fits.
    main_->window->resize(1800, 700);
    QTRY_VERIFY(!drawing()->horizontalScrollBar()->isVisible());
    QVERIFY(drawing()->card()->width() <= drawing()->viewport()->width());
}

void NetworkPageTest::tab_reaches_every_control_in_order()
{
    type_and_enter(network(), "1K");
    QTRY_VERIFY(!answer().isEmpty());
    expect_tab_order(main_->child<QListWidget>("工具列表"), {network(), tolerance(), drive(), rating(), table()});
}

// What was typed and chosen comes back in a new window, and answers.
void NetworkPageTest::its_inputs_are_kept_across_runs()
{
    rating()->setCurrentIndex(0);
    tolerance()->lineEdit()->setText("±2%");
    drive()->setText("1V");
    type_and_enter(network(), "1K ∥ 1K");
    QTRY_VERIFY(!answer().isEmpty());
    main_->window->close();
    auto again = std::make_unique<ToolboxWindow>(design_tools());
    again->show();
    QTRY_COMPARE(again->chosen_tool(), network_tool());
    QTRY_COMPARE(child<QLineEdit>(again.get(), "网络")->text(), "1K ∥ 1K");
    QCOMPARE(child<QComboBox>(again.get(), "误差")->currentText(), "±2%");
    QCOMPARE(child<QLineEdit>(again.get(), "电压或电流")->text(), "1V");
    QCOMPARE(child<QComboBox>(again.get(), "额定功率")->currentIndex(), 0);
    QTRY_COMPARE(child<AnswerTable>(again.get(), "网络结果")->plain_text().section('\n', 0, 0),
                 with_nb("电阻网络 1_KΩ ∥ 1_KΩ · ±2% · 1_V · 1/16_W"));
}

QTEST_MAIN(NetworkPageTest)
#include "network_page_test.moc"
