// Our colour button, edit box, error box and spoken line, on their own.
#include "tests/widgets/widget_fixture.h"

#include "toolkit/answer_life.h"
#include "toolkit/answer_table.h"
#include "toolkit/background_work.h"
#include "toolkit/colour_button.h"
#include "toolkit/colours.h"
#include "toolkit/drop_down_list.h"
#include "toolkit/error_box.h"
#include "toolkit/latest_answer.h"
#include "toolkit/focus_frame.h"
#include "toolkit/number_edit.h"
#include "toolkit/remembered_inputs.h"
#include "toolkit/spoken_line.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QIntValidator>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTableWidget>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QScrollBar>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <atomic>

namespace {

enum class Edit { Type, Paste, Backspace };

}  // namespace

Q_DECLARE_METATYPE(Edit)

class ToolkitTest : public QObject {
    Q_OBJECT

private slots:
    void band_face_is_exactly_its_colour_data();
    void band_face_is_exactly_its_colour();
    void caption_is_readable_on_every_band_colour();
    void entry_shows_its_colour_as_a_swatch_on_white();
    void edit_box_puts_the_cursor_after_the_edit_data();
    void edit_box_puts_the_cursor_after_the_edit();
    void error_box_has_the_title_icon_and_one_button();
    void error_box_copies_title_and_text_with_ctrl_c();
    void spoken_line_is_a_notification_shown_on_every_say();
    void background_work_runs_in_order_away_from_the_window_and_qts_pool();
    void a_focused_drop_down_list_shows_it();
    void an_answer_lives_until_any_change_data();
    void an_answer_lives_until_any_change();
    void an_answer_table_at_its_size_hint_shows_every_row_data();
    void an_answer_table_at_its_size_hint_shows_every_row();
    void focus_frame_stands_out_in_every_palette_data();
    void focus_frame_stands_out_in_every_palette();
    void every_kind_of_control_shows_its_focus_data();
    void every_kind_of_control_shows_its_focus();
    void remembered_inputs_are_checked_when_read_back_data();
    void remembered_inputs_are_checked_when_read_back();
    void a_remembered_input_under_its_old_key_is_read_once();
};

void ToolkitTest::band_face_is_exactly_its_colour_data()
{
    QTest::addColumn<uint>("colour");
    for (const BandColour& colour : palette)
        QTest::newRow(colour.name.data()) << uint(colour.colour);
}

void ToolkitTest::band_face_is_exactly_its_colour()
{
    QFETCH(uint, colour);
    ColourButton band;
    band.resize(20, 60);
    band.set_background_colours(colour);
    band.set_caption("棕色");
    const QImage face = band.grab().toImage();
    // The corners carry no text: they show the face colour itself.
    for (const QPoint corner : {QPoint(1, 1), QPoint(18, 1), QPoint(1, 58), QPoint(18, 58)})
        QCOMPARE(face.pixelColor(corner), to_qcolor(colour));
}

void ToolkitTest::caption_is_readable_on_every_band_colour()
{
    for (const BandColour& colour : palette) {
        const QColor text = readable_text_colour(colour.colour);
        const QColor face = to_qcolor(colour.colour);
        const int contrast = qAbs(qGray(text.rgb()) - qGray(face.rgb()));
        QVERIFY2(contrast > 90, colour.name.data());
    }
}

void ToolkitTest::entry_shows_its_colour_as_a_swatch_on_white()
{
    for (const ColourRef colour : {0xFFFFFFu, 0xECECECu, 0xFF0090u}) {
        ColourButton entry;
        entry.resize(146, 20);
        entry.set_background_colours(white_colour);
        entry.set_third_colour(colour);
        entry.set_caption("白 色");
        const QImage face = entry.grab().toImage();
        QCOMPARE(face.pixelColor(145, 10), QColor(Qt::white));
        QCOMPARE(face.pixelColor(20, 10), to_qcolor(colour));
        QVERIFY(face.pixelColor(6, 10) != QColor(Qt::white));  // the outline shows on white
    }
}

