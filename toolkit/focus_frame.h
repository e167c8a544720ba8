// Where the keyboard is, seen on every kind of control of a window in any
// desktop theme. Under a dark theme the styles' own focus marks are a dim
// blue on dark grey (Adwaita:dark's highlight on its buttons: about 1.7 : 1),
// and a line edit or a table shows little more than a caret or a dotted
// cell. A frame drawn over the focused control, in a colour chosen for its
// contrast with the control's face and the window, shows it whatever the
// theme.
#pragma once

#include <QColor>
#include <QPalette>

#include <initializer_list>

class QWidget;

// The least contrast between the focus frame and what is around it.
inline constexpr double least_focus_contrast = 3.0;

// The contrast ratio of two colours as the web's accessibility guidelines
// define it: (L1 + 0.05) / (L2 + 0.05) of their relative luminances, from
// 1 (the same) to 21 (black on white).
double contrast_ratio(const QColor& one, const QColor& other);

// The palette's highlight, moved towards its text colour (lighter on a dark
// palette, darker on a light one) until it stands out from every role
// `around`, as drawn and as a style's gradient lightens it, by
// least_focus_contrast.
QColor focus_frame_colour(const QPalette& palette, std::initializer_list<QPalette::ColorRole> around);

// From now on the control of `window` that has the keyboard focus carries a
// frame of focus_frame_colour against its face and the window's background.
void show_focus_frames(QWidget* window);
