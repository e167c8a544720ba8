// The resistor code ("4K7", "R47", "1M5") typed and pasted into 编辑框1 of the
// real window: what the box lets through, and what Enter paints in each unit.
#include "tests/widgets/widget_fixture.h"

#include "toolkit/number_edit.h"
#include "core/markings/reading.h"
#include "core/markings/resistance.h"
#include "core/values/resistance_text.h"
#include "tests/core/colour_codes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// The messages Enter reports for an empty box and for a text it cannot read, as QStrings so they
// can be compared with main_->errors.
const QString empty_message = to_qstring(empty_resistance_message);
const QString invalid_message = to_qstring(invalid_resistance_message);
// The captions each resistor shows in a fresh window. A row that Enter refuses expects its
// resistor to keep them, and the other resistor must keep them in every row.
const QStringList start_4 = {"棕色", "黑色", "红色", "金色"};
const QStringList start_5 = {"棕色", "黑色", "黑色", "红色", "金色"};

// The state a validator gives a text, and the text it leaves.
QValidator::State judged(const QValidator& validator, QString& text)
{
    // The cursor goes at the end, as after typing the whole text. validate takes the text by
    // reference, so the caller then holds whatever text the validator left.
    int position = static_cast<int>(text.size());
    return validator.validate(text, position);
}

}  // namespace

// Drives the main window through its widgets. QtTest calls init before each test function and
// cleanup after it, so every test starts from a new MainWindowFixture held in main_.
class RkmInputTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typed_or_pasted_and_entered_data();
    void typed_or_pasted_and_entered();
    void a_letter_typed_in_the_middle_keeps_the_cursor_after_it();
    void the_tolerance_box_takes_no_letter();
    void the_box_and_enter_read_every_short_text_alike();
    void every_code_typed_in_the_resistor_code_paints_its_own_bands_in_every_unit();

private:
    std::unique_ptr<MainWindowFixture> main_;
};

void RkmInputTest::init()
{
    main_ = std::make_unique<MainWindowFixture>();
}

void RkmInputTest::cleanup()
{
    main_.reset();
}