// The edit box's filter rewrites the text it lets through (full-width forms
// become ASCII, blanks go); the cursor must still land right after what was
// typed or pasted, or after the character before the one erased.
void ToolkitTest::edit_box_puts_the_cursor_after_the_edit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("input");  // what is typed or pasted
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor_after");
    QTest::newRow("34 typed between 1 and 2") << "12" << 1 << Edit::Type << "34"
                                              << "1342" << 3;
    QTest::newRow("sign typed at the start") << "12" << 0 << Edit::Type << "-"
                                             << "-12" << 1;
    QTest::newRow("Backspace between 4 and 2") << "1342" << 3 << Edit::Backspace << ""
                                               << "132" << 2;
    QTest::newRow("Backspace after the point") << "4.7" << 2 << Edit::Backspace << ""
                                               << "47" << 1;
    QTest::newRow("full-width ３４ typed between 1 and 2") << "12" << 1 << Edit::Type << "３４"
                                                           << "1342" << 3;
    QTest::newRow("full-width point typed between 4 and 7") << "47" << 1 << Edit::Type << "．"
                                                            << "4.7" << 2;
    QTest::newRow("ideographic full stop typed between 4 and 7") << "47" << 1 << Edit::Type << "。"
                                                                 << "4.7" << 2;
    QTest::newRow("blank typed between 1 and 2 dropped") << "12" << 1 << Edit::Type << " "
                                                         << "12" << 1;
    QTest::newRow("letter typed between 1 and 2 refused") << "12" << 1 << Edit::Type << "a"
                                                          << "12" << 1;
    QTest::newRow("paste with blanks between 1 and 2") << "12" << 1 << Edit::Paste << " 3 4\n"
                                                       << "1342" << 3;
    QTest::newRow("full-width paste with blanks between 1 and 2") << "12" << 1 << Edit::Paste << "　３．４ "
                                                                  << "13.42" << 4;
}

void ToolkitTest::edit_box_puts_the_cursor_after_the_edit()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(Edit, edit);
    QFETCH(QString, input);
    QFETCH(QString, after);
    QFETCH(int, cursor_after);
    NumberEdit box;
    box.setText(before);
    box.setCursorPosition(cursor);
    if (edit == Edit::Type)
        type(&box, input);
    else if (edit == Edit::Paste)
        paste(&box, input);
    else
        QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), after);
    QCOMPARE(box.cursorPosition(), cursor_after);
}

void ToolkitTest::error_box_has_the_title_icon_and_one_button()
{
    ErrorBox box(nullptr, "第一行\r\n第二行");
    QCOMPARE(box.windowTitle(), QString("错误："));
    QCOMPARE(box.icon(), QMessageBox::Critical);
    QCOMPARE(box.buttons().size(), 1);
    QCOMPARE(box.text(), QString("第一行\n第二行"));
}

void ToolkitTest::error_box_copies_title_and_text_with_ctrl_c()
{
    ErrorBox box(nullptr, "非法数值，请重新输入");
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("错误：\n\n非法数值，请重新输入"));
    QVERIFY(box.isVisible());
}

// Orca says a notification when it shows, and only then. The line's is its
// one accessible child: hidden until the line first speaks (its page's
// showing says nothing), then shown with the line's name and what it says as
// its description, the text the line shows untouched; hidden with its page,
// so that the page shown again does not say it again while the line still
// shows its text. (That each say tells a screen reader it shows anew is heard
// by the Orca test: the offscreen platform reports no accessibility events.)
void ToolkitTest::spoken_line_is_a_notification_shown_on_every_say()
{
    QWidget window;
    auto* page = new QWidget(&window);
    auto* line = new SpokenLine(page);
    line->setAccessibleName("读数");
    line->setText("shown");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!line->isVisible());
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(line)->child(0);
    QVERIFY(spoken);
    QCOMPARE(spoken->role(), QAccessible::Notification);
    auto* notification = qobject_cast<QWidget*>(spoken->object());
    QVERIFY(!notification->isVisible());
    for (const QString& said : QStringList{"4.7 KΩ", "4.7 KΩ", "1 KΩ"}) {
        line->say(said);
        QVERIFY(line->isVisible());
        QVERIFY(notification->isVisible());
        QCOMPARE(spoken->text(QAccessible::Name), "读数");
        QCOMPARE(spoken->text(QAccessible::Description), said);
        QCOMPARE(line->text(), "shown");
    }
    page->hide();
    page->show();
    QVERIFY(line->isVisible());
    QVERIFY(!notification->isVisible());
    line->say("1 KΩ");
    QVERIFY(notification->isVisible());
}

