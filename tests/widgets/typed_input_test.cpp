// What the user may type into the boxes of the real window, and what Enter
// then does: bands painted, or the exact message with nothing changed.
#include "tests/widgets/widget_fixture.h"

#include "core/markings/coefficient.h"
#include "core/markings/resistance.h"
#include "core/markings/tolerance.h"

#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// Each shared message is converted to QString once, so data rows can put it straight into a
// QString column and compare it with the recorded error texts.
const QString empty_message = to_qstring(empty_resistance_message);
const QString invalid_message = to_qstring(invalid_resistance_message);
const QString tolerance_list = to_qstring(tolerance_message);
const QString coefficient_list = to_qstring(coefficient_message);

// The starting bands of each resistor, by 组合框1's index.
const QStringList start[] = {{"棕色", "黑色", "红色", "金色"},
                             {"棕色", "黑色", "黑色", "红色", "金色"},
                             {"棕色", "黑色", "黑色", "红色", "棕色", "棕色"}};
// This is the number of rows in start, and the same as 组合框1's three indexes;
// others_keep_their_bands counts up to it.
constexpr int resistors = 3;

// The place of a resistor's tolerance band among its bands: the last but
// one on the 6-band resistor, whose last is the temperature coefficient.
int tolerance_place(int resistor)
{
    // Only the 6-band resistor has a band after its tolerance. For 4 bands this gives 4 - 1 = 3,
    // the gold band. For 5 bands it gives 5 - 1 = 4. For 6 bands it gives 6 - 2 = 4, the fifth
    // band, because the sixth is the coefficient.
    return int(start[resistor].size()) - (resistor == 2 ? 2 : 1);
}

}  // namespace

// Each test function is data-driven. The checks compare captions and recorded errors against the
// starting state, so every data row needs a fresh window.
class TypedInputTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before every data row, not only before every function, so each row begins
    // with the starting bands and an empty errors list.
    void init();
    void cleanup();

    void boxes_let_through_only_decimal_numbers_data();
    void boxes_let_through_only_decimal_numbers();
    void enter_in_the_value_box_data();
    void enter_in_the_value_box();
    void enter_in_the_tolerance_box_data();
    void enter_in_the_tolerance_box();
    void enter_in_the_coefficient_box_data();
    void enter_in_the_coefficient_box();

private:
    // Chooses the resistor and the unit, types or pastes TEXT into BOX and
    // presses Enter there.
    void enter(const char* box, int resistor, int unit, const QString& text, bool pasted);
    // Every resistor but the one at 组合框1's index RESISTOR keeps its starting bands.
    void others_keep_their_bands(int resistor);

    // This is held by pointer so that cleanup can destroy the window and init can build a new one
    // between rows.
    std::unique_ptr<MainWindowFixture> main_;
};

void TypedInputTest::init()
{
    main_ = std::make_unique<MainWindowFixture>();
}

void TypedInputTest::cleanup()
{
    main_.reset();
}

void TypedInputTest::enter(const char* box, int resistor, int unit, const QString& text, bool pasted)
{
    // Both lists are set before anything reaches the box, so Enter converts the text for this
    // resistor and unit.
    main_->choose(resistor, unit);
    auto* edit = main_->child<QLineEdit>(box);
    // Pasting hands the box the whole text at once through the clipboard and Ctrl+V. Typing sends
    // one key event per character, so the two paths meet the box's filter differently.
    if (pasted)
        paste(edit, text);
    else
        type(edit, text);
    // Enter is clicked on the box itself. The type helper sends events straight to the widget, so
    // no focus has to be set first.
    QTest::keyClick(edit, Qt::Key_Return);
}

void TypedInputTest::others_keep_their_bands(int resistor)
{
    // Enter must repaint only the chosen resistor. Every other resistor is compared with its row
    // in start.
    for (int other = 0; other < resistors; ++other)
        if (other != resistor)
            QCOMPARE(main_->captions(other), start[other]);
}

