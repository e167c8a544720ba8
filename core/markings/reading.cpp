/*
 * Turns band colours into numbers. Each slot's recognised meaning is stored in band_values. The
 * chosen resistor's digit slots, which run consecutively from its first slot up to its multiplier
 * slot, are then combined with the multiplier and tolerance slots into the texts of the two edit
 * boxes.
 */
#include "core/markings/reading.h"

#include "core/markings/choices.h"
#include "core/values/number_text.h"

#include <optional>

namespace {

void read_band(AppState& state, const Controls& controls, const SlotInfo& slot)
{
    if (const std::optional<double> meaning = colour_meaning(controls.band_colour(slot.slot), slot.role))
        state.band_values.at(value_index(slot.slot)) = *meaning;
}

}  // namespace

void decode_bands(AppState& state, Controls& controls)
{
    for (const SlotInfo& slot : slot_table)
        read_band(state, controls, slot);

    const std::optional<int> band_count = chosen_band_count(controls);
    if (!band_count)
        return;
    const BandValues& values = state.band_values;
    const BandSlot first = first_slot(*band_count);
    const BandSlot multiplier = multiplier_slot(*band_count);
    double significant = 0;
    // Digits accumulate from left to right: brown, black, red on the 5-band resistor give 1, 10,
    // then 102, and a red multiplier of 100 makes 10200 ohms.
    for (BandSlot slot = first; slot < multiplier; ++slot)
        significant = significant * 10 + values.at(value_index(slot));
    const double ohms = significant * values.at(value_index(multiplier));
    const double tolerance = values.at(value_index(tolerance_slot(*band_count)));

    // Without a unit chosen the resistance box keeps its text.
    if (const std::optional<double> factor = chosen_unit_factor(controls))
        controls.set_edit_text(EditBox::Resistance, number_to_text(ohms / *factor));
    controls.set_edit_text(EditBox::Tolerance, number_to_text(tolerance));
}
