#include "core/markings/tolerance.h"

#include "core/markings/choices.h"
#include "core/values/number_text.h"

#include <optional>

void tolerance_key_down(AppState& state, Controls& controls, std::int32_t key_code)
{
    if (key_code != enter_key)
        return;
    state.typed_tolerance = static_cast<float>(text_to_number(controls.edit_text(EditBox::Tolerance)));
    encode_tolerance(state, controls);
}

void encode_tolerance(AppState& state, Controls& controls)
{
    const std::optional<int> band_count = chosen_band_count(controls);
    if (!band_count)
        return;
    // The tolerances lie far more than 2 × match_epsilon apart, so at most one
    // row matches and the order of the search does not matter.
    const std::optional<int> row = row_with_meaning(BandRole::ToleranceBand, state.typed_tolerance);
    if (!row) {
        controls.show_error(tolerance_message);
        return;
    }
    // Colours before the caption here; the picker and the resistance encoder
    // write the caption first.
    const BandSlot band = tolerance_slot(*band_count);
    controls.set_band_colours(band, palette_row(*row).colour);
    controls.set_band_caption(band, palette_row(*row).name);
}
