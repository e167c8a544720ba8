// Enter in the resistance box with any text, unit and resistor: either the
// exact message and nothing painted, or the chosen resistor's digit and
// multiplier bands painted with a code that reads back as the typed value cut
// to its significant digits.
#include "tests/fuzz/fuzz_checks.h"
#include "core/markings/choices.h"
#include "core/values/number_text.h"
#include "core/markings/reading.h"
#include "core/markings/resistance.h"

#include <algorithm>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size < 1)
        return 0;
    AppState state;
    FakeControls controls;
    controls.unit_index = selection(data[0], 3);
    controls.band_count_index = selection(data[0] / 4, static_cast<int>(band_counts.size()));
    controls.resistance_text.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    const FakeControls before = controls;
    resistance_key_down(state, controls, enter_key);

    if (!controls.errors.empty()) {
        FUZZ_CHECK(controls.errors.size() == 1);
        FUZZ_CHECK(controls.errors[0] == empty_resistance_message || controls.errors[0] == invalid_resistance_message);
        FUZZ_CHECK(controls.writes.empty());
        return 0;
    }
    if (controls.band_count_index == no_selection || controls.unit_index == no_selection) {
        FUZZ_CHECK(controls.writes.empty());  // a stored 0 is rejected, so nothing is painted
        return 0;
    }
    const int band_count = band_counts.at(std::size_t(controls.band_count_index));
    const int painted_bands = multiplier_slot(band_count) - first_slot(band_count) + 1;
    FUZZ_CHECK(controls.writes.size() == static_cast<std::size_t>(2 * painted_bands));
    for (const int other : band_counts)
        if (other != band_count)
            FUZZ_CHECK(controls.band_rows(other) == before.band_rows(other));

    // Every painted band holds a colour its role takes, captioned with its
    // name; the tolerance and coefficient bands keep theirs.
    for (const SlotInfo& slot : slot_table) {
        if (slot.band_count != band_count)
            continue;
        if (slot.role == BandRole::ToleranceBand || slot.role == BandRole::CoefficientBand) {
            FUZZ_CHECK(controls.band_colour(slot.slot) == before.band_colour(slot.slot));
            continue;
        }
        const auto row = row_of_colour(controls.band_colour(slot.slot));
        FUZZ_CHECK(row && accepts(slot.role, *row));
        FUZZ_CHECK(controls.captions.at(std::size_t(slot.slot - 1)) == palette_row(*row).name);
    }

    // Read back, the code lies at or below the typed value, within the cut.
    const double lowest = band_count == 4 ? 0.1 : 1;
    const double highest = band_count == 4 ? 99000000 : 999000000;
    const double typed = std::clamp(state.typed_resistance, lowest, highest);
    AppState reading;
    controls.unit_index = 0;
    decode_bands(reading, controls);
    const double read = text_to_number(controls.resistance_text);
    FUZZ_CHECK(read <= typed * (1 + 1e-12));
    FUZZ_CHECK(read > typed * (band_count == 4 ? 0.9 : 0.99) * (1 - 1e-12));
    return 0;
}
