// The pages of the two drawn resistors, 4 and 5 bands: the picture, a band
// control per band of the slot table and the ↓ button. This builds them and
// hands them over; the main window places them on 选择夹1 and wires them.
#pragma once

#include "core/markings/palette.h"

#include <QRect>
#include <QString>
#include <vector>

class ColourButton;
class QPixmap;
class QPushButton;
class QWidget;

// A control of a band page and where the layout puts it, relative to the
// tab control's top-left corner.
struct PlacedControl {
    QWidget* control;
    QRect rect;
};

struct BandControl {
    BandSlot slot;
    ColourButton* button;
};

struct BandPage {
    QString title;                        // "4色环电阻" or "5色环电阻"
    std::vector<BandControl> bands;       // left to right, as in the slot table
    QPushButton* decode;                  // 按钮4 or 按钮5, the ↓ button
    std::vector<PlacedControl> controls;  // the picture, the bands and ↓, in that order
};

// The page of the resistor with `band_count` (4 or 5) bands, drawn with
// `resistor`, its bands in their starting colours. The widgets have no
// parent until placed.
BandPage build_band_page(int band_count, const QPixmap& resistor);

// What a band's tooltip says: "单击选择第二环颜色...".
QString band_tooltip(const SlotInfo& slot);
