#include "core/markings/app_state.h"

void release_shared_state(AppState& state)
{
    state.band_values.clear();
    std::string().swap(state.picked_name);  // gives its storage back, not just its length
}