// Each row gives the text typed or pasted, the box text after input, the chosen resistor's
// captions after Enter, and the expected message.
void RkmInputTest::typed_or_pasted_and_entered_data()
{
    QTest::addColumn<int>("band_count_index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("shown");      // what the box let through
    QTest::addColumn<QStringList>("bands");  // the chosen resistor afterwards, in every unit
    QTest::addColumn<QString>("message");

    const QString none;
    const QStringList k4_7 = {"黄色", "紫色", "红色", "金色"};
    auto row = [](const char* name, int band_count_index, const QString& typed, bool pasted, const QString& shown,
                  const QStringList& bands, const QString& message) {
        QTest::newRow(name) << band_count_index << typed << pasted << shown << bands << message;
    };
    // 4K7 means 4.7 × 1000 = 4700 ohms. That gives digit bands 4 and 7 (黄色, 紫色) and multiplier 100
    // (红色), with the gold band unchanged.
    row("4K7", 0, "4K7", false, "4K7", k4_7, none);
    row("4.7K", 0, "4.7K", false, "4.7K", k4_7, none);
    row("4k7 lowercase", 0, "4k7", false, "4k7", k4_7, none);
    row("full-width ４ｋ７", 0, "４ｋ７", false, "4k7", k4_7, none);
    row("full-width ４Ｋ７ pasted", 0, "４Ｋ７", true, "4K7", k4_7, none);
    row("4K7 with Ω", 0, "4K7Ω", false, "4K7Ω", k4_7, none);
    row("4K7 with the ohm sign", 0, "4K7\u2126", false, "4K7Ω", k4_7, none);
    // R47 is 0.47 ohm, so the digits are again 4 and 7 and the multiplier is 0.01 (银色).
    row("R47", 0, "R47", false, "R47", {"黄色", "紫色", "银色", "金色"}, none);
    row("0R47", 0, "0R47", false, "0R47", {"黄色", "紫色", "银色", "金色"}, none);
    row("470R", 0, "470R", false, "470R", {"黄色", "紫色", "棕色", "金色"}, none);
    // On the 5-band resistor, 1M5 is 1,500,000 ohms. That gives digits 1, 5, 0 and multiplier 10^4
    // (黄色).
    row("1M5 5-band", 1, "1M5", false, "1M5", {"棕色", "绿色", "黑色", "黄色", "金色"}, none);
    row("4K99 5-band", 1, "4K99", false, "4K99", {"黄色", "白色", "白色", "棕色", "金色"}, none);
    row("999M 5-band", 1, "999M", false, "999M", {"白色", "白色", "白色", "蓝色", "金色"}, none);
    row("4K: an empty fraction", 0, "4K", false, "4K", {"黄色", "黑色", "红色", "金色"}, none);
    // Typing goes one character at a time, so only the refused keystroke is dropped and 4K7 is
    // still read. Compare the pasted 4.7K2 below, where the whole paste is dropped.
    row("second letter refused", 0, "4K7K", false, "4K7", k4_7, none);
    row("digit after point and letter refused", 0, "4.7K2", false, "4.7K", k4_7, none);
    row("paste with blanks", 0, " 4K7 \n", true, "4K7", k4_7, none);
    row("paste with a blank before Ω", 0, "4.7 KΩ", true, "4.7KΩ", k4_7, none);
    row("paste of 4.7K2 refused whole", 0, "4.7K2", true, "", start_4, empty_message);
    row("paste of 1m5 refused whole", 0, "1m5", true, "", start_4, empty_message);
    row("paste of -4K7 refused whole", 0, "-4K7", true, "", start_4, empty_message);
    // K is let through as a possible start of a code, but Enter cannot read it. So the bands stay
    // at their start captions and the invalid message is shown.
    row("a letter alone is let through", 0, "K", true, "K", start_4, invalid_message);
    row("Ω without a letter is let through", 0, "47Ω", false, "47Ω", start_4, invalid_message);
    row("100M beyond the 4-band resistor", 0, "100M", false, "100M", start_4, invalid_message);
    row("R09 below the 4-band resistor", 0, "R09", false, "R09", start_4, invalid_message);
    row("R99 below the 5-band resistor", 1, "R99", false, "R99", start_5, invalid_message);
}

void RkmInputTest::typed_or_pasted_and_entered()
{
    QFETCH(int, band_count_index);
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, shown);
    QFETCH(QStringList, bands);
    QFETCH(QString, message);
    // The index of the resistor not chosen: 0 gives 1 and 1 gives 0.
    const int other_index = 1 - band_count_index;
    for (int unit_index : {0, 1, 2}) {
        // Calling init again replaces the window (the old one is deleted by the unique_ptr). Each
        // of the three units therefore starts with start captions and no errors.
        init();
        main_->choose(band_count_index, unit_index);
        auto* edit = main_->child<QLineEdit>("编辑框1");
        if (pasted)
            paste(edit, typed);
        else
            type(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        const QString where = "unit " + QString::number(unit_index);
        const QStringList painted = main_->captions(band_count_index);
        QVERIFY2(edit->text() == shown, qPrintable(where + ": the box shows " + edit->text()));
        QVERIFY2(painted == bands, qPrintable(where + ": " + painted.join(' ')));
        // Enter must paint only the chosen resistor. The other keeps its start captions.
        QCOMPARE(main_->captions(other_index), other_index == 0 ? start_4 : start_5);
        QCOMPARE(main_->errors, shown_once(message));
    }
}

void RkmInputTest::a_letter_typed_in_the_middle_keeps_the_cursor_after_it()
{
    auto* edit = main_->child<QLineEdit>("编辑框1");
    type(edit, "47");
    edit->setCursorPosition(1);
    // The full-width Ｋ is stored as K. The cursor lands after the inserted letter, not at the end
    // of the text.
    type(edit, "Ｋ");
    QCOMPARE(edit->text(), QString("4K7"));
    QCOMPARE(edit->cursorPosition(), 2);
    type(edit, "2");  // a digit between the letter and the fraction is fine
    QCOMPARE(edit->text(), QString("4K27"));
    edit->setCursorPosition(1);
    type(edit, ".");  // a point before the letter with digits after it is not
    QCOMPARE(edit->text(), QString("4K27"));
}

void RkmInputTest::the_tolerance_box_takes_no_letter()
{
    auto* edit = main_->child<QLineEdit>("编辑框2");
    // The tolerance box keeps only the digit 5 and drops R, K and Ω.
    type(edit, "R5K\u03A9");
    QCOMPARE(edit->text(), QString("5"));
}

// Every text of up to four characters from the code's alphabet: the box lets
// through exactly what the reader takes (Acceptable) or may still take
// (Intermediate), in the form the reader gives the same reading; and deleting
// any one character of a text let through leaves a text let through, so the
// box can always be emptied with Backspace.
void RkmInputTest::the_box_and_enter_read_every_short_text_alike()
{
    const QValidator* validator = main_->child<QLineEdit>("编辑框1")->validator();
    QVERIFY(qobject_cast<const ResistanceValidator*>(validator));
    // Fifteen characters: some the resistor code uses, full-width and ohm-sign variants, and
    // characters the box must refuse (x, -, a blank).
    const QStringList alphabet = {"4", "0",  ".",  "-",      "R",      "k", "K", "M",
                                  "m", "Ｋ", "ｍ", "\u03A9", "\u2126", "x", " "};
    QStringList texts = {""};
    // This iterates over a copy, so appending to texts does not disturb the loop. Only texts one
    // shorter than length are extended. That gives 1 + 15 + 225 + 3375 + 50625 = 54241 texts.
    for (int length = 1; length <= 4; ++length)
        for (const QString& text : QStringList(texts))
            if (text.size() == length - 1)
                for (const QString& character : alphabet)
                    texts << text + character;

    int let_through = 0;
    for (const QString& text : texts) {
        QString box = text;
        const QValidator::State state = judged(*validator, box);
        // The reader and the verdict get the text with its blanks removed. The validator gets it
        // as typed.
        QString blankless = text;
        blankless.remove(' ');
        const ResistanceText read = read_resistance_text(blankless.toStdString());
        const QValidator::State states[] = {QValidator::Acceptable, QValidator::Intermediate, QValidator::Invalid};
        // The verdict's integer value indexes states. Values 0, 1 and 2 must stand for Acceptable,
        // Intermediate and Invalid in that order.
        const auto verdict = static_cast<int>(resistance_box_verdict(blankless.toStdString()));
        QVERIFY2(state == states[verdict], qPrintable("\"" + text + "\": state " + QString::number(state)));
        if (state == QValidator::Invalid)
            continue;
        ++let_through;
        // box may have been rewritten by the validator, for example from full-width to ASCII. It
        // must read as the same kind, and for an ohm value as the same ohms.
        const ResistanceText shown = read_resistance_text(box.toStdString());
        QVERIFY2(shown.kind == read.kind && (shown.kind != ResistanceText::Ohms || shown.ohms == read.ohms),
                 qPrintable("\"" + text + "\" shown as \"" + box + "\" reads differently"));
        // Removing any single character must leave a text the box still accepts, so Backspace
        // never gets stuck.
        for (int i = 0; i < box.size(); ++i) {
            QString shorter = box;
            shorter.remove(i, 1);
            QVERIFY2(judged(*validator, shorter) != QValidator::Invalid,
                     qPrintable("\"" + box + "\" without character " + QString::number(i) + " is refused"));
        }
    }
    QVERIFY(let_through > 1000);  // the alphabet gives many texts of each kind
}

// Each code of both resistors is read with ↓ in ohms, written in the resistor
// code ("4K7", "R47", "999M"), its bands wiped, and typed into the box with
// each unit chosen: Enter paints the same digit and multiplier bands.
void RkmInputTest::every_code_typed_in_the_resistor_code_paints_its_own_bands_in_every_unit()
{
    QtControls& controls = main_->window.controls();
    auto* edit = main_->child<QLineEdit>("编辑框1");
    int total = 0;
    QStringList failures;
    for (const std::vector<int>& code : every_colour_code()) {
        // A code holds digit bands plus a multiplier, without the tolerance band. So 3 entries
        // means the 4-band resistor and 4 entries means the 5-band one.
        const int band_count = static_cast<int>(code.size()) + 1;
        const BandSlot first = first_slot(band_count);
        QStringList names;
        for (std::size_t i = 0; i < code.size(); ++i)
            names << to_qstring(palette_row(code[i]).name);
        for (int unit_index : {0, 1, 2}) {
            // The code's colours are painted directly. Then, with unit index 0, the resistor's
            // button writes its reading in ohms into the box, which as_code turns into the
            // resistor code.
            for (std::size_t i = 0; i < code.size(); ++i) {
                controls.set_band_colours(first + static_cast<int>(i), palette_row(code[i]).colour);
                controls.set_band_caption(first + static_cast<int>(i), palette_row(code[i]).name);
            }
            main_->choose(band_count == 4 ? 0 : 1, 0);
            main_->child<QPushButton>(band_count == 4 ? "按钮4" : "按钮5")->click();
            const QString typed = QString::fromStdString(as_code(edit->text().toStdString()));
            // Wiping the bands first means any correct caption afterwards can only come from
            // Enter.
            for (std::size_t i = 0; i < code.size(); ++i) {  // wiped: a colour outside the palette
                controls.set_band_colours(first + static_cast<int>(i), 0x123456);
                controls.set_band_caption(first + static_cast<int>(i), "?");
            }
            main_->choose(band_count == 4 ? 0 : 1, unit_index);
            type_and_enter(edit, typed);
            ++total;
            // Only the code's own bands are compared. The tolerance band that follows them is left
            // out.
            const QStringList painted = band_captions(main_->window, band_count).mid(0, static_cast<int>(code.size()));
            // Only the first five failures are kept, which keeps the report short when many codes
            // fail.
            if ((painted != names || edit->text() != typed || !main_->errors.isEmpty()) && failures.size() < 5)
                failures << names.join(' ') + " unit " + QString::number(unit_index) + ": typed " + typed + ", box " +
                                edit->text() + ", painted " + painted.join(' ') + " " + main_->errors.join(' ');
        }
    }
    // The codes number 810 + 8100 = 8910, each typed in three units, for 26730 entries in all.
    QCOMPARE(total, (810 + 8100) * 3);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

QTEST_MAIN(RkmInputTest)
#include "rkm_input_test.moc"
