// The colour picker on a stand-in main window: its layout, the colours each
// band is offered, the growing, where it opens, picking with the mouse and
// the keyboard, and the ways it closes. Clicks and keys go through the
// picker's window, as a user's would.
#include "picker/picker_window.h"

#include "tests/widgets/widget_fixture.h"

#include "core/markings/app_state.h"
#include "toolkit/colour_button.h"
#include "toolkit/colours.h"
#include "toolkit/number_edit.h"
#include "toolkit/qt_controls.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// The main window's adapter, with an error box that only records and a count
// of the band captions written, so a test sees how often a band was painted.
class RecordingControls : public QtControls {
public:
    // The errors list is handed to record_error_boxes here, and cleanup requires it to be empty
    // after every test, so any error box raised through this adapter fails the test that raised
    // it.
    explicit RecordingControls(const Widgets& widgets) : QtControls(widgets) { record_error_boxes(*this, errors); }

    // Counts each caption written, then forwards to the base so the band still shows it. Tests
    // expect 0 when nothing was picked and exactly 1 after a pick, whether by mouse or keyboard.
    void set_band_caption(BandSlot slot, std::string_view caption) override
    {
        ++band_captions_written;
        QtControls::set_band_caption(slot, caption);
    }

    QStringList errors;
    int band_captions_written = 0;
};

// Stands in for the main window: the fifteen bands in their starting colours,
// the two selectors and the two edit boxes.
struct StandInWindow {
    // Builds one ColourButton per slot_table entry in its starting row's name and colour, at x =
    // 10 + 30 * (slot - 1). For example, slot 15 sits at x 430 with its right edge at 450, inside
    // the 480-wide window.
    StandInWindow()
    {
        window.setGeometry(300, 200, 480, 200);
        QtControls::Widgets widgets{};
        for (const SlotInfo& slot : slot_table) {
            const BandColour& colour = palette_row(slot.starting_row);
            auto* band = new ColourButton(&window);
            // The control name becomes the object name, so lookups by name find the band as they
            // would in the real window.
            band->setObjectName(to_qstring(slot.control));
            band->setGeometry(10 + 30 * (slot.slot - 1), 10, 20, 60);
            band->set_caption(to_qstring(colour.name));
            band->set_background_colours(colour.colour);
            // A white third colour is the starting point that pick_paints_the_band expects to
            // survive a pick.
            band->set_third_colour(white_colour);
            // Slots are numbered from 1, so slot n lives at index n - 1; tests index bands the
            // same way.
            widgets.bands[std::size_t(slot.slot - 1)] = band;
        }
        widgets.band_count = new QComboBox(&window);
        widgets.band_count->addItems({"4色环", "5色环", "6色环"});
        widgets.unit = new QComboBox(&window);
        widgets.unit->addItems({"Ω", "KΩ", "MΩ"});
        widgets.resistance = new NumberEdit(&window);
        // The focus test finds this edit box by the name 编辑框1, so the name must match.
        widgets.resistance->setObjectName("编辑框1");
        widgets.tolerance = new NumberEdit(&window);
        widgets.window = &window;
        // A copy of the band pointers is kept so tests can reach the buttons once widgets has been
        // handed to the controls.
        bands = widgets.bands;
        // The adapter is built last, after every widget it refers to exists.
        controls = std::make_unique<RecordingControls>(widgets);
    }

    // The window is declared first, so it is destroyed last; the controls, which point at its
    // child widgets, go before it.
    QWidget window;
    std::array<ColourButton*, slot_table.size()> bands{};
    std::unique_ptr<RecordingControls> controls;
    // Shared with open_picker; tests read current_slot, picked_name and picked_colour from it.
    AppState state;
};

// Counts the events of one type that reach an object.
class EventCounter : public QObject {
public:
    // The filter is installed on construction, so the counter sees only events sent after it is
    // built.
    EventCounter(QObject* watched, QEvent::Type type) : type_(type) { watched->installEventFilter(this); }

    int count = 0;

protected:
    // Returns false so every event still reaches the watched object; the filter only counts.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_)
            ++count;
        return false;
    }

