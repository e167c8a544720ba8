// The page 分压 driven as a user drives it, on a host of 工具箱's size: each
// mode shows its boxes and answers on Enter; a change of a selector, a
// limit or the mode answers again; an answer is worked out off the
// window's thread and only the newest is shown; a question refused, or one
// not yet answered, leaves no old answer under it; a line chosen is drawn;
// the whole answer copies; every line, the worst case and the drawing are
// in view without scrolling; Tab reads the page in order; the inputs are
// kept.
#include "tests/widgets/widget_fixture.h"

#include "core/parts/part_box.h"
#include "core/solvers/divider_drawing.h"
#include "core/solvers/divider_references.h"
#include "core/solvers/divider_text.h"
#include "divider/divider_circuit.h"
#include "divider/divider_page.h"
#include "divider/divider_spread_chart.h"
#include "toolkit/box_choices.h"
#include "toolkit/colours.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

using Typed = QMap<QString, QString>;  // box name -> text typed into it

// The boxes of the page, by their names.
const QStringList every_box = {"输入电压", "输入电压误差", "参考电压",   "参考电压误差", "输出电压",
                               "负载",     "引脚电流",     "增益",       "比值",         "R1",
                               "R2",       "总阻值下限",   "总阻值上限", "最小负载电流"};

// The page's size in 工具箱 at scale 1.
constexpr QSize toolbox_page(640, 580);

// What the page hands the core for these texts typed in this mode and series.
DividerRequest request_of(int mode, const Typed& typed, int series = default_divider_series)
{
    DividerRequest request;
    request.mode = divider_modes.at(std::size_t(mode)).mode;
    request.series = series;
    request.input_voltage = typed.value("输入电压").toStdString();
    request.output_voltage = typed.value("输出电压").toStdString();
    request.reference_voltage = typed.value("参考电压").toStdString();
    request.gain = typed.value("增益").toStdString();
    request.ratio = typed.value("比值").toStdString();
    request.load = typed.value("负载").toStdString();
    request.input_tolerance = typed.value("输入电压误差").toStdString();
    request.r1 = typed.value("R1").toStdString();
    request.r2 = typed.value("R2").toStdString();
    if (typed.contains("总阻值下限"))
        request.lower_limit = typed.value("总阻值下限").toStdString();
    if (typed.contains("总阻值上限"))
        request.upper_limit = typed.value("总阻值上限").toStdString();
    return request;
}

// The answer as the page shows and copies it: the question, then the lines.
QString reply_text(const DividerRequest& request, std::optional<std::size_t> line = std::nullopt)
{
    const DividerReply reply = divider_reply(request);
    return QString::fromStdString(reply.question + "\n" + reply.text(line));
}

}  // namespace

class DividerPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init();
    void cleanup();

    void starts_with_its_defaults_and_no_answer();
    void inputs_kept_under_captions_are_read_once();
    void each_mode_shows_its_boxes_and_answers_data();
    void each_mode_shows_its_boxes_and_answers();
    void a_change_of_a_selector_or_a_limit_answers_again();
    void no_stale_answer_stays_under_a_new_question_data();
    void no_stale_answer_stays_under_a_new_question();
    void a_refusal_clears_the_answer_and_says_why_data();
    void a_refusal_clears_the_answer_and_says_why();
    void input_is_refused_whole_not_filtered();
    void every_caption_and_choice_fits_data();
    void every_caption_and_choice_fits();
    void a_slow_answer_leaves_the_window_free_and_only_the_newest_shows();
    void a_chosen_line_is_drawn_and_its_worst_case_shown();
    void a_leg_above_its_rating_is_marked_and_spoken();
    void the_whole_answer_copies();
    void everything_is_in_view_at_the_toolbox_size_data();
    void everything_is_in_view_at_the_toolbox_size();
    void a_smaller_page_scrolls_rather_than_cuts();
    void the_drawing_grows_with_the_page();
    void the_drawing_shows_the_answers_parts_data();
    void the_drawing_shows_the_answers_parts();
    void tab_reads_the_page_in_order_data();
    void tab_reads_the_page_in_order();
    void a_screen_reader_hears_each_answer_with_its_series();
    void the_inputs_are_kept_and_nonsense_is_not();
    void a_box_of_my_parts_is_a_choice_and_answers_within_its_quantities();
    void a_box_too_large_is_refused_with_a_line();
    void the_adj_mode_starts_from_a_lower_limit_it_can_answer();
    void every_change_renews_or_clears_the_answer_data();
    void every_change_renews_or_clears_the_answer();
    void a_part_of_the_other_topology_switches_the_mode_data();
    void a_part_of_the_other_topology_switches_the_mode();
    void each_mode_keeps_its_own_inputs_data();
    void each_mode_keeps_its_own_inputs();
    void the_load_and_the_supply_count_in_the_answer();
    void the_spread_is_drawn_and_spoken_for_the_chosen_line();
    void resistors_given_are_checked_or_completed_data();
    void resistors_given_are_checked_or_completed();

private:
    template <typename T = QWidget>
    T* find(const QString& name) const
    {
        return child<T>(page_, name);
    }
    QComboBox* list(const QString& name) const { return find<QComboBox>(name); }
    QTableWidget* table() const { return find<QTableWidget>("分压结果"); }
    QString message() const { return find<QLabel>("分压提示")->text(); }
    DividerCircuit* circuit() const { return find<DividerCircuit>("分压电路图"); }
    // The answer shown: its lines, notes and worst case, as copied.
    QString answer() const { return page_->answer_text(); }
    // The answer's lines, without the question.
    QString answer_lines() const { return answer().section('\n', 1); }
    // Types TEXT into the box NAME, emptied first, and presses Enter there.
    void enter(const QString& name, const QString& text);
    // The same, then waits for the answer to that question.
    void enter_and_wait(const QString& name, const QString& text);
    void enter_all(const Typed& typed);
    void wait_for_answer();
    std::vector<std::int64_t> drawn_values() const;

    std::unique_ptr<QWidget> host_;
    QLineEdit* before_ = nullptr;
    DividerPage* page_ = nullptr;
};