// A page's work for later runs neither on the window's thread, whose keys
// and paints would wait behind it, nor on Qt's global pool, whose threads
// the painter waits for; one piece after another, in the order given.
void ToolkitTest::background_work_runs_in_order_away_from_the_window_and_qts_pool()
{
    QSemaphore held;
    QMutex guard;
    QStringList done;
    std::atomic<bool> on_window_thread{true};
    std::atomic<int> pool_threads_busy{-1};
    run_in_background([&] {
        on_window_thread = QThread::currentThread() == qApp->thread();
        pool_threads_busy = QThreadPool::globalInstance()->activeThreadCount();
        held.acquire();
        const QMutexLocker lock(&guard);
        done << "first";
    });
    run_in_background([&] {
        const QMutexLocker lock(&guard);
        done << "second";
    });
    const auto finished = [&] {
        const QMutexLocker lock(&guard);
        return done;
    };
    QTRY_COMPARE(pool_threads_busy.load(), 0);
    QVERIFY(!on_window_thread);
    QVERIFY(finished().isEmpty());  // the second waits for the first
    held.release();
    QTRY_COMPARE(finished(), (QStringList{"first", "second"}));
}

// Tab onto a list coloured as the main window colours its lists: a frame of
// the highlight's colour around it, and none without the focus.
void ToolkitTest::a_focused_drop_down_list_shows_it()
{
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* list = new DropDownList(&window);
    list->addItems({"Ω", "KΩ"});
    list->setGeometry(10, 40, 60, 20);
    set_colours(list, black_colour, white_colour, QPalette::Button);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    const QColor frame = focus_frame_colour(list->palette(), {QPalette::Button});
    const auto edge = [list] {
        return list->grab().toImage().pixelColor(QPoint(1, list->height() / 2) * list->devicePixelRatio());
    };
    QVERIFY(edge() != frame);
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(edge(), frame);
}

void ToolkitTest::an_answer_lives_until_any_change_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("asked_at_once");  // questions asked before the event loop runs again
    QTest::addColumn<bool>("taken_down");
    QTest::newRow("typed, Enter") << "type, Enter" << 1 << true;
    QTest::newRow("typed, the box left") << "type, leave" << 1 << true;
    QTest::newRow("typed, then a pause") << "type" << 0 << true;
    QTest::newRow("the box left unchanged") << "leave" << 0 << false;
    QTest::newRow("Enter unchanged: asked again") << "Enter" << 1 << true;
    QTest::newRow("a pick from a list") << "pick" << 1 << true;
}

// What a change does to an answer: it is taken down at once, with the page's
// line; asked again at once on Enter, on leaving a changed box and on a pick,
// after a pause in typing, and not at all when nothing changed.
void ToolkitTest::an_answer_lives_until_any_change()
{
    QFETCH(QString, change);
    QFETCH(int, asked_at_once);
    QFETCH(bool, taken_down);
    QWidget page;
    auto* box = new QLineEdit(&page);
    auto* other = new QLineEdit(&page);
    auto* list = new QComboBox(&page);
    list->addItems({"E12", "E24"});
    auto* line = new QLabel(QStringLiteral("上一个答案的说明"), &page);
    int asked = 0;
    int take_downs = 0;
    AnswerLife life(
        &page, line, [&] { ++asked; }, [&] { ++take_downs; });
    life.watch(box);
    life.watch(list);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.activateWindow();
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());

    if (change.startsWith("type"))
        type(box, QStringLiteral("3.3"));
    if (change.endsWith("Enter"))
        QTest::keyClick(box, Qt::Key_Return);
    if (change.endsWith("leave")) {
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
    }
    if (change == "pick")
        list->setCurrentIndex(1);
    QCOMPARE(asked, asked_at_once);
    QCOMPARE(take_downs > 0, taken_down);
    QCOMPARE(line->text().isEmpty(), taken_down);
    if (change == "type")
        QTRY_COMPARE(asked, 1);  // after the pause
}

void ToolkitTest::an_answer_table_at_its_size_hint_shows_every_row_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("one line") << 1;
    QTest::newRow("five lines, as 阻值组合") << 5;
    QTest::newRow("twelve lines") << 12;
}

// A layout that gives the table its size hint needs no scroll bar: the
// header and every row fit, the last row whole.
void ToolkitTest::an_answer_table_at_its_size_hint_shows_every_row()
{
    QFETCH(int, rows);
    AnswerTable table({QStringLiteral("个数"), QStringLiteral("组合")});
    std::vector<QStringList> lines;
    for (int row = 0; row < rows; ++row)
        lines.push_back({QStringLiteral("第 %1 行").arg(row + 1), QStringLiteral("10 KΩ + 4.7 KΩ")});
    table.show_answer(lines, QStringLiteral("问题\n答案"));
    table.resize(table.sizeHint());
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QTRY_COMPARE(table.size(), table.sizeHint());
    QVERIFY(!table.verticalScrollBar()->isVisible());
    const QRect last = table.visualRect(table.model()->index(rows - 1, 0));
    QVERIFY2(
        last.bottom() < table.viewport()->height(),
        qPrintable(QStringLiteral("last row ends at %1 of %2").arg(last.bottom()).arg(table.viewport()->height())));
}

