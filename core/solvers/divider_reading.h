// The boxes of the page 分压 read exactly: each box's text as a whole number
// of its smallest unit (µV, nA, 10^-9 of a gain or ratio, centiohms,
// hundredths of a percent), then the checks between boxes, each failure a
// short line that names the box.
#pragma once

#include "core/solvers/divider.h"
#include "core/solvers/divider_text.h"

#include <cstdint>
#include <optional>
#include <string>

struct DividerReading {
    DividerGoal goal;
    int reference_tolerance = 0;               // hundredths of a percent
    std::uint64_t signal_microvolts = 0;       // the gains' input voltage, 0 when not given
    std::uint64_t minimum_load_microamps = 0;  // the ADJ mode's, else 0
    int input_tolerance = 0;                   // hundredths of a percent, the divider's and the gains'
    // The load on the output, the divider's and the ADJ mode's: a
    // resistance or a current, 0 where none is given.
    Centiohms load_centiohms = 0;
    std::uint64_t load_nanoamps = 0;
    std::string message;  // empty when every box the mode reads is right
    std::optional<DividerBox> box;
};

// Reads the boxes the request's mode uses, in reading order; the first that
// is wrong gives the message.
DividerReading read_divider_request(const DividerRequest& request);
