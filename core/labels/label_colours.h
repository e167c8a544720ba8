// The colours the bands are printed in on labels. They are the colour code's
// own, but for three that paper needs apart: the screen's gold is a pure
// yellow, brighter than the yellow band, and its silver is nearly white. On
// a label, gold is a metallic ochre and silver a mid grey, with the grey
// band darker so that silver stands between white and grey.
#pragma once

#include "core/markings/palette.h"

#include <array>

// A label band's colour by palette row (1..12), as 0x00BBGGRR.
inline constexpr std::array<ColourRef, palette_size> label_band_colours = {
    0xA0A0A0,  // 银色: mid grey
    0x3C8CB4,  // 金色: ochre, (180, 140, 60)
    0x000000,  // 黑色
    0x0060C0,  // 棕色
    0x0000FF,  // 红色
    0x0080FF,  // 橙色
    0x00D8D8,  // 黄色
    0x00E080,  // 绿色
    0xFF0000,  // 蓝色
    0xFF0090,  // 紫色
    0x505050,  // 灰色: darker than on screen, to keep it from silver
    0xFFFFFF,  // 白色
};

ColourRef label_band_colour(int row);

// The colour difference ΔE of CIE 1976: the distance in CIELAB of the two
// sRGB colours, D65 white.
double colour_difference(ColourRef first, ColourRef second);

// The least difference the colours that an eye confuses on paper keep:
// gold from yellow and orange, silver from white and grey.
inline constexpr double least_band_difference = 30;

// Whether a band's letter reads better in white than in black on it.
bool band_is_dark(int row);
