// Enter in the tolerance box with any text and resistor: either the band of
// the chosen resistor takes the tolerance's colour, or the exact message is
// shown and nothing changes.
#include "tests/fuzz/fuzz_checks.h"
#include "core/markings/choices.h"
#include "core/markings/tolerance.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size < 1)
        return 0;
    AppState state;
    FakeControls controls;
    controls.band_count_index = selection(data[0], static_cast<int>(band_counts.size()));
    controls.tolerance_text.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    tolerance_key_down(state, controls, enter_key);

    FUZZ_CHECK(state.picked_name.empty() && state.picked_colour == 0);
    if (controls.band_count_index == no_selection) {
        FUZZ_CHECK(controls.writes.empty() && controls.errors.empty());
        return 0;
    }
    if (!controls.errors.empty()) {
        FUZZ_CHECK(controls.errors.size() == 1 && controls.errors[0] == tolerance_message);
        FUZZ_CHECK(controls.writes.empty());
        return 0;
    }
    const BandSlot band = tolerance_slot(band_counts.at(std::size_t(controls.band_count_index)));
    FUZZ_CHECK(controls.writes.size() == 2);
    const auto row = row_of_colour(controls.band_colour(band));
    FUZZ_CHECK(row && accepts(BandRole::ToleranceBand, *row));
    FUZZ_CHECK(std::fabs(double(state.typed_tolerance) - *palette_row(*row).tolerance_percent) <= match_epsilon);
    return 0;
}
