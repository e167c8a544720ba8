// A resistance written as schematics and parts lists write it: a letter R, K
// or M in place of the decimal point ("4K7", "R47", "1M5", "470R", "10K").
// read_resistance_text (core/values/resistance_text.h) reads it back. The one
// writer of the code, for labels and for 我的电阻's lists and files.
#pragma once

#include "core/values/centiohms.h"

#include <string>

// The code of a value in hundredths of an ohm, above 0: 470000 is "4K7",
// 47 is "R47", 10 is "R1", 47000 is "470R", 1000000 is "10K", 100000000000
// is "1000M".
std::string resistor_code(Centiohms centiohms);
