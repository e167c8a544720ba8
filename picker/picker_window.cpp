// The colour picker window. A band control's click runs open_picker; the
// picker then grows on the ticks of 时钟1, and a click on an enabled entry
// hands the colour to the band through pick_colour and apply_picked_colour.
// Whatever closes it (a pick, Escape, losing activation) deletes it.
//
// Under X it is a tool window that places itself. A Wayland client cannot
// place a window of its own, so there it is a pop-up (an xdg_popup), which the
// compositor places relative to the main window where Qt asks; it grows by
// committing each larger size, as under X.
#include "picker/picker_window.h"

#include "toolkit/colour_button.h"
#include "toolkit/colours.h"
#include "toolkit/light_palette.h"
#include "toolkit/outline.h"
#include "toolkit/qt_controls.h"
#include "core/markings/app_state.h"
#include "core/markings/picking.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

namespace {

constexpr ColourRef separator_colour = 0x808080;
constexpr ColourRef frame_colour = 0xFFC584;
constexpr int growth_period_ms = 20;

// A shape of the layout: a filled bar or a one-pixel outline. It only
// decorates, so clicks pass through it to whatever lies below.
class ShapeBox : public QWidget {
public:
    enum Kind { Filled, Outline };

    ShapeBox(Kind kind, ColourRef colour, QWidget* parent) : QWidget(parent), kind_(kind), colour_(to_qcolor(colour))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (kind_ == Filled) {
            painter.fillRect(rect(), colour_);
        } else {
            draw_outline(painter, rect(), colour_);
        }
    }

private:
    Kind kind_;
    QColor colour_;
};

// Silver and gold form a group at the top; black to white follow the
// separator, one every 24 pixels.
int entry_top(int row)
{
    return row <= row::gold ? 2 + (row - row::silver) * 26 : 62 + (row - row::black) * 24;
}

bool on_wayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// A tool window that bypasses the window manager, under X: it stays where it
// is put and can be activated, which Qt::Popup cannot. Under Wayland a pop-up:
// the one kind of window that a client gets placed at a point of its own.
Qt::WindowFlags picker_flags()
{
    if (on_wayland())
        return Qt::Popup | Qt::FramelessWindowHint;
    return Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint;
}

}  // namespace

PickerWindow::PickerWindow(AppState& state, QtControls& controls, QWidget* main_window)
    : QWidget(main_window, picker_flags()), state_(state), controls_(controls)
{
    setObjectName("选择颜色窗口");
    setWindowTitle("选择颜色");
    setAccessibleName("选择颜色");
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_NoMouseReplay);  // mousePressEvent hands a click outside on itself
    QPalette colours = light_palette();  // its entries keep their light look under a dark theme
    colours.setColor(QPalette::Window, to_qcolor(white_colour));
    setPalette(colours);
    setAutoFillBackground(true);
    setGeometry(50, 50, 150, 300);

    for (int row = 1; row <= palette_size; ++row) {
        const BandColour& colour = palette_row(row);
        auto* entry = new ColourButton(this);
        entry->setObjectName(QStringLiteral("颜色按钮%1").arg(row));
        entry->setGeometry(2, entry_top(row), 146, 20);
        entry->set_caption(to_qstring(colour.picker_caption));
        entry->setAccessibleName(to_qstring(colour.name));
        entry->set_background_colours(white_colour);
        entry->set_third_colour(colour.colour);
        entry->installEventFilter(this);
        connect(entry, &ColourButton::clicked, this, [this, row] { pick(row); });
        entries_[std::size_t(row - 1)] = entry;
    }

    auto* separator = new ShapeBox(ShapeBox::Filled, separator_colour, this);
    separator->setObjectName("外形框1");
    separator->setGeometry(4, 55, 142, 1);
    // Made last, so it is drawn above the entries.
    auto* frame = new ShapeBox(ShapeBox::Outline, frame_colour, this);
    frame->setObjectName("外形框2");
    frame->setGeometry(0, 0, 150, 300);

    clock_ = new QTimer(this);
    clock_->setObjectName("时钟1");
    connect(clock_, &QTimer::timeout, this, &PickerWindow::grow);
}

void PickerWindow::open(QPoint top_left)
{
    move(top_left);  // not kept on the screen: near a corner it reaches past the edge
    size_set_ = size();
    set_height(0);
    set_width(0);
    controls_.attach_picker_entries(entries_);
    apply_accept_table(state_, controls_);
    move_focus(+1);  // to the first enabled entry
    clock_->start(growth_period_ms);
}

// One step of the opening: 50 pixels taller, then 25 wider, each added to the
// size the last step set, until that height is past 265 (the full 300).
void PickerWindow::grow()
{
    const int height_set = size_set_.height();
    if (height_set > 265) {
        clock_->stop();
        return;
    }
    set_height(height_set + 50);
    set_width(size_set_.width() + 25);
}

void PickerWindow::set_height(int height)
{
    size_set_.setHeight(height);
    resize_to_size_set();
}