void DividerPageTest::init()
{
    host_ = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(host_.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    before_ = new QLineEdit(host_.get());
    before_->setObjectName("前");
    page_ = new DividerPage(host_.get());
    column->addWidget(before_);
    column->addWidget(page_, 1);
    page_->follow_in_tab_order(before_);
    host_->resize(toolbox_page + QSize(0, before_->sizeHint().height()));
    host_->show();
    QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
    QTRY_COMPARE(page_->size(), toolbox_page);
}

void DividerPageTest::cleanup()
{
    host_.reset();
}

void DividerPageTest::enter(const QString& name, const QString& text)
{
    QWidget* target = find(name);
    auto* edit = qobject_cast<QComboBox*>(target) ? static_cast<QComboBox*>(target)->lineEdit()
                                                  : static_cast<QLineEdit*>(target);
    edit->setFocus();
    edit->clear();
    type(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void DividerPageTest::wait_for_answer()
{
    QTRY_VERIFY(message() != "正在计算…");
}

void DividerPageTest::enter_and_wait(const QString& name, const QString& text)
{
    enter(name, text);
    wait_for_answer();
}

void DividerPageTest::enter_all(const Typed& typed)
{
    for (auto entry = typed.begin(); entry != typed.end(); ++entry)
        enter(entry.key(), entry.value());
    wait_for_answer();
}

std::vector<std::int64_t> DividerPageTest::drawn_values() const
{
    std::vector<std::int64_t> values;
    for (const DividerCircuit::DrawnPart& part : circuit()->parts())
        values.push_back(part.value);
    std::sort(values.begin(), values.end());
    return values;
}

void DividerPageTest::starts_with_its_defaults_and_no_answer()
{
    QCOMPARE(list("分压系列")->currentText(), "E24");
    QCOMPARE(list("电阻误差")->currentText(), "系列常用（±5%）");
    QCOMPARE(list("计算方式")->currentText(), "分压");
    QCOMPARE(list("额定功率")->currentText(), "1/8 W");
    QCOMPARE(list("总阻值单位")->currentText(), "Ω");
    QCOMPARE(find<QLineEdit>("总阻值下限")->text(), "1K");
    QCOMPARE(find<QLineEdit>("总阻值上限")->text(), "1M");
    QCOMPARE(table()->rowCount(), 0);
    QCOMPARE(answer(), "");
    QVERIFY(!circuit()->isVisible());
    // Every box and selector says what it is for.
    for (const QString& name : every_box + QStringList{"计算方式", "分压系列", "电阻误差", "额定功率", "总阻值单位"})
        QVERIFY2(!find(name)->toolTip().isEmpty(), qPrintable(name));
    QCOMPARE(list("计算方式")->itemText(1), "反馈分压（FB，Vref 在 R2 上）");
    QCOMPARE(list("计算方式")->itemText(2), "可调稳压（ADJ，Vref 在 R1 上）");
    QVERIFY(list("参考电压")->findText("1.25\u00A0V（MC34063）") >= 0);
    QVERIFY(list("参考电压")->findText("1.25\u00A0V（LM317、LM338、LM350；", Qt::MatchStartsWith) >= 0);
}

void DividerPageTest::each_mode_shows_its_boxes_and_answers_data()
{
    QTest::addColumn<int>("mode");           // 计算方式's index
    QTest::addColumn<QStringList>("shown");  // the boxes shown, all others hidden
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("first_line");
    const QStringList limits = {"R1", "R2", "总阻值下限", "总阻值上限"};
    QTest::newRow("divider, 5 V to 3.3 V, full-width digits")
        << 0 << QStringList{"输入电压", "输入电压误差", "输出电压", "负载"} + limits
        << Typed{{"输入电压", "５"}, {"输出电压", "３．３"}}
        << "★两个：R1 = 4.7\u00A0KΩ，R2 = 9.1\u00A0KΩ；输出 3.2971\u00A0V，-0.0878%";
    QTest::newRow("FB, 0.8 V to 3.3 V") << 1 << QStringList{"参考电压", "参考电压误差", "输出电压", "引脚电流"} + limits
                                        << Typed{{"参考电压", "0.8"}, {"输出电压", "3.3"}}
                                        << "★两个：R1 = 75\u00A0KΩ，R2 = 24\u00A0KΩ；输出 3.3\u00A0V，精确";
    QTest::newRow("ADJ, 1.25 V to 5 V, its minimum load in place of the upper limit")
        << 2 << QStringList{"参考电压", "参考电压误差", "输出电压",   "引脚电流",    "负载",
                            "R1",       "R2",           "总阻值下限", "最小负载电流"}
        << Typed{{"参考电压", "1.25"}, {"输出电压", "5"}, {"总阻值下限", "100"}} << "★两个：R1 = ";
    QTest::newRow("non-inverting gain 11")
        << 3 << QStringList{"增益", "输入电压", "输入电压误差"} + limits << Typed{{"增益", "11"}}
        << "★两个：R1 = 30\u00A0KΩ，R2 = 3\u00A0KΩ；增益 11，精确";
    QTest::newRow("inverting gain -10, read as 10")
        << 4 << QStringList{"增益", "输入电压", "输入电压误差"} + limits << Typed{{"增益", "-10"}}
        << "★两个：R1 = 30\u00A0KΩ，R2 = 3\u00A0KΩ；增益 10，精确";
    QTest::newRow("ratio 0.5") << 5 << QStringList{"比值"} + limits << Typed{{"比值", "0.5"}}
                               << "★两个：R1 = 11\u00A0KΩ，R2 = 22\u00A0KΩ；比值 0.5，精确";
}

// What the page shows is what the core answers for the texts typed, with
// the boxes the mode reads and no others.
void DividerPageTest::each_mode_shows_its_boxes_and_answers()
{
    QFETCH(int, mode);
    QFETCH(QStringList, shown);
    QFETCH(Typed, typed);
    QFETCH(QString, first_line);
    list("计算方式")->setCurrentIndex(mode);
    for (const QString& name : every_box)
        QVERIFY2(find(name)->isVisible() == shown.contains(name), qPrintable(name));
    enter_all(typed);
    QCOMPARE(message(), "");
    QVERIFY2(answer_lines().startsWith(first_line), qPrintable(answer()));
    QCOMPARE(answer(), reply_text(request_of(mode, typed)));
    QCOMPARE(table()->rowCount(), int(divider_reply(request_of(mode, typed)).lines.size()));
    QCOMPARE(table()->item(0, 0)->text(), "★");
    QVERIFY(circuit()->isVisible());
}

void DividerPageTest::a_change_of_a_selector_or_a_limit_answers_again()
{
    enter_all({{"输入电压", "5"}, {"输出电压", "3.3"}});
    DividerRequest request = request_of(0, {{"输入电压", "5"}, {"输出电压", "3.3"}});
    QCOMPARE(answer(), reply_text(request));

    list("分压系列")->setCurrentIndex(2);  // E12
    request.series = 2;
    QTRY_COMPARE(answer(), reply_text(request));
    QCOMPARE(list("电阻误差")->itemText(0), "系列常用（±10%）");

    list("电阻误差")->setCurrentIndex(5);  // ±1 %
    request.tolerance = 5;
    QTRY_COMPARE(answer(), reply_text(request));
    QVERIFY(answer().contains("最坏情况（电阻 ±1%）："));

    // Limits in KΩ: 100 to 1000 KΩ.
    list("总阻值单位")->setCurrentIndex(1);
    enter_and_wait("总阻值下限", "100");
    request.limit_unit = 1;
    request.lower_limit = "100";
    QCOMPARE(answer(), reply_text(request));
    enter_and_wait("总阻值上限", "4M7");
    request.upper_limit = "4M7";
    QCOMPARE(answer(), reply_text(request));

    list("额定功率")->setCurrentIndex(0);
    request.power_rating = 0;
    QTRY_COMPARE(answer(), reply_text(request));
}

void DividerPageTest::no_stale_answer_stays_under_a_new_question_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");  // empty: answered anew
    QTest::newRow("a reference picked from the list") << "pick 0.8"
                                                      << "";
    QTest::newRow("the mode changed to a gain not yet given") << "mode"
                                                              << "请输入增益";
    QTest::newRow("a refused output voltage") << "refuse"
                                              << "输出电压须高于参考电压";
    QTest::newRow("the upper limit below the lower") << "limits"
                                                     << "总阻值下限不能高于上限";
    QTest::newRow("a reference typed and left by Tab, no Enter") << "type 0.8"
                                                                 << "";
}

// Regulator 1.25 V to 5 V, then a change: the answer is either renewed
// for the new question or cleared, the message saying why.
void DividerPageTest::no_stale_answer_stays_under_a_new_question()
{
    QFETCH(QString, change);
    QFETCH(QString, message);
    list("计算方式")->setCurrentIndex(1);
    enter_all({{"参考电压", "1.25"}, {"输出电压", "5"}});
    const QString before = answer();
    QVERIFY(answer_lines().startsWith("★两个：R1 = 30\u00A0KΩ，R2 = 10\u00A0KΩ；输出 5\u00A0V，精确"));

    DividerRequest request = request_of(1, {{"参考电压", "0.8"}, {"输出电压", "5"}});
    if (change == "pick 0.8") {
        QComboBox* references = list("参考电压");
        const int index = references->findText("0.8\u00A0V", Qt::MatchStartsWith);
        references->setCurrentIndex(index);
        emit references->activated(index);
        QCOMPARE(references->currentText(), "0.8");
    } else if (change == "type 0.8") {
        QLineEdit* typed = list("参考电压")->lineEdit();
        typed->setFocus();
        typed->clear();
        type(typed, "0.8");
        QTest::keyClick(typed, Qt::Key_Tab);
        QVERIFY(!typed->hasFocus());
    } else if (change == "mode") {
        list("计算方式")->setCurrentIndex(3);
    } else if (change == "refuse") {
        enter("输出电压", "1");
    } else {
        enter("总阻值上限", "100");
    }
    // Nothing of the old answer stays while the new one is worked out.
    QVERIFY(answer().isEmpty() || answer() != before);
    QCOMPARE(table()->rowCount(), 0);
    wait_for_answer();
    QCOMPARE(this->message(), message);
    if (message.isEmpty()) {
        QCOMPARE(answer(), reply_text(request));
        QVERIFY(answer_lines().startsWith("★两个：R1 = 43\u00A0KΩ，R2 = 8.2\u00A0KΩ；输出 4.99512\u00A0V"));
    } else {
        QCOMPARE(table()->rowCount(), 0);
        QVERIFY(!circuit()->isVisible());
        QVERIFY(!find<QLabel>("最坏情况")->isVisible());
    }
}

void DividerPageTest::a_refusal_clears_the_answer_and_says_why_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("Vin empty") << "输入电压"
                               << ""
                               << "请输入输入电压";
    QTest::newRow("Vout at Vin") << "输出电压"
                                 << "5"
                                 << "输出电压等于输入电压：不需要分压，输出直接接输入";
    QTest::newRow("Vout above Vin") << "输出电压"
                                    << "6"
                                    << "输出电压须低于输入电压";
    QTest::newRow("Vout 0") << "输出电压"
                            << "0"
                            << "输出电压须大于 0 V 且不超过 10000 V";
    QTest::newRow("Vout finer than 1 µV") << "输出电压"
                                          << "3.3000001"
                                          << "输出电压最多 6 位小数";
    QTest::newRow("a point alone") << "输入电压"
                                   << "."
                                   << "无法识别的输入电压：请填电压，如 3.3、500mV、3.3V";
    QTest::newRow("a decimal comma") << "输出电压"
                                     << "3,3"
                                     << "输出电压请用小数点，如 3.3";
    QTest::newRow("lower limit above the upper") << "总阻值下限"
                                                 << "2M"
                                                 << "总阻值下限不能高于上限";
    QTest::newRow("lower limit half a code") << "总阻值下限"
                                             << "K"
                                             << "无法识别的总阻值下限：请填阻值，如 4.7、4K7、10k、1MΩ";
}

// A question without an answer leaves none of the old one, says why on the
// page and nowhere else (no message box), and the next answer clears it.
void DividerPageTest::a_refusal_clears_the_answer_and_says_why()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    enter_all({{"输入电压", "5"}, {"输出电压", "3.3"}});
    QVERIFY(circuit()->isVisible());
    enter_and_wait(name, typed);
    QCOMPARE(this->message(), message);
    QVERIFY(find<QLabel>("分压提示")->isVisible());
    QCOMPARE(table()->rowCount(), 0);
    QCOMPARE(answer(), "");
    QVERIFY(!circuit()->isVisible());
    QVERIFY(!find<QLabel>("最坏情况")->isVisible());
    QCOMPARE(list("分压系列")->currentText(), "E24");
    QVERIFY(!QApplication::activeModalWidget());
    enter("输入电压", "5");
    enter("输出电压", "3.3");
    enter_and_wait("总阻值下限", "1K");
    QCOMPARE(this->message(), "");
    QCOMPARE(answer(), reply_text(request_of(0, {{"输入电压", "5"}, {"输出电压", "3.3"}})));
}

