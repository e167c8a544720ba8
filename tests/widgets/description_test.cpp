// The description of the chosen resistor's bands that 编辑框1 carries as its
// tooltip and accessible description: when it appears and follows the bands,
// and that it leaves the bands, the boxes and the shared state as they were.
#include "tests/widgets/widget_fixture.h"

#include "core/parts/part_box.h"
#include "parts/parts_store.h"

#include "toolkit/colour_button.h"
#include "picker/picker_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

const QString all_series = "标准系列：E3、E6、E12、E24、E48、E96、E192";

QString lines(const QStringList& lines)
{
    return lines.join('\n');
}

}  // namespace

class DescriptionTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void none_before_the_first_paint_read_or_choice();
    void follows_down();
    void follows_a_pick_of_the_chosen_resistor();
    void follows_enter_data();
    void follows_enter();
    void follows_both_selectors();
    void tells_the_six_band_resistors_coefficient();
    void tells_which_boxes_hold_the_value();

private:
    QString description() const;
    bool pick(const char* band, int row);

    std::unique_ptr<MainWindowFixture> main_;
};

void DescriptionTest::init()
{
    main_ = std::make_unique<MainWindowFixture>();
    QVERIFY(QTest::qWaitForWindowExposed(&main_->window));
}

void DescriptionTest::cleanup()
{
    main_.reset();
}

// The tooltip, after checking that the accessible description says the same
// after a line that names both selectors' items.
QString DescriptionTest::description() const
{
    const auto* value_box = main_->child<QLineEdit>("编辑框1");
    const QString choice = main_->child<QComboBox>("组合框1")->currentText() + "，单位：" +
                           main_->child<QComboBox>("组合框2")->currentText() + "\n";
    const QString tooltip = value_box->toolTip();
    if (value_box->accessibleDescription() != (tooltip.isEmpty() ? tooltip : choice + tooltip))
        return "accessible description differs: " + value_box->accessibleDescription();
    // The last line says which 元件盒 hold the value (tells_which_boxes_hold_the_value).
    if (tooltip.isEmpty())
        return tooltip;
    if (!tooltip.section('\n', -1).startsWith("我的电阻："))
        return "no line of 我的电阻 last: " + tooltip;
    return tooltip.section('\n', 0, -2);
}

// A click on the band, then on the picker's entry of the palette row; false
// when no picker opened.
bool DescriptionTest::pick(const char* band, int row)
{
    QTest::mouseClick(main_->child<ColourButton>(band), Qt::LeftButton);
    PickerWindow* picker = main_->picker();
    if (!picker)
        return false;
    picker_entry(picker, row)->click();
    return true;
}

void DescriptionTest::none_before_the_first_paint_read_or_choice()
{
    QCOMPARE(description(), QString());
    type_and_enter(main_->child<QLineEdit>("编辑框1"), "0");  // rejected: no band painted
    QVERIFY(pick("色环按钮5_2", row::purple));                // a band of the resistor 组合框1 does not choose
    QCOMPARE(main_->child<ColourButton>("色环按钮5_2")->text(), QString("紫色"));
    QCOMPARE(description(), QString());
    QCOMPARE(main_->errors.size(), 1);
}

void DescriptionTest::follows_down()
{
    QTest::mouseClick(main_->child<QPushButton>("按钮4"), Qt::LeftButton);
    QCOMPARE(description(), lines({"色环：1000 Ω ±5%", "范围：950 ~ 1050 Ω", all_series}));
    QCOMPARE(main_->child<QLineEdit>("编辑框1")->text(), QString("1000"));
    QCOMPARE(main_->child<QLineEdit>("编辑框2")->text(), QString("5"));
}

void DescriptionTest::follows_a_pick_of_the_chosen_resistor()
{
    QVERIFY(pick("色环按钮4_2", row::purple));
    QCOMPARE(description(), lines({"色环：1700 Ω ±5%", "范围：1615 ~ 1785 Ω", "不是标准阻值",
                                   "E24 中最接近：1600 Ω 和 1800 Ω", "E96 中最接近：1690 Ω 和 1740 Ω"}));
    // Describing read the bands only: boxes, band_values and the picked pair
    // are as the pick alone leaves them.
    QVERIFY(main_->child<QLineEdit>("编辑框1")->text().isEmpty());
    QVERIFY(main_->child<QLineEdit>("编辑框2")->text().isEmpty());
    for (std::size_t i = 0; i < main_->state.band_values.size(); ++i)
        QCOMPARE(main_->state.band_values.at(i), 0.0);
    QCOMPARE(main_->state.picked_name, std::string("紫色"));
    QCOMPARE(main_->child<ColourButton>("色环按钮4_2")->text(), QString("紫色"));
    QVERIFY(main_->errors.isEmpty());
}

void DescriptionTest::follows_enter_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("description");
    QTest::newRow("digits cut: 4.75 KΩ painted as 4.7 KΩ")
        << "编辑框1" << 1 << "4.75"
        << lines({"色环：4.7 KΩ ±5%", "范围：4.465 ~ 4.935 KΩ", "输入 4.75 KΩ，色环只能表示 4.7 KΩ",
                  "标准系列：E3、E6、E12、E24、E192"});
    QTest::newRow("held exactly: 4.7 KΩ")
        << "编辑框1" << 1 << "4.7"
        << lines({"色环：4.7 KΩ ±5%", "范围：4.465 ~ 4.935 KΩ", "标准系列：E3、E6、E12、E24、E192"});
    QTest::newRow("tolerance band: 1 %") << "编辑框2" << 0 << "1"
                                         << lines({"色环：1000 Ω ±1%", "范围：990 ~ 1010 Ω", all_series});
}

