/*
 * Turns a divider's legs and drive into currents and powers. leg_drive converts a goal's
 * microvolts and nanoamps to volts and amperes. leg_loads applies each mode's rule for which
 * voltage sets each leg's current, and part_powers shares a leg's current or voltage among its
 * parts. part_loads and highest_part_powers run part_ohms through joined_ohms into leg_loads, then
 * part_powers; highest_part_powers does this at every tolerance corner and keeps each part's
 * maximum.
 */
#include "core/solvers/divider_loads.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

double ohms_of(const Leg& leg)
{
    const Fraction value = leg_value(leg);
    // leg_value gives the leg in centiohms as a fraction; dividing by 100 gives ohms.
    return to_double(value.numerator) / double(value.denominator) / 100;
}

// Parallel parts add reciprocals and invert, so {100, 100} gives 1/0.02 = 50 Ω; a 0 Ω part in
// parallel makes the sum infinite and the result 0.
double joined_ohms(Joint joint, const std::vector<double>& ohms)
{
    double total = 0;
    for (const double part : ohms)
        total += joint == Joint::Parallel ? 1 / part : part;
    return joint == Joint::Parallel ? 1 / total : total;
}

}  // namespace

LegDrive leg_drive(const DividerGoal& goal, std::uint64_t signal_microvolts)
{
    LegDrive drive;
    // Vin drives only the divider; the other modes take the optional signal, 0 when absent. The
    // load stays at its default of none.
    drive.input = double(goal.mode == DividerMode::Divider ? goal.input_microvolts : signal_microvolts) * 1e-6;
    drive.reference = double(goal.reference_microvolts) * 1e-6;
    drive.pin = double(goal.pin_nanoamps) * 1e-9;
    return drive;
}

std::optional<LegLoads> leg_loads(DividerMode mode, const LegDrive& drive, double r1, double r2)
{
    double i1 = 0, i2 = 0;
    switch (mode) {
    // A load takes its share of R1's current from the output.
    case DividerMode::Divider: {
        const double out = loaded_output(drive.input, r1, r2, drive.load);
        // With a load, R1 and R2 carry different currents, and the difference goes into the load.
        i1 = (drive.input - out) / r1;
        i2 = out / r2;
        break;
    }
    // The reference across R2 drives Vref/R2 through it; R1 carries that and
    // the pin's current too. Across R1 the other way round.
    case DividerMode::FeedbackAcrossR2:
        i2 = drive.reference / r2;
        i1 = i2 + drive.pin;
        break;
    case DividerMode::FeedbackAcrossR1:
        i1 = drive.reference / r1;
        i2 = i1 + drive.pin;
        break;
    // The input across R2 (to ground, or to the virtual ground); R1 carries the same.
    case DividerMode::NonInvertingGain:
    case DividerMode::InvertingGain:
        if (drive.input == 0)
            return std::nullopt;
        // A zero input means none was given, since the gains' input voltage is optional.
        i1 = i2 = drive.input / r2;
        break;
    case DividerMode::Ratio: return std::nullopt;
    }
    return LegLoads{i1, i2, i1 * i1 * r1, i2 * i2 * r2};
}

std::optional<LegLoads> leg_loads(const DividerGoal& goal, std::uint64_t signal_microvolts, const Divider& divider)
{
    return leg_loads(goal.mode, leg_drive(goal, signal_microvolts), ohms_of(divider.r1), ohms_of(divider.r2));
}

std::vector<double> part_ohms(const Leg& leg)
{
    // At most two parts are read, the second only when the leg is not Single.
    std::vector<double> ohms{double(leg.parts[0]) / 100};
    if (leg.joint != Joint::Single)
        ohms.push_back(double(leg.parts[1]) / 100);
    return ohms;
}

std::vector<double> part_powers(Joint joint, const std::vector<double>& ohms, double current)
{
    // 10 mA through 100 ∥ 100 Ω puts 0.5 V across, so each part takes 2.5 mW.
    const double across = current * joined_ohms(joint, ohms);
    std::vector<double> powers;
    for (const double part : ohms)
        powers.push_back(joint == Joint::Parallel ? across * across / part : current * current * part);
    return powers;
}