void DividerPageTest::every_caption_and_choice_fits_data()
{
    QTest::addColumn<int>("mode");
    for (std::size_t mode = 0; mode < divider_modes.size(); ++mode)
        QTest::newRow(divider_modes[mode].label.data()) << int(mode);
}

// In every mode each caption and unit shows whole, and each list shows its
// chosen item whole (参考电压 opens a wider list of its own); the controls
// shown do not overlap.
void DividerPageTest::every_caption_and_choice_fits()
{
    QFETCH(int, mode);
    list("计算方式")->setCurrentIndex(mode);
    wait_for_answer();
    QWidget* contents = find<QScrollArea>("分压答案")->widget();
    QList<QWidget*> shown;
    for (QWidget* control : contents->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control->isVisible() &&
            !(qobject_cast<QLabel*>(control) && static_cast<QLabel*>(control)->text().isEmpty()))
            shown << control;
    QVERIFY(shown.size() >= 14);
    for (QWidget* control : shown) {
        const QString name =
            control->objectName().isEmpty() ? control->property("text").toString() : control->objectName();
        QVERIFY2(contents->rect().contains(control->geometry()), qPrintable(name));
        for (QWidget* other : shown)
            QVERIFY2(other == control || !other->geometry().intersects(control->geometry()), qPrintable(name));
        if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(name));
        if (auto* combo = qobject_cast<QComboBox*>(control); combo && !combo->isEditable())
            for (int item = 0; item < combo->count(); ++item)  // the arrow's button takes 20 pixels
                QVERIFY2(combo->fontMetrics().horizontalAdvance(combo->itemText(item)) <= combo->width() - 20,
                         qPrintable(name + " " + combo->itemText(item)));
    }
    QComboBox* references = list("参考电压");
    for (int item = 0; item < references->count(); ++item)
        QVERIFY(references->view()->fontMetrics().horizontalAdvance(references->itemText(item)) <
                references->view()->minimumWidth());
}

// Text a box cannot take stays as typed and is refused whole, never
// filtered into another number; full-width digits are read as digits.
void DividerPageTest::input_is_refused_whole_not_filtered()
{
    enter_all({{"输入电压", "5"}, {"输出电压", "3.3"}});
    auto* in = find<QLineEdit>("输入电压");
    in->setFocus();
    in->selectAll();
    paste(in, "5 V 1%");
    QCOMPARE(in->text(), "5 V 1%");
    QTest::keyClick(in, Qt::Key_Return);
    wait_for_answer();
    QCOMPARE(message(), "无法识别的输入电压：请填电压，如 3.3、500mV、3.3V");
    QCOMPARE(table()->rowCount(), 0);
    QVERIFY(!circuit()->isVisible());
    // A limit written as a code, its unit its own.
    enter_and_wait("输入电压", "5");
    enter_and_wait("总阻值下限", "4K7");
    QCOMPARE(message(), "");
    QCOMPARE(find<QLineEdit>("总阻值下限")->text(), "4K7");
}

// The search runs on the background thread: right after Enter the page
// says it is working and shows no answer; of two questions asked at once
// only the second's answer is ever shown.
void DividerPageTest::a_slow_answer_leaves_the_window_free_and_only_the_newest_shows()
{
    QStringList shown;
    connect(page_, &DividerPage::answer_shown, this, [&] { shown << answer(); });
    list("分压系列")->setCurrentIndex(7);  // E24+E96: its tables built at its first question
    wait_for_answer();
    shown.clear();
    enter("输入电压", "5");
    enter("输出电压", "3.3");
    QCOMPARE(message(), "正在计算…");
    QCOMPARE(table()->rowCount(), 0);
    enter("输出电压", "2.5");
    QCOMPARE(message(), "正在计算…");
    QTRY_COMPARE(shown.size(), 1);
    QCOMPARE(shown.front(), reply_text(request_of(0, {{"输入电压", "5"}, {"输出电压", "2.5"}}, 7)));
    // Nothing later turns up.
    QTest::qWait(200);
    QCOMPARE(shown.size(), 1);
}

