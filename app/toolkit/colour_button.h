// Our colour button: a button whose face is filled exactly with its colour.
// A band control holds the band colour in both background colours and white
// in its third colour; a picker entry holds white in both background colours
// and the palette colour in its third colour, which it shows as a swatch.
#pragma once

#include "core/palette.h"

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

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paint_band(QPainter& painter);
    void paint_entry(QPainter& painter);

    ColourRef background_[2] = {0xFFFFFF, 0xFFFFFF};
    ColourRef third_ = 0xFFFFFF;
};

// Dark text on light colours, light text on dark ones.
QColor readable_text_colour(ColourRef background);
