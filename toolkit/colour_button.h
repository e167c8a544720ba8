// Our colour button: a button whose face is filled exactly with its colour.
// A band control holds the band colour in both background colours and white
// in its third colour; a picker entry holds white in both background colours
// and the palette colour in its third colour, which it shows as a swatch.
#pragma once

#include "core/markings/palette.h"

#include <QAbstractButton>

class ColourButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit ColourButton(QWidget* parent = nullptr);

    ColourRef background_colour() const { return background_[0]; }
    ColourRef second_background_colour() const { return background_[1]; }
    ColourRef third_colour() const { return third_; }

    // The two background colours are always written together.
    void set_background_colours(ColourRef colour);
    void set_third_colour(ColourRef colour);
    void set_caption(const QString& caption);
    // What a screen reader calls the control before its caption, such as
    // "第一环": the accessible name then reads "第一环：棕色" and follows
    // every caption written. Without a place the name is the caption.
    void set_place(const QString& place);

    // True while a click that came from the keyboard (Space, Enter) is
    // being handled: the clicked handlers ask it to tell keys from the mouse.
    bool clicked_from_keyboard() const { return from_keyboard_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void paint_band(QPainter& painter);
    void paint_entry(QPainter& painter);
    void name_for_screen_readers();

    ColourRef background_[2] = {0xFFFFFF, 0xFFFFFF};
    ColourRef third_ = 0xFFFFFF;
    QString place_;
    bool from_keyboard_ = false;
};

// Dark text on light colours, light text on dark ones.
QColor readable_text_colour(ColourRef background);
