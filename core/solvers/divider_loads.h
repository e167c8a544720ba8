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

// What the divider's output drives, the divider mode's: a resistance (Ω)
// or a current (A) drawn; none while both are 0.
struct OutputLoad {
    double ohms = 0;
    double amps = 0;
};

// The voltages that drive the legs: V, V and A; `input` 0 where none is
// given; the load on a divider's output.
struct LegDrive {
    double input = 0;
    double reference = 0;
    double pin = 0;
    OutputLoad load = {};
};

// A divider's output from `input` volts over r1 and r2 ohms with the load:
// the unloaded output less the load's current through R1 ∥ R2.
double loaded_output(double input, double r1, double r2, const OutputLoad& load);

// The lowest and highest loaded output of a divider with each leg within
// ±tolerance and the input within ±input_tolerance (hundredths of a
// percent): at the corners, as it moves one way with each.
struct OutputRange {
    double lowest, highest;  // V
};
OutputRange loaded_output_range(const LegDrive& drive, double r1, double r2, int tolerance, int input_tolerance);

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
// corners, every part, the reference and the input off one way or the other.
// The input within ±input_tolerance likewise.
std::optional<std::array<std::vector<double>, 2>> highest_part_powers(DividerMode mode, const LegDrive& drive,
                                                                      const Divider& divider, int tolerance,
                                                                      int reference_tolerance, int input_tolerance = 0);
