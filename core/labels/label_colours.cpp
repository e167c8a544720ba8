/*
 * Converts 0x00BBGGRR colours to CIELAB, then measures how far apart band colours are and judges
 * how light each band is.
 */
#include "core/labels/label_colours.h"

#include <cmath>

namespace {

struct Lab {
    double l, a, b;
};

double linear(unsigned channel)
{
    const double u = channel / 255.0;
    // Undoes the sRGB transfer curve, giving linear light from 0 to 1.
    return u <= 0.04045 ? u / 12.92 : std::pow((u + 0.055) / 1.055, 2.4);
}

double lab_curve(double t)
{
    constexpr double epsilon = 216.0 / 24389;
    constexpr double kappa = 24389.0 / 27;
    // Below epsilon, the cube root gives way to the linear segment.
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16) / 116;
}

Lab lab_of(ColourRef colour)
{
    // Red sits in the low byte, blue in the third.
    const double r = linear(colour & 0xFF);
    const double g = linear((colour >> 8) & 0xFF);
    const double b = linear((colour >> 16) & 0xFF);
    // sRGB to XYZ, then to CIELAB against the D65 white.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const double fx = lab_curve(x);
    const double fy = lab_curve(y);
    const double fz = lab_curve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

}  // namespace

ColourRef label_band_colour(int row)
{
    // Rows are 1-based, and at() throws for a row outside the table.
    return label_band_colours.at(std::size_t(row - 1));
}

double colour_difference(ColourRef first, ColourRef second)
{
    const Lab one = lab_of(first);
    const Lab two = lab_of(second);
    return std::hypot(one.l - two.l, one.a - two.a, one.b - two.b);
}

// Black, with lightness 0, counts as dark; white, at 100, does not.
bool band_is_dark(int row)
{
    // Below the middle lightness, black letters sink into the band.
    return lab_of(label_band_colour(row)).l < 50;
}
