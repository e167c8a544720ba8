// What the picker asks of the colour code: which entries a band takes, and the
// painting of the band with the picked colour.
#pragma once

#include "core/markings/app_state.h"
#include "core/markings/controls.h"

// Enables the picker entries whose colour the role of current_slot accepts and
// disables the others, all twelve every time. Outside 1..9 it changes nothing.
void apply_accept_table(const AppState& state, Controls& controls);

// The handler of picker entry 颜色按钮<row>: picked_name, then picked_colour
// take the palette row's name and colour.
void pick_colour(AppState& state, int row);

// Writes picked_name into a band control's caption, then picked_colour into
// both of its background colours. The resistance encoder paints through it too.
void paint_band_from_picked(const AppState& state, Controls& controls, BandSlot slot);

// Paints the band control of current_slot from picked_name and picked_colour;
// outside 1..9 no band. The picker closes itself afterwards.
void apply_picked_colour(const AppState& state, Controls& controls);
