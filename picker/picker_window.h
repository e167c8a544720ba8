// The colour picker: a borderless pop-up that lists the twelve band colours.
// open_picker opens it at the mouse pointer for one band (at the band's centre
// when the keyboard opened it); it grows from 0 x 0
// to 150 x 300 in six timer steps, offers only the colours the band's role
// takes, and closes itself when a colour is picked, on Escape, or as soon as
// it stops being the active window (under Wayland, where it is a pop-up: at a
// click outside it). Each opening builds a fresh window.
#pragma once

#include "core/markings/palette.h"

#include <QWidget>

#include <array>

struct AppState;
class ColourButton;
class QTimer;
class QtControls;

class PickerWindow : public QWidget {
    Q_OBJECT

public:
    // The window as designed: 150 x 300, every entry enabled, 时钟1 stopped.
    PickerWindow(AppState& state, QtControls& controls, QWidget* main_window);

    // The opening steps, before the first show: to top_left (the pointer),
    // shrink to 0 x 0, offer the colours of current_slot's role, start growing.
    void open(QPoint top_left);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void grow();
    void set_height(int height);
    void set_width(int width);
    void resize_to_size_set();
    void pick(int row);
    void move_focus(int step);
    void close_back_to_band();

    AppState& state_;
    QtControls& controls_;
    std::array<ColourButton*, palette_size> entries_{};
    QTimer* clock_ = nullptr;
    // The size last set, which each growth step reads back. QWidget::size()
    // can lag behind it: under X it follows the window system's reports, and
    // a report of an earlier step may come in after the next one was set.
    QSize size_set_;
};

// Makes slot the current slot, closes any picker still open or closing, and
// opens a fresh one owned by main_window, its top-left corner at the mouse
// pointer or at top_left.
void open_picker(AppState& state, QtControls& controls, QWidget* main_window, BandSlot slot);
void open_picker(AppState& state, QtControls& controls, QWidget* main_window, BandSlot slot, QPoint top_left);
