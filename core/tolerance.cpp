#include "core/tolerance.h"

#include "core/number_text.h"
#include "core/resistance.h"  // enter_key

#include <cmath>

void tolerance_key_down(AppState& state, Controls& controls, std::int32_t key_code)
{
    if (key_code != enter_key)
        return;
    state.typed_tolerance = static_cast<float>(text_to_number(controls.edit_text(EditBox::Tolerance)));
    encode_tolerance(state, controls);
}

void encode_tolerance(AppState& state, Controls& controls)
{
    BandSlot band = 0;
    switch (controls.combo_index(ComboBox::BandCount)) {
    case 0: band = 4; break;
    case 1: band = 9; break;
    default: return;
    }
    // The tolerances lie far more than 2 × match_epsilon apart, so at most one
    // row matches and the order of the search does not matter.
    const double typed = state.typed_tolerance;
    for (const BandColour& colour : palette)
        if (colour.tolerance_percent && std::fabs(typed - *colour.tolerance_percent) <= match_epsilon) {
            // Colours before the caption here; the picker and the resistance
            // encoder write the caption first.
            controls.set_band_colours(band, colour.colour);
            controls.set_band_caption(band, colour.name);
            return;
        }
    controls.show_error(tolerance_message);
}