std::optional<PartLoads> part_loads(DividerMode mode, const LegDrive& drive, const Divider& divider)
{
    const std::vector<double> r1 = part_ohms(divider.r1), r2 = part_ohms(divider.r2);
    // The leg totals come from the parts' own ohms, so the leg currents and part powers agree.
    const auto legs = leg_loads(mode, drive, joined_ohms(divider.r1.joint, r1), joined_ohms(divider.r2.joint, r2));
    if (!legs)
        return std::nullopt;
    return PartLoads{
        *legs, {part_powers(divider.r1.joint, r1, legs->current1), part_powers(divider.r2.joint, r2, legs->current2)}};
}

double loaded_output(double input, double r1, double r2, const OutputLoad& load)
{
    const double lower = load.ohms > 0 ? r2 * load.ohms / (r2 + load.ohms) : r2;
    // `lower` is R2 in parallel with the load resistance; the open-circuit Vin·lower/(R1 + lower)
    // drops by the load current times R1 ∥ lower. With Vin 10 V, R1 = R2 = 10 kΩ and a 10 kΩ load,
    // lower is 5 kΩ and the output is 3.33 V.
    return input * lower / (r1 + lower) - load.amps * (r1 * lower / (r1 + lower));
}

OutputRange loaded_output_range(const LegDrive& drive, double r1, double r2, int tolerance, int input_tolerance)
{
    OutputRange range{HUGE_VAL, -HUGE_VAL};
    // There are eight corners, each leg and the input at ±tolerance·10⁻⁴ of its value, with the
    // load held fixed.
    for (const double f1 : {-1, 1})
        for (const double f2 : {-1, 1})
            for (const double fi : {-1, 1}) {
                const double out =
                    loaded_output(drive.input * (1 + fi * input_tolerance * 1e-4), r1 * (1 + f1 * tolerance * 1e-4),
                                  r2 * (1 + f2 * tolerance * 1e-4), drive.load);
                range.lowest = std::min(range.lowest, out);
                range.highest = std::max(range.highest, out);
            }
    return range;
}

std::optional<std::array<std::vector<double>, 2>> highest_part_powers(DividerMode mode, const LegDrive& drive,
                                                                      const Divider& divider, int tolerance,
                                                                      int reference_tolerance, int input_tolerance)
{
    const std::array<std::vector<double>, 2> ohms = {part_ohms(divider.r1), part_ohms(divider.r2)};
    const std::array<Joint, 2> joints = {divider.r1.joint, divider.r2.joint};
    const std::size_t parts = ohms[0].size() + ohms[1].size();
    std::optional<std::array<std::vector<double>, 2>> highest;
    // Bit k of a corner: part k (R1's first) high; the bits past the parts:
    // the reference high, the input high.
    for (unsigned corner = 0; corner < 4u << parts; ++corner) {
        const auto off = [&](std::size_t bit, int hundredths) {
            return 1 + ((corner >> bit) & 1 ? 1 : -1) * hundredths * 1e-4;
        };
        std::array<std::vector<double>, 2> at = ohms;
        std::size_t bit = 0;
        for (auto& leg : at)
            for (double& part : leg)
                part *= off(bit++, tolerance);
        LegDrive moved = drive;
        moved.reference *= off(parts, reference_tolerance);
        moved.input *= off(parts + 1, input_tolerance);
        const auto legs = leg_loads(mode, moved, joined_ohms(joints[0], at[0]), joined_ohms(joints[1], at[1]));
        // A refusal (a ratio, or a gain with no input) ends the whole search with none.
        if (!legs)
            return std::nullopt;
        const std::array<std::vector<double>, 2> powers = {part_powers(joints[0], at[0], legs->current1),
                                                           part_powers(joints[1], at[1], legs->current2)};
        // The first corner's powers seed the maxima.
        if (!highest)
            highest = powers;
        for (std::size_t leg = 0; leg < 2; ++leg)
            for (std::size_t part = 0; part < powers[leg].size(); ++part)
                (*highest)[leg][part] = std::max((*highest)[leg][part], powers[leg][part]);
    }
    return highest;
}