void PickerWindow::set_width(int width)
{
    size_set_.setWidth(width);
    resize_to_size_set();
}

// A Wayland pop-up is made when it is first shown at a size above 0 x 0, and
// the compositor keeps it on the screen by that size: near the screen's
// right or bottom edge it flips it to the other side of the pointer. At
// 1 x 1 rather than 0 x 0 before the first step, it opens at the pointer
// wherever that is and grows past the edge, as under X.
void PickerWindow::resize_to_size_set()
{
    resize(windowType() == Qt::Popup ? size_set_.expandedTo(QSize(1, 1)) : size_set_);
}

void PickerWindow::pick(int row)
{
    pick_colour(state_, row);
    apply_picked_colour(state_, controls_);
    close_back_to_band();
}

// After a pick or Escape the user goes on from the band that opened the
// picker: the main window is active again and the band has the focus. A
// picker closed by losing activation leaves the activation where it went.
void PickerWindow::close_back_to_band()
{
    close();
    if (windowType() != Qt::Popup)  // a pop-up never took the activation
        parentWidget()->activateWindow();
    if (QWidget* band = controls_.band_widget(state_.current_slot))
        band->setFocus(Qt::PopupFocusReason);
}

// The pointer takes the focus along, as in a menu: one entry is lit, and the
// arrow keys go on from the entry under the pointer.
bool PickerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter)
        static_cast<QWidget*>(watched)->setFocus(Qt::MouseFocusReason);  // a disabled entry takes none
    return QWidget::eventFilter(watched, event);
}

bool PickerWindow::event(QEvent* event)
{
    // Losing activation for any reason closes the picker. The deactivation
    // that follows a pick or Escape does nothing more: Qt ignores a second
    // close() of a closed window.
    if (event->type() == QEvent::WindowDeactivate)
        close();
    return QWidget::event(event);
}

// A pop-up gets every press of the program's pointer while it is open. A press
// outside it closes it and then goes to the main window, where it was aimed:
// a click on another band opens that band's picker, a click on 关于 opens the
// About window, each at the first click. (Qt hands such a press on only where
// it can grab the pointer, which Wayland does not let it do; a press on
// another program's window or on the desktop closes the pop-up through the
// compositor instead.)
void PickerWindow::mousePressEvent(QMouseEvent* event)
{
    if (rect().contains(event->position().toPoint())) {
        QWidget::mousePressEvent(event);
        return;
    }
    close();
    QWindow* main_window = parentWidget()->windowHandle();
    const QPointF inside = main_window->mapFromGlobal(event->globalPosition());
    if (!QRectF(QPointF(0, 0), main_window->size()).contains(inside))
        return;
    QMouseEvent press(QEvent::MouseButtonPress, inside, inside, event->globalPosition(), event->button(),
                      event->buttons(), event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(main_window, &press);
}

void PickerWindow::closeEvent(QCloseEvent* event)
{
    clock_->stop();  // no tick for a closed picker, even before it is deleted
    QWidget::closeEvent(event);
}

// The arrows move between the entries and Escape closes; Space and Enter the
// focused entry takes itself, as a colour button does.
void PickerWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: move_focus(-1); break;
    case Qt::Key_Down: move_focus(+1); break;
    case Qt::Key_Escape: close_back_to_band(); break;
    default: QWidget::keyPressEvent(event);
    }
}

// Moves the focus to the next enabled entry up or down, round the ends; with
// no entry focused, to the first or the last.
void PickerWindow::move_focus(int step)
{
    int index = step > 0 ? -1 : palette_size;
    for (int i = 0; i < palette_size; ++i)
        if (entries_[std::size_t(i)] == focusWidget())
            index = i;
    for (int tries = 0; tries < palette_size; ++tries) {
        index = (index + step + palette_size) % palette_size;
        if (entries_[std::size_t(index)]->isEnabled()) {
            entries_[std::size_t(index)]->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void open_picker(AppState& state, QtControls& controls, QWidget* main_window, BandSlot slot)
{
    open_picker(state, controls, main_window, slot, QCursor::pos());
}

void open_picker(AppState& state, QtControls& controls, QWidget* main_window, BandSlot slot, QPoint top_left)
{
    state.current_slot = slot;
    // Depending on the window system, a band's click can arrive before the
    // old picker's deactivation, or after it while the picker still waits to
    // be deleted: close and delete whatever picker is left, never two at once.
    for (PickerWindow* old : main_window->findChildren<PickerWindow*>(Qt::FindDirectChildrenOnly)) {
        old->close();
        delete old;
    }
    auto* picker = new PickerWindow(state, controls, main_window);
    picker->open(top_left);
    picker->show();
    // A frameless tool window is not activated by show() under X. A pop-up
    // takes the keyboard through its grab and is never the active window.
    if (picker->windowType() != Qt::Popup) {
        picker->raise();
        picker->activateWindow();
    }
}
