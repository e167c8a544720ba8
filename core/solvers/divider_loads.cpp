#include "core/solvers/divider_loads.h"

#include <algorithm>

namespace {

double ohms_of(const Leg& leg)
{
    const Fraction value = leg_value(leg);
    return to_double(value.numerator) / double(value.denominator) / 100;
}

}  // namespace

LegDrive leg_drive(const DividerGoal& goal, std::uint64_t signal_microvolts)
{
    LegDrive drive;
    drive.input = double(goal.mode == DividerMode::Divider ? goal.input_microvolts : signal_microvolts) * 1e-6;
    drive.reference = double(goal.reference_microvolts) * 1e-6;
    drive.pin = double(goal.pin_nanoamps) * 1e-9;
    return drive;
}

std::optional<LegLoads> leg_loads(DividerMode mode, const LegDrive& drive, double r1, double r2)
{
    double i1 = 0, i2 = 0;
    switch (mode) {
    case DividerMode::Divider: i1 = i2 = drive.input / (r1 + r2); break;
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

std::optional<LegLoads> highest_leg_loads(DividerMode mode, const LegDrive& drive, double r1, double r2, int tolerance,
                                          int reference_tolerance)
{
    std::optional<LegLoads> highest;
    for (const double f1 : {-1, 1})
        for (const double f2 : {-1, 1})
            for (const double fr : {-1, 1}) {
                LegDrive off = drive;
                off.reference *= 1 + fr * reference_tolerance * 1e-4;
                const auto at =
                    leg_loads(mode, off, r1 * (1 + f1 * tolerance * 1e-4), r2 * (1 + f2 * tolerance * 1e-4));
                if (!at)
                    return std::nullopt;
                if (!highest)
                    highest = at;
                highest->power1 = std::max(highest->power1, at->power1);
                highest->power2 = std::max(highest->power2, at->power2);
            }
    return highest;
}
