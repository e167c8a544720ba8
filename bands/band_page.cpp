#include "bands/band_page.h"

#include "toolkit/colour_button.h"
#include "toolkit/colours.h"
#include "toolkit/qt_controls.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// Where each band control stands on its page, by slot; all are 20 × 60 at y 50.
constexpr int band_left[9] = {110, 150, 190, 248, 110, 140, 170, 200, 248};

// A band's place counted from the left in words ("第二环"), as its tooltip says it.
QString place_name(const SlotInfo& slot)
{
    return to_qstring(place_names.at(std::size_t(slot.place - 1)));
}

// The place a screen reader names a band by; the tolerance band says so.
QString band_place(const SlotInfo& slot)
{
    const QString place = place_name(slot);
    return slot.role == BandRole::ToleranceBand ? place + QStringLiteral("（误差）") : place;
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

}  // namespace

BandPage build_band_page(int band_count, const QPixmap& resistor)
{
    const bool four = band_count == 4;
    BandPage page{QString::fromUtf8(four ? "4色环电阻" : "5色环电阻"), {}, nullptr, {}};

    auto* picture = new QLabel;
    picture->setObjectName(four ? "图片框1" : "图片框2");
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
    page.decode->setObjectName(four ? "按钮4" : "按钮5");
    page.decode->setAutoDefault(false);
    page.controls.push_back({page.decode, QRect(192, 140, 20, 30)});
    return page;
}

QString band_tooltip(const SlotInfo& slot)
{
    return QStringLiteral("单击选择%1颜色...").arg(place_name(slot));
}
