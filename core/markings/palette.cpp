/*
 * Read-only lookups over the palette, slot and accept tables. Rows and slots are 1-based and map
 * to array elements by subtracting one. Colours are matched to rows by exact equality, and
 * colour_meaning chains that match with band_meaning, which picks the optional field of the row
 * that belongs to the role.
 */
#include "core/markings/palette.h"

#include <cmath>

const BandColour& palette_row(int row)
{
    // Row 1 is element 0; a row outside 1..12 makes at() throw std::out_of_range.
    return palette.at(static_cast<std::size_t>(row - 1));
}

std::optional<int> row_of_colour(ColourRef colour)
{
    // Rows are scanned in palette order; a colour that matches no row gives none.
    for (int row = 1; row <= palette_size; ++row)
        if (palette_row(row).colour == colour)
            return row;
    return std::nullopt;
}

bool is_band_slot(int slot)
{
    return slot >= 1 && slot <= static_cast<int>(slot_table.size());
}

const SlotInfo& slot_info(BandSlot slot)
{
    return slot_table.at(static_cast<std::size_t>(slot - 1));
}

namespace {

// The leftmost slot of the resistor with band_count bands that has this role.
BandSlot slot_with_role(int band_count, BandRole role)
{
    for (const SlotInfo& slot : slot_table)
        if (slot.band_count == band_count && slot.role == role)
            return slot.slot;
    // 0 means there is no such slot, as for the coefficient band of the 4- and 5-band resistors.
    return 0;
}

}  // namespace

BandSlot first_slot(int band_count)
{
    return slot_with_role(band_count, BandRole::FirstDigit);
}

BandSlot multiplier_slot(int band_count)
{
    return slot_with_role(band_count, BandRole::MultiplierBand);
}

BandSlot tolerance_slot(int band_count)
{
    return slot_with_role(band_count, BandRole::ToleranceBand);
}

BandSlot coefficient_slot(int band_count)
{
    return slot_with_role(band_count, BandRole::CoefficientBand);
}

bool accepts(BandRole role, int row)
{
    return accept_table.at(static_cast<std::size_t>(role)).at(static_cast<std::size_t>(row - 1));
}

std::optional<double> band_meaning(const BandColour& colour, BandRole role)
{
    switch (role) {
    case BandRole::FirstDigit:
        // Black's digit 0 is refused here, so a first band never reads as black.
        if (colour.digit && *colour.digit >= 1)
            return *colour.digit;
        return std::nullopt;
    case BandRole::LaterDigit:
        if (colour.digit)
            return *colour.digit;
        return std::nullopt;
    case BandRole::MultiplierBand: return colour.multiplier;
    case BandRole::ToleranceBand: return colour.tolerance_percent;
    case BandRole::CoefficientBand: return colour.coefficient_ppm;
    }
    return std::nullopt;
}

std::optional<double> colour_meaning(ColourRef colour, BandRole role)
{
    const std::optional<int> row = row_of_colour(colour);
    return row ? band_meaning(palette_row(*row), role) : std::nullopt;
}

std::optional<int> row_with_meaning(BandRole role, double value)
{
    for (int row = 1; row <= palette_size; ++row) {
        const std::optional<double> meaning = band_meaning(palette_row(row), role);
        // The first row in palette order that lies within match_epsilon wins: 0.1 looked up as
        // MultiplierBand finds gold, row 2.
        if (meaning && std::fabs(value - *meaning) <= match_epsilon)
            return row;
    }
    return std::nullopt;
}
