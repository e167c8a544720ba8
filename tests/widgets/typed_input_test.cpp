// What the user may type into the two boxes of the real window, and what
// Enter then does: bands painted, or the exact message with nothing changed.
#include "app/toolkit/colour_button.h"
#include "app/main_window.h"
#include "core/resistance.h"
#include "core/tolerance.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

const QString empty_message = QString::fromUtf8(empty_resistance_message.data());
const QString invalid_message = QString::fromUtf8(invalid_resistance_message.data());
const QString tolerance_list = QString::fromUtf8(tolerance_message.data());

const QStringList start_4 = {"棕色", "黑色", "红色", "金色"};
const QStringList start_5 = {"棕色", "黑色", "黑色", "红色", "金色"};

}  // namespace

class TypedInputTest : public QObject {
    Q_OBJECT

private slots:
    void enterInTheValueBox_data();
    void enterInTheValueBox();
    void enterInTheToleranceBox_data();
    void enterInTheToleranceBox();

private:
    void run(const QString& box, int band_count, int unit, const QString& typed, bool paste);
    QStringList captions(int band_count) const;
    template <typename T> T* child(const char* name) const
    {
        return window_->findChild<T*>(QString::fromUtf8(name));
    }

    std::unique_ptr<AppState> state_;
    std::unique_ptr<MainWindow> window_;
    QStringList errors_;
};

void TypedInputTest::run(const QString& box, int band_count, int unit, const QString& typed, bool paste)
{
    state_ = std::make_unique<AppState>();
    window_ = std::make_unique<MainWindow>(*state_);
    errors_.clear();
    window_->controls().show_error_box = [this](const QString& text) { errors_ << text; };
    child<QComboBox>("组合框1")->setCurrentIndex(band_count);
    child<QComboBox>("组合框2")->setCurrentIndex(unit);
    auto* edit = window_->findChild<QLineEdit*>(box);
    if (paste) {
        QGuiApplication::clipboard()->setText(typed);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        for (const QChar character : typed) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QApplication::sendEvent(edit, &press);
        }
    }
    QTest::keyClick(edit, Qt::Key_Return);
}

QStringList TypedInputTest::captions(int band_count) const
{
    QStringList names;
    for (const SlotInfo& slot : slot_table)
        if (slot.band_count == band_count) {
            const auto* band = child<ColourButton>(slot.control.data());
            const auto row = row_of_colour(band->background_colour());
            names << (row && band->text() == QString::fromUtf8(palette_row(*row).name.data()) ? band->text() : "?");
        }
    return names;
}

void TypedInputTest::enterInTheValueBox_data()
{
    QTest::addColumn<int>("band_count");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("shown");     // what the box let through
    QTest::addColumn<QStringList>("bands");  // the chosen resistor afterwards
    QTest::addColumn<QString>("message");

    const QString none;
    const QStringList lowest_4 = {"棕色", "黑色", "银色", "金色"};
    const QStringList highest_4 = {"白色", "白色", "蓝色", "金色"};
    const QStringList lowest_5 = {"棕色", "黑色", "黑色", "银色", "金色"};
    const QStringList highest_5 = {"白色", "白色", "白色", "蓝色", "金色"};
    auto row = [](const char* name, int band_count, int unit, const QString& typed, bool paste, const QString& shown,
                  const QStringList& bands, const QString& message) {
        QTest::newRow(name) << band_count << unit << typed << paste << shown << bands << message;
    };
    row("empty", 0, 0, "", false, "", start_4, empty_message);
    row("lone point", 0, 0, ".", false, ".", start_4, invalid_message);
    row("lone minus", 0, 0, "-", false, "-", start_4, invalid_message);
    row("minus zero", 1, 0, "-0", false, "-0", start_5, invalid_message);
    row("zero", 0, 1, "0", false, "0", start_4, invalid_message);
    row("plus five", 0, 0, "+5", false, "+5", {"绿色", "黑色", "金色", "金色"}, none);
    row("letters let nothing through", 0, 0, "abc", false, "", start_4, empty_message);
    row("infinity sign refused", 0, 0, "∞", false, "", start_4, empty_message);
    row("full-width 4.7 KΩ", 0, 1, "４．７", false, "4.7", {"黄色", "紫色", "红色", "金色"}, none);
    row("paste with blanks and a newline", 0, 1, " 4.7 \n", true, "4.7", {"黄色", "紫色", "红色", "金色"}, none);
    row("paste of 400 digits", 1, 0, QString(400, '7'), true, QString(400, '7'), start_5, invalid_message);
    row("paste with a unit refused", 0, 1, "4.7mΩ", true, "", start_4, empty_message);

    // The range bounds on both resistors in all three units, and just outside.
    const struct { int band_count, unit; const char *lowest, *below, *highest, *above; } bounds[] = {
        {0, 0, "0.1", "0.0999", "99999999", "100000000"},
        {0, 1, "0.0001", "0.00009", "99999.999", "100000"},
        {0, 2, "0.0000001", "0.00000009", "99.999999", "100"},
        {1, 0, "1", "0.99", "999999999", "1000000000"},
        {1, 1, "0.001", "0.00099", "999999.999", "1000000"},
        {1, 2, "0.000001", "0.00000099", "999.999999", "1000"},
    };
    for (const auto& b : bounds) {
        const QString where = QString(b.band_count ? " 5-band" : " 4-band") + " unit " + QString::number(b.unit);
        const QStringList& start = b.band_count ? start_5 : start_4;
        const QStringList& lowest = b.band_count ? lowest_5 : lowest_4;
        const QStringList& highest = b.band_count ? highest_5 : highest_4;
        QTest::addRow("lowest%s", qPrintable(where)) << b.band_count << b.unit << b.lowest << false << b.lowest << lowest << none;
        QTest::addRow("below%s", qPrintable(where)) << b.band_count << b.unit << b.below << false << b.below << start << invalid_message;
        QTest::addRow("highest%s", qPrintable(where)) << b.band_count << b.unit << b.highest << false << b.highest << highest << none;
        QTest::addRow("above%s", qPrintable(where)) << b.band_count << b.unit << b.above << false << b.above << start << invalid_message;
    }
}

