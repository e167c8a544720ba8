// The tool 功率与封装 driven as a user drives it: a resistance and a voltage
// or a current typed, the ambient temperature beside them; the table of
// packages answers under its question, ★ on the smallest that takes the
// part, and copies as the answer's lines. Every change takes the answer
// down at once and brings the new one back; a refused input leaves its line
// alone. The whole answer fits the page at 工具箱's default size.
#include "tests/widgets/widget_fixture.h"

#include "power/power_page.h"
#include "toolkit/answer_table.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

const QString nb = QStringLiteral("\u00A0");

}  // namespace

class PowerPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init();
    void cleanup() { main_.reset(); }

    void answers_the_worked_cases_data();
    void answers_the_worked_cases();
    void every_change_renews_or_clears_the_answer_data();
    void every_change_renews_or_clears_the_answer();
    void tab_reaches_every_control_in_order();
    void the_whole_page_fits_its_default_size();
    void its_inputs_are_kept_across_runs();

private:
    QLineEdit* box(const char* name) const { return main_->child<QLineEdit>(QString::fromUtf8(name)); }
    AnswerTable* table() const { return main_->child<AnswerTable>("功率结果"); }
    QString answer() const { return table()->plain_text(); }
    QString message() const { return main_->child<QLabel>("功率提示")->text(); }
    // Types each box's text, the last followed by Enter.
    void ask(const QString& resistance, const QString& voltage, const QString& current, const QString& ambient);

    std::unique_ptr<ToolboxFixture> main_;
};

void PowerPageTest::init()
{
    main_ = std::make_unique<ToolboxFixture>(tool_named(QStringLiteral("功率与封装")));
    QVERIFY(QTest::qWaitForWindowExposed(main_->window.get()));
    QVERIFY(qobject_cast<PowerPage*>(main_->page()));
}

void PowerPageTest::ask(const QString& resistance, const QString& voltage, const QString& current,
                        const QString& ambient)
{
    box("电压")->clear();
    box("电流")->clear();
    type_and_enter(box("阻值"), resistance);
    type_and_enter(box("电压"), voltage);
    type_and_enter(box("电流"), current);
    type_and_enter(box("环境温度"), ambient);
}

void PowerPageTest::answers_the_worked_cases_data()
{
    QTest::addColumn<QStringList>("typed");  // 阻值, 电压, 电流, 环境温度
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("star");  // the row marked ★, as a line of the copy
    QTest::newRow("10 KΩ at 12 V: every chip, ★0201")
        << QStringList{"10K", "12", "", "25"} << "功率 10" + nb + "KΩ · 12" + nb + "V · 25" + nb + "°C"
        << "功率 14.4" + nb + "mW，电压 12" + nb + "V，电流 1.2" + nb + "mA"
        << "★0201：50" + nb + "mW，25" + nb + "V，可用，×2.08";
    QTest::newRow("100 Ω at 12 V: only the 2 W axial")
        << QStringList{"100", "12V", "", "25"} << "功率 100" + nb + "Ω · 12" + nb + "V · 25" + nb + "°C"
        << "功率 1.44" + nb + "W，电压 12" + nb + "V，电流 120" + nb + "mA"
        << "★轴向 2 W：2" + nb + "W，500" + nb + "V，可用，×1.39";
    QTest::newRow("100 Ω with 20 mA at 100 °C: a 0402 derated")
        << QStringList{"100", "", "20", "100°C"} << "功率 100" + nb + "Ω · 20" + nb + "mA · 100" + nb + "°C"
        << "功率 40" + nb + "mW，电压 2" + nb + "V，电流 20" + nb + "mA"
        << "★0402：40.4412" + nb + "mW，50" + nb + "V，可用，×1.01";
}

void PowerPageTest::answers_the_worked_cases()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, question);
    QFETCH(QString, load);
    QFETCH(QString, star);
    ask(typed[0], typed[1], typed[2], typed[3]);
    QTRY_VERIFY(answer().startsWith(question + "\n" + load + "\n"));
    QVERIFY2(answer().split('\n').contains(star), qPrintable(answer()));
    QCOMPARE(table()->rowCount(), 15);
    QCOMPARE(main_->child<QLabel>("功率问题")->text(), question);
    QCOMPARE(main_->child<QLabel>("功率负载")->text(), load);
    QCOMPARE(answer().count(QStringLiteral("★")), 2);  // the row, and the line naming it
}

