// The current in each leg of a divider and the power in it, for the page
// 分压's answers: from the voltage that drives the divider, Vin for a
// divider, Vref across its leg for the feedback modes (the other leg
// carrying the pin current too), the input voltage across R2 for the gains;
// none for a ratio. Amperes, watts and ohms, in doubles: they are written to
// six figures, never compared exactly.
#pragma once

#include "core/solvers/divider.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct LegLoads {
    double current1, current2;  // A, through R1 and R2
    double power1, power2;      // W, in R1 and R2
};

// The voltages that drive the legs: V, V and A; `input` 0 where none is given.
struct LegDrive {
    double input = 0;
    double reference = 0;
    double pin = 0;
};

// The drive of a goal: its Vin (a divider) or `signal_microvolts` (the gains'
// optional input voltage), its Vref and its pin current.
LegDrive leg_drive(const DividerGoal& goal, std::uint64_t signal_microvolts);

// The loads of legs of r1 and r2 ohms; none for a ratio, or a gain without
// its input voltage.
std::optional<LegLoads> leg_loads(DividerMode mode, const LegDrive& drive, double r1, double r2);
std::optional<LegLoads> leg_loads(const DividerGoal& goal, std::uint64_t signal_microvolts, const Divider& divider);

// The power in each part of a leg of `ohms` (each part's resistance, in the
// leg's order) carrying `current` amperes: the same current through parts in
// series, the same voltage across parts in parallel.
std::vector<double> part_powers(Joint joint, const std::vector<double>& ohms, double current);

// The parts' resistances of a leg, in ohms, in the leg's order.
std::vector<double> part_ohms(const Leg& leg);

// The power in each part of R1 and of R2.
struct PartLoads {
    LegLoads legs;
    std::array<std::vector<double>, 2> powers;  // W, R1's parts then R2's
};
std::optional<PartLoads> part_loads(DividerMode mode, const LegDrive& drive, const Divider& divider);

// The highest power of each part with every part anywhere within the
// tolerance, each on its own, and the reference within its own: at the
// corners, every part and the reference off one way or the other.
std::optional<std::array<std::vector<double>, 2>> highest_part_powers(DividerMode mode, const LegDrive& drive,
                                                                      const Divider& divider, int tolerance,
                                                                      int reference_tolerance);
