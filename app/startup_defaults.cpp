#include "app/startup_defaults.h"

#include <malloc.h>

#include <cstdlib>

void apply_startup_defaults()
{
    // One malloc arena for every thread. The GUI thread does all the work;
    // Qt's helper threads and the font thread allocate little, and an arena
    // of their own each would hold memory for nothing. MALLOC_ARENA_MAX or
    // GLIBC_TUNABLES set by the user keep their effect.
    if (!std::getenv("MALLOC_ARENA_MAX") && !std::getenv("GLIBC_TUNABLES"))
        mallopt(M_ARENA_MAX, 1);
}
