#include "core/solvers/divider_drawing.h"

#include "core/markings/palette.h"
#include "core/values/standard_series.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

// The tolerances of 4-band resistors, in hundredths of a percent.
constexpr std::array<int, 3> four_band_tolerances = {500, 1000, 2000};

// The multipliers past blue's ×10⁶ that the colour code gives, which the
// main window's resistors never need and the palette leaves out: 100 MΩ is
// brown black violet, 1 GΩ brown black grey or brown black black violet.
// White's ×10⁹ is reached only above 1 GΩ.
struct HighMultiplier {
    int exponent;
    int row;
};
constexpr std::array<HighMultiplier, 3> high_multipliers = {{{7, row::purple}, {8, row::gray}, {9, row::white}}};

std::optional<int> multiplier_row(int exponent)
{
    if (const std::optional<int> row = row_with_meaning(BandRole::MultiplierBand, std::pow(10.0, exponent)))
        return row;
    for (const HighMultiplier& high : high_multipliers)
        if (high.exponent == exponent)
            return high.row;
    return std::nullopt;
}

// The digit and multiplier bands of a value written with exactly `digits`
// figures, or none when it needs more or its multiplier has no colour.
std::optional<PartBands> value_bands(DecimalValue ohms, int digits)
{
    const std::optional<DecimalValue> written = with_figures(ohms, digits);
    if (!written)
        return std::nullopt;
    const std::optional<int> multiplier = multiplier_row(written->exponent);
    if (!multiplier)
        return std::nullopt;
    PartBands bands{{}, *multiplier, std::nullopt};
    std::int64_t figures = written->figures;
    for (std::int64_t place = std::int64_t(std::pow(10, digits - 1)); place >= 1; place /= 10) {
        bands.digits.push_back(*row_with_meaning(BandRole::LaterDigit, double(figures / place)));
        figures %= place;
    }
    return bands;
}

}  // namespace

std::optional<PartBands> value_part_bands(DecimalValue ohms, double tolerance_percent)
{
    if (ohms.figures == 0)
        return PartBands{{}, row::black, std::nullopt};
    std::optional<PartBands> bands;
    const double hundredths = tolerance_percent * 100;
    if (std::any_of(four_band_tolerances.begin(), four_band_tolerances.end(),
                    [&](int four_band) { return std::abs(four_band - hundredths) < match_epsilon; }))
        bands = value_bands(ohms, 2);
    if (!bands)
        bands = value_bands(ohms, 3);
    if (bands)
        bands->tolerance = row_with_meaning(BandRole::ToleranceBand, tolerance_percent);
    return bands;
}

PartBands part_bands(Centiohms part, int tolerance)
{
    const std::optional<PartBands> bands = value_part_bands({part, -2}, tolerance / 100.0);
    if (!bands)
        throw std::invalid_argument("part_bands: no bands show this value");
    return *bands;
}
