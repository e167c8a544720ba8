// The colour bands of a standard part as the page 分压 draws it: 4 bands
// where the value has two significant figures and the tolerance is one that
// 4-band resistors carry (±5 %, ±10 %, or ±20 %, which has no band), else 5.
#pragma once

#include "core/solvers/combination.h"

#include <optional>
#include <vector>

struct PartBands {
    std::vector<int> digits;       // palette rows of the digit bands: 2 or 3
    int multiplier;                // palette row of the multiplier band
    std::optional<int> tolerance;  // palette row of the tolerance band; none for ±20 %

    // 4 or 5: the tolerance band's place counts even when no colour fills it.
    int band_count() const { return int(digits.size()) + 2; }
};

// The bands of a part of `part` centiohms (a standard value of at most three
// significant figures, 0.1 Ω up) at `tolerance` hundredths of a percent
// (±5 % is 500). Every colour comes from the palette's table of meanings,
// and past blue's ×10⁶ from the colour code's violet ×10⁷, grey ×10⁸ and
// white ×10⁹, which the palette leaves out.
PartBands part_bands(Centiohms part, int tolerance);

// The bands of any value at any tolerance in percent, as the page 电阻网络
// draws a part: none when no bands show the value (more than three
// significant figures, or a multiplier without a colour: below silver's
// ×0.01, above white's ×10⁹); 0 Ω is its one
// black band, the multiplier's. A tolerance no band shows leaves its place
// empty, as ±20 % does.
std::optional<PartBands> value_part_bands(DecimalValue ohms, double tolerance_percent);
