/*
 * Ties the picker to the band controls. pick_colour stores a palette row in picked_name and
 * picked_colour; the paint functions then copy those two fields onto a band, so a pick must come
 * before the paint.
 */
#include "core/markings/picking.h"

void apply_accept_table(const AppState& state, Controls& controls)
{
    if (!is_band_slot(state.current_slot))
        return;
    const BandRole role = slot_info(state.current_slot).role;
    // All twelve entries are set each time, so entries disabled for an earlier role are enabled
    // again.
    for (int row = 1; row <= palette_size; ++row)
        controls.set_entry_disabled(row, !accepts(role, row));
}

void pick_colour(AppState& state, int row)
{
    state.picked_name = palette_row(row).name;
    state.picked_colour = palette_row(row).colour;
}

void apply_picked_colour(const AppState& state, Controls& controls)
{
    if (is_band_slot(state.current_slot))
        paint_band_from_picked(state, controls, state.current_slot);
}

void paint_band_from_picked(const AppState& state, Controls& controls, BandSlot slot)
{
    controls.set_band_caption(slot, state.picked_name);
    controls.set_band_colours(slot, state.picked_colour);
}