// Any line can be chosen, by a click or the arrow keys, to be drawn and
// given its worst case; ★'s is chosen first.
void DividerPageTest::a_chosen_line_is_drawn_and_its_worst_case_shown()
{
    enter_all({{"输入电压", "12"}, {"输出电压", "1.2345"}});
    const DividerRequest request = request_of(0, {{"输入电压", "12"}, {"输出电压", "1.2345"}});
    const DividerReply reply = divider_reply(request);
    QCOMPARE(table()->rowCount(), 3);
    QCOMPARE(reply.recommended, 1u);  // three parts: 13 K / 1.5 K's 0.557 % is beyond a tenth of ±5 %
    // ★'s row shown chosen, not made current while the table has not the
    // keys (a screen reader would hear a focus event); current once it has.
    QCOMPARE(table()->selectionModel()->selectedRows().value(0).row(), 1);
    QCOMPARE(table()->currentRow(), -1);
    table()->setFocus();
    QCOMPARE(table()->currentRow(), 1);
    const auto parts_of = [&](std::size_t line) {
        std::vector<std::int64_t> parts;
        for (const Leg& leg : {reply.lines[line].divider.r1, reply.lines[line].divider.r2})
            for (const std::int64_t part : leg.parts)
                if (part != 0)
                    parts.push_back(part);
        std::sort(parts.begin(), parts.end());
        return parts;
    };
    QCOMPARE(drawn_values(), parts_of(1));
    QCOMPARE(find<QLabel>("最坏情况")->text(), QString::fromStdString(reply.worst_case(1)));

    const QRect first = table()->visualRect(table()->model()->index(0, 2));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(drawn_values(), parts_of(0));
    QCOMPARE(find<QLabel>("最坏情况")->text(), QString::fromStdString(reply.worst_case(0)));
    QCOMPARE(answer(), reply_text(request, 0));

    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_Down);
    QTest::keyClick(table(), Qt::Key_Down);
    QCOMPARE(drawn_values(), parts_of(2));
    QCOMPARE(find<QLabel>("最坏情况")->text(), QString::fromStdString(reply.worst_case(2)));
}

void DividerPageTest::a_leg_above_its_rating_is_marked_and_spoken()
{
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(find<QLabel>("分压提示"));
    enter_all({{"输入电压", "24"}, {"输出电压", "5"}, {"总阻值下限", "100"}, {"总阻值上限", "200"}});
    QVERIFY(table()->item(0, 6)->text().contains("3.9634\u00A0W"));
    QCOMPARE(table()->item(0, 6)->foreground().color(), QColor(0xA0, 0, 0));
    QVERIFY(table()->item(0, 6)->data(Qt::AccessibleTextRole).toString().endsWith("R2 超过额定功率 1/8\u00A0W"));
    // Every line burns: ★ on the best, shown chosen, its warning still dark
    // red on amber where the highlight would have drawn it white on blue.
    int star = -1;
    for (int row = 0; row < table()->rowCount(); ++row)
        if (table()->item(row, 0)->text() == "★")
            star = row;
    QVERIFY(star >= 0);
    QVERIFY(table()->selectionModel()->isRowSelected(star, {}));
    const QImage drawn = table()->viewport()->grab().toImage();
    const auto pixels_near = [&](int column, QColor colour) {
        const QRect cell = table()->visualItemRect(table()->item(star, column));
        const qreal scale = drawn.devicePixelRatio();
        const QRect area(cell.topLeft() * scale, cell.size() * scale);
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor at = drawn.pixelColor(x, y);
                count += std::abs(at.red() - colour.red()) + std::abs(at.green() - colour.green()) +
                             std::abs(at.blue() - colour.blue()) <
                         60;
            }
        return std::pair(count, area.width() * area.height());
    };
    const auto [highlighted, cell_area] = pixels_near(2, table()->palette().color(QPalette::Highlight));
    QVERIFY2(highlighted > cell_area / 2, "the ★ row is drawn chosen");
    const auto [amber, warning_area] = pixels_near(6, QColor(0xFF, 0xE4, 0x9A));
    QVERIFY2(amber > warning_area / 2, "the warning cell keeps its ground");
    QVERIFY2(pixels_near(6, QColor(0xA0, 0, 0)).first > 10 * int(drawn.devicePixelRatio()), "and its red text");
    QVERIFY(pixels_near(6, table()->palette().color(QPalette::HighlightedText)).first < warning_area / 20);
    QVERIFY(find<QLabel>("分压说明")->text().contains("两个：R1 超过额定功率 1/8\u00A0W，R2 超过额定功率 1/8\u00A0W"));
    QVERIFY(line->text(QAccessible::Description).contains("R1 超过额定功率 1/8\u00A0W"));
    list("额定功率")->setCurrentIndex(5);  // 1 W: 3.96 W still above, 1.05 W too
    QTRY_VERIFY(find<QLabel>("分压说明")->text().contains("超过额定功率 1\u00A0W"));
    enter_and_wait("输入电压", "5.1");
    enter_and_wait("输出电压", "1");  // tens of mW
    QCOMPARE(table()->item(0, 6)->foreground().color() == QColor(0xA0, 0, 0), false);
    QVERIFY(!find<QLabel>("分压说明")->text().contains("超过额定功率"));
}

void DividerPageTest::the_whole_answer_copies()
{
    enter_all({{"输入电压", "5"}, {"输出电压", "3.3"}});
    QGuiApplication::clipboard()->clear();
    table()->setFocus();
    QTest::keySequence(table(), QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), reply_text(request_of(0, {{"输入电压", "5"}, {"输出电压", "3.3"}})));
    QCOMPARE(table()->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList menu;
    for (QAction* action : table()->actions())
        menu << action->text();
    QCOMPARE(menu, QStringList{"复制"});
    QGuiApplication::clipboard()->clear();
    table()->actions().front()->trigger();
    QVERIFY(QGuiApplication::clipboard()->text().startsWith("分压 5\u00A0V → 3.3\u00A0V · E24 · 1\u00A0KΩ–1\u00A0MΩ\n"
                                                            "★两个：R1 = 4.7\u00A0KΩ"));
}

void DividerPageTest::everything_is_in_view_at_the_toolbox_size_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Typed>("typed");
    QTest::newRow("divider 5 V to 3.3 V") << 0 << Typed{{"输入电压", "5"}, {"输出电压", "3.3"}};
    QTest::newRow("divider, four parts listed") << 0 << Typed{{"输入电压", "12"}, {"输出电压", "1.2345"}};
    QTest::newRow("watts over the rating")
        << 0 << Typed{{"输入电压", "24"}, {"输出电压", "5"}, {"总阻值下限", "100"}, {"总阻值上限", "200"}};
    QTest::newRow("FB, with pin current and reference tolerance")
        << 1 << Typed{{"参考电压", "0.8"}, {"参考电压误差", "1"}, {"输出电压", "3.3"}, {"引脚电流", "0.5"}};
    QTest::newRow("ADJ") << 2 << Typed{{"参考电压", "1.25"}, {"输出电压", "12"}, {"总阻值下限", "100"}};
    QTest::newRow("gain with its input") << 3 << Typed{{"增益", "7.3"}, {"输入电压", "0.5"}};
    QTest::newRow("ratio") << 5 << Typed{{"比值", "0.37"}};
}

// At 640 × 580 every answer line, the notes, the worst case and the whole
// drawing lie in view with no scrolling, and no cell is cut (ctest runs
// this at scale 2 as well).
void DividerPageTest::everything_is_in_view_at_the_toolbox_size()
{
    QFETCH(int, mode);
    QFETCH(Typed, typed);
    list("计算方式")->setCurrentIndex(mode);
    enter_all(typed);
    QCOMPARE(message(), "");
    auto* scroll = find<QScrollArea>("分压答案");
    QTRY_COMPARE(scroll->verticalScrollBar()->maximum(), 0);
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    const QRect view = scroll->viewport()->rect();
    const auto in_view = [&](QWidget* widget) {
        return QRect(widget->mapTo(scroll->viewport(), QPoint(0, 0)), widget->size());
    };
    for (const char* name : {"分压结果", "最坏情况", "分压电路图"})
        QVERIFY2(view.contains(in_view(find(name))), qPrintable(name));
    QVERIFY(find("分压电路图")->isVisible());
    QVERIFY(find("最坏情况")->isVisible());
    QTableWidget* answers = table();
    for (int row = 0; row < answers->rowCount(); ++row)
        for (int column = 0; column < answers->columnCount(); ++column) {
            const QModelIndex cell = answers->model()->index(row, column);
            QVERIFY(answers->viewport()->rect().contains(answers->visualRect(cell)));
            // The text with a few pixels of margin either side, so that no line is elided.
            const QSize text = answers->fontMetrics().size(0, cell.data().toString()) + QSize(6, 0);
            QVERIFY2(text.width() <= answers->visualRect(cell).width() &&
                         text.height() <= answers->visualRect(cell).height(),
                     qPrintable(cell.data().toString()));
        }
    auto* worst = find<QLabel>("最坏情况");
    QVERIFY(worst->heightForWidth(worst->width()) <= worst->height());
    if (!qEnvironmentVariableIsEmpty("DIVIDER_PAGE_PICTURES"))
        page_->grab().save(qEnvironmentVariable("DIVIDER_PAGE_PICTURES") + "/" + QTest::currentDataTag() + ".png");
}