void PowerPageTest::every_change_renews_or_clears_the_answer_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("question");  // the renewed answer's; empty when refused
    QTest::addColumn<QString>("message");
    const QString at_25 = " · 12" + nb + "V · 25" + nb + "°C";
    QTest::newRow("resistance edited, Tab") << "edit, Tab"
                                            << "功率 4.7" + nb + "KΩ" + at_25 << "";
    QTest::newRow("resistance edited, a pause in typing") << "edit, pause"
                                                          << "功率 4.7" + nb + "KΩ" + at_25 << "";
    QTest::newRow("a resistance pasted") << "paste"
                                         << "功率 4.7" + nb + "KΩ" + at_25 << "";
    QTest::newRow("an edit undone by Ctrl+Z") << "undo"
                                              << "功率 10" + nb + "KΩ" + at_25 << "";
    QTest::newRow("the temperature edited, Enter") << "ambient"
                                                   << "功率 10" + nb + "KΩ · 12" + nb + "V · 85" + nb + "°C"
                                                   << "";
    QTest::newRow("a current typed beside the voltage") << "both"
                                                        << ""
                                                        << "电压与电流只填一个";
    QTest::newRow("a refused resistance, Tab") << "refuse"
                                               << ""
                                               << "阻值请用小数点，如 3.3";
}

// 10 KΩ at 12 V answered, then one change: at once no answer stands for the
// old question, and soon the new one stands, on the page and in a copy; or
// a refusal stands alone, and a copy gives nothing.
void PowerPageTest::every_change_renews_or_clears_the_answer()
{
    QFETCH(QString, change);
    QFETCH(QString, question);
    QFETCH(QString, message);
    ask("10K", "12", "", "25");
    QTRY_VERIFY(answer().startsWith("功率 10" + nb + "KΩ"));
    if (change == "undo") {
        box("阻值")->setFocus();
        box("阻值")->selectAll();
        type(box("阻值"), "4K7");
        QTest::keyClick(box("阻值"), Qt::Key_Tab);
        QTRY_VERIFY(answer().startsWith("功率 4.7" + nb + "KΩ"));
    }
    const QString before = answer();
    const auto edit = [&](QLineEdit* edited, const QString& text) {
        edited->setFocus();
        edited->selectAll();
        type(edited, text);
        QVERIFY(answer().isEmpty());  // taken down by the first key
    };
    if (change.startsWith("edit")) {
        edit(box("阻值"), "4K7");
        if (change == "edit, Tab")
            QTest::keyClick(box("阻值"), Qt::Key_Tab);
    } else if (change == "paste") {
        box("阻值")->setFocus();
        box("阻值")->selectAll();
        paste(box("阻值"), "4.7k");
    } else if (change == "undo") {
        box("阻值")->setFocus();
        for (int step = 0; step < 2 && box("阻值")->text() != "10K"; ++step)
            QTest::keyClick(box("阻值"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box("阻值")->text(), "10K");
    } else if (change == "ambient") {
        edit(box("环境温度"), "85");
        QTest::keyClick(box("环境温度"), Qt::Key_Return);
    } else if (change == "both") {
        edit(box("电流"), "5");
        QTest::keyClick(box("电流"), Qt::Key_Tab);
    } else if (change == "refuse") {
        edit(box("阻值"), "3,3");
        QTest::keyClick(box("阻值"), Qt::Key_Tab);
    }
    QVERIFY(answer() != before);
    expect_renewed_or_refused(
        {[this] { return answer(); }, [this] { return this->message(); }, main_->child<QLabel>("功率问题"), table()},
        question, message);
}

void PowerPageTest::tab_reaches_every_control_in_order()
{
    auto* list = main_->child<QWidget>("工具列表");
    list->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list);
    for (const char* name : {"阻值", "电压", "电流", "环境温度", "功率结果"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString::fromUtf8(name));
    }
}

// Fifteen packages: the table may scroll, the page does not.
void PowerPageTest::the_whole_page_fits_its_default_size()
{
    ask("100", "12", "", "25");
    QTRY_COMPARE(table()->rowCount(), 15);
    QApplication::processEvents();
    auto* scroll = main_->child<QScrollArea>("工具页");
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!table()->horizontalScrollBar()->isVisible());
    // ★, the last row, scrolled into the table's view.
    QCOMPARE(table()->item(14, 0)->text(), "★轴向 2 W");
    QTRY_VERIFY(table()->viewport()->rect().contains(table()->visualItemRect(table()->item(14, 0))));
}

void PowerPageTest::its_inputs_are_kept_across_runs()
{
    ask("100", "", "20", "100");
    QTRY_VERIFY(!answer().isEmpty());
    main_->window->close();  // writes the settings
    main_->window = std::make_unique<ToolboxWindow>(design_tools());
    main_->window->show();
    QCOMPARE(box("阻值")->text(), "100");
    QCOMPARE(box("电压")->text(), "");
    QCOMPARE(box("电流")->text(), "20");
    QCOMPARE(box("环境温度")->text(), "100");
    QTRY_VERIFY(answer().startsWith("功率 100" + nb + "Ω · 20" + nb + "mA · 100" + nb + "°C\n"));
}

QTEST_MAIN(PowerPageTest)
#include "power_page_test.moc"