void TypedInputTest::boxes_let_through_only_decimal_numbers_data()
{
    // typed is what reaches the box key by key; shown is what the box is expected to keep.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("decimal") << "4.7"
                             << "4.7";
    // Full-width digits and point, and the ideographic full stop, are expected to turn into plain
    // ASCII, so the text stays a plain decimal.
    QTest::newRow("full-width digits and point") << "４．７"
                                                 << "4.7";
    QTest::newRow("ideographic full stop") << "4。7"
                                           << "4.7";
    QTest::newRow("sign") << "-0"
                          << "-0";
    QTest::newRow("plus") << "+5"
                          << "+5";
    QTest::newRow("lone point") << "."
                                << ".";
    // Only the offending character is dropped and later ones are kept. "1.2.3" loses its second
    // point and becomes "1.23". "5-3" loses the inner sign and becomes "53".
    QTest::newRow("second point refused") << "1.2.3"
                                          << "1.23";
    QTest::newRow("letters refused") << "abc"
                                     << "";
    QTest::newRow("exponent refused") << "1e5"
                                      << "15";
    QTest::newRow("percent refused") << "5%"
                                     << "5";
    QTest::newRow("sign inside refused") << "5-3"
                                         << "53";
    QTest::newRow("infinity refused") << "∞"
                                      << "";
    QTest::newRow("blank dropped") << "4 7"
                                   << "47";
}

void TypedInputTest::boxes_let_through_only_decimal_numbers()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // All three boxes must apply the same filter. Each box starts empty and gets no Enter here, so
    // the three checks do not affect each other.
    for (const char* name : {"编辑框1", "编辑框2", "编辑框3"}) {
        auto* edit = main_->child<QLineEdit>(name);
        type(edit, typed);
        QCOMPARE(edit->text(), shown);
    }
}