void DividerPageTest::a_smaller_page_scrolls_rather_than_cuts()
{
    enter_all({{"输入电压", "12"}, {"输出电压", "1.2345"}});
    host_->resize(420, 300);
    auto* scroll = find<QScrollArea>("分压答案");
    QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QWidget* contents = scroll->widget();
    QVERIFY(contents->height() >= contents->minimumSizeHint().height());
    QVERIFY(contents->width() >= contents->minimumSizeHint().width());
    // Scrolled to the end, the worst case is in view.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    scroll->horizontalScrollBar()->setValue(0);
    auto* worst = find<QLabel>("最坏情况");
    QTRY_VERIFY(
        scroll->viewport()->rect().intersects(QRect(worst->mapTo(scroll->viewport(), QPoint(0, 0)), worst->size())));
}

// On a page twice as large the drawing is drawn at twice its size, still
// on whole pixels; back at 工具箱's size, at its own.
void DividerPageTest::the_drawing_grows_with_the_page()
{
    enter_all({{"输入电压", "5"}, {"输出电压", "3.3"}});
    QCOMPARE(circuit()->zoom(), 1);
    host_->resize(1400, 1100);
    QTRY_COMPARE(circuit()->zoom(), 2);
    const QImage image = circuit()->grab().toImage();
    const DividerCircuit::DrawnPart& part = circuit()->parts().front();
    const qreal ratio = image.devicePixelRatio() * 2;
    const QRect band(part.bands.front().topLeft() * ratio, part.bands.front().size() * ratio);
    QCOMPARE(image.pixelColor(band.bottomRight()), to_qcolor(*part.colours.front()));
    host_->resize(toolbox_page + QSize(0, before_->sizeHint().height()));
    QTRY_COMPARE(circuit()->zoom(), 1);
}

void DividerPageTest::the_drawing_shows_the_answers_parts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<int>("series");
    QTest::addColumn<std::vector<std::int64_t>>("parts");  // centiohms, ascending
    QTest::newRow("5 V to 3.3 V: 4.7K over 9.1K, 4 bands")
        << 0 << Typed{{"输入电压", "5"}, {"输出电压", "3.3"}} << 3 << std::vector<std::int64_t>{470'000, 910'000};
    QTest::newRow("0.8 V to 3.3 V in E96: 5 bands")
        << 1 << Typed{{"参考电压", "0.8"}, {"输出电压", "3.3"}} << 5 << std::vector<std::int64_t>{};
    QTest::newRow("gain 11 in E3: ±20 %, no tolerance band")
        << 3 << Typed{{"增益", "11"}} << 0 << std::vector<std::int64_t>{};
}

// Every part of ★'s answer is drawn, each band filled with its colour to its
// edges, in device pixels: sharp at scale 2 as at scale 1.
void DividerPageTest::the_drawing_shows_the_answers_parts()
{
    QFETCH(int, mode);
    QFETCH(Typed, typed);
    QFETCH(int, series);
    QFETCH(std::vector<std::int64_t>, parts);
    list("计算方式")->setCurrentIndex(mode);
    list("分压系列")->setCurrentIndex(series);
    enter_all(typed);
    QCOMPARE(message(), "");

    const DividerReply reply = divider_reply(request_of(mode, typed, series));
    const DividerDrawing best = reply.drawing(*reply.recommended);
    std::vector<std::int64_t> expected;
    for (const Leg& leg : {best.divider.r1, best.divider.r2})
        for (const std::int64_t part : leg.parts)
            if (part != 0)
                expected.push_back(part);
    std::sort(expected.begin(), expected.end());
    if (!parts.empty())
        QCOMPARE(expected, parts);
    QCOMPARE(drawn_values(), expected);

    QTRY_VERIFY(circuit()->height() >= circuit()->sizeHint().height());
    const QImage image = circuit()->grab().toImage();
    const qreal ratio = image.devicePixelRatio() * circuit()->zoom();
    const QColor body = image.pixelColor(
        QPoint(circuit()->parts().front().body.center().x(), circuit()->parts().front().body.top() + 2) * ratio);
    for (const DividerCircuit::DrawnPart& part : circuit()->parts()) {
        const PartBands bands = part_bands(part.value, best.tolerance);
        QCOMPARE(int(part.bands.size()), bands.band_count());
        QVERIFY(image.rect().contains(QRect(part.label.topLeft() * ratio, part.label.size() * ratio)));
        for (std::size_t band = 0; band < part.bands.size(); ++band) {
            const QRect device(part.bands[band].topLeft() * ratio, part.bands[band].size() * ratio);
            const QColor colour = part.colours[band] ? to_qcolor(*part.colours[band]) : body;
            for (const int y : {device.top(), device.bottom()})
                for (int x = device.left(); x <= device.right(); ++x)
                    QCOMPARE(image.pixelColor(x, y), colour);
            if (part.colours[band])
                QCOMPARE(image.pixelColor(device.left(), device.top() - 1), body);
        }
        QCOMPARE(part.colours.back().has_value(), best.tolerance != 2000);
        // Gold is drawn as gold, not as the yellow of a digit.
        if (best.tolerance == 500) {
            QCOMPARE(*part.colours.back(), drawn_gold);
            QVERIFY(drawn_gold != palette_row(row::yellow).colour);
        }
    }
}

void DividerPageTest::tab_reads_the_page_in_order_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("order");
    const QStringList top = {"计算方式", "分压系列"};
    const QStringList bottom = {"电阻误差", "额定功率", "总阻值下限", "总阻值单位", "总阻值上限", "分压结果"};
    QTest::newRow("divider") << 0
                             << top + QStringList{"输入电压", "输入电压误差", "输出电压", "负载", "R1", "R2"} + bottom;
    QTest::newRow("FB") << 1
                        << top + QStringList{"参考电压", "参考电压误差", "输出电压", "引脚电流", "R1", "R2"} + bottom;
    QTest::newRow("ADJ") << 2 << top + QStringList{"参考电压",   "参考电压误差", "输出电压", "引脚电流", "负载",
                                                   "R1",         "R2",           "电阻误差", "额定功率", "总阻值下限",
                                                   "总阻值单位", "最小负载电流", "分压结果"};
    QTest::newRow("gain") << 3 << top + QStringList{"增益", "输入电压", "输入电压误差", "R1", "R2"} + bottom;
    QTest::newRow("ratio") << 5 << top + QStringList{"比值", "R1", "R2"} + bottom;
}

void DividerPageTest::tab_reads_the_page_in_order()
{
    QFETCH(int, mode);
    QFETCH(QStringList, order);
    list("计算方式")->setCurrentIndex(mode);
    before_->setFocus();
    const auto focused = [] {
        QWidget* widget = QApplication::focusWidget();
        while (widget && widget->objectName().isEmpty())  // the line edit of 参考电压
            widget = widget->parentWidget();
        return widget ? widget->objectName() : QString();
    };
    QStringList reached;
    for (int step = 0; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << focused();
    }
    QCOMPARE(reached, order);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(focused(), order.at(order.size() - 2));
}

