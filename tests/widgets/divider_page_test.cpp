// The tool 分压 driven as a user drives it: the second tool of 工具箱, built
// when first chosen; each mode shows its boxes and answers on Enter; a change of the
// series, the tolerance, a limit or the mode answers again; input without an
// answer says so on the page and changes nothing else; the drawing shows the
// best answer's parts with their bands, sharp at any scale; Tab reads the
// page in order.
#include "tests/widgets/widget_fixture.h"

#include "core/solvers/divider_drawing.h"
#include "core/solvers/divider_text.h"
#include "divider/divider_circuit.h"
#include "divider/divider_page.h"
#include "toolkit/colours.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

using Typed = QMap<QString, QString>;  // box name -> text typed into it

// The boxes of the page, by their names, in the order Tab takes them.
const QStringList every_box = {"输入电压", "参考电压",  "参考电压误差", "输出电压",  "引脚电流",
                               "增益",     "比值",      "总阻值下限",   "总阻值上限"};

const QString five_to_three_point_three =
    "两个：R1 = 4.7 KΩ，R2 = 9.1 KΩ；输出 3.2971 V，-0.0878%，电流 362.319 µA\n"
    "★三个：R1 = 68 KΩ ∥ 20 KΩ（15.4545 KΩ），R2 = 30 KΩ；输出 3.3 V，精确，电流 110 µA\n"
    "四个：R1 = 24 KΩ ∥ 20 KΩ（10.9091 KΩ），R2 = 180 KΩ ∥ 24 KΩ（21.1765 KΩ）；输出 3.3 V，精确，电流 155.833 µA\n"
    "最坏情况（电阻 ±5%）：3.18598 V … 3.41043 V";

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
    return request;
}

}  // namespace

class DividerPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init();
    void cleanup();

    void is_a_tool_built_when_first_chosen();
    void each_mode_shows_its_boxes_and_answers_data();
    void each_mode_shows_its_boxes_and_answers();
    void a_change_of_a_selector_or_a_limit_answers_again();
    void input_without_answer_changes_nothing_else_data();
    void input_without_answer_changes_nothing_else();
    void the_drawing_shows_the_answers_parts_data();
    void the_drawing_shows_the_answers_parts();
    void every_control_stands_whole_and_apart_data();
    void every_control_stands_whole_and_apart();
    void tab_reads_the_page_in_order_data();
    void tab_reads_the_page_in_order();
    void a_screen_reader_hears_each_answer_with_its_series();

private:
    QWidget* open_page();
    QWidget* box(const QString& name) const { return main_->child<QWidget>(name); }
    QComboBox* list(const QString& name) const { return main_->child<QComboBox>(name); }
    QString answer() const { return main_->child<QTextEdit>("分压结果")->toPlainText(); }
    QString message() const { return main_->child<QLabel>("分压提示")->text(); }
    DividerCircuit* circuit() const { return main_->child<DividerCircuit>("分压电路图"); }
    // Types TEXT into the box NAME, emptied first, and presses Enter there,
    // with keys sent to the box itself (the editable 参考电压 included).
    void enter(const QString& name, const QString& text);
    void enter_all(const Typed& typed);
    // The values of the parts drawn, ascending.
    std::vector<std::int64_t> drawn_values() const;

    std::unique_ptr<ToolboxFixture> main_;
};

void DividerPageTest::init()
{
    main_ = std::make_unique<ToolboxFixture>(0);
    QVERIFY(QTest::qWaitForWindowExposed(main_->window.get()));
}

void DividerPageTest::cleanup()
{
    main_.reset();
}

QWidget* DividerPageTest::open_page()
{
    main_->window->choose_tool(1);
    return main_->page();
}

void DividerPageTest::enter(const QString& name, const QString& text)
{
    QWidget* target = box(name);
    target->setFocus();
    if (auto* combo = qobject_cast<QComboBox*>(target))
        combo->lineEdit()->clear();
    else
        static_cast<QLineEdit*>(target)->clear();
    type(target, text);
    QTest::keyClick(target, Qt::Key_Return);
}

