#include "bands/band_page.h"

#include "toolkit/colour_button.h"
#include "toolkit/colours.h"
#include "toolkit/number_edit.h"
#include "toolkit/qt_controls.h"
#include "toolkit/spoken_line.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// Where each band control stands on its page, by slot; all are 20 × 60 at y
// 50. On every resistor the tolerance band stands apart to the right; on the
// 6-band one the temperature coefficient's stands beside it.
constexpr int band_left[slot_table.size()] = {110, 150, 190, 248, 110, 140, 170, 200,
                                              248, 110, 136, 162, 188, 230, 256};

// The 6-band page's row under the resistor: the coefficient read, ↓ between,
// the box that takes one and its unit.
constexpr QRect coefficient_reading_rect(24, 145, 162, 20);
constexpr QRect coefficient_box_rect(222, 145, 50, 20);
constexpr QRect coefficient_unit_rect(276, 145, 40, 20);

// The layout's names of each page's picture and ↓, by band count.
struct PageNames {
    const char* title;
    const char* picture;
    const char* decode;
};

PageNames page_names(int band_count)
{
    switch (band_count) {
    case 4: return {"4色环电阻", "图片框1", "按钮4"};
    case 5: return {"5色环电阻", "图片框2", "按钮5"};
    default: return {"6色环电阻", "图片框3", "按钮6"};
    }
}

// A band's place counted from the left in words ("第二环"), as its tooltip says it.
QString place_name(const SlotInfo& slot)
{
    return to_qstring(place_names.at(std::size_t(slot.place - 1)));
}

// The place a screen reader names a band by; the tolerance band and the
// temperature coefficient's say so.
QString band_place(const SlotInfo& slot)
{
    const QString place = place_name(slot);
    switch (slot.role) {
    case BandRole::ToleranceBand: return place + QStringLiteral("（误差）");
    case BandRole::CoefficientBand: return place + QStringLiteral("（温度系数）");
    default: return place;
    }
}

ColourButton* make_band(const SlotInfo& slot)
{
    auto* band = new ColourButton;
    band->setObjectName(QString::fromUtf8(slot.control.data(), qsizetype(slot.control.size())));
    const BandColour& colour = palette_row(slot.starting_row);
    band->set_caption(to_qstring(colour.name));
    band->set_background_colours(colour.colour);
    band->set_third_colour(white_colour);
    band->set_place(band_place(slot));
    return band;
}

// Labels of the 6-band page's lower row, on the window's blue in black.
template <typename Label = QLabel>
Label* make_label(const char* name, Qt::Alignment alignment)
{
    auto* label = new Label;
    label->setObjectName(QString::fromUtf8(name));
    label->setAlignment(alignment | Qt::AlignVCenter);
    set_colours(label, black_colour, window_colour, QPalette::Window);
    return label;
}

void add_coefficient_row(BandPage& page)
{
    page.coefficient_reading = make_label<SpokenLine>("标签6", Qt::AlignRight);
    page.controls.push_back({page.coefficient_reading, coefficient_reading_rect});

    page.coefficient = new NumberEdit;
    page.coefficient->setObjectName("编辑框3");
    page.coefficient->setAccessibleName(QStringLiteral("温度系数"));
    page.coefficient->setToolTip(QString::fromUtf8(coefficient_tooltip));
    page.controls.push_back({page.coefficient, coefficient_box_rect});

    QLabel* unit = make_label("标签7", Qt::AlignLeft);
    unit->setText(QStringLiteral("ppm/K"));
    page.controls.push_back({unit, coefficient_unit_rect});
}

}  // namespace

BandPage build_band_page(int band_count, const QPixmap& resistor)
{
    const PageNames names = page_names(band_count);
    BandPage page{QString::fromUtf8(names.title), {}, nullptr, {}};

    auto* picture = new QLabel;
    picture->setObjectName(names.picture);
    picture->setPixmap(resistor);
    page.controls.push_back({picture, QRect(40, 47, 300, 70)});

    for (const SlotInfo& slot : slot_table) {
        if (slot.band_count != band_count)
            continue;
        ColourButton* band = make_band(slot);
        page.bands.push_back({slot.slot, band});
        page.controls.push_back({band, QRect(band_left[slot.slot - 1], 50, 20, 60)});
    }

    page.decode = new QPushButton(QStringLiteral("↓"));
    page.decode->setObjectName(names.decode);
    page.decode->setAutoDefault(false);
    page.controls.push_back({page.decode, QRect(192, 140, 20, 30)});

    if (coefficient_slot(band_count) != 0)
        add_coefficient_row(page);
    return page;
}

QString band_tooltip(const SlotInfo& slot)
{
    return QStringLiteral("单击选择%1颜色...").arg(place_name(slot));
}
