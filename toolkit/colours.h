// Colours shared by the windows, and the conversion from the colour code's
// ColourRef (0x00BBGGRR) to Qt's QColor.
#pragma once

#include "core/markings/palette.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

// The background of the main window and the About window: a bright blue.
inline constexpr ColourRef window_colour = 0xFF8800;
inline constexpr ColourRef white_colour = 0xFFFFFF;
inline constexpr ColourRef black_colour = 0x000000;
inline constexpr ColourRef red_colour = 0x0000FF;

inline QColor to_qcolor(ColourRef colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

inline ColourRef to_colour_ref(const QColor& colour)
{
    return ColourRef(colour.red()) | ColourRef(colour.green()) << 8 | ColourRef(colour.blue()) << 16;
}

// Gives a control its text colour and the background of `role` (Window for
// a label, Button for a combo box, Base for a text box).
inline void set_colours(QWidget* widget, ColourRef text, ColourRef background, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, to_qcolor(text));
    palette.setColor(QPalette::Text, to_qcolor(text));
    palette.setColor(QPalette::ButtonText, to_qcolor(text));
    palette.setColor(role, to_qcolor(background));
    widget->setPalette(palette);
}
