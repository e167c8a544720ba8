// What the widget tests share to drive our windows as a user does: find a
// control by its layout name, type and paste into it, read a resistor's band
// captions, find the open colour picker and its entries, record the error
// boxes instead of showing them, and the main window in its starting state.
#pragma once

#include "app/main_window.h"
#include "app/toolbox_opening.h"
#include "toolbox/toolbox_window.h"
#include "toolkit/tool_page.h"
#include "toolkit/colour_button.h"
#include "toolkit/qt_controls.h"
#include "core/markings/choices.h"
#include "core/markings/palette.h"
#include "picker/picker_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTableWidget>
#include <QtTest>

#include <functional>
#include <source_location>

// The descendant of PARENT of type T named NAME. A missing one ends the run
// at once, naming the control and the line that asked for it: no test can go
// on without its control, and QFAIL cannot leave a function with a value.
template <typename T>
T* child(const QObject* parent, const QString& name, std::source_location where = std::source_location::current())
{
    auto* found = parent->findChild<T*>(name);
    if (!found)
        qFatal("%s:%u: no %s named \"%s\" in %s \"%s\"", where.file_name(), unsigned(where.line()),
               T::staticMetaObject.className(), qUtf8Printable(name), parent->metaObject()->className(),
               qUtf8Printable(parent->objectName()));
    return found;
}

// Types TEXT into WIDGET as a keyboard or an input method does: one key press
// per character, non-Latin characters included.
inline void type(QWidget* widget, const QString& text)
{
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
    }
}

// Types TEXT into the box EDIT, emptied first, and presses Enter there.
inline void type_and_enter(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->clear();
    type(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Pastes TEXT into EDIT at its cursor, through the clipboard and Ctrl+V.
inline void paste(QLineEdit* edit, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// The captions of one resistor's bands (BAND_COUNT 4, 5 or 6) in WINDOW, left
// to right. A band's caption must name its colour and both its backgrounds
// must agree; a band that breaks this reads "mismatch at slot N", which no
// expected caption matches.
// What a tool of 工具箱 shows of an answer: the whole answer as a copy
// gives it, the page's message line, the line stating the question, and
// the table that Ctrl+C copies.
struct ShownAnswer {
    std::function<QString()> copied;
    std::function<QString()> message;
    QLabel* question;
    QTableWidget* table;
};

// After a change of a tool's inputs: the answer comes back opening with
// `question`, on the page and in a copy; or, for an empty `question`,
// `refusal` stands alone on the message line, with no table, no question
// and nothing for Ctrl+C to copy.
inline void expect_renewed_or_refused(const ShownAnswer& shown, const QString& question, const QString& refusal)
{
    QGuiApplication::clipboard()->setText("nothing copied");
    if (question.isEmpty()) {
        QTRY_COMPARE(shown.message(), refusal);
        QCOMPARE(shown.copied(), "");
        QCOMPARE(shown.table->rowCount(), 0);
        QVERIFY(!shown.question->isVisible());
    } else {
        QTRY_COMPARE(shown.copied().section('\n', 0, 0), question);
        QCOMPARE(shown.question->text(), question);
        QVERIFY(shown.question->isVisible());
        QVERIFY(shown.table->rowCount() > 0);
    }
    shown.table->setFocus();
    QTest::keySequence(shown.table, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             question.isEmpty() ? QStringLiteral("nothing copied") : shown.copied());
}

// From the focused `first`, Tab reaches each of `order` in turn, and
// Shift+Tab walks back to `first`.
inline void expect_tab_order(QWidget* first, const QList<QWidget*>& order)
{
    first->setFocus();
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    for (auto at = order.rbegin() + 1; at != order.rend(); ++at) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), *at);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), first);
}

