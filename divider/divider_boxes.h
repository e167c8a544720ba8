// The boxes of the page 分压: each one's name, unit, tooltip and the field of
// the request that carries its text, and the boxes each mode shows.
#pragma once

#include "core/solvers/divider_text.h"

#include <span>
#include <string>
#include <vector>

// A box: its object and accessible name (also its caption), its key in the
// settings, its unit, what its tooltip says, and the field of the request
// that carries its text.
struct BoxName {
    DividerBox box;
    const char* name;
    const char* settings_key;
    const char* unit;
    const char* tooltip;
    std::string DividerRequest::*text;
};

// Every box, in the order the request's fields are filled.
std::span<const BoxName> divider_boxes();

// The boxes a mode shows before the common ones, as they read.
std::vector<DividerBox> boxes_of(DividerMode mode);