void DescriptionTest::follows_enter()
{
    QFETCH(QString, box);
    QFETCH(int, unit);
    QFETCH(QString, typed);
    QFETCH(QString, description);
    main_->child<QComboBox>("组合框2")->setCurrentIndex(unit);
    type_and_enter(main_->child<QLineEdit>(box), typed);
    QCOMPARE(this->description(), description);
    QCOMPARE(main_->child<QLineEdit>(box)->text(), typed);
    QVERIFY(main_->errors.isEmpty());
}

// Each selector describes the bands again; the note of a typed value belongs
// to the Enter alone. The accessible description names the new choice first,
// where a screen reader starts reading when the change puts the focus into
// 编辑框1.
void DescriptionTest::follows_both_selectors()
{
    const auto* value_box = main_->child<QLineEdit>("编辑框1");
    main_->child<QComboBox>("组合框2")->setCurrentIndex(1);
    QCOMPARE(description(), lines({"色环：1 KΩ ±5%", "范围：0.95 ~ 1.05 KΩ", all_series}));
    QVERIFY(value_box->accessibleDescription().startsWith("4色环，单位：KΩ\n色环：1 KΩ"));
    type_and_enter(main_->child<QLineEdit>("编辑框1"), "4.75");
    QVERIFY(description().contains("输入 4.75 KΩ"));
    main_->child<QComboBox>("组合框2")->setCurrentIndex(0);
    QCOMPARE(description(), lines({"色环：4700 Ω ±5%", "范围：4465 ~ 4935 Ω", "标准系列：E3、E6、E12、E24、E192"}));
    main_->child<QComboBox>("组合框1")->setCurrentIndex(1);
    QCOMPARE(description(), lines({"色环：10000 Ω ±5%", "范围：9500 ~ 10500 Ω", all_series}));
    QVERIFY(value_box->accessibleDescription().startsWith("5色环，单位：Ω\n色环：10000 Ω"));
    QCOMPARE(main_->child<QLineEdit>("编辑框1")->text(), QString("4.75"));
    QVERIFY(main_->child<QLineEdit>("编辑框2")->text().isEmpty());
}

// The sixth band's coefficient follows the value on the 6-band resistor, with
// a note on the colours new in 2016; 标签6 reads the band whichever resistor
// is chosen, the description only when the 6-band one is.
void DescriptionTest::tells_the_six_band_resistors_coefficient()
{
    auto* reading = main_->child<QLabel>("标签6");
    main_->child<QComboBox>("组合框1")->setCurrentIndex(2);
    QCOMPARE(description(), lines({"色环：10000 Ω ±1%", "温度系数：100 ppm/K", "范围：9900 ~ 10100 Ω", all_series}));
    QVERIFY(main_->child<QLineEdit>("编辑框1")->accessibleDescription().startsWith("6色环，单位：Ω\n色环：10000 Ω"));

    QVERIFY(pick("色环按钮6_6", row::green));
    QCOMPARE(description(), lines({"色环：10000 Ω ±1%", "温度系数：20 ppm/K",
                                   "黑色、绿色、灰色的温度系数只见于 IEC 60062:2016，一些旧色环表读法不同",
                                   "范围：9900 ~ 10100 Ω", all_series}));
    QCOMPARE(reading->text(), QString("温度系数：20 ppm/K"));

    type_and_enter(main_->child<QLineEdit>("编辑框3"), "10");
    QCOMPARE(description(), lines({"色环：10000 Ω ±1%", "温度系数：10 ppm/K", "范围：9900 ~ 10100 Ω", all_series}));

    main_->child<QComboBox>("组合框1")->setCurrentIndex(0);
    main_->child<QTabWidget>("选择夹1")->setCurrentIndex(2);  // by hand: 组合框1 stays
    QVERIFY(pick("色环按钮6_6", row::red));
    QCOMPARE(reading->text(), QString("温度系数：50 ppm/K"));
    QVERIFY(!description().contains("温度系数"));
    QVERIFY(main_->errors.isEmpty());
}

// The line of 我的电阻 last: the boxes that hold the bands' value and how
// many, in the user's order, or that none does; it follows the store.
void DescriptionTest::tells_which_boxes_hold_the_value()
{
    PartsStore& store = parts_store();
    const auto last_line = [this] { return main_->child<QLineEdit>("编辑框1")->toolTip().section('\n', -1); };
    QCOMPARE(store.change([](PartsCollection& collection) {
        for (const char* name : {"0603 样品本", "直插电阻包"})
            if (!box_named(collection, name))
                add_box(collection, name);
        add_values(collection, "0603 样品本", {{100000, 50}});
        return add_values(collection, "直插电阻包", {{100000, std::nullopt}});
    }),
             QString());
    QTest::mouseClick(main_->child<QPushButton>("按钮4"), Qt::LeftButton);  // 1000 Ω
    QCOMPARE(last_line(), "我的电阻：0603 样品本 50 只、直插电阻包 数量未知");
    type_and_enter(main_->child<QLineEdit>("编辑框1"), "4K7");
    QCOMPARE(last_line(), "我的电阻：没有元件盒存有此阻值");
    store.change([](PartsCollection& collection) {
        remove_box(collection, "0603 样品本");
        return remove_box(collection, "直插电阻包");
    });
}

QTEST_MAIN(DescriptionTest)
#include "description_test.moc"
