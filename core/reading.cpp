/*
 * Turns the colours chosen for the bands into the resistance and tolerance boxes. decode_bands
 * first stores each slot's meaning in state.band_values. It then combines the four-band slots
 * (band count index 0) or the five-band slots (index 1) into ohms and writes the result in the
 * chosen unit.
 */
#include "core/reading.h"

#include "core/number_text.h"

#include <optional>

namespace {

void read_band(AppState& state, const Controls& controls, const SlotInfo& slot)
{
    const std::optional<int> row = row_of_colour(controls.band_colour(slot.slot));
    // A colour with no palette row, or with no meaning for the slot's role, leaves the slot's
    // earlier value in band_values.
    if (!row)
        return;
    if (const std::optional<double> meaning = band_meaning(palette_row(*row), slot.role))
        state.band_values.at(static_cast<std::size_t>(slot.value_index)) = *meaning;
}

}  // namespace

void decode_bands(AppState& state, Controls& controls)
{
    for (const SlotInfo& slot : slot_table)
        read_band(state, controls, slot);

    const BandValues& values = state.band_values;
    double significant = 0;
    double multiplier = 0;
    double tolerance = 0;
    switch (controls.combo_index(ComboBox::BandCount)) {
    case 0:
        // Example: digits 4 and 7 with a multiplier of 100 give 47 × 100 = 4700 Ω, shown as 4.7
        // with unit index 1.
        significant = values.at(0) * 10 + values.at(1);
        multiplier = values.at(2);
        tolerance = values.at(3);
        break;
    case 1:
        significant = values.at(4) * 100 + values.at(5) * 10 + values.at(6);
        multiplier = values.at(7);
        tolerance = values.at(8);
        break;
    default:
        // Any other band count leaves both boxes untouched.
        return;
    }

    const double ohms = significant * multiplier;
    std::optional<double> resistance;
    switch (controls.combo_index(ComboBox::Unit)) {
    case 0: resistance = ohms; break;
    case 1: resistance = ohms / 1000; break;
    case 2: resistance = ohms / 1000000; break;
    default: break;  // no unit chosen: the resistance box keeps its text
    }
    if (resistance)
        controls.set_edit_text(EditBox::Resistance, number_to_text(*resistance));
    // The tolerance is written whatever the unit, even when the resistance box keeps its text.
    controls.set_edit_text(EditBox::Tolerance, number_to_text(tolerance));
}