private:
    QEvent::Type type_;
};

// The growth timer is found by its name 时钟1. It runs while the picker is growing and stops when
// the picker reaches full size.
QTimer* clock_of(QWidget* picker)
{
    return child<QTimer>(picker, "时钟1");
}

// Waits, up to QTest's default timeout, for the growth timer to stop. It returns false if the
// timer never stops, so callers wrap it in QVERIFY.
bool grown(QWidget* picker)
{
    return QTest::qWaitFor([&] { return !clock_of(picker)->isActive(); });
}

// Sends the click to the picker's window handle rather than to a child, so the picker's own
// hit-testing decides which entry, if any, is under the point, which is given in picker
// coordinates.
void click_at(QWidget* picker, QPoint point)
{
    QTest::mouseClick(picker->windowHandle(), Qt::LeftButton, {}, point);
}

// Gives the disabled palette rows in ascending order. For example, slot 4 gives {3, 6, 7, 12}, and
// a picker with no slot chosen gives an empty list.
QList<int> disabled_rows(QWidget* picker)
{
    QList<int> rows;
    for (int row = 1; row <= palette_size; ++row)
        if (!picker_entry(picker, row)->isEnabled())
            rows << row;
    return rows;
}

enum class Closing { Deactivation, Escape };
enum class SecondOpening { WhileOpen, DeactivationQueued, FirstClosing };

}  // namespace

// Registered so the two enums can serve as QTest data columns.
Q_DECLARE_METATYPE(Closing)
Q_DECLARE_METATYPE(SecondOpening)

class PickerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInWindow> stand_in;

    // Opens the picker for a slot and returns it, the one picker there is.
    PickerWindow* open_now(BandSlot slot)
    {
        // Returns the picker straight after opening, while it may still be growing and not yet
        // active.
        open_picker(stand_in->state, *stand_in->controls, &stand_in->window, slot);
        return open_picker_of(stand_in->window);
    }

    // The same, once the picker has become the active window.
    PickerWindow* open(BandSlot slot)
    {
        PickerWindow* picker = open_now(slot);
        // Returns null if the picker never becomes the active window; callers QVERIFY the result.
        if (!picker || !QTest::qWaitFor([&] { return QApplication::activeWindow() == picker; }))
            return nullptr;
        return picker;
    }

    // Nothing was picked and every band keeps its starting colour.
    void verify_nothing_changed()
    {
        // This check depends on init giving each test a fresh StandInWindow, so the starting
        // colours are always those of slot_table.
        QCOMPARE(stand_in->state.picked_name, std::string());
        QCOMPARE(stand_in->controls->band_captions_written, 0);
        for (const SlotInfo& slot : slot_table) {
            const ColourButton* band = stand_in->bands[std::size_t(slot.slot - 1)];
            QCOMPARE(band->text(), to_qstring(palette_row(slot.starting_row).name));
            QCOMPARE(band->background_colour(), palette_row(slot.starting_row).colour);
        }
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init()
    {
        // The pointer is placed before anything opens, because pickers open at the pointer.
        QCursor::setPos(20, 30);
        stand_in = std::make_unique<StandInWindow>();
        stand_in->window.show();
        stand_in->window.activateWindow();
        // The main window must be active first, so the picker's activation, and the return of
        // activation afterwards, can be observed.
        QVERIFY(QTest::qWaitForWindowActive(&stand_in->window));
    }

    void cleanup()
    {
        QCOMPARE(stand_in->controls->errors, QStringList());
        stand_in.reset();
    }

    void window_as_designed()
    {
        // Built directly rather than through open_picker, so it is neither shown nor growing. Its
        // timer is idle and it has its full 150 x 300 size, with no rows disabled.
        PickerWindow picker(stand_in->state, *stand_in->controls, &stand_in->window);
        QCOMPARE(picker.windowTitle(), QStringLiteral("选择颜色"));
        QCOMPARE(picker.size(), QSize(150, 300));
        QCOMPARE(picker.parentWidget(), &stand_in->window);
        QVERIFY(picker.isWindow());
        // Only these three flags are checked; any other flags the picker sets are allowed.
        const Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint;
        QCOMPARE(picker.windowFlags() & flags, flags);
        QVERIFY(picker.testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(picker.palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(!clock_of(&picker)->isActive());
        QCOMPARE(disabled_rows(&picker), QList<int>());
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");  // empty for the shapes
        QTest::addColumn<uint>("colour");      // an entry's third colour

        // Entries are 20 high and 24 apart, with a wider gap for the separator at y 55. For
        // example, 黑 色 spans y 62 to 81 and 棕 色 spans 86 to 105, leaving 82 to 85 empty.
        QTest::newRow("银 色") << "颜色按钮1" << QRect(2, 2, 146, 20) << "银 色" << 0xECECECu;
        QTest::newRow("金 色") << "颜色按钮2" << QRect(2, 28, 146, 20) << "金 色" << 0x00FFFFu;
        QTest::newRow("separator") << "外形框1" << QRect(4, 55, 142, 1) << "" << 0u;
        QTest::newRow("黑 色") << "颜色按钮3" << QRect(2, 62, 146, 20) << "黑 色" << 0x000000u;
        QTest::newRow("棕 色") << "颜色按钮4" << QRect(2, 86, 146, 20) << "棕 色" << 0x0060C0u;
        QTest::newRow("红 色") << "颜色按钮5" << QRect(2, 110, 146, 20) << "红 色" << 0x0000FFu;
        QTest::newRow("橙 色") << "颜色按钮6" << QRect(2, 134, 146, 20) << "橙 色" << 0x0080FFu;
        QTest::newRow("黄 色") << "颜色按钮7" << QRect(2, 158, 146, 20) << "黄 色" << 0x00D8D8u;
        QTest::newRow("绿 色") << "颜色按钮8" << QRect(2, 182, 146, 20) << "绿 色" << 0x00E080u;
        QTest::newRow("蓝 色") << "颜色按钮9" << QRect(2, 206, 146, 20) << "蓝 色" << 0xFF0000u;
        QTest::newRow("紫 色") << "颜色按钮10" << QRect(2, 230, 146, 20) << "紫 色" << 0xFF0090u;
        QTest::newRow("灰 色") << "颜色按钮11" << QRect(2, 254, 146, 20) << "灰 色" << 0x808080u;
        QTest::newRow("白 色") << "颜色按钮12" << QRect(2, 278, 146, 20) << "白 色" << 0xFFFFFFu;
        QTest::newRow("frame") << "外形框2" << QRect(0, 0, 150, 300) << "" << 0u;
    }

    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(uint, colour);
        PickerWindow picker(stand_in->state, *stand_in->controls, &stand_in->window);
        auto* control = child<QWidget>(&picker, name);
        QCOMPARE(control->geometry(), geometry);
        if (caption.isEmpty()) {
            // The separator and frame let mouse events through, so a click on them reaches the
            // picker window and picks nothing.
            QVERIFY(control->testAttribute(Qt::WA_TransparentForMouseEvents));
            return;
        }
        auto* button = qobject_cast<ColourButton*>(control);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        // The accessible name is the caption with its spaces removed; for example, "银 色" becomes
        // "银色".
        QCOMPARE(button->accessibleName(), QString(caption).remove(' '));
        // Entries have white backgrounds, and the colour they offer shows through the third colour
        // checked below.
        QCOMPARE(button->background_colour(), white_colour);
        QCOMPARE(button->second_background_colour(), white_colour);
        QCOMPARE(button->third_colour(), ColourRef(colour));
    }

    void offered_colours_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QList<int>>("disabled");  // palette rows, 1 silver .. 12 white

        QTest::newRow("4-band 1st: silver gold black") << 1 << QList<int>{1, 2, 3};
        QTest::newRow("4-band 2nd: silver gold") << 2 << QList<int>{1, 2};
        QTest::newRow("4-band 3rd: purple gray white") << 3 << QList<int>{10, 11, 12};
        QTest::newRow("4-band 4th: black orange yellow white") << 4 << QList<int>{3, 6, 7, 12};
        QTest::newRow("5-band 1st: silver gold black") << 5 << QList<int>{1, 2, 3};
        QTest::newRow("5-band 2nd: silver gold") << 6 << QList<int>{1, 2};
        QTest::newRow("5-band 3rd: silver gold") << 7 << QList<int>{1, 2};
        QTest::newRow("5-band 4th: purple gray white") << 8 << QList<int>{10, 11, 12};
        QTest::newRow("5-band 5th: black orange yellow white") << 9 << QList<int>{3, 6, 7, 12};
        QTest::newRow("6-band 1st: silver gold black") << 10 << QList<int>{1, 2, 3};
        QTest::newRow("6-band 2nd: silver gold") << 11 << QList<int>{1, 2};
        QTest::newRow("6-band 3rd: silver gold") << 12 << QList<int>{1, 2};
        QTest::newRow("6-band 4th: purple gray white") << 13 << QList<int>{10, 11, 12};
        QTest::newRow("6-band 5th: black orange yellow white") << 14 << QList<int>{3, 6, 7, 12};
        QTest::newRow("6-band 6th, coefficient: silver gold white") << 15 << QList<int>{1, 2, 12};
        // Slots outside 1 to 15 still open a picker and set current_slot, but disable no row.
        QTest::newRow("slot 0: none") << 0 << QList<int>{};
        QTest::newRow("slot 16: none") << 16 << QList<int>{};
    }

    void offered_colours()
    {
        QFETCH(int, slot);
        QFETCH(QList<int>, disabled);
        PickerWindow* picker = open(slot);
        QVERIFY(picker);
        QCOMPARE(stand_in->state.current_slot, slot);
        QCOMPARE(disabled_rows(picker), disabled);
    }

    void grows_in_six_ticks()
    {
        // Uses open_now so the picker is seen at 0 x 0, before its first tick.
        PickerWindow* picker = open_now(2);
        QVERIFY(picker);
        QCOMPARE(picker->size(), QSize(0, 0));
        QTimer* clock = clock_of(picker);
        QVERIFY(clock->isActive());
        // Growth runs 20 ms per tick. Each tick adds 150 / 6 = 25 to the width and 300 / 6 = 50 to
        // the height.
        QCOMPARE(clock->interval(), 20);

        // Connected after the picker's own handler: sees the size each tick left.
        QList<QSize> sizes;
        QList<bool> running;
        // Using the picker as the context object ties the connection to its lifetime.
        connect(clock, &QTimer::timeout, picker, [&] {
            sizes << picker->size();
            running << clock->isActive();
        });
        QTRY_VERIFY(!clock->isActive());
        // The seventh tick finds the full size, leaves it unchanged and stops the timer, hence the
        // final false in running.
        const QList<QSize> expected{{25, 50}, {50, 100}, {75, 150}, {100, 200}, {125, 250}, {150, 300}, {150, 300}};
        QCOMPARE(sizes, expected);
        QCOMPARE(running, (QList<bool>{true, true, true, true, true, true, false}));
    }

    // Under X the window system's report of a growth step can come in after
    // the next step was set, and hand the widget an earlier size. The growth
    // goes on from the size it set, and still ends at 150 x 300.
    void grows_from_the_size_set_whatever_the_window_system_reports()
    {
        PickerWindow* picker = open_now(2);
        QVERIFY(picker);
        QTimer* clock = clock_of(picker);
        int ticks = 0;
        connect(clock, &QTimer::timeout, picker, [&] {
            // After the picker's own handler has set 125 x 250, this resizes the native window to
            // 100 x 250, standing for a late report. The sixth tick must still set 150 x 300.
            if (++ticks == 5)  // 125 x 250 set; the window reports 100 x 250 on the way
                picker->windowHandle()->resize(100, 250);
        });
        QTRY_VERIFY(!clock->isActive());
        QCOMPARE(ticks, 7);
        QCOMPARE(picker->size(), QSize(150, 300));
    }

    void opens_at_the_pointer_data()
    {
        QTest::addColumn<QPoint>("pointer_from_screen_corner");  // from top-left, or from bottom-right when negative
        QTest::newRow("near the top left") << QPoint(120, 90);
        // Negative offsets are added to the bottom-right corner, so the pointer is 40 px left of
        // it and 30 px above it. A 150 x 300 picker there reaches past the screen, yet it is still
        // expected at the pointer.
        QTest::newRow("near the bottom-right corner, reaching past the edge") << QPoint(-40, -30);
    }

    void opens_at_the_pointer()
    {
        QFETCH(QPoint, pointer_from_screen_corner);
        const QRect screen = stand_in->window.screen()->geometry();
        const QPoint corner = pointer_from_screen_corner.x() < 0 ? screen.bottomRight() : screen.topLeft();
        const QPoint pointer = corner + pointer_from_screen_corner;
        QCursor::setPos(pointer);

        PickerWindow* picker = open_now(3);
        QVERIFY(picker);
        // The picker starts as a zero-size rectangle with its top-left at the pointer, and grows
        // while keeping that corner.
        QCOMPARE(picker->geometry(), QRect(pointer, QSize(0, 0)));
        QVERIFY(grown(picker));
        QCOMPARE(picker->geometry(), QRect(pointer, QSize(150, 300)));
    }

    void pick_paints_the_band_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("colour");

        // The name column has no spaces, as on the band's caption; the colour is the entry's third
        // colour.
        QTest::newRow("4-band 2nd, 紫 色") << 2 << 10 << "紫色" << 0xFF0090u;
        QTest::newRow("4-band 3rd, 金 色") << 3 << 2 << "金色" << 0x00FFFFu;
        QTest::newRow("5-band 3rd, 白 色") << 7 << 12 << "白色" << 0xFFFFFFu;
        QTest::newRow("5-band 5th, 银 色") << 9 << 1 << "银色" << 0xECECECu;
        QTest::newRow("4-band 1st, 棕 色 again") << 1 << 4 << "棕色" << 0x0060C0u;
    }

    void pick_paints_the_band()
    {
        QFETCH(int, slot);
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(uint, colour);
        PickerWindow* picker = open(slot);
        QVERIFY(picker);
        QVERIFY(grown(picker));
        // Kept after closing, to see it close once; the keyboard test sees it deleted.
        picker->setAttribute(Qt::WA_DeleteOnClose, false);
        const std::unique_ptr<PickerWindow> keep(picker);
        // Declared after keep, so it is destroyed before keep deletes the picker.
        const EventCounter closings(picker, QEvent::Close);

        click_at(picker, picker_entry(picker, row)->geometry().center());
        // The click itself must hide the picker; nothing is waited for.
        QVERIFY(picker->isHidden());
        // The deactivation that comes with the closing must find it closed.
        QEvent deactivation(QEvent::WindowDeactivate);
        // A second close or paint here would push closings.count or band_captions_written above 1.
        QCoreApplication::sendEvent(picker, &deactivation);

        const ColourButton* band = stand_in->bands[std::size_t(slot - 1)];
        QCOMPARE(band->text(), name);
        QCOMPARE(band->background_colour(), ColourRef(colour));
        // Both backgrounds take the picked colour, while the third colour stays white.
        QCOMPARE(band->second_background_colour(), ColourRef(colour));
        QCOMPARE(band->third_colour(), white_colour);
        QCOMPARE(QString::fromStdString(stand_in->state.picked_name), name);
        QCOMPARE(stand_in->state.picked_colour, ColourRef(colour));
        QCOMPARE(stand_in->state.current_slot, slot);
        QCOMPARE(stand_in->controls->band_captions_written, 1);
        QCOMPARE(closings.count, 1);
        // Only the band that was opened may change colour.
        for (const SlotInfo& other : slot_table)
            if (other.slot != slot)
                QCOMPARE(stand_in->bands[std::size_t(other.slot - 1)]->background_colour(),
                         palette_row(other.starting_row).colour);
    }

    void click_outside_enabled_entries_does_nothing_data()
    {
        QTest::addColumn<QPoint>("point");  // in the picker of the 4-band 2nd band
        // In the slot-2 picker, rows 1 and 2 are disabled: (75, 12) falls on 银 色 at y 2 to 21 and
        // (20, 40) falls on 金 色 at y 28 to 47. The left margin is x 1, before entries start at x
        // 2, and y 84 lies in the 82 to 85 gap.
        QTest::newRow("disabled 银 色") << QPoint(75, 12);
        QTest::newRow("disabled 金 色") << QPoint(20, 40);
        QTest::newRow("separator") << QPoint(75, 55);
        QTest::newRow("left margin") << QPoint(1, 150);
        QTest::newRow("gap between 黑 色 and 棕 色") << QPoint(75, 84);
    }

    void click_outside_enabled_entries_does_nothing()
    {
        QFETCH(QPoint, point);
        PickerWindow* picker = open(2);
        QVERIFY(picker);
        QVERIFY(grown(picker));
        click_at(picker, point);
        // The short wait gives any queued closing a chance to run before visibility is checked.
        QTest::qWait(20);
        QVERIFY(picker->isVisible());
        QCOMPARE(QApplication::activeWindow(), picker);
        verify_nothing_changed();
    }

    void closing_changes_nothing_data()
    {
        QTest::addColumn<Closing>("how");
        QTest::newRow("main window activated while growing") << Closing::Deactivation;
        QTest::newRow("Escape while growing") << Closing::Escape;
    }

    void closing_changes_nothing()
    {
        QFETCH(Closing, how);
        PickerWindow* picker = open(2);
        QVERIFY(picker);
        // Kept after closing, to show that its timer no longer ticks.
        picker->setAttribute(Qt::WA_DeleteOnClose, false);
        const std::unique_ptr<PickerWindow> keep(picker);
        QTimer* clock = clock_of(picker);
        QVERIFY(clock->isActive());
        // At 200 ms a tick, six ticks take 1.2 s, so the close surely lands in the middle of
        // growth.
        clock->setInterval(200);  // surely still growing when it closes, however slow the machine
        int ticks_when_closed = 0;
        // A bool adds 1 for each tick that arrives after the picker is hidden.
        connect(clock, &QTimer::timeout, picker, [&] { ticks_when_closed += picker->isHidden(); });

        if (how == Closing::Deactivation)
            stand_in->window.activateWindow();
        else
            QTest::keyClick(picker->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(picker->isHidden());
        QVERIFY(!clock->isActive());
        // The wait is longer than one 200 ms interval, so a timer still running would have ticked
        // by then.
        QTest::qWait(300);
        QCOMPARE(ticks_when_closed, 0);
        verify_nothing_changed();
    }

    void second_opening_leaves_one_picker_data()
    {
        QTest::addColumn<SecondOpening>("when");
        QTest::newRow("first open and active") << SecondOpening::WhileOpen;
        QTest::newRow("first's deactivation not yet delivered") << SecondOpening::DeactivationQueued;
        QTest::newRow("first closed, not yet deleted") << SecondOpening::FirstClosing;
    }

    void second_opening_leaves_one_picker()
    {
        QFETCH(SecondOpening, when);
        // The first picker opens at (100, 100) and the second at (200, 150), so the second
        // picker's geometry shows which picker remains.
        QCursor::setPos(100, 100);
        QPointer<PickerWindow> first = open(1);
        QVERIFY(first);
        // Activating the main window queues the first picker's deactivation, which has not yet
        // been delivered when open_picker runs below.
        if (when == SecondOpening::DeactivationQueued)
            stand_in->window.activateWindow();
        if (when == SecondOpening::FirstClosing)
            first->close();

        QCursor::setPos(200, 150);
        open_picker(stand_in->state, *stand_in->controls, &stand_in->window, 4);
        // In all three cases, the first picker must already be destroyed when open_picker returns,
        // not later from the event loop.
        QVERIFY(first.isNull());
        const auto pickers = stand_in->window.findChildren<PickerWindow*>();
        QCOMPARE(pickers.size(), 1);
        PickerWindow* second = pickers.first();
        QTRY_COMPARE(QApplication::activeWindow(), second);
        QVERIFY(grown(second));
        QVERIFY(second->isVisible());
        QCOMPARE(second->geometry(), QRect(200, 150, 150, 300));
        QCOMPARE(stand_in->state.current_slot, 4);
        QCOMPARE(disabled_rows(second), (QList<int>{3, 6, 7, 12}));
        // Checked again after growth, so that no queued event has brought a second picker back.
        QCOMPARE(stand_in->window.findChildren<PickerWindow*>().size(), 1);
    }

    void keyboard_data()
    {
        QTest::addColumn<int>("slot");
        // Focus starts on the first enabled row from the top. For example, slot 1 disables 1 to 3
        // and starts on 4, while slot 6 disables 1 and 2 and starts on 3.
        QTest::addColumn<int>("first_focused");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("picked");

        QTest::newRow("4-band 1st: from 棕 色 down twice, Return picks 橙 色")
            << 1 << 4 << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << 6;
        QTest::newRow("4-band 1st: up from 棕 色 wraps to 白 色, Enter")
            << 1 << 4 << QList<int>{Qt::Key_Up, Qt::Key_Enter} << 12;
        // For slot 3, Up from 1 wraps to 12, then skips disabled 12, 11 and 10 to land on 9; a
        // second Up moves to 8.
        QTest::newRow("4-band 3rd: up wraps past 白 灰 紫 to 蓝 色, up, Space picks 绿 色")
            << 3 << 1 << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Space} << 8;
        // For slot 9, Down moves 1→2, then skips disabled 3 to reach 4, then goes to 5, then skips
        // 6 and 7 to reach 8.
        QTest::newRow("5-band 5th: down skips 黑 橙 黄, Return picks 绿 色")
            << 9 << 1 << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << 8;
        // For slot 6, Up from 3 skips disabled 2 and 1 and wraps to 12; Down from 12 wraps past 1
        // and 2 back to 3.
        QTest::newRow("5-band 2nd: up wraps to 白 色, down wraps past 银 金 to 黑 色, Return")
            << 6 << 3 << QList<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_Return} << 3;
    }

    void keyboard()
    {
        QFETCH(int, slot);
        QFETCH(int, first_focused);
        QFETCH(QList<int>, keys);
        QFETCH(int, picked);
        // Held through a QPointer, because a pick closes the picker and deletion on close destroys
        // it; the pointer turns null once that happens.
        QPointer<PickerWindow> picker = open(slot);
        QVERIFY(picker);
        QCOMPARE(QApplication::focusWidget(), picker_entry(picker, first_focused));

        for (int key : keys)
            QTest::keyClick(picker->windowHandle(), Qt::Key(key));
        QTRY_VERIFY(picker.isNull());
        QCOMPARE(stand_in->bands[std::size_t(slot - 1)]->background_colour(), palette_row(picked).colour);
        QCOMPARE(stand_in->controls->band_captions_written, 1);
    }

    // A screen reader presses a band (click()) and leaves the focus where it
    // was, in 编辑框1; once the picker closes, the user goes on from the band.
    void focus_returns_to_the_band_after_a_press_data()
    {
        QTest::addColumn<QList<int>>("keys");  // in the picker of the 4-band 2nd band, from 黑 色
        QTest::addColumn<QString>("caption");
        QTest::newRow("Down Return picks 棕 色") << QList<int>{Qt::Key_Down, Qt::Key_Return} << "棕色";
        QTest::newRow("Down Escape keeps 黑 色") << QList<int>{Qt::Key_Down, Qt::Key_Escape} << "黑色";
    }

    void focus_returns_to_the_band_after_a_press()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, caption);
        // Index 1 is slot 2, the 4-band second band.
        ColourButton* band = stand_in->bands[1];
        // click() is a programmatic press, so focus stays in 编辑框1, as it does when a screen reader
        // presses the band.
        connect(band, &QAbstractButton::clicked, &stand_in->window,
                [this] { open_picker(stand_in->state, *stand_in->controls, &stand_in->window, 2); });
        auto* resistance = child<QLineEdit>(&stand_in->window, "编辑框1");
        resistance->setFocus();
        QCOMPARE(QApplication::focusWidget(), resistance);

        band->click();
        QPointer<PickerWindow> picker = open_picker_of(stand_in->window);
        QVERIFY(picker);
        QTRY_COMPARE(QApplication::activeWindow(), picker.data());
        for (int key : keys)
            QTest::keyClick(picker->windowHandle(), Qt::Key(key));
        QTRY_VERIFY(picker.isNull());
        // Whether the keys pick a colour or Escape closes the picker, focus must land on the band
        // that opened it, not return to the edit box.
        QTRY_COMPARE(QApplication::activeWindow(), &stand_in->window);
        QCOMPARE(QApplication::focusWidget(), band);
        QCOMPARE(band->text(), caption);
    }

    void pointer_takes_the_focus_along()
    {
        // Slot 4 disables 3, 6, 7 and 12, so focus starts on row 1 and row 11 can be hovered.
        PickerWindow* picker = open(4);
        QVERIFY(picker);
        QVERIFY(grown(picker));
        QCOMPARE(QApplication::focusWidget(), picker_entry(picker, 1));
        QTest::mouseMove(picker->windowHandle(), picker_entry(picker, 11)->geometry().center());
        QCOMPARE(QApplication::focusWidget(), picker_entry(picker, 11));
        // Hovering a disabled entry leaves focus where it was.
        QTest::mouseMove(picker->windowHandle(), picker_entry(picker, 12)->geometry().center());  // disabled
        QCOMPARE(QApplication::focusWidget(), picker_entry(picker, 11));
        // Down from 11 skips disabled 12 and wraps to row 1.
        QTest::keyClick(picker->windowHandle(), Qt::Key_Down);  // past disabled 白 色, round to 银 色
        QCOMPARE(QApplication::focusWidget(), picker_entry(picker, 1));
        verify_nothing_changed();
    }

    // Saves the grown picker to the temporary directory for a look, and checks
    // that each entry shows its colour, except the disabled ones.
    void looks_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("file");
        QTest::newRow("digit band") << 2 << "quillora_picker_digit.png";
        QTest::newRow("tolerance band") << 4 << "quillora_picker_tolerance.png";
    }

    void looks()
    {
        QFETCH(int, slot);
        QFETCH(QString, file);
        // The picker opens at (400, 100). Moving the pointer to (0, 0) then puts it outside the
        // picker, so no entry is drawn hovered.
        QCursor::setPos(400, 100);
        PickerWindow* picker = open(slot);
        QVERIFY(picker);
        QVERIFY(grown(picker));
        QCursor::setPos(0, 0);  // no entry under the pointer
        const QImage image = picker->grab().toImage();
        // The image is left in the temporary directory so it can be looked at.
        QVERIFY(image.save(QDir::temp().filePath(file)));

        const QColor frame(132, 197, 255);
        // The frame colour is checked at all four corner pixels of the 150 x 300 picker.
        for (const QPoint corner : {QPoint(0, 0), QPoint(149, 0), QPoint(0, 299), QPoint(149, 299)})
            QCOMPARE(image.pixelColor(corner), frame);
        QCOMPARE(image.pixelColor(75, 55), QColor(128, 128, 128));
        QCOMPARE(image.pixelColor(1, 150), QColor(Qt::white));

        // Counts the pixels in each entry that exactly match its palette colour; an entry is 146 x
        // 20 = 2920 pixels. Enabled entries need at least 300 matches. Disabled entries need none,
        // except white, which cannot be told from the background.
        for (int row = 1; row <= palette_size; ++row) {
            const ColourButton* button = picker_entry(picker, row);
            const QColor colour = to_qcolor(palette_row(row).colour);
            int shown = 0;
            const QRect area = button->geometry();
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    shown += image.pixelColor(x, y) == colour;
            if (button->isEnabled())
                QVERIFY2(shown >= 300, qPrintable(button->text()));
            else if (colour != QColor(Qt::white))
                QVERIFY2(shown == 0, qPrintable(button->text()));
        }
    }
};

// Builds the application object the widgets need and runs every private slot as a test.
QTEST_MAIN(PickerTest)
#include "picker_test.moc"