void DividerPageTest::enter_all(const Typed& typed)
{
    for (auto entry = typed.begin(); entry != typed.end(); ++entry)
        enter(entry.key(), entry.value());
}

std::vector<std::int64_t> DividerPageTest::drawn_values() const
{
    std::vector<std::int64_t> values;
    for (const DividerCircuit::DrawnPart& part : circuit()->parts())
        values.push_back(part.value);
    std::sort(values.begin(), values.end());
    return values;
}

void DividerPageTest::is_a_tool_built_when_first_chosen()
{
    auto* tools = main_->child<QListWidget>("工具列表");
    QCOMPARE(tools->item(1)->text(), "分压");
    QVERIFY(!main_->window->findChild<DividerPage*>());
    QWidget* page = open_page();
    QVERIFY(qobject_cast<DividerPage*>(page));
    QCOMPARE(list("分压系列")->currentText(), "E24");
    QCOMPARE(list("电阻误差")->currentText(), "系列常用（±5%）");
    QCOMPARE(list("计算方式")->currentText(), "分压");
    QCOMPARE(main_->child<QLineEdit>("总阻值下限")->text(), "1K");
    QCOMPARE(main_->child<QLineEdit>("总阻值上限")->text(), "1M");
    QCOMPARE(answer(), "");
    QVERIFY(!circuit()->isVisible());
    main_->window->choose_tool(0);
    open_page();
    QCOMPARE(main_->window->findChildren<DividerPage*>().size(), 1);
}

void DividerPageTest::each_mode_shows_its_boxes_and_answers_data()
{
    QTest::addColumn<int>("mode");        // 计算方式's index
    QTest::addColumn<QStringList>("shown");  // the boxes shown, all others hidden
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("first_line");
    const QStringList limits = {"总阻值下限", "总阻值上限"};
    QTest::newRow("divider, 5 V to 3.3 V, full-width digits")
        << 0 << QStringList{"输入电压", "输出电压"} + limits << Typed{{"输入电压", "５"}, {"输出电压", "３．３"}}
        << "两个：R1 = 4.7 KΩ，R2 = 9.1 KΩ；输出 3.2971 V，-0.0878%，电流 362.319 µA";
    QTest::newRow("feedback across R2, 0.8 V to 3.3 V, a picked reference")
        << 1 << QStringList{"参考电压", "参考电压误差", "输出电压", "引脚电流"} + limits
        << Typed{{"参考电压", "0.8"}, {"输出电压", "3.3"}}
        << "★两个：R1 = 75 KΩ，R2 = 24 KΩ；输出 3.3 V，精确，电流 33.3333 µA";
    QTest::newRow("feedback across R1, 1.25 V to 5 V, R1 and R2 swapped")
        << 2 << QStringList{"参考电压", "参考电压误差", "输出电压", "引脚电流"} + limits
        << Typed{{"参考电压", "1.25"}, {"输出电压", "5"}} << "★两个：R1 = ";
    QTest::newRow("non-inverting gain 11")
        << 3 << QStringList{"增益"} + limits << Typed{{"增益", "11"}} << "★两个：R1 = 30 KΩ，R2 = 3 KΩ；增益 11，精确";
    QTest::newRow("inverting gain 10")
        << 4 << QStringList{"增益"} + limits << Typed{{"增益", "10"}} << "★两个：R1 = 30 KΩ，R2 = 3 KΩ；增益 10，精确";
    QTest::newRow("ratio 0.5")
        << 5 << QStringList{"比值"} + limits << Typed{{"比值", "0.5"}} << "★两个：R1 = 11 KΩ，R2 = 22 KΩ；比值 0.5，精确";
}

