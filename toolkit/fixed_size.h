// A top-level window of one size that no desktop offers to maximise: equal
// minimum and maximum sizes, which X11 window managers read as "neither
// resized nor maximised", and title bar flags that name no maximise button,
// which Qt's own title bar reads where it draws one (Wayland compositors
// that leave the decoration to the program, such as GNOME's).
#pragma once

#include <QSize>
#include <QtGlobal>

class QWidget;

// Gives `window` the client area `size` for good. `type` is Qt::Window (with
// a minimise button) or Qt::Dialog (without).
void fix_window_size(QWidget* window, QSize size, Qt::WindowType type);
