// The main window driven as a user drives it: clicks on ↓, typing and Enter,
// the selectors and the tabs. Error boxes are recorded instead of shown.
#include "app/toolkit/colour_button.h"
#include "app/main_window.h"
#include "core/palette.h"
#include "core/resistance.h"
#include "core/tolerance.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// Types text as a keyboard or an input method would, one character at a time,
// non-Latin characters included.
void type(QWidget* widget, const QString& text)
{
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
    }
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsAsTheLayoutDrawsIt_data();
    void startsAsTheLayoutDrawsIt();
    void startsWithTheStartingBandsAndEmptyBoxes();
    void attachesTheTooltips();
    void downReadsTheResistorOfTheBandCountSelector_data();
    void downReadsTheResistorOfTheBandCountSelector();
    void aTabClickedByHandLeavesTheSelector();
    void selectorsTurnThePageAndFocusTheValueBox();
    void enterPaintsBandsOrShowsTheMessage_data();
    void enterPaintsBandsOrShowsTheMessage();
    void bothEnterKeysReachTheHandlerOfAnEmptyBox();
    void boxesLetThroughOnlyDecimalNumbers_data();
    void boxesLetThroughOnlyDecimalNumbers();
    void aPasteIsCleanedOrRefused();

private:
    template <typename T> T* child(const char* name) const
    {
        auto* found = window_->findChild<T*>(QString::fromUtf8(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QStringList band_captions(int first_slot, int count) const;

    std::unique_ptr<AppState> state_;
    std::unique_ptr<MainWindow> window_;
    QStringList errors_;
};

void MainWindowTest::init()
{
    state_ = std::make_unique<AppState>();
    window_ = std::make_unique<MainWindow>(*state_);
    errors_.clear();
    window_->controls().show_error_box = [this](const QString& text) { errors_ << text; };
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void MainWindowTest::cleanup()
{
    window_.reset();
}

QStringList MainWindowTest::band_captions(int first_slot, int count) const
{
    QStringList captions;
    for (int slot = first_slot; slot < first_slot + count; ++slot) {
        const auto* band = child<ColourButton>(slot_info(slot).control.data());
        const auto row = row_of_colour(band->background_colour());
        // A band's caption always names its colour, and both backgrounds agree.
        if (!row || band->text() != QString::fromUtf8(palette_row(*row).name.data())
            || band->second_background_colour() != band->background_colour())
            return {"mismatch at slot " + QString::number(slot)};
        captions << band->text();
    }
    return captions;
}

void MainWindowTest::startsAsTheLayoutDrawsIt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");  // relative to 选择夹1 for a page's controls
    const struct { const char* name; QRect rect; } layout[] = {
        {"选择夹1", {0, 0, 375, 192}},     {"图片框1", {40, 47, 300, 70}},
        {"色环按钮4_1", {110, 50, 20, 60}}, {"色环按钮4_2", {150, 50, 20, 60}},
        {"色环按钮4_3", {190, 50, 20, 60}}, {"色环按钮4_4", {248, 50, 20, 60}},
        {"按钮4", {192, 140, 20, 30}},      {"图片框2", {40, 47, 300, 70}},
        {"色环按钮5_1", {110, 50, 20, 60}}, {"色环按钮5_2", {140, 50, 20, 60}},
        {"色环按钮5_3", {170, 50, 20, 60}}, {"色环按钮5_4", {200, 50, 20, 60}},
        {"色环按钮5_5", {248, 50, 20, 60}}, {"按钮5", {192, 140, 20, 30}},
        {"组合框1", {8, 192, 56, 20}},      {"标签1", {73, 192, 36, 20}},
        {"编辑框1", {110, 192, 120, 20}},   {"组合框2", {232, 192, 50, 20}},
        {"标签5", {290, 192, 10, 20}},      {"编辑框2", {304, 192, 50, 20}},
        {"标签4", {360, 192, 10, 20}},      {"按钮2", {8, 230, 80, 25}},
        {"按钮1", {288, 230, 80, 25}},
    };
    for (const auto& control : layout)
        QTest::newRow(control.name) << QString::fromUtf8(control.name) << control.rect;
}

void MainWindowTest::startsAsTheLayoutDrawsIt()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    auto* tabs = child<QTabWidget>("选择夹1");
    auto* control = window_->findChild<QWidget*>(name);
    QVERIFY(control);
    tabs->setCurrentWidget(control->parentWidget());  // lay out the page it is on
    QWidget* frame = tabs->isAncestorOf(control) ? static_cast<QWidget*>(tabs) : window_.get();
    QCOMPARE(QRect(control->mapTo(frame, QPoint(0, 0)), control->size()), rect);
    QCOMPARE(window_->size(), QSize(376, 263));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
}

void MainWindowTest::startsWithTheStartingBandsAndEmptyBoxes()
{
    QCOMPARE(window_->windowTitle(), QString("Quillora"));
    QCOMPARE(child<QTabWidget>("选择夹1")->currentIndex(), 0);
    QCOMPARE(child<QTabWidget>("选择夹1")->tabText(1), QString("5色环电阻"));
    QCOMPARE(child<QComboBox>("组合框1")->currentText(), QString("4色环"));
    QCOMPARE(child<QComboBox>("组合框1")->count(), 2);
    QCOMPARE(child<QComboBox>("组合框2")->currentText(), QString("Ω"));
    QCOMPARE(child<QComboBox>("组合框2")->count(), 3);
    QVERIFY(child<QLineEdit>("编辑框1")->text().isEmpty());
    QVERIFY(child<QLineEdit>("编辑框2")->text().isEmpty());
    QCOMPARE(band_captions(1, 4), QStringList({"棕色", "黑色", "红色", "金色"}));
    QCOMPARE(band_captions(5, 5), QStringList({"棕色", "黑色", "黑色", "红色", "金色"}));
    QCOMPARE(child<ColourButton>("色环按钮4_1")->third_colour(), 0xFFFFFFu);
    QCOMPARE(child<QLabel>("标签5")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(window_->palette().color(QPalette::Window), QColor(0, 136, 255));
    QCOMPARE(state_->current_slot, 0);
    QCOMPARE(state_->typed_resistance, 0.0);
}

void MainWindowTest::attachesTheTooltips()
{
    const struct { const char* name; const char* tip; } tooltips[] = {
        {"色环按钮4_1", "单击选择第一环颜色..."}, {"色环按钮4_4", "单击选择第四环颜色..."},
        {"色环按钮5_3", "单击选择第三环颜色..."}, {"色环按钮5_5", "单击选择第五环颜色..."},
        {"按钮4", "单击计算阻值..."},             {"按钮5", "单击计算阻值..."},
    };
    for (const auto& control : tooltips)
        QCOMPARE(child<QWidget>(control.name)->toolTip(), QString::fromUtf8(control.tip));
}

void MainWindowTest::downReadsTheResistorOfTheBandCountSelector_data()
{
    QTest::addColumn<int>("band_count");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("resistance");
    QTest::newRow("4-band Ω") << 0 << 0 << "1000";
    QTest::newRow("4-band KΩ") << 0 << 1 << "1";
    QTest::newRow("4-band MΩ") << 0 << 2 << "0.001";
    QTest::newRow("5-band Ω") << 1 << 0 << "10000";
    QTest::newRow("5-band KΩ") << 1 << 1 << "10";
    QTest::newRow("5-band MΩ") << 1 << 2 << "0.01";
}

void MainWindowTest::downReadsTheResistorOfTheBandCountSelector()
{
    QFETCH(int, band_count);
    QFETCH(int, unit);
    QFETCH(QString, resistance);
    child<QComboBox>("组合框1")->setCurrentIndex(band_count);
    child<QComboBox>("组合框2")->setCurrentIndex(unit);
    QTest::mouseClick(child<QPushButton>(band_count == 0 ? "按钮4" : "按钮5"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("编辑框1")->text(), resistance);
    QCOMPARE(child<QLineEdit>("编辑框2")->text(), QString("5"));
    QVERIFY(errors_.isEmpty());
}

void MainWindowTest::aTabClickedByHandLeavesTheSelector()
{
    auto* tabs = child<QTabWidget>("选择夹1");
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(child<QComboBox>("组合框1")->currentIndex(), 0);

    // ↓ on the 5-band page still reads the hidden 4-band resistor.
    QTest::mouseClick(child<QPushButton>("按钮5"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("编辑框1")->text(), QString("1000"));
}

void MainWindowTest::selectorsTurnThePageAndFocusTheValueBox()
{
    auto* tabs = child<QTabWidget>("选择夹1");
    auto* value_box = child<QLineEdit>("编辑框1");
    child<QLineEdit>("编辑框2")->setFocus();
    child<QComboBox>("组合框1")->setCurrentIndex(1);
    QCOMPARE(tabs->currentIndex(), 1);
    QTRY_VERIFY(value_box->hasFocus());

    child<QLineEdit>("编辑框2")->setFocus();
    child<QComboBox>("组合框2")->setCurrentIndex(1);
    QTRY_VERIFY(value_box->hasFocus());
    QVERIFY(value_box->text().isEmpty());

    child<QComboBox>("组合框1")->setCurrentIndex(0);
    QCOMPARE(tabs->currentIndex(), 0);
}

void MainWindowTest::enterPaintsBandsOrShowsTheMessage_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("band_count");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("bands");  // the chosen resistor, left to right
    QTest::addColumn<QString>("message");
    const QString none;
    const QString invalid = QString::fromUtf8(invalid_resistance_message.data());
    QTest::newRow("4.7 KΩ 4-band") << "编辑框1" << "4.7" << 0 << 1
                                   << QStringList{"黄色", "紫色", "红色", "金色"} << none;
    QTest::newRow("4.7 KΩ 5-band") << "编辑框1" << "4.7" << 1 << 1
                                   << QStringList{"黄色", "紫色", "黑色", "棕色", "金色"} << none;
    QTest::newRow("full-width ４．７ MΩ") << "编辑框1" << "４．７" << 0 << 2
                                        << QStringList{"黄色", "紫色", "绿色", "金色"} << none;
    QTest::newRow("0.09 Ω rejected") << "编辑框1" << "0.09" << 0 << 0
                                     << QStringList{"棕色", "黑色", "红色", "金色"} << invalid;
    QTest::newRow("1000 MΩ 5-band rejected") << "编辑框1" << "1000" << 1 << 2
                                             << QStringList{"棕色", "黑色", "黑色", "红色", "金色"} << invalid;
    QTest::newRow("tolerance 10 5-band") << "编辑框2" << "10" << 1 << 0
                                         << QStringList{"棕色", "黑色", "黑色", "红色", "银色"} << none;
    QTest::newRow("tolerance 0.5") << "编辑框2" << "0.5" << 0 << 0
                                   << QStringList{"棕色", "黑色", "红色", "绿色"} << none;
    QTest::newRow("tolerance 20") << "编辑框2" << "20" << 0 << 0
                                  << QStringList{"棕色", "黑色", "红色", "金色"}
                                  << QString::fromUtf8(tolerance_message.data());
}

void MainWindowTest::enterPaintsBandsOrShowsTheMessage()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, band_count);
    QFETCH(int, unit);
    QFETCH(QStringList, bands);
    QFETCH(QString, message);
    child<QComboBox>("组合框1")->setCurrentIndex(band_count);
    child<QComboBox>("组合框2")->setCurrentIndex(unit);
    auto* edit = window_->findChild<QLineEdit*>(box);
    type(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(band_captions(band_count == 0 ? 1 : 5, band_count == 0 ? 4 : 5), bands);
    QCOMPARE(errors_, message.isEmpty() ? QStringList() : QStringList{message});
}

void MainWindowTest::bothEnterKeysReachTheHandlerOfAnEmptyBox()
{
    QTest::keyClick(child<QLineEdit>("编辑框1"), Qt::Key_Return);
    QTest::keyClick(child<QLineEdit>("编辑框2"), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(child<QLineEdit>("编辑框1"), Qt::Key_Escape);
    QCOMPARE(errors_, QStringList({QString::fromUtf8(empty_resistance_message.data()),
                                   QString::fromUtf8(tolerance_message.data())}));
}

void MainWindowTest::boxesLetThroughOnlyDecimalNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("decimal") << "4.7" << "4.7";
    QTest::newRow("full-width digits and point") << "４．７" << "4.7";
    QTest::newRow("ideographic full stop") << "4。7" << "4.7";
    QTest::newRow("sign") << "-0" << "-0";
    QTest::newRow("plus") << "+5" << "+5";
    QTest::newRow("lone point") << "." << ".";
    QTest::newRow("second point refused") << "1.2.3" << "1.23";
    QTest::newRow("letters refused") << "abc" << "";
    QTest::newRow("exponent refused") << "1e5" << "15";
    QTest::newRow("percent refused") << "5%" << "5";
    QTest::newRow("sign inside refused") << "5-3" << "53";
    QTest::newRow("infinity refused") << "∞" << "";
    QTest::newRow("blank dropped") << "4 7" << "47";
}

void MainWindowTest::boxesLetThroughOnlyDecimalNumbers()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    for (const char* name : {"编辑框1", "编辑框2"}) {
        auto* edit = child<QLineEdit>(name);
        edit->clear();
        type(edit, typed);
        QCOMPARE(edit->text(), shown);
    }
}

void MainWindowTest::aPasteIsCleanedOrRefused()
{
    auto* edit = child<QLineEdit>("编辑框1");
    QGuiApplication::clipboard()->setText(" 4.7\n");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString("4.7"));

    edit->clear();
    QGuiApplication::clipboard()->setText("4.7 mΩ");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString());

    const QString digits(400, '9');
    QGuiApplication::clipboard()->setText(digits);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), digits);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(errors_, QStringList{QString::fromUtf8(invalid_resistance_message.data())});
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