// What the page shows is what the core answers for the texts typed, with
// the boxes the mode reads and no others.
void DividerPageTest::each_mode_shows_its_boxes_and_answers()
{
    QFETCH(int, mode);
    QFETCH(QStringList, shown);
    QFETCH(Typed, typed);
    QFETCH(QString, first_line);
    open_page();
    list("计算方式")->setCurrentIndex(mode);
    for (const QString& name : every_box)
        QVERIFY2(box(name)->isVisible() == shown.contains(name), qPrintable(name));
    enter_all(typed);
    QCOMPARE(message(), "");
    QVERIFY2(answer().startsWith(first_line), qPrintable(answer()));

    QCOMPARE(answer(), QString::fromStdString(divider_reply(request_of(mode, typed)).text()));
    QCOMPARE(answer().count('\n'), 3);
    QVERIFY(circuit()->isVisible());
}

void DividerPageTest::a_change_of_a_selector_or_a_limit_answers_again()
{
    open_page();
    enter_all({{"输入电压", "5"}, {"输出电压", "3.3"}});
    QCOMPARE(answer(), five_to_three_point_three);

    list("分压系列")->setCurrentIndex(2);  // E12
    QVERIFY2(answer().startsWith("两个：R1 = 12 KΩ，R2 = 22 KΩ；"), qPrintable(answer()));
    QVERIFY(answer().endsWith(QStringLiteral("最坏情况（电阻 ±10%）：") + answer().section("：", -1)));
    QCOMPARE(list("电阻误差")->itemText(0), "系列常用（±10%）");

    list("电阻误差")->setCurrentIndex(5);  // ±1 %
    QVERIFY(answer().contains("最坏情况（电阻 ±1%）："));

    // Limits that leave out the answers before: R1 + R2 of 100 KΩ at least.
    const QString below_100k = answer();
    enter("总阻值下限", "100K");
    const QString above_100k = answer();
    DividerRequest request = request_of(0, {{"输入电压", "5"}, {"输出电压", "3.3"}}, 2);
    request.tolerance = 5;
    request.lower_limit = "100K";
    QCOMPARE(above_100k, QString::fromStdString(divider_reply(request).text()));
    QVERIFY(above_100k != below_100k);
    enter("总阻值上限", "1K");
    QCOMPARE(answer(), above_100k);  // refused: the lower limit above the upper
    QCOMPARE(message(), "总阻值下限不能高于上限");
    enter("总阻值上限", "4M7");
    QCOMPARE(message(), "");
    request.upper_limit = "4M7";
    QCOMPARE(answer(), QString::fromStdString(divider_reply(request).text()));
    const QString below_4m7 = answer();

    list("计算方式")->setCurrentIndex(5);  // 比值, its box still empty
    QCOMPARE(message(), "请输入比值");
    QCOMPARE(answer(), below_4m7);
}

void DividerPageTest::input_without_answer_changes_nothing_else_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("Vin empty") << "输入电压" << "" << "请输入输入电压";
    QTest::newRow("Vout at Vin") << "输出电压" << "5" << "输出电压须低于输入电压";
    QTest::newRow("Vout above Vin") << "输出电压" << "6" << "输出电压须低于输入电压";
    QTest::newRow("Vout 0") << "输出电压" << "0" << "输出电压须大于 0 V 且不超过 10000 V";
    QTest::newRow("Vout finer than 1 µV") << "输出电压" << "3.3000001" << "输出电压最多 6 位小数";
    QTest::newRow("a point alone") << "输入电压" << "." << "无法识别的输入电压";
    QTest::newRow("lower limit above the upper") << "总阻值下限" << "2M" << "总阻值下限不能高于上限";
    QTest::newRow("lower limit on its way") << "总阻值下限" << "K" << "无法识别的总阻值下限";
}

void DividerPageTest::input_without_answer_changes_nothing_else()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    open_page();
    enter_all({{"输入电压", "5"}, {"输出电压", "3.3"}});
    const std::vector<std::int64_t> drawn = drawn_values();
    const QImage drawing = circuit()->grab().toImage();

    enter(name, typed);
    QCOMPARE(this->message(), message);
    QVERIFY(main_->child<QLabel>("分压提示")->isVisible());
    QCOMPARE(answer(), five_to_three_point_three);
    QCOMPARE(drawn_values(), drawn);
    QCOMPARE(circuit()->grab().toImage(), drawing);
    QCOMPARE(list("分压系列")->currentText(), "E24");
    QVERIFY(!QApplication::activeModalWidget());  // no message box
    // The next answer clears the message.
    enter("输入电压", "5");
    enter("输出电压", "3.3");
    enter("总阻值下限", "1K");
    QCOMPARE(this->message(), "");
}

