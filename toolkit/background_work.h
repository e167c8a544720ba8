// Work that a page starts for later, such as the tables of its larger series,
// run on the program's one background thread, each piece after those handed
// to it before. Not from the event loop: on a slow machine such work takes
// seconds, and every key and paint queued behind it waited, the tab bar
// still showing the tab before. Nor on Qt's global thread pool, whose
// threads Qt's painter hands parts of large fills to and waits for: on one
// core the window was not painted until the work was done. The application
// waits for the piece under way when it ends.
#pragma once

#include <functional>

void run_in_background(std::function<void()> work);
