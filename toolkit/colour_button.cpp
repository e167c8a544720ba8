#include "toolkit/colour_button.h"

#include "toolkit/colours.h"
#include "toolkit/outline.h"

#include <QKeyEvent>
#include <QPainter>

ColourButton::ColourButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void ColourButton::set_background_colours(ColourRef colour)
{
    background_[0] = colour;
    background_[1] = colour;
    update();
}

void ColourButton::set_third_colour(ColourRef colour)
{
    third_ = colour;
    update();
}

void ColourButton::set_caption(const QString& caption)
{
    setText(caption);
    name_for_screen_readers();
}

void ColourButton::set_place(const QString& place)
{
    place_ = place;
    name_for_screen_readers();
}

void ColourButton::name_for_screen_readers()
{
    setAccessibleName(place_.isEmpty() ? text() : place_ + QStringLiteral("：") + text());
}

// Space clicks on its release, as in every button; Enter clicks at once, as
// in a push button. Both are marked as the keyboard's while the click runs.
void ColourButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    from_keyboard_ = true;
    click();
    from_keyboard_ = false;
}

void ColourButton::keyReleaseEvent(QKeyEvent* event)
{
    from_keyboard_ = true;
    QAbstractButton::keyReleaseEvent(event);
    from_keyboard_ = false;
}

QSize ColourButton::sizeHint() const
{
    return {20, 60};
}

void ColourButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The face is the colour itself, never tinted by the style.
    painter.fillRect(rect(), to_qcolor(background_[0]));
    if (height() > width())
        paint_band(painter);
    else
        paint_entry(painter);
}

// A band stands upright: its two-character caption runs top to bottom.
void ColourButton::paint_band(QPainter& painter)
{
    painter.setPen(readable_text_colour(background_[0]));
    QString stacked;
    for (const QChar character : text())
        if (!character.isSpace())
            stacked += QString(character) + '\n';
    stacked.chop(1);
    painter.drawText(rect(), Qt::AlignCenter, stacked);
    if (hasFocus()) {
        painter.setPen(QPen(readable_text_colour(background_[0]), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// A picker entry lies flat: a swatch of its colour, outlined so that white
// and silver show on the white face, then the caption.
void ColourButton::paint_entry(QPainter& painter)
{
    const bool enabled = isEnabled();
    const bool lit = enabled && (underMouse() || hasFocus() || isDown());
    if (lit) {
        painter.fillRect(rect(), QColor(0xE6, 0xF0, 0xFF));
        draw_outline(painter, rect(), QColor(0x84, 0xC5, 0xFF));
    }
    const QRect swatch(6, 3, 34, height() - 6);
    painter.setOpacity(enabled ? 1.0 : 0.3);
    painter.fillRect(swatch, to_qcolor(third_));
    if (!enabled)  // crossed out, so a faded black is not taken for gray
        painter.fillRect(swatch, QBrush(QColor(0x60, 0x60, 0x60), Qt::BDiagPattern));
    draw_outline(painter, swatch, QColor(0x60, 0x60, 0x60));
    painter.setOpacity(1.0);
    painter.setPen(enabled ? QColor(Qt::black) : QColor(0xA8, 0xA8, 0xA8));
    painter.drawText(rect().adjusted(swatch.right() + 12, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
}

QColor readable_text_colour(ColourRef background)
{
    const QColor colour = to_qcolor(background);
    // Relative luminance by the usual weights; the midpoint splits dark from light.
    const double luminance = 0.299 * colour.red() + 0.587 * colour.green() + 0.114 * colour.blue();
    return luminance > 140 ? QColor(Qt::black) : QColor(Qt::white);
}
