// ↓ on any band colours, palette or not, with any selections: each element
// of band_values either keeps its value or takes the meaning of its band's
// colour, and the boxes change only as the selections allow.
#include "tests/fuzz/fuzz_checks.h"
#include "core/markings/choices.h"
#include "core/values/number_text.h"
#include "core/markings/reading.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    constexpr int slots = static_cast<int>(slot_table.size());
    if (size < 2 + slots * 3)
        return 0;
    AppState state;
    FakeControls controls;
    controls.band_count_index = selection(data[0], static_cast<int>(band_counts.size()));
    controls.unit_index = selection(data[1], 3);
    for (int slot = 1; slot <= slots; ++slot) {
        const unsigned char* bytes = data + 2 + (slot - 1) * 3;
        // Mostly palette colours, sometimes any 24-bit colour.
        controls.colours.at(std::size_t(slot - 1)) =
            bytes[0] < 200 ? palette_row(1 + bytes[0] % palette_size).colour
                           : ColourRef(bytes[0]) | ColourRef(bytes[1]) << 8 | ColourRef(bytes[2]) << 16;
        state.band_values.at(std::size_t(slot - 1)) = bytes[1] % 7;
    }
    const AppState before = state;
    decode_bands(state, controls);

    for (const SlotInfo& slot : slot_table) {
        const double value = state.band_values.at(value_index(slot.slot));
        const auto row = row_of_colour(controls.band_colour(slot.slot));
        const auto meaning = row ? band_meaning(palette_row(*row), slot.role) : std::nullopt;
        FUZZ_CHECK(value == (meaning ? *meaning : before.band_values.at(value_index(slot.slot))));
    }
    if (controls.band_count_index == no_selection) {
        FUZZ_CHECK(controls.writes.empty());
        return 0;
    }
    FUZZ_CHECK(controls.writes.size() == (controls.unit_index == no_selection ? 1u : 2u));
    FUZZ_CHECK(!controls.tolerance_text.empty() && controls.tolerance_text.find('e') == std::string::npos);
    return 0;
}