namespace {

// A palette of the colours a GTK dark theme (Adwaita:dark) hands Qt: dark
// grey faces, light text, a dim blue highlight.
QPalette dark_palette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
    palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
    palette.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
    palette.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    return palette;
}

QPalette light_fusion_palette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Button, QColor(0xef, 0xef, 0xef));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    return palette;
}

}  // namespace

// Black on white is 21 : 1, a colour on itself 1 : 1; the frame's colour
// stands 3 : 1 from every face in a light and a dark palette, and a light
// palette's highlight, already clear, is kept.
void ToolkitTest::focus_frame_stands_out_in_every_palette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("highlight_kept");
    QTest::newRow("light: the highlight itself") << light_fusion_palette() << true;
    QTest::newRow("dark: a lighter highlight") << dark_palette() << false;
}

void ToolkitTest::focus_frame_stands_out_in_every_palette()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, highlight_kept);
    QCOMPARE(contrast_ratio(Qt::black, Qt::white), 21.0);
    QCOMPARE(contrast_ratio(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35)), 1.0);
    QVERIFY(contrast_ratio(palette.color(QPalette::Highlight), palette.color(QPalette::Button)) < 3 || highlight_kept);
    const QColor frame = focus_frame_colour(palette, {QPalette::Window, QPalette::Base, QPalette::Button});
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        QVERIFY2(
            contrast_ratio(frame, palette.color(role)) >= least_focus_contrast,
            qPrintable(QStringLiteral("role %1: %2").arg(int(role)).arg(contrast_ratio(frame, palette.color(role)))));
    QCOMPARE(frame == palette.color(QPalette::Highlight), highlight_kept);
}

// Tab onto each kind of control of a light and of a dark window: a frame
// along its edge in the frame's colour, standing out 3 : 1 from the face
// inside it and the window outside it, gone when the focus goes on.
void ToolkitTest::every_kind_of_control_shows_its_focus_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QPalette>("palette");
    for (const char* kind : {"line edit", "drop-down list", "table", "button"}) {
        QTest::addRow("%s, light", kind) << QString::fromLatin1(kind) << light_fusion_palette();
        QTest::addRow("%s, dark", kind) << QString::fromLatin1(kind) << dark_palette();
    }
}

void ToolkitTest::every_kind_of_control_shows_its_focus()
{
    QFETCH(QString, kind);
    QFETCH(QPalette, palette);
    QWidget window;
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(300, 200);
    auto* before = new QLineEdit(&window);
    before->setGeometry(10, 10, 80, 24);
    QWidget* control = nullptr;
    if (kind == "line edit") {
        control = new QLineEdit(&window);
    } else if (kind == "drop-down list") {
        auto* list = new DropDownList(&window);
        list->addItems({"E12", "E24"});
        control = list;
    } else if (kind == "table") {
        auto* table = new QTableWidget(3, 2, &window);
        table->setCurrentCell(0, 0);
        control = table;
    } else {
        control = new QPushButton(QStringLiteral("复制"), &window);
    }
    control->setGeometry(40, 60, 160, 100);
    show_focus_frames(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    const QColor frame = focus_frame_colour(window.palette(), {QPalette::Window, QPalette::Base, QPalette::Button});
    const auto pixel = [&window](QPoint at) {
        return window.grab().toImage().pixelColor(at * window.devicePixelRatio());
    };
    const QPoint on_frame(40 + 1, 60 + 50);
    QVERIFY(pixel(on_frame) != frame);

    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control);
    QTRY_COMPARE(pixel(on_frame), frame);
    QTRY_COMPARE(pixel(QPoint(40 + 80, 60)), frame);
    QVERIFY(contrast_ratio(frame, pixel(QPoint(40 - 2, 60 + 50))) >= least_focus_contrast);
    QVERIFY2(contrast_ratio(frame, pixel(QPoint(40 + 80, 60 + 4))) >= least_focus_contrast,
             qPrintable(pixel(QPoint(40 + 80, 60 + 4)).name() + " " + frame.name()));

    before->setFocus();
    QTRY_VERIFY(pixel(on_frame) != frame);
}

namespace {

// A control of each kind, its starting value its default, and the table of
// their remembered inputs.
struct RememberedControls {
    QWidget page;
    QLineEdit* edit = new QLineEdit(QStringLiteral("12"), &page);
    QComboBox* list = new QComboBox(&page);
    QComboBox* stock = new QComboBox(&page);
    QCheckBox* check = new QCheckBox(&page);
    QSpinBox* count = new QSpinBox(&page);
    QDoubleSpinBox* length = new QDoubleSpinBox(&page);
    RememberedInputs inputs;