inline QStringList band_captions(const QWidget& window, int band_count)
{
    QStringList captions;
    for (const SlotInfo& info : slot_table) {
        if (info.band_count != band_count)
            continue;
        const BandSlot slot = info.slot;
        const auto* band = child<ColourButton>(&window, to_qstring(info.control));
        const auto row = row_of_colour(band->background_colour());
        const bool names_its_colour = row && band->text() == to_qstring(palette_row(*row).name);
        if (names_its_colour && band->second_background_colour() == band->background_colour())
            captions << band->text();
        else
            captions << "mismatch at slot " + QString::number(slot);
    }
    return captions;
}

// The colour picker WINDOW has open, or nullptr when it has none (or, wrongly,
// more than one).
inline PickerWindow* open_picker_of(const QWidget& window)
{
    const auto pickers = window.findChildren<PickerWindow*>();
    return pickers.size() == 1 ? pickers.first() : nullptr;
}

// The entry of palette ROW (1 for silver) in PICKER.
inline ColourButton* picker_entry(const QWidget* picker, int row,
                                  std::source_location where = std::source_location::current())
{
    return child<ColourButton>(picker, QStringLiteral("颜色按钮%1").arg(row), where);
}

// Sends every error box of CONTROLS to SHOWN instead of the screen, so that a
// test reads the messages the user would have seen and never blocks.
inline void record_error_boxes(QtControls& controls, QStringList& shown)
{
    controls.show_error_box = [&shown](const QString& text) { shown << text; };
}

// What a test expects record_error_boxes to have collected: MESSAGE once, or
// nothing for an empty MESSAGE.
inline QStringList shown_once(const QString& message)
{
    return message.isEmpty() ? QStringList() : QStringList{message};
}

// The main window in its starting state, shown, its error boxes recorded in
// `errors`. Tests make a new one for each test function or data row.
struct MainWindowFixture {
    MainWindowFixture()
    {
        // 我的电阻's file too: QtTest's own, never the user's.
        QStandardPaths::setTestModeEnabled(true);
        record_error_boxes(window.controls(), errors);
        window.show();
    }

    template <typename T>
    T* child(const QString& name, std::source_location where = std::source_location::current()) const
    {
        return ::child<T>(&window, name, where);
    }

    // Chooses a resistor (组合框1's index: 0 4-band, 1 5-band, 2 6-band) and a unit
    // (组合框2's index: 0 Ω, 1 KΩ, 2 MΩ), as the user does in the two lists.
    void choose(int resistor, int unit) const
    {
        child<QComboBox>("组合框1")->setCurrentIndex(resistor);
        child<QComboBox>("组合框2")->setCurrentIndex(unit);
    }

    // The colour picker the window has open, or nullptr.
    PickerWindow* picker() const { return open_picker_of(window); }

    // The captions of the bands of the resistor at 组合框1's index RESISTOR.
    QStringList captions(int resistor) const { return band_captions(window, band_counts[std::size_t(resistor)]); }

    AppState state;
    MainWindow window{state};
    QStringList errors;
};

// The settings of a test run: QtTest's own location, emptied, so that every
// window starts from its defaults.
inline void start_from_default_settings()
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QSettings::IniFormat, QSettings::UserScope, "quillora", "quillora").clear();
}

// The place of the tool NAME in the list of 工具箱.
inline int tool_named(const QString& name)
{
    const std::vector<Tool> tools = design_tools();
    for (std::size_t index = 0; index < tools.size(); ++index)
        if (tools[index].name == name)
            return int(index);
    qFatal("no tool named \"%s\" in 工具箱", qUtf8Printable(name));
}

// The window 工具箱 with the program's tools, from the default settings,
// shown on the tool at `tool` (0 阻值组合, 1 分压).
struct ToolboxFixture {
    explicit ToolboxFixture(int tool = 0)
    {
        start_from_default_settings();
        window = std::make_unique<ToolboxWindow>(design_tools());
        window->resize(820, 620);  // its default on a screen large enough, at any scale
        window->choose_tool(tool);
        window->show();
    }

    template <typename T>
    T* child(const QString& name, std::source_location where = std::source_location::current()) const
    {
        return ::child<T>(window.get(), name, where);
    }

    ToolPage* page() const { return window->page(window->chosen_tool()); }

    std::unique_ptr<ToolboxWindow> window;
};
