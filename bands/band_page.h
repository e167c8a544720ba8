// The pages of the three drawn resistors, 4, 5 and 6 bands: the picture, a
// band control per band of the slot table and the ↓ button; on the 6-band
// page also the reading of its temperature coefficient and the box that
// takes one. This builds them and hands them over; the main window places
// them on 选择夹1 and wires them.
#pragma once

#include "core/markings/palette.h"

#include <QRect>
#include <QString>
#include <vector>

class ColourButton;
class NumberEdit;
class QPixmap;
class QPushButton;
class QWidget;
class SpokenLine;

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
    QString title;                        // "4色环电阻", "5色环电阻" or "6色环电阻"
    std::vector<BandControl> bands;       // left to right, as in the slot table
    QPushButton* decode;                  // 按钮4, 按钮5 or 按钮6, the ↓ button
    std::vector<PlacedControl> controls;  // the picture, the bands, ↓ and the coefficient's, in that order
    // The 6-band page's: 标签6, what the sixth band stands for, said to a
    // screen reader when it changes (hidden, as every spoken line starts,
    // until shown once placed); and 编辑框3, where a coefficient in ppm/K is
    // typed. None on the other pages.
    SpokenLine* coefficient_reading = nullptr;
    NumberEdit* coefficient = nullptr;
};

// The page of the resistor with `band_count` (4, 5 or 6) bands, drawn with
// `resistor`, its bands in their starting colours. The widgets have no
// parent until placed.
BandPage build_band_page(int band_count, const QPixmap& resistor);

// What a band's tooltip says: "单击选择第二环颜色...".
QString band_tooltip(const SlotInfo& slot);

// What 编辑框3's tooltip says.
inline constexpr const char* coefficient_tooltip = "输入温度系数（ppm/K），回车写入第六环...";
