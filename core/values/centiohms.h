// Resistances held exactly as whole hundredths of an ohm: every value of E3
// to E192 and of a 元件盒 is one. 4.7 KΩ is 470000, 1.02 Ω is 102.
#pragma once

#include <cstdint>

using Centiohms = std::int64_t;