void TypedInputTest::enterInTheValueBox()
{
    QFETCH(int, band_count);
    QFETCH(int, unit);
    QFETCH(QString, typed);
    QFETCH(bool, paste);
    QFETCH(QString, shown);
    QFETCH(QStringList, bands);
    QFETCH(QString, message);
    run("编辑框1", band_count, unit, typed, paste);
    QCOMPARE(child<QLineEdit>("编辑框1")->text(), shown);
    QCOMPARE(captions(band_count == 0 ? 4 : 5), bands);
    QCOMPARE(captions(band_count == 0 ? 5 : 4), band_count == 0 ? start_5 : start_4);
    QCOMPARE(errors_, message.isEmpty() ? QStringList() : QStringList{message});
    QVERIFY(child<QLineEdit>("编辑框2")->text().isEmpty());
}

void TypedInputTest::enterInTheToleranceBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("band");  // the 4-band tolerance band afterwards
    QTest::addColumn<QString>("message");
    const QString none;
    const struct { const char* typed; const char* band; } listed[] = {
        {"0.05", "灰色"}, {"0.1", "紫色"}, {"0.25", "蓝色"}, {"0.5", "绿色"},
        {"1", "棕色"},    {"2", "红色"},   {"5", "金色"},    {"10", "银色"},
    };
    for (const auto& tolerance : listed)
        QTest::newRow(tolerance.typed) << tolerance.typed << tolerance.typed << tolerance.band << none;
    QTest::newRow("percent sign refused") << "5%" << "5" << "金色" << none;
    QTest::newRow("plus-minus sign refused") << "±5" << "5" << "金色" << none;
    QTest::newRow("0.049") << "0.049" << "0.049" << "金色" << tolerance_list;
    QTest::newRow("20") << "20" << "20" << "金色" << tolerance_list;
    QTest::newRow("empty") << "" << "" << "金色" << tolerance_list;
    QTest::newRow("lone point") << "." << "." << "金色" << tolerance_list;
    QTest::newRow("minus zero") << "-0" << "-0" << "金色" << tolerance_list;
    QTest::newRow("full-width 0.5") << "０．５" << "0.5" << "绿色" << none;
}

void TypedInputTest::enterInTheToleranceBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, band);
    QFETCH(QString, message);
    run("编辑框2", 0, 0, typed, false);
    QCOMPARE(child<QLineEdit>("编辑框2")->text(), shown);
    QCOMPARE(captions(4), QStringList({"棕色", "黑色", "红色", band}));
    QCOMPARE(captions(5), start_5);
    QCOMPARE(errors_, message.isEmpty() ? QStringList() : QStringList{message});
    QVERIFY(state_->picked_name.empty());
}

QTEST_MAIN(TypedInputTest)
#include "typed_input_test.moc"