void TypedInputTest::enter_in_the_value_box_data()
{
    QTest::addColumn<int>("resistor");  // 组合框1's index: 0 4-band, 1 5-band, 2 6-band
    QTest::addColumn<int>("unit");      // 组合框2's index: 0 Ω, 1 KΩ, 2 MΩ
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("shown");      // what the box let through
    QTest::addColumn<QStringList>("bands");  // the chosen resistor afterwards
    QTest::addColumn<QString>("message");

    // An empty message means no error box is expected, because shown_once turns it into an empty
    // list.
    const QString none;
    // These are the bands for each resistor's lowest accepted value. For example, 0.1 Ω on 4 bands
    // is brown, black and a silver multiplier: 10 × 0.01.
    const QStringList lowest[] = {{"棕色", "黑色", "银色", "金色"},
                                  {"棕色", "黑色", "黑色", "银色", "金色"},
                                  {"棕色", "黑色", "黑色", "银色", "棕色", "棕色"}};
    // These are the bands for each resistor's highest value, cut to its significant digits. For
    // example, 99999999 Ω on 4 bands becomes white, white, blue: 99 × 10⁶.
    const QStringList highest[] = {{"白色", "白色", "蓝色", "金色"},
                                   {"白色", "白色", "白色", "蓝色", "金色"},
                                   {"白色", "白色", "白色", "蓝色", "棕色", "棕色"}};
    // The lambda keeps each row on one line. Its arguments must follow the order of the addColumn
    // calls above.
    auto row = [](const char* name, int resistor, int unit, const QString& typed, bool pasted, const QString& shown,
                  const QStringList& bands, const QString& message) {
        QTest::newRow(name) << resistor << unit << typed << pasted << shown << bands << message;
    };
    // An empty box gets its own message, distinct from the invalid one. Lines the filter empties,
    // such as "abc" or "∞", get it too, because the message follows what is shown, not what was
    // typed.
    row("empty", 0, 0, "", false, "", start[0], empty_message);
    row("lone point", 0, 0, ".", false, ".", start[0], invalid_message);
    row("lone minus", 0, 0, "-", false, "-", start[0], invalid_message);
    row("minus zero", 1, 0, "-0", false, "-0", start[1], invalid_message);
    // Zero and 0.09 Ω both fall below the 0.1 Ω lowest, so each gets the invalid message and the
    // bands stay unchanged.
    row("zero", 0, 1, "0", false, "0", start[0], invalid_message);
    row("0.09 Ω", 0, 0, "0.09", false, "0.09", start[0], invalid_message);
    // A leading plus is accepted. 5 Ω on 4 bands is green, black, gold: 50 × 0.1.
    row("plus five", 0, 0, "+5", false, "+5", {"绿色", "黑色", "金色", "金色"}, none);
    row("4.7 KΩ 4-band", 0, 1, "4.7", false, "4.7", {"黄色", "紫色", "红色", "金色"}, none);
    row("4.7 KΩ 5-band", 1, 1, "4.7", false, "4.7", {"黄色", "紫色", "黑色", "棕色", "金色"}, none);
    row("4.7 KΩ 6-band", 2, 1, "4.7", false, "4.7", {"黄色", "紫色", "黑色", "棕色", "棕色", "棕色"}, none);
    // Here "4K7" is let through whole. The expected bands equal those of the 4.7 KΩ rows although
    // 组合框2 is at MΩ.
    row("4K7 6-band", 2, 2, "4K7", false, "4K7", {"黄色", "紫色", "黑色", "棕色", "棕色", "棕色"}, none);
    // 1234.5 Ω is cut to three digits on 6 bands: 123 × 10¹, giving brown, red, orange, then a
    // brown multiplier.
    row("1.2345 KΩ 6-band cut", 2, 1, "1.2345", false, "1.2345", {"棕色", "红色", "橙色", "棕色", "棕色", "棕色"},
        none);
    // Four hundred pasted digits are far above every range. They must give the invalid message,
    // with the text kept as pasted and the bands untouched.
    row("paste of 400 digits 6-band", 2, 0, QString(400, '7'), true, QString(400, '7'), start[2], invalid_message);
    row("letters let nothing through", 0, 0, "abc", false, "", start[0], empty_message);
    row("infinity sign refused", 0, 0, "∞", false, "", start[0], empty_message);
    row("full-width 4.7 KΩ", 0, 1, "４．７", false, "4.7", {"黄色", "紫色", "红色", "金色"}, none);
    row("full-width 4.7 MΩ", 0, 2, "４．７", false, "4.7", {"黄色", "紫色", "绿色", "金色"}, none);
    // The surrounding blanks and the newline are stripped from a paste, leaving "4.7".
    row("paste with blanks and a newline", 0, 1, " 4.7 \n", true, "4.7", {"黄色", "紫色", "红色", "金色"}, none);
    row("paste of 400 digits 4-band", 0, 0, QString(400, '9'), true, QString(400, '9'), start[0], invalid_message);
    row("paste of 400 digits 5-band", 1, 0, QString(400, '7'), true, QString(400, '7'), start[1], invalid_message);
    // A paste holding a unit is refused as a whole and leaves the box empty. Typing "5%", by
    // contrast, keeps "5".
    row("paste with a unit refused", 0, 1, "4.7mΩ", true, "", start[0], empty_message);
    row("paste with a blank and a unit refused", 0, 0, "4.7 mΩ", true, "", start[0], empty_message);

    // The range bounds on every resistor in all three units, and just outside.
    const struct {
        // Each entry gives, for one resistor and unit, the lowest and highest values Enter accepts
        // and the nearest values just outside them.
        int resistor, unit;
        const char *lowest, *below, *highest, *above;
    } bounds[] = {
        {0, 0, "0.1", "0.0999", "99999999", "100000000"},       {0, 1, "0.0001", "0.00009", "99999.999", "100000"},
        {0, 2, "0.0000001", "0.00000009", "99.999999", "100"},  {1, 0, "1", "0.99", "999999999", "1000000000"},
        {1, 1, "0.001", "0.00099", "999999.999", "1000000"},    {1, 2, "0.000001", "0.00000099", "999.999999", "1000"},
        {2, 0, "1", "0.99", "999999999", "1000000000"},         {2, 1, "0.001", "0.00099", "999999.999", "1000000"},
        {2, 2, "0.000001", "0.00000099", "999.999999", "1000"},
    };
    for (const auto& b : bounds) {
        // For example, resistor 0 with unit 1 gives " 4-band unit 1". This keeps the 36 generated
        // row names unique.
        const QString where = QStringLiteral(" %1-band unit %2").arg(b.resistor + 4).arg(b.unit);
        const int r = b.resistor;
        // qPrintable's temporary lives until the end of the full expression, which covers addRow's
        // formatting of the name.
        QTest::addRow("lowest%s", qPrintable(where))
            << r << b.unit << b.lowest << false << b.lowest << lowest[r] << none;
        QTest::addRow("below%s", qPrintable(where))
            << r << b.unit << b.below << false << b.below << start[r] << invalid_message;
        QTest::addRow("highest%s", qPrintable(where))
            << r << b.unit << b.highest << false << b.highest << highest[r] << none;
        QTest::addRow("above%s", qPrintable(where))
            << r << b.unit << b.above << false << b.above << start[r] << invalid_message;
    }
}

