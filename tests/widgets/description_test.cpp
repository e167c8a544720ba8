// The description of the chosen resistor's bands that 编辑框1 carries as its
// tooltip and accessible description: when it appears and follows the bands,
// and that it leaves the bands, the boxes and the shared state as they were.
#include "app/toolkit/colour_button.h"
#include "app/main_window.h"
#include "picker/picker_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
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

    void noneBeforeTheFirstPaintReadOrChoice();
    void followsDown();
    void followsAPickOfTheChosenResistor();
    void followsEnter_data();
    void followsEnter();
    void followsBothSelectors();

private:
    template <typename T> T* child(const char* name) const
    {
        auto* found = window_->findChild<T*>(QString::fromUtf8(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QString description() const;
    void pick(const char* band, int row);
    void type_and_enter(const char* box, const QString& text);

    std::unique_ptr<AppState> state_;
    std::unique_ptr<MainWindow> window_;
    QStringList errors_;
};

void DescriptionTest::init()
{
    state_ = std::make_unique<AppState>();
    window_ = std::make_unique<MainWindow>(*state_);
    errors_.clear();
    window_->controls().show_error_box = [this](const QString& text) { errors_ << text; };
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void DescriptionTest::cleanup()
{
    window_.reset();
}

// The tooltip, after checking that the accessible description says the same.
QString DescriptionTest::description() const
{
    const auto* value_box = child<QLineEdit>("编辑框1");
    if (value_box->accessibleDescription() != value_box->toolTip())
        return "accessible description differs: " + value_box->accessibleDescription();
    return value_box->toolTip();
}

// A click on the band, then on the picker's entry of the palette row.
void DescriptionTest::pick(const char* band, int row)
{
    QTest::mouseClick(child<ColourButton>(band), Qt::LeftButton);
    auto* picker = window_->findChild<PickerWindow*>();
    QVERIFY(picker);
    picker->findChild<ColourButton*>(QStringLiteral("颜色按钮%1").arg(row))->click();
}

void DescriptionTest::type_and_enter(const char* box, const QString& text)
{
    auto* edit = child<QLineEdit>(box);
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void DescriptionTest::noneBeforeTheFirstPaintReadOrChoice()
{
    QCOMPARE(description(), QString());
    type_and_enter("编辑框1", "0");  // rejected: no band painted
    pick("色环按钮5_2", row::purple);  // a band of the resistor 组合框1 does not choose
    QCOMPARE(child<ColourButton>("色环按钮5_2")->text(), QString("紫色"));
    QCOMPARE(description(), QString());
    QCOMPARE(errors_.size(), 1);
}

void DescriptionTest::followsDown()
{
    QTest::mouseClick(child<QPushButton>("按钮4"), Qt::LeftButton);
    QCOMPARE(description(), lines({"色环：1000 Ω ±5%", "范围：950 ~ 1050 Ω", all_series}));
    QCOMPARE(child<QLineEdit>("编辑框1")->text(), QString("1000"));
    QCOMPARE(child<QLineEdit>("编辑框2")->text(), QString("5"));
}

void DescriptionTest::followsAPickOfTheChosenResistor()
{
    pick("色环按钮4_2", row::purple);
    QCOMPARE(description(), lines({"色环：1700 Ω ±5%", "范围：1615 ~ 1785 Ω", "不是标准阻值",
                                   "E24 中最接近：1600 Ω 和 1800 Ω", "E96 中最接近：1690 Ω 和 1740 Ω"}));
    // Describing read the bands only: boxes, band_values and the picked pair
    // are as the pick alone leaves them.
    QVERIFY(child<QLineEdit>("编辑框1")->text().isEmpty());
    QVERIFY(child<QLineEdit>("编辑框2")->text().isEmpty());
    for (std::size_t i = 0; i < state_->band_values.size(); ++i)
        QCOMPARE(state_->band_values.at(i), 0.0);
    QCOMPARE(state_->picked_name, std::string("紫色"));
    QCOMPARE(child<ColourButton>("色环按钮4_2")->text(), QString("紫色"));
    QVERIFY(errors_.isEmpty());
}

void DescriptionTest::followsEnter_data()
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
    QTest::newRow("tolerance band: 1 %")
        << "编辑框2" << 0 << "1" << lines({"色环：1000 Ω ±1%", "范围：990 ~ 1010 Ω", all_series});
}

void DescriptionTest::followsEnter()
{
    QFETCH(QString, box);
    QFETCH(int, unit);
    QFETCH(QString, typed);
    QFETCH(QString, description);
    child<QComboBox>("组合框2")->setCurrentIndex(unit);
    type_and_enter(box.toUtf8().constData(), typed);
    QCOMPARE(this->description(), description);
    QCOMPARE(child<QLineEdit>(box.toUtf8().constData())->text(), typed);
    QVERIFY(errors_.isEmpty());
}

// Each selector describes the bands again; the note of a typed value belongs
// to the Enter alone.
void DescriptionTest::followsBothSelectors()
{
    child<QComboBox>("组合框2")->setCurrentIndex(1);
    QCOMPARE(description(), lines({"色环：1 KΩ ±5%", "范围：0.95 ~ 1.05 KΩ", all_series}));
    type_and_enter("编辑框1", "4.75");
    QVERIFY(description().contains("输入 4.75 KΩ"));
    child<QComboBox>("组合框2")->setCurrentIndex(0);
    QCOMPARE(description(), lines({"色环：4700 Ω ±5%", "范围：4465 ~ 4935 Ω", "标准系列：E3、E6、E12、E24、E192"}));
    child<QComboBox>("组合框1")->setCurrentIndex(1);
    QCOMPARE(description(), lines({"色环：10000 Ω ±5%", "范围：9500 ~ 10500 Ω", all_series}));
    QCOMPARE(child<QLineEdit>("编辑框1")->text(), QString("4.75"));
    QVERIFY(child<QLineEdit>("编辑框2")->text().isEmpty());
}

QTEST_MAIN(DescriptionTest)
#include "description_test.moc"
