// The one reader of a resistance written as plain decimal ohms ("4700",
// "0.47", "+10.50"), as the one reader of typed values
// (core/values/typed_value.h) hands it on and as 我的电阻's file keeps it.
#pragma once

#include "core/values/centiohms.h"

#include <string_view>

struct OhmsReading {
    enum Kind {
        Value,      // `value` holds it, 0 included
        NotNumber,  // not digits with at most one point: "", ".", "-5", "4K7"
        Finer,      // finer than 0.01 Ω: "0.001"
        TooLarge,   // beyond what centiohms hold
    };
    Kind kind;
    Centiohms value = 0;
};

// Reads plain decimal ohms, an optional leading '+' allowed, exactly.
OhmsReading read_ohms(std::string_view ohms);