void DividerPageTest::the_drawing_shows_the_answers_parts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<int>("series");
    QTest::addColumn<std::vector<std::int64_t>>("parts");  // centiohms, ascending
    QTest::newRow("5 V to 3.3 V: 68K ∥ 20K over 30K, 4 bands")
        << 0 << Typed{{"输入电压", "5"}, {"输出电压", "3.3"}} << 3
        << std::vector<std::int64_t>{2'000'000, 3'000'000, 6'800'000};
    QTest::newRow("0.8 V to 3.3 V in E96: 5 bands")
        << 1 << Typed{{"参考电压", "0.8"}, {"输出电压", "3.3"}} << 5 << std::vector<std::int64_t>{};
    QTest::newRow("gain 11 in E3: ±20 %, no tolerance band")
        << 3 << Typed{{"增益", "11"}} << 0 << std::vector<std::int64_t>{};
}

// Every part of the best answer is drawn, each band filled with its colour
// to its edges, in device pixels: sharp at scale 2 as at scale 1 (ctest
// runs this at both).
void DividerPageTest::the_drawing_shows_the_answers_parts()
{
    QFETCH(int, mode);
    QFETCH(Typed, typed);
    QFETCH(int, series);
    QFETCH(std::vector<std::int64_t>, parts);
    open_page();
    list("计算方式")->setCurrentIndex(mode);
    list("分压系列")->setCurrentIndex(series);
    enter_all(typed);
    QCOMPARE(message(), "");

    const DividerDrawing best = *divider_reply(request_of(mode, typed, series)).drawing;
    std::vector<std::int64_t> expected;
    for (const Leg& leg : {best.divider.r1, best.divider.r2})
        for (const std::int64_t part : leg.parts)
            if (part != 0)
                expected.push_back(part);
    std::sort(expected.begin(), expected.end());
    if (!parts.empty())
        QCOMPARE(expected, parts);
    QCOMPARE(drawn_values(), expected);

    // Laid out whole, as tall as its circuit.
    QTRY_COMPARE(circuit()->height(), circuit()->sizeHint().height());
    const QImage image = circuit()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QColor body = image.pixelColor(QPoint(circuit()->parts().front().body.center().x(),
                                                circuit()->parts().front().body.top() + 2) * ratio);
    for (const DividerCircuit::DrawnPart& part : circuit()->parts()) {
        const PartBands bands = part_bands(part.value, best.tolerance);
        QCOMPARE(int(part.bands.size()), bands.band_count());
        QVERIFY(image.rect().contains(QRect(part.label.topLeft() * ratio, part.label.size() * ratio)));
        for (std::size_t band = 0; band < part.bands.size(); ++band) {
            const QRect device(part.bands[band].topLeft() * ratio, part.bands[band].size() * ratio);
            const QColor colour = part.colours[band] ? to_qcolor(*part.colours[band]) : body;
            // Its first and last rows of device pixels hold its colour alone.
            for (const int y : {device.top(), device.bottom()})
                for (int x = device.left(); x <= device.right(); ++x)
                    QCOMPARE(image.pixelColor(x, y), colour);
            if (part.colours[band])
                QCOMPARE(image.pixelColor(device.left(), device.top() - 1), body);
        }
        QCOMPARE(part.colours.back().has_value(), best.tolerance != 2000);
    }
}

void DividerPageTest::every_control_stands_whole_and_apart_data()
{
    QTest::addColumn<int>("mode");
    for (std::size_t mode = 0; mode < divider_modes.size(); ++mode)
        QTest::newRow(divider_modes[mode].label.data()) << int(mode);
}

