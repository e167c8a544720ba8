#include "core/labels/label_content.h"

#include "core/values/resistor_code.h"
#include "core/markings/chip_marking.h"
#include "core/markings/palette.h"
#include "core/values/value_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

// A tolerance that 4-band resistors carry, and one that only 5-band ones do:
// part_bands chooses the form by it.
constexpr int four_band_tolerance = 500;
constexpr int five_band_tolerance = 100;

// The bands of the value in the form the tolerance asks for, or none where
// that form cannot write it; past blue's ×10⁶ the multiplier is violet,
// grey or white (part_bands).
std::optional<PartBands> bands_of(std::int64_t centiohms, int form_tolerance, int band_count, int tolerance)
{
    try {
        PartBands bands = part_bands(centiohms, form_tolerance);
        if (bands.band_count() != band_count)
            return std::nullopt;
        bands.tolerance = row_with_meaning(BandRole::ToleranceBand, tolerance / 100.0);
        return bands;
    } catch (const std::invalid_argument&) {
        return std::nullopt;  // no figures and multiplier make it
    }
}

// The code as schematics write it, with G from 1 GΩ on ("1G", where parts
// lists keep "1000M").
std::string label_code(std::int64_t centiohms)
{
    constexpr std::int64_t giga = 100'000'000'000;
    if (centiohms < giga || centiohms % 1000 != 0)
        return resistor_code(centiohms);
    std::string code = resistor_code(centiohms / 1000);
    std::replace(code.begin(), code.end(), 'M', 'G');
    return code;
}

void set_box_details(const LabelItem& item, LabelContent& content)
{
    if (item.quantity)
        content.quantity = "数量 " + std::to_string(*item.quantity);
    content.note = item.note;
}

// A jumper: one black band, and 000 on a chip.
LabelContent jumper_content(const LabelItem& item)
{
    LabelContent content;
    content.code = "0";
    content.value = "0 Ω 跳线";
    content.four_band = PartBands{{}, row::black, std::nullopt};
    content.chip_codes = {"000"};
    set_box_details(item, content);
    return content;
}

}  // namespace

bool LabelContent::has(LabelPart part) const
{
    switch (part) {
    case LabelPart::Code: return !code.empty();
    case LabelPart::Value: return !value.empty();
    case LabelPart::FourBand: return four_band.has_value();
    case LabelPart::FiveBand: return five_band.has_value();
    case LabelPart::ChipCodes: return !chip_codes.empty();
    case LabelPart::Quantity: return !quantity.empty();
    case LabelPart::Note: return !note.empty();
    }
    return false;
}

LabelContent label_content(const LabelItem& item, BandTolerances tolerances)
{
    if (item.centiohms == 0)
        return jumper_content(item);
    const DecimalValue value{item.centiohms, -2};
    LabelContent content;
    content.code = label_code(item.centiohms);
    content.value = value_text(value, SmallestUnit::Ohm);
    content.four_band = bands_of(item.centiohms, four_band_tolerance, 4, tolerances.four_band);
    content.five_band = bands_of(item.centiohms, five_band_tolerance, 5, tolerances.five_band);
    for (const WrittenMarking& marking : write_chip_markings(value))
        if (!marking.code.empty())
            content.chip_codes.push_back(marking.code);
    if (content.chip_codes.empty())
        content.chip_codes.push_back(std::string(no_chip_code));
    set_box_details(item, content);
    return content;
}

std::vector<int> band_rows(const PartBands& bands)
{
    std::vector<int> rows = bands.digits;
    rows.push_back(bands.multiplier);
    if (bands.tolerance)
        rows.push_back(*bands.tolerance);
    return rows;
}

std::string_view band_letter(int row)
{
    // Every name is two CJK characters of three bytes each in UTF-8.
    return palette_row(row).name.substr(0, 3);
}
