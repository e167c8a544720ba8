// Reading the bands: the band colours into a resistance and a tolerance.
#pragma once

#include "core/markings/app_state.h"
#include "core/markings/controls.h"

// Reads all nine band colours into band_values (a colour the band's role does
// not recognise leaves its element as it was), then shows the resistance of
// the resistor chosen in 组合框1, in the unit of 组合框2, in 编辑框1 and its
// tolerance in 编辑框2. Both ↓ buttons run it.
void decode_bands(AppState& state, Controls& controls);