    RememberedControls()
    {
        edit->setValidator(new QIntValidator(0, 999, edit));
        for (QComboBox* choices : {list, stock}) {
            for (const char* name : {"A4", "A5", "tape"})
                choices->addItem(QString::fromLatin1(name), QString::fromLatin1(name).toLower());
            choices->setCurrentIndex(1);
        }
        count->setRange(1, 24);
        count->setValue(3);
        length->setRange(-5, 5);
        length->setValue(0.5);
        inputs = {remembered_text("text", edit),       remembered_index("index", list),
                  remembered_check("check", check),    remembered_count("count", count),
                  remembered_length("length", length), remembered_choice_data("data", stock)};
    }

    QStringList values() const
    {
        QStringList values;
        for (const RememberedInput& input : inputs)
            values << input.value().toString();
        return values;
    }
};

}  // namespace

// A value read back is set when its control can take it; anything else gives
// the default and names its key.
void ToolkitTest::remembered_inputs_are_checked_when_read_back_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("read");
    QTest::addColumn<bool>("refused");
    QTest::newRow("text taken") << "text" << QVariant("345") << "345" << false;
    QTest::newRow("text the validator refuses") << "text" << QVariant("4K7") << "12" << true;
    QTest::newRow("text that is a list") << "text" << QVariant(QStringList{"1", "2"}) << "12" << true;
    QTest::newRow("index in the list") << "index" << QVariant(2) << "2" << false;
    QTest::newRow("index past the list") << "index" << QVariant(3) << "1" << true;
    QTest::newRow("index below the list") << "index" << QVariant(-1) << "1" << true;
    QTest::newRow("index not a number") << "index" << QVariant("E24") << "1" << true;
    QTest::newRow("check true") << "check" << QVariant("true") << "true" << false;
    QTest::newRow("check maybe") << "check" << QVariant("maybe") << "false" << true;
    QTest::newRow("count in range") << "count" << QVariant("24") << "24" << false;
    QTest::newRow("count out of range") << "count" << QVariant("9999") << "3" << true;
    QTest::newRow("length in range") << "length" << QVariant("-1.5") << "-1.5" << false;
    QTest::newRow("length a word") << "length" << QVariant("eleven") << "0.5" << true;
    QTest::newRow("data listed") << "data" << QVariant("tape") << "tape" << false;
    QTest::newRow("data not listed") << "data" << QVariant("a9") << "a5" << true;
}

void ToolkitTest::remembered_inputs_are_checked_when_read_back()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, read);
    QFETCH(bool, refused);
    QTemporaryDir folder;
    QSettings settings(folder.filePath("kept.ini"), QSettings::IniFormat);
    settings.beginGroup("tool");
    RememberedControls controls;
    const QStringList defaults = controls.values();
    // Every input away from its default first: a missing value, too, gives it back.
    controls.edit->setText("7");
    controls.list->setCurrentIndex(0);
    controls.stock->setCurrentIndex(0);
    controls.check->setChecked(true);
    controls.count->setValue(9);
    controls.length->setValue(4);
    settings.setValue(key, stored);
    if (refused)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("setting tool/" + key + " was .* back to its default"));
    QCOMPARE(restore_remembered(settings, controls.inputs), refused ? QStringList{key} : QStringList{});
    QStringList expected = defaults;
    for (std::size_t row = 0; row < controls.inputs.size(); ++row)
        if (controls.inputs[row].key == key)
            expected[qsizetype(row)] = read;
    QCOMPARE(controls.values(), expected);
}

void ToolkitTest::a_remembered_input_under_its_old_key_is_read_once()
{
    QTemporaryDir folder;
    QSettings settings(folder.filePath("kept.ini"), QSettings::IniFormat);
    settings.beginGroup("tool");
    settings.setValue("输出电压", "42");
    RememberedControls controls;
    const RememberedInputs inputs = {formerly(remembered_text("output_voltage", controls.edit), "输出电压")};
    QCOMPARE(restore_remembered(settings, inputs), QStringList{});
    QCOMPARE(controls.edit->text(), "42");
    QVERIFY(!settings.contains("输出电压"));
    save_remembered(settings, inputs);
    QCOMPARE(settings.childKeys(), QStringList{"output_voltage"});

    // Beside its new key, the old one is not read.
    settings.setValue("输出电压", "5");
    controls.edit->setText("1");
    restore_remembered(settings, inputs);
    QCOMPARE(controls.edit->text(), "42");
}

QTEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