void TypedInputTest::enter_in_the_value_box()
{
    QFETCH(int, resistor);
    QFETCH(int, unit);
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, shown);
    QFETCH(QStringList, bands);
    QFETCH(QString, message);
    enter("编辑框1", resistor, unit, typed, pasted);
    QCOMPARE(main_->child<QLineEdit>("编辑框1")->text(), shown);
    QCOMPARE(main_->captions(resistor), bands);
    others_keep_their_bands(resistor);
    // This expects exactly the one expected message, or no message at all; a second error box
    // would fail the check.
    QCOMPARE(main_->errors, shown_once(message));
    // Enter in the value box must not write anything into the tolerance box.
    QVERIFY(main_->child<QLineEdit>("编辑框2")->text().isEmpty());
}

void TypedInputTest::enter_in_the_tolerance_box_data()
{
    QTest::addColumn<int>("resistor");  // 组合框1's index: 0 4-band, 1 5-band, 2 6-band
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("band");  // the chosen resistor's tolerance band afterwards
    QTest::addColumn<QString>("message");
    const QString none;
    const struct {
        const char* typed;
        const char* band;
    } listed[] = {
        {"0.05", "灰色"}, {"0.1", "紫色"}, {"0.25", "蓝色"}, {"0.5", "绿色"},
        {"1", "棕色"},    {"2", "红色"},   {"5", "金色"},    {"10", "银色"},
    };
    // On the 4-band resistor, each listed tolerance paints its own colour on the fourth band, with
    // no message.
    for (const auto& tolerance : listed)
        QTest::newRow(tolerance.typed) << 0 << tolerance.typed << tolerance.typed << tolerance.band << none;
    QTest::newRow("10 5-band") << 1 << "10"
                               << "10"
                               << "银色" << none;
    QTest::newRow("0.05 6-band") << 2 << "0.05"
                                 << "0.05"
                                 << "灰色" << none;
    // 20 is not among the tolerances, so the 6-band resistor's fifth band keeps its starting brown
    // and the list message is shown.
    QTest::newRow("20 6-band") << 2 << "20"
                               << "20"
                               << "棕色" << tolerance_list;
    // The filter drops "%" and "±", so the 5 that is left is accepted as gold.
    QTest::newRow("percent sign refused") << 0 << "5%"
                                          << "5"
                                          << "金色" << none;
    QTest::newRow("plus-minus sign refused") << 0 << "±5"
                                             << "5"
                                             << "金色" << none;
    // 0.049 is not rounded up to 0.05. It gets the list message and the band stays at its starting
    // gold.
    QTest::newRow("0.049") << 0 << "0.049"
                           << "0.049"
                           << "金色" << tolerance_list;
    QTest::newRow("20") << 0 << "20"
                        << "20"
                        << "金色" << tolerance_list;
    QTest::newRow("empty") << 0 << ""
                           << ""
                           << "金色" << tolerance_list;
    QTest::newRow("lone point") << 0 << "."
                                << "."
                                << "金色" << tolerance_list;
    QTest::newRow("minus zero") << 0 << "-0"
                                << "-0"
                                << "金色" << tolerance_list;
    QTest::newRow("full-width 0.5") << 0 << "０．５"
                                    << "0.5"
                                    << "绿色" << none;
}