// The message line, a notification for screen readers, says every answer and
// every refusal with the series first, so that a series or a limit changed
// from the keyboard is heard too; every control carries its name.
void DividerPageTest::a_screen_reader_hears_each_answer_with_its_series()
{
    const QStringList named = every_box + QStringList{"计算方式", "电阻误差", "额定功率", "分压结果", "分压提示"};
    for (const QString& name : named)
        QCOMPARE(find(name)->accessibleName(), name);
    QCOMPARE(list("分压系列")->accessibleName(), "系列");
    QCOMPARE(circuit()->accessibleName(), "分压电路图");

    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(find<QLabel>("分压提示"));
    QAccessibleInterface* notification = line->child(0);
    QVERIFY(notification);
    QCOMPARE(notification->role(), QAccessible::Notification);
    enter_all({{"输入电压", "5"}, {"输出电压", "3.3"}});
    QCOMPARE(line->text(QAccessible::Description), "E24\n" + answer());
    QCOMPARE(notification->text(QAccessible::Description), "E24\n" + answer());
    // The table describes itself with the whole answer.
    QCOMPARE(QAccessible::queryAccessibleInterface(table())->text(QAccessible::Description), answer());
    list("分压系列")->setFocus();
    QTest::keyClick(list("分压系列"), Qt::Key_Down);
    wait_for_answer();
    QCOMPARE(line->text(QAccessible::Description), "E48\n" + answer());
    enter_and_wait("总阻值上限", "2K");
    QCOMPARE(line->text(QAccessible::Description), "E48\n" + answer());
    enter_and_wait("输出电压", "7");
    QCOMPARE(line->text(QAccessible::Description), "E48\n输出电压须低于输入电压");
    enter_and_wait("输出电压", "3.3");
    QVERIFY(circuit()->accessibleDescription().startsWith("R1："));
}

// What save_inputs writes, restore_inputs reads back into a new page,
// which answers it; a value missing or out of range keeps the default.
void DividerPageTest::the_inputs_are_kept_and_nonsense_is_not()
{
    QTemporaryDir folder;
    QSettings settings(folder.filePath("kept.ini"), QSettings::IniFormat);
    settings.beginGroup("分压");
    list("计算方式")->setCurrentIndex(1);
    list("分压系列")->setCurrentIndex(2);
    list("电阻误差")->setCurrentIndex(4);
    list("额定功率")->setCurrentIndex(3);
    list("总阻值单位")->setCurrentIndex(1);
    enter_all({{"参考电压", "0.8"}, {"输出电压", "3.3"}, {"引脚电流", "0.1"}, {"总阻值下限", "10"}});
    const QString kept = answer();
    page_->save_inputs(settings);

    DividerPage again;
    again.restore_inputs(settings);
    QCOMPARE(child<QComboBox>(&again, "计算方式")->currentIndex(), 1);
    QCOMPARE(child<QComboBox>(&again, "分压系列")->currentText(), "E12");
    QCOMPARE(child<QComboBox>(&again, "电阻误差")->currentIndex(), 4);
    QCOMPARE(child<QComboBox>(&again, "额定功率")->currentText(), "1/4 W");
    QCOMPARE(child<QComboBox>(&again, "总阻值单位")->currentText(), "KΩ");
    QCOMPARE(child<QComboBox>(&again, "参考电压")->currentText(), "0.8");
    QCOMPARE(child<QLineEdit>(&again, "引脚电流")->text(), "0.1");
    QTRY_COMPARE(again.answer_text(), kept);

    settings.setValue("mode", 99);
    settings.setValue("series", "E24");
    settings.setValue("power", -1);
    settings.remove("tolerance");
    settings.setValue("divider/upper_limit", QStringList{"a", "b"});
    DividerPage defaults;
    for (const char* key : {"mode", "series", "power", "divider/upper_limit"})
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("setting 分压/%1 was .*back to its default").arg(key)));
    defaults.restore_inputs(settings);
    QCOMPARE(child<QComboBox>(&defaults, "计算方式")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(&defaults, "分压系列")->currentText(), "E24");
    QCOMPARE(child<QComboBox>(&defaults, "额定功率")->currentText(), "1/8 W");
    QCOMPARE(child<QComboBox>(&defaults, "电阻误差")->currentIndex(), 0);
    QCOMPARE(child<QLineEdit>(&defaults, "总阻值上限")->text(), "1M");
}

// Inputs kept by an earlier version under the boxes' captions are read once,
// then kept under their own keys, the captions' keys gone from the file.
void DividerPageTest::inputs_kept_under_captions_are_read_once()
{
    QTemporaryDir folder;
    const QString file = folder.filePath("earlier.ini");
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.beginGroup("divider");
        settings.setValue("计算方式", 1);
        settings.setValue("系列", 2);
        settings.setValue("额定功率", 3);
        settings.setValue("参考电压", "0.8");
        settings.setValue("输出电压", "3.3");
    }
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup("divider");
    DividerPage page;
    page.restore_inputs(settings);
    QCOMPARE(child<QComboBox>(&page, "计算方式")->currentIndex(), 1);
    QCOMPARE(child<QComboBox>(&page, "分压系列")->currentText(), "E12");
    QCOMPARE(child<QComboBox>(&page, "额定功率")->currentText(), "1/4 W");
    QCOMPARE(child<QComboBox>(&page, "参考电压")->currentText(), "0.8");
    QCOMPARE(child<QLineEdit>(&page, "输出电压")->text(), "3.3");
    page.save_inputs(settings);
    settings.sync();
    for (const QString& key : settings.childKeys()) {
        QVERIFY2(std::all_of(key.begin(), key.end(), [](QChar c) { return c.unicode() < 128; }), qPrintable(key));
    }
    // The one text of every mode is each mode's that reads the box.
    QCOMPARE(settings.value("fb/output_voltage").toString(), "3.3");
    QCOMPARE(settings.value("adj/output_voltage").toString(), "3.3");
    QCOMPARE(settings.value("divider/output_voltage").toString(), "3.3");
    QCOMPARE(settings.value("fb/reference_voltage").toString(), "0.8");
    QVERIFY(!settings.contains("output_voltage"));
    QVERIFY(!settings.contains("fb/gain"));
    QCOMPARE(settings.value("mode").toInt(), 1);
}

// A 元件盒 that holds values is listed after the series; chosen, it answers
// from its values within their quantities, again when they change; it
// follows the box's renaming, and says so when the box is gone.
void DividerPageTest::a_box_of_my_parts_is_a_choice_and_answers_within_its_quantities()
{
    enter_all({{"输入电压", "10"}, {"输出电压", "5"}});
    page_->set_parts({{{"样品", "", {{470000, 1}, {1000000, 1}}}, {"空盒", "", {}}}});
    QCOMPARE(list("分压系列")->count(), 9);  // the series, E24+E96, then the one box with values
    QCOMPARE(list("分压系列")->itemText(8), "我的：样品");

    list("分压系列")->setCurrentIndex(8);
    DividerRequest request = request_of(0, {{"输入电压", "10"}, {"输出电压", "5"}});
    request.series = 8;
    request.box = StockChoice{"样品", {{470000, 1}, {1000000, 1}}};
    QTRY_COMPARE(answer(), reply_text(request));
    QVERIFY(!answer().contains("精确"));  // one 10 K cannot be both legs
    QCOMPARE(list("电阻误差")->itemText(0), "元件盒按 ±5%");

    page_->set_parts({{{"样品", "", {{470000, 1}, {1000000, 2}}}}});
    request.box->values[1].quantity = 2;
    QTRY_COMPARE(answer(), reply_text(request));
    QVERIFY(answer().contains("精确"));

    // Renamed in 我的电阻: the choice follows it and answers as before.
    page_->follow_renamed_box("样品", "改名");
    page_->set_parts({{{"改名", "", {{470000, 1}, {1000000, 2}}}}});
    QCOMPARE(list("分压系列")->currentText(), "我的：改名");
    request.box->name = "改名";
    QTRY_COMPARE(answer(), reply_text(request));

    // Gone: said, the answer cleared, no series put in its place.
    page_->set_parts({});
    QCOMPARE(list("分压系列")->currentText(), "我的：改名（已删除）");
    QTRY_COMPARE(message(), "元件盒“改名”已删除或已清空：请另选系列或元件盒");
    QCOMPARE(answer(), "");
    // Remembered as the series that stands for none, not as a box to wait for.
    {
        QTemporaryDir folder;
        QSettings settings(folder.filePath("kept.ini"), QSettings::IniFormat);
        page_->save_inputs(settings);
        DividerPage again;
        again.set_parts({{{"改名", "", {{470000, 1}}}}});
        again.restore_inputs(settings);
        QCOMPARE(child<QComboBox>(&again, "分压系列")->currentText(), "E24");
    }
    // The user's series then; the box gone from the list.
    list("分压系列")->setCurrentIndex(3);
    QCOMPARE(list("电阻误差")->itemText(0), "系列常用（±5%）");
    request.series = 3;
    request.box.reset();
    QTRY_COMPARE(answer(), reply_text(request));
    page_->set_parts({});
    QCOMPARE(list("分压系列")->count(), 8);
    QCOMPARE(list("分压系列")->currentText(), "E24");
}