// In every mode the controls shown lie within the page and clear of each
// other, and every caption, unit and item fits its control (ctest runs
// this at scale 1 and 2).
void DividerPageTest::every_control_stands_whole_and_apart()
{
    QFETCH(int, mode);
    QWidget* page = open_page();
    list("计算方式")->setCurrentIndex(mode);
    QWidget* contents = page;
    QList<QWidget*> shown;
    for (QWidget* control : contents->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control->isVisible() && !(qobject_cast<QLabel*>(control) && static_cast<QLabel*>(control)->text().isEmpty()))
            shown << control;
    QVERIFY(shown.size() >= 10);
    for (QWidget* control : shown) {
        const QString name = control->objectName().isEmpty() ? control->property("text").toString() : control->objectName();
        QVERIFY2(contents->rect().contains(control->geometry()), qPrintable(name));
        for (QWidget* other : shown)
            QVERIFY2(other == control || !other->geometry().intersects(control->geometry()), qPrintable(name));
        if (auto* label = qobject_cast<QLabel*>(control))
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(name));
        if (auto* combo = qobject_cast<QComboBox*>(control))
            for (int item = 0; item < combo->count(); ++item)  // the arrow's button takes 20 pixels
                QVERIFY2(combo->fontMetrics().horizontalAdvance(combo->itemText(item)) <= combo->width() - 20,
                         qPrintable(name + " " + combo->itemText(item)));
    }
}

void DividerPageTest::tab_reads_the_page_in_order_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("order");
    const QStringList top = {"计算方式", "分压系列"};
    const QStringList bottom = {"电阻误差", "总阻值下限", "总阻值上限", "分压结果"};
    QTest::newRow("divider") << 0 << top + QStringList{"输入电压", "输出电压"} + bottom;
    QTest::newRow("feedback") << 1 << top + QStringList{"参考电压", "参考电压误差", "输出电压", "引脚电流"} + bottom;
    QTest::newRow("gain") << 3 << top + QStringList{"增益"} + bottom;
    QTest::newRow("ratio") << 5 << top + QStringList{"比值"} + bottom;
}

void DividerPageTest::tab_reads_the_page_in_order()
{
    QFETCH(int, mode);
    QFETCH(QStringList, order);
    open_page();
    list("计算方式")->setCurrentIndex(mode);
    main_->child<QListWidget>("工具列表")->setFocus();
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
    // Shift+Tab walks it back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(focused(), order.at(order.size() - 2));
}

// The message line, a notification for screen readers, says every answer and
// every refusal with the series first, so that a series or a limit changed
// from the keyboard is heard too; every control carries its name.
void DividerPageTest::a_screen_reader_hears_each_answer_with_its_series()
{
    open_page();
    const QStringList named = every_box + QStringList{"计算方式", "电阻误差", "分压结果", "分压提示"};
    for (const QString& name : named)
        QCOMPARE(box(name)->accessibleName(), name);
    QCOMPARE(list("分压系列")->accessibleName(), "系列");

    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(main_->child<QLabel>("分压提示"));
    QAccessibleInterface* notification = line->child(0);
    QVERIFY(notification);
    QCOMPARE(notification->role(), QAccessible::Notification);
    enter_all({{"输入电压", "5"}, {"输出电压", "3.3"}});
    QCOMPARE(line->text(QAccessible::Description), "E24\n" + answer());
    QCOMPARE(notification->text(QAccessible::Description), "E24\n" + answer());
    list("分压系列")->setFocus();
    QTest::keyClick(list("分压系列"), Qt::Key_Down);
    QCOMPARE(line->text(QAccessible::Description), "E48\n" + answer());
    enter("总阻值上限", "2K");
    QCOMPARE(line->text(QAccessible::Description), "E48\n" + answer());
    QVERIFY(answer().startsWith("两个：R1 = "));
    enter("输出电压", "7");
    QCOMPARE(line->text(QAccessible::Description), "E48\n输出电压须低于输入电压");
    QCOMPARE(circuit()->accessibleDescription().startsWith("R1："), true);
}

QTEST_MAIN(DividerPageTest)
#include "divider_page_test.moc"
