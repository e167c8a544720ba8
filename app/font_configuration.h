// Start-up: the system's font configuration read ahead, on a second core.
#pragma once

#include <thread>

// Starts reading the font configuration (fontconfig's files and caches) on
// a thread of its own and returns that thread. Qt reads it only when the
// first widget asks for a font, after it has connected to the display; read
// here, it is ready by then. Join the thread before any widget is made.
std::jthread read_font_configuration();