// A box larger than the tool can search is refused by a line, at once,
// instead of a search of minutes.
void DividerPageTest::a_box_too_large_is_refused_with_a_line()
{
    enter_all({{"输入电压", "10"}, {"输出电压", "5"}});
    std::vector<PartValue> values;
    for (std::size_t i = 0; i <= largest_box_for_tools; ++i)
        values.push_back({Centiohms(100000 + 100 * i), 1});
    page_->set_parts({{{"大盒", "", values}}});
    list("分压系列")->setCurrentIndex(8);
    QTRY_COMPARE(message(), QStringLiteral("元件盒“大盒”有 %1 个阻值，多于本工具能搜索的 %2 个：请分成较小的元件盒")
                                .arg(largest_box_for_tools + 1)
                                .arg(largest_box_for_tools));
    QCOMPARE(answer(), "");
}

// ADJ's default lower limit lets an LM317 at 1.25 V make 3.3 V with its
// minimum load (the 1 KΩ of the other modes refused it); a limit the user
// typed stays with the mode it was typed in.
void DividerPageTest::the_adj_mode_starts_from_a_lower_limit_it_can_answer()
{
    auto* lower = find<QLineEdit>("总阻值下限");
    list("计算方式")->setCurrentIndex(2);  // ADJ
    QCOMPARE(lower->text(), "100");
    enter_all({{"参考电压", "1.25"}, {"输出电压", "3.3"}});
    wait_for_answer();
    QCOMPARE(message(), "");
    QVERIFY2(answer_lines().startsWith("★两个：R1 = "), qPrintable(answer()));
    list("计算方式")->setCurrentIndex(0);
    QCOMPARE(lower->text(), "1K");
    lower->setText("2K");
    list("计算方式")->setCurrentIndex(2);
    QCOMPARE(lower->text(), "100");
    list("计算方式")->setCurrentIndex(0);
    QCOMPARE(lower->text(), "2K");
}

void DividerPageTest::every_change_renews_or_clears_the_answer_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("question");  // the renewed answer's; empty when refused
    QTest::addColumn<QString>("message");
    const QString renewed = QStringLiteral("分压 5\u00A0V → 2.5\u00A0V · E24 · 1\u00A0KΩ–1\u00A0MΩ");
    QTest::newRow("Vout edited, Tab") << "edit, Tab" << renewed << "";
    QTest::newRow("Vout edited, the table clicked") << "edit, click" << renewed << "";
    QTest::newRow("Vout edited, a pause in typing") << "edit, pause" << renewed << "";
    QTest::newRow("a series picked by key")
        << "pick series" << QStringLiteral("分压 5\u00A0V → 3.3\u00A0V · E48 · 1\u00A0KΩ–1\u00A0MΩ") << "";
    QTest::newRow("a value pasted") << "paste" << renewed << "";
    QTest::newRow("an edit undone by Ctrl+Z")
        << "undo" << QStringLiteral("分压 5\u00A0V → 3.3\u00A0V · E24 · 1\u00A0KΩ–1\u00A0MΩ") << "";
    QTest::newRow("a refused Vout, Tab") << "refuse"
                                         << ""
                                         << "输出电压请用小数点，如 3.3";
}

// 5 V to 3.3 V answered, then one change: at once neither the answer nor
// its drawing stands for the old question, and soon the answer opens with
// the new question, on the page and in a copy; or a refusal stands alone.
void DividerPageTest::every_change_renews_or_clears_the_answer()
{
    QFETCH(QString, change);
    QFETCH(QString, question);
    QFETCH(QString, message);
    enter_all({{"输入电压", "5"}, {"输出电压", "3.3"}});
    auto* out = find<QLineEdit>("输出电压");
    const auto edit = [&](const QString& text) {
        out->setFocus();
        out->selectAll();
        type(out, text);
    };
    if (change == "undo") {
        edit("2.5");
        QTest::keyClick(out, Qt::Key_Tab);
        QTRY_VERIFY(answer().startsWith(QStringLiteral("分压 5\u00A0V → 2.5\u00A0V")));
    }
    QTRY_VERIFY(circuit()->isVisible());
    const QString before = answer();

    if (change.startsWith("edit")) {
        edit("2.5");
        QVERIFY(answer().isEmpty());  // taken down by the first key
        QVERIFY(!circuit()->isVisible());
        if (change == "edit, Tab")
            QTest::keyClick(out, Qt::Key_Tab);
        else if (change == "edit, click")
            QTest::mouseClick(table()->viewport(), Qt::LeftButton);
    } else if (change == "pick series") {
        list("分压系列")->setFocus();
        QTest::keyClick(list("分压系列"), Qt::Key_Down);
    } else if (change == "paste") {
        out->setFocus();
        out->selectAll();
        paste(out, "2500mV");
    } else if (change == "undo") {
        out->setFocus();
        // Typing "2.5" over the selection is undone in one or two steps.
        for (int step = 0; step < 2 && out->text() != "3.3"; ++step)
            QTest::keyClick(out, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(out->text(), "3.3");
    } else if (change == "refuse") {
        edit("3,3");
        QTest::keyClick(out, Qt::Key_Tab);
    }
    QVERIFY(answer() != before);

    expect_renewed_or_refused(
        {[this] { return answer(); }, [this] { return this->message(); }, find<QLabel>("分压问题"), table()}, question,
        message);
    if (QTest::currentTestFailed())
        return;
    // The drawing and the worst case come and go with the answer.
    QCOMPARE(circuit()->isVisible(), !question.isEmpty());
    QCOMPARE(find<QLabel>("最坏情况")->isVisible(), !question.isEmpty());
}

void DividerPageTest::a_part_of_the_other_topology_switches_the_mode_data()
{
    QTest::addColumn<int>("mode");      // 计算方式's index before
    QTest::addColumn<QString>("part");  // the choice's parts
    QTest::addColumn<int>("switched");  // 计算方式's index after
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("load");
    QTest::newRow("an LM317 type in FB") << 1 << "LM317、LM338、LM350" << 2 << "50"
                                         << "10";
    QTest::newRow("MC34063 in ADJ") << 2 << "MC34063" << 1 << ""
                                    << "5";
    QTest::newRow("TL431 in FB stays") << 1 << "TL431" << 1 << ""
                                       << "5";
}

// Picked by the arrow keys in the reference list, a part of the other
// topology shows its own mode, fills an ADJ part's pin current and minimum
// load, says so on a line and to a screen reader, and is answered there.
void DividerPageTest::a_part_of_the_other_topology_switches_the_mode()
{
    QFETCH(int, mode);
    QFETCH(QString, part);
    QFETCH(int, switched);
    QFETCH(QString, pin);
    QFETCH(QString, load);
    list("计算方式")->setCurrentIndex(mode);
    enter_all({{"输出电压", "5"}});  // taken along to a mode where none is typed
    QComboBox* references = list("参考电压");
    const std::size_t place = std::size_t(
        std::find_if(reference_voltages.begin(), reference_voltages.end(),
                     [&](const ReferenceChoice& choice) { return QString::fromUtf8(choice.parts) == part; }) -
        reference_voltages.begin());
    const DividerMode shown = divider_modes.at(std::size_t(mode)).mode;
    const int row =
        references->findText(QString::fromStdString(reference_choice_text(reference_voltages.at(place), shown)));
    QVERIFY(row >= 0);
    // The list opened by Alt+↓, the part reached by the arrows, Enter.
    references->lineEdit()->setFocus();
    QTest::keyClick(references->lineEdit(), Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(references->view()->isVisible());
    QTest::keyClick(references->view(), Qt::Key_Home);
    for (int step = 0; step < row; ++step)
        QTest::keyClick(references->view(), Qt::Key_Down);
    QTest::keyClick(references->view(), Qt::Key_Return);
    QTRY_VERIFY(!references->view()->isVisible());
    QCOMPARE(list("计算方式")->currentIndex(), switched);
    QCOMPARE(references->currentText(), QString::fromUtf8(reference_voltages.at(place).volts));
    QCOMPARE(find<QLineEdit>("引脚电流")->text(), pin);
    QCOMPARE(find<QLineEdit>("最小负载电流")->text(), load);
    const QString said = QString::fromStdString(pick_reference(reference_voltages.at(place), shown).said);
    auto* line = find<QLabel>("分压方式提示");
    QCOMPARE(line->isVisible(), !said.isEmpty());
    if (!said.isEmpty()) {
        QCOMPARE(line->text(), said);
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Description), said);
    }
    QTRY_VERIFY(answer().startsWith(QString::fromUtf8(switched == 2 ? "可调稳压 Vref 1.25" : "反馈分压 Vref ")));
    // Another mode chosen by hand: the line goes.
    list("计算方式")->setCurrentIndex(0);
    QVERIFY(!line->isVisible());
}

