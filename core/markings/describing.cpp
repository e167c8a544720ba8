#include "core/markings/describing.h"

#include "core/markings/choices.h"
#include "core/markings/coefficient.h"
#include "core/values/number_text.h"
#include "core/values/standard_series.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

namespace {

// What a band stands for, by role, in the words of the band tooltips.
std::string_view role_word(BandRole role)
{
    switch (role) {
    case BandRole::FirstDigit: return "首位数字";
    case BandRole::LaterDigit: return "数字";
    case BandRole::MultiplierBand: return "倍率";
    case BandRole::ToleranceBand: return "误差";
    case BandRole::CoefficientBand: return "温度系数";
    }
    return {};
}

// One band as it is read: its colour and the role of its place.
struct Band {
    ColourRef colour;
    BandRole role;
};

int power_of_ten(double value)
{
    return static_cast<int>(std::lround(std::log10(value)));
}

// The bands of the resistor, left to right.
std::vector<Band> bands_of(const Controls& controls, int band_count)
{
    std::vector<Band> bands;
    for (const SlotInfo& slot : slot_table)
        if (slot.band_count == band_count)
            bands.push_back({controls.band_colour(slot.slot), slot.role});
    return bands;
}

// The same colours read from the other end: each takes the role of the place
// it then stands at, the tolerance band's colour the first digit's.
std::vector<Band> from_other_end(const std::vector<Band>& bands)
{
    std::vector<Band> turned = bands;
    for (std::size_t i = 0; i < bands.size(); ++i)
        turned[i].colour = bands[bands.size() - 1 - i].colour;
    return turned;
}

// The place (0-based) of the first band of the value whose colour its role
// does not take. The temperature coefficient is no part of the value: its
// band is told of on a line of its own.
std::optional<std::size_t> first_unrecognised(const std::vector<Band>& bands)
{
    for (std::size_t i = 0; i < bands.size(); ++i)
        if (bands[i].role != BandRole::CoefficientBand && !colour_meaning(bands[i].colour, bands[i].role))
            return i;
    return std::nullopt;
}

// The code of bands that are all recognised.
BandCode read_code(const std::vector<Band>& bands)
{
    BandCode code{{0, 0}, 0};
    for (const Band& band : bands) {
        const double value = colour_meaning(band.colour, band.role).value_or(0);
        switch (band.role) {
        case BandRole::FirstDigit:
        case BandRole::LaterDigit: code.value.figures = code.value.figures * 10 + std::lround(value); break;
        case BandRole::MultiplierBand: code.value.exponent = power_of_ten(value); break;
        case BandRole::ToleranceBand: code.tolerance_percent = value; break;
        case BandRole::CoefficientBand: break;
        }
    }
    return code;
}

std::string number_in(DecimalValue value, const Unit& unit)
{
    return number_to_text(value_in(value, unit.exponent));
}

std::string amount(DecimalValue value, const Unit& unit)
{
    return number_in(value, unit) + " " + std::string(unit.sign);
}

std::string code_text(const BandCode& code, const Unit& unit)
{
    return amount(code.value, unit) + " ±" + number_to_text(code.tolerance_percent) + "%";
}

// value × (1 − t/100) to value × (1 + t/100), exactly: with the tolerance in
// hundredths of a percent, both ends are whole multiples of the figures.
std::string range_text(const BandCode& code, const Unit& unit)
{
    const std::int64_t hundredths = std::llround(code.tolerance_percent * 100);
    const DecimalValue low{code.value.figures * (10000 - hundredths), code.value.exponent - 4};
    const DecimalValue high{code.value.figures * (10000 + hundredths), code.value.exponent - 4};
    return number_in(low, unit) + " ~ " + amount(high, unit);
}

std::string colour_names(const std::vector<Band>& bands)
{
    std::string names;
    for (const Band& band : bands)
        names += (names.empty() ? "" : "、") + std::string(palette_row(*row_of_colour(band.colour)).name);
    return names;
}

std::string unrecognised_text(const Band& band, std::size_t place)
{
    std::string text = std::string(place_names.at(place)) + "：";
    if (const std::optional<int> row = row_of_colour(band.colour))
        text += std::string(palette_row(*row).name) + "不能作" + std::string(role_word(band.role));
    else
        text += "颜色无法识别";
    return text + "，读不出阻值";
}

// The nearest standard values and the reading from the other end, for a
// value that no series holds.
std::string outside_series_text(const std::vector<Band>& bands, const BandCode& code, const Unit& unit)
{
    std::string text = "\n不是标准阻值";
    for (const std::string_view name : {"E24", "E96"}) {
        const Neighbours nearest = neighbours_in(series_named(name), code.value);
        text += "\n" + std::string(name) + " 中最接近：" + amount(nearest.below, unit) + " 和 " +
                amount(nearest.above, unit);
    }
    const std::vector<Band> turned = from_other_end(bands);
    if (first_unrecognised(turned))
        return text;
    const BandCode other = read_code(turned);
    const std::string series = series_names(other.value);
    if (!series.empty())
        text += "\n从另一端读（" + colour_names(turned) + "）：" + code_text(other, unit) + "，" + series;
    return text;
}

}  // namespace

std::string band_description(const Controls& controls, std::optional<double> typed_ohms)
{
    const std::optional<int> band_count = chosen_band_count(controls);
    const std::optional<Unit> chosen = chosen_unit(controls);
    if (!band_count || !chosen)
        return {};
    const Unit& unit = *chosen;

    const std::vector<Band> bands = bands_of(controls, *band_count);
    if (const std::optional<std::size_t> place = first_unrecognised(bands))
        return unrecognised_text(bands[*place], *place);

    const BandCode code = read_code(bands);
    std::string text = "色环：" + code_text(code, unit);
    if (coefficient_slot(*band_count) != 0)
        text += "\n" + coefficient_text(controls, true);
    text += "\n范围：" + range_text(code, unit);
    if (typed_ohms) {
        const std::string typed = number_to_text(*typed_ohms / unit.factor);
        if (typed != number_in(code.value, unit))
            text += "\n输入 " + typed + " " + std::string(unit.sign) + "，色环只能表示 " + amount(code.value, unit);
    }
    const std::string series = series_names(code.value);
    if (series.empty())
        return text + outside_series_text(bands, code, unit);
    return text + "\n标准系列：" + series;
}

std::optional<BandCode> chosen_band_code(const Controls& controls)
{
    const std::optional<int> band_count = chosen_band_count(controls);
    if (!band_count)
        return std::nullopt;
    const std::vector<Band> bands = bands_of(controls, *band_count);
    if (first_unrecognised(bands))
        return std::nullopt;
    return read_code(bands);
}

std::string series_names(DecimalValue value)
{
    std::string names;
    for (const StandardSeries& series : standard_series)
        if (in_series(series, value))
            names += (names.empty() ? "" : "、") + std::string(series.name);
    return names;
}
