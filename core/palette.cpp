/*
 * Palette lookups. Rows and slots are 1-based and map to array elements by subtracting one.
 * Colours are matched to rows by exact equality, and band_meaning reads a role's meaning from a
 * row's optional fields.
 */
#include "core/palette.h"

const BandColour& palette_row(int row)
{
    // A row outside 1..12 makes at() throw std::out_of_range.
    return palette.at(static_cast<std::size_t>(row - 1));
}

std::optional<int> row_of_colour(ColourRef colour)
{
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

bool accepts(BandRole role, int row)
{
    return accept_table.at(static_cast<std::size_t>(role)).at(static_cast<std::size_t>(row - 1));
}

std::optional<double> band_meaning(const BandColour& colour, BandRole role)
{
    switch (role) {
    case BandRole::FirstDigit:
        // Black's digit 0 is refused as a first digit.
        if (colour.digit && *colour.digit >= 1)
            return *colour.digit;
        return std::nullopt;
    case BandRole::LaterDigit:
        if (colour.digit)
            return *colour.digit;
        return std::nullopt;
    case BandRole::MultiplierBand:
        return colour.multiplier;
    case BandRole::ToleranceBand:
        return colour.tolerance_percent;
    }
    return std::nullopt;
}