void DividerPageTest::each_mode_keeps_its_own_inputs_data()
{
    QTest::addColumn<int>("mode");     // where it is typed
    QTest::addColumn<QString>("box");  // the box it is typed in
    QTest::addColumn<int>("other");    // a mode that reads the same box
    QTest::newRow("a pin current of ADJ is not FB's") << 2 << "引脚电流" << 1;
    QTest::newRow("a divider's Vin is not a gain's input") << 0 << "输入电压" << 3;
    QTest::newRow("a ratio's limit is not an inverting gain's") << 5 << "总阻值上限" << 4;
}

// A text typed in one mode is not read by another; going back shows it again.
void DividerPageTest::each_mode_keeps_its_own_inputs()
{
    QFETCH(int, mode);
    QFETCH(QString, box);
    QFETCH(int, other);
    auto* edit = find<QLineEdit>(box);
    list("计算方式")->setCurrentIndex(other);
    const QString others = edit->text();
    list("计算方式")->setCurrentIndex(mode);
    enter(box, "12");
    list("计算方式")->setCurrentIndex(other);
    QCOMPARE(edit->text(), others);
    list("计算方式")->setCurrentIndex(mode);
    QCOMPARE(edit->text(), "12");
}

// A load and the supply's tolerance typed: each line gives the loaded
// output, the line the load moves too far is marked, and the worst case
// counts both.
void DividerPageTest::the_load_and_the_supply_count_in_the_answer()
{
    const Typed typed = {{"输入电压", "10"}, {"输出电压", "5"}, {"负载", "100K"}, {"输入电压误差", "2"}};
    enter_all(typed);
    QCOMPARE(message(), "");
    QCOMPARE(answer(), reply_text(request_of(0, typed)));
    QVERIFY2(table()->item(0, 4)->text().contains("带负载"), qPrintable(table()->item(0, 4)->text()));
    QVERIFY(table()->item(0, 6)->toolTip().contains("负载使输出变化"));
    QVERIFY(find<QLabel>("最坏情况")->text().contains("输入 ±2%，负载 100\u00A0KΩ"));
    enter_and_wait("负载", "2 volts");
    QCOMPARE(message(), "无法识别的负载：请填阻值，如 4.7、4K7、10k、1MΩ");
    QCOMPARE(table()->rowCount(), 0);
}

void DividerPageTest::resistors_given_are_checked_or_completed_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("first_line");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("a pair of networks checked")
        << 0 << Typed{{"输入电压", "12"}, {"输出电压", "3.3"}, {"R1", "10K+4K7"}, {"R2", "10K∥10K"}}
        << "★检查：R1 = 10\u00A0KΩ + 4.7\u00A0KΩ（14.7\u00A0KΩ）" << true;
    QTest::newRow("a network of three parts checked")
        << 0 << Typed{{"输入电压", "12"}, {"输出电压", "3.3"}, {"R1", "(1K+2K)//3K"}, {"R2", "5K"}}
        << "★检查：R1 = (1\u00A0KΩ + 2\u00A0KΩ) ∥ 3\u00A0KΩ" << false;
    QTest::newRow("FB with R2 given") << 1 << Typed{{"参考电压", "0.8"}, {"输出电压", "3.3"}, {"R2", "10K"}}
                                      << "一个：R1 = 30\u00A0KΩ，R2 = 10\u00A0KΩ" << true;
}

// R1, R2 or both typed: the answer is the core's for those texts, the
// drawing shown where each leg is one part or two.
void DividerPageTest::resistors_given_are_checked_or_completed()
{
    QFETCH(int, mode);
    QFETCH(Typed, typed);
    QFETCH(QString, first_line);
    QFETCH(bool, drawn);
    list("计算方式")->setCurrentIndex(mode);
    enter_all(typed);
    QCOMPARE(message(), "");
    QVERIFY2(answer_lines().startsWith(first_line), qPrintable(answer()));
    QCOMPARE(answer(), reply_text(request_of(mode, typed)));
    QCOMPARE(circuit()->isVisible(), drawn);
    enter_and_wait("R1", "10K+");
    QVERIFY(message().contains("R1"));
    QCOMPARE(table()->rowCount(), 0);
}

// The spread of ★'s line is drawn beside the worst case with its figures
// for a screen reader; a line chosen by the arrow keys shows its own.
void DividerPageTest::the_spread_is_drawn_and_spoken_for_the_chosen_line()
{
    const Typed typed = {{"输入电压", "5"}, {"输出电压", "3.3"}};
    enter_all(typed);
    const DividerReply reply = divider_reply(request_of(0, typed));
    auto* chart = find<DividerSpreadChart>("输出分布");
    QTRY_VERIFY(chart->isVisible());
    QCOMPARE(chart->accessibleDescription(), QString::fromStdString(reply.lines.at(0).spread.words));
    QVERIFY(chart->accessibleDescription().startsWith("输出分布（各电阻在 ±5% 内均匀，10 万次）：平均 "));
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_Down);
    QTRY_COMPARE(chart->accessibleDescription(), QString::fromStdString(reply.lines.at(1).spread.words));
    // Its bars drawn: the chart is not one flat card.
    const QImage drawn = chart->grab().toImage();
    QSet<QRgb> colours;
    for (int x = 0; x < drawn.width(); x += 3)
        colours.insert(drawn.pixel(x, drawn.height() - 8));
    QVERIFY(colours.size() >= 3);
    enter("输出电压", "3,3");
    QTRY_VERIFY(!chart->isVisible());
}

QTEST_MAIN(DividerPageTest)
#include "divider_page_test.moc"