void TypedInputTest::enter_in_the_tolerance_box()
{
    QFETCH(int, resistor);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, band);
    QFETCH(QString, message);
    // The unit is left at Ω, because the rows vary only the resistor.
    enter("编辑框2", resistor, 0, typed, false);
    // The expected bands are the starting bands with only the tolerance place replaced. For
    // example, "10" on 4 bands gives brown, black, red, silver.
    QStringList bands = start[resistor];
    bands[tolerance_place(resistor)] = band;
    QCOMPARE(main_->child<QLineEdit>("编辑框2")->text(), shown);
    QCOMPARE(main_->captions(resistor), bands);
    others_keep_their_bands(resistor);
    QCOMPARE(main_->errors, shown_once(message));
    // Entering a tolerance must leave picked_name in the shared AppState empty.
    QVERIFY(main_->state.picked_name.empty());
}

void TypedInputTest::enter_in_the_coefficient_box_data()
{
    QTest::addColumn<int>("resistor");  // 组合框1's index, which the box does not look at
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("band");  // the 6-band resistor's sixth band afterwards
    QTest::addColumn<QString>("message");
    const QString none;
    const struct {
        const char* typed;
        const char* band;
    } listed[] = {
        {"250", "黑色"}, {"100", "棕色"}, {"50", "红色"}, {"15", "橙色"}, {"25", "黄色"},
        {"20", "绿色"},  {"10", "蓝色"},  {"5", "紫色"},  {"1", "灰色"},
    };
    for (const auto& coefficient : listed)
        QTest::newRow(coefficient.typed) << 2 << coefficient.typed << coefficient.typed << coefficient.band << none;
    // With the 4-band resistor chosen, the coefficient still goes to the 6-band resistor's last
    // band.
    QTest::newRow("50 with 4色环 chosen") << 0 << "50"
                                          << "50"
                                          << "红色" << none;
    QTest::newRow("full-width 25") << 2 << "２５"
                                   << "25"
                                   << "黄色" << none;
    QTest::newRow("unit refused") << 2 << "10ppm"
                                  << "10"
                                  << "蓝色" << none;
    // 200, an empty box and -100 are not in the list. The sixth band keeps its starting brown and
    // the list message is shown.
    QTest::newRow("200") << 2 << "200"
                         << "200"
                         << "棕色" << coefficient_list;
    QTest::newRow("empty") << 2 << ""
                           << ""
                           << "棕色" << coefficient_list;
    QTest::newRow("minus 100") << 2 << "-100"
                               << "-100"
                               << "棕色" << coefficient_list;
}

void TypedInputTest::enter_in_the_coefficient_box()
{
    QFETCH(int, resistor);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, band);
    QFETCH(QString, message);
    enter("编辑框3", resistor, 0, typed, false);
    // The expected bands are always the 6-band resistor's, with only the last band replaced,
    // whatever the row's resistor.
    QStringList bands = start[2];
    bands.last() = band;
    QCOMPARE(main_->child<QLineEdit>("编辑框3")->text(), shown);
    QCOMPARE(main_->captions(2), bands);
    others_keep_their_bands(2);
    QCOMPARE(main_->errors, shown_once(message));
    QVERIFY(main_->state.picked_name.empty());
}

// QTEST_MAIN creates the QApplication that the widgets need. The moc include is needed because
// Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TypedInputTest)
#include "typed_input_test.moc"
