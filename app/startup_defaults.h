// Start-up: process settings the program chooses for itself, each only where
// the user has not chosen it.
#pragma once

// Call first in main(), before any thread starts.
void apply_startup_defaults();
