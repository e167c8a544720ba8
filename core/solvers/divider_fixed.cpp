/*
 * Works the 分压 modes forwards and backwards around a given leg. made_by_legs evaluates a mode's
 * quantity from two legs, and wanted_other_leg solves the same formulas for the missing leg.
 * best_other_legs then searches one-, two- and three-part combinations nearest that value, from a
 * named series or a stock. combination_network turns a found combination into a Network so it
 * reads like the given leg, and legs_quantity_range bounds the quantity over the legs' ends and
 * the drive's tolerances.
 */
#include "core/solvers/divider_fixed.h"

#include "core/solvers/divider.h"
#include "core/values/standard_series.h"

#include <algorithm>
#include <cmath>

namespace {

// The target of the combination search, in centiohms to a millionth.
Target target_of(double ohms)
{
    // ohms × 10⁸ is centiohms × 10⁶, rounded, over 10⁶: 4.7 kΩ gives 470 000 000 000 / 1 000 000,
    // that is 470 000 centiohms.
    return {UInt128(std::llround(ohms * 1e8)), 1'000'000};
}

// The two-part slot keeps the series pair unless a parallel pair exists and either no series pair
// does or `better` ranks the parallel one ahead against the same target.
OtherLegs other_legs_of(const std::optional<Combination>& single, const std::optional<Combination>& series,
                        const std::optional<Combination>& parallel, const std::optional<Combination>& three,
                        const Target& target)
{
    OtherLegs legs{single, series, three};
    if (parallel && (!series || better(*parallel, *series, target)))
        legs.two = parallel;
    return legs;
}

}  // namespace

double made_by_legs(DividerMode mode, const LegDrive& drive, double r1, double r2)
{
    switch (mode) {
    case DividerMode::Divider: return loaded_output(drive.input, r1, r2, drive.load);
    // The pin current flows through R1 only, the leg the reference is not across.
    case DividerMode::FeedbackAcrossR2: return drive.reference * (1 + r1 / r2) + drive.pin * r1;
    case DividerMode::FeedbackAcrossR1: return drive.reference * (1 + r2 / r1) + drive.pin * r2;
    case DividerMode::NonInvertingGain: return 1 + r1 / r2;
    case DividerMode::InvertingGain:
    case DividerMode::Ratio: return r1 / r2;
    }
    return 0;
}

std::optional<double> wanted_other_leg(DividerMode mode, const LegDrive& drive, double wanted, double given,
                                       bool given_is_r1)
{
    // With the reference across the given leg, the other carries Vref over
    // it and the pin current; across the other leg, the formula solved for it.
    const auto across_given = [&] { return (wanted - drive.reference) / (drive.reference / given + drive.pin); };
    // Given the leg the reference is not across, Vout − Vref − Ipin·given = Vref·given/other; for
    // example Vref 0.8 V, wanted 3.3 V, no pin current and R1 of 100 kΩ leave 2.5, so R2 = 0.8 ·
    // 100 k / 2.5 = 32 kΩ.
    const auto across_other = [&]() -> std::optional<double> {
        const double left = wanted - drive.reference - drive.pin * given;
        if (left <= 0)
            return std::nullopt;
        return drive.reference * given / left;
    };
    double other = 0;
    switch (mode) {
    case DividerMode::Divider:
        // The unloaded Vout = Vin·R2/(R1 + R2) solved for the other leg: Vin 12 V, wanted 3.3 V
        // and R1 of 10 kΩ give R2 = 10 k · 3.3 / 8.7 ≈ 3.79 kΩ.
        other = given_is_r1 ? given * wanted / (drive.input - wanted) : given * (drive.input - wanted) / wanted;
        break;
    case DividerMode::FeedbackAcrossR2:
        if (!given_is_r1)
            return across_given();
        return across_other();
    case DividerMode::FeedbackAcrossR1:
        if (given_is_r1)
            return across_given();
        return across_other();
    // A gain of 1 gives infinity or 0 here, and both are refused below.
    case DividerMode::NonInvertingGain: other = given_is_r1 ? given / (wanted - 1) : given * (wanted - 1); break;
    case DividerMode::InvertingGain:
    case DividerMode::Ratio: other = given_is_r1 ? given / wanted : given * wanted; break;
    }
    // The negated test also catches NaN, so a zero, negative, NaN or infinite leg gives none; a
    // divider asked for more than its input yields a negative leg.
    if (!(other > 0) || !std::isfinite(other))
        return std::nullopt;
    return other;
}

Network combination_network(const Combination& combination)
{
    Network network;
    const int count = part_count(combination.form);
    for (int i = 0; i < count; ++i) {
        const Centiohms part = combination.parts.at(std::size_t(i));
        // Each part as its centiohm count at exponent −2 and in ohms (470 000 becomes 4700 Ω),
        // with the third member empty.
        network.parts.push_back({{part, -2}, double(part) / 100, std::nullopt});
    }
    using Joint = NetworkNode::Joint;
    // Leaves index network.parts, so they follow the loop's order of the combination's parts.
    const auto part = [](std::size_t i) { return NetworkNode{Joint::Part, i, {}}; };
    const auto joined = [](Joint joint, std::vector<NetworkNode> children) {
        return NetworkNode{joint, 0, std::move(children)};
    };
    switch (combination.form) {
    case Form::Single: network.root = part(0); break;
    case Form::Series: network.root = joined(Joint::Series, {part(0), part(1)}); break;
    case Form::Parallel: network.root = joined(Joint::Parallel, {part(0), part(1)}); break;
    case Form::Series3: network.root = joined(Joint::Series, {part(0), part(1), part(2)}); break;
    case Form::Parallel3: network.root = joined(Joint::Parallel, {part(0), part(1), part(2)}); break;
    case Form::SeriesOfParallel:
        network.root = joined(Joint::Series, {part(0), joined(Joint::Parallel, {part(1), part(2)})});
        break;
    case Form::ParallelOfSeries:
        network.root = joined(Joint::Parallel, {part(0), joined(Joint::Series, {part(1), part(2)})});
        break;
    default: network.root = part(0); break;  // four parts: never searched for a leg
    }
    return network;
}

OtherLegs best_other_legs(int series, double wanted_ohms)
{
    const std::string_view name = divider_series_names.at(std::size_t(series));
    // The combined series is searched as a stock of its values, each allowed any number of times.
    if (name == "E24+E96") {
        // Every value of either series, any number of times: as a stock.
        const std::span<const Centiohms> parts = divider_parts(series);
        return best_other_legs(PartStock{{parts.begin(), parts.end()}, std::vector<Allowed>(parts.size(), any_number)},
                               wanted_ohms);
    }
    const Target target = target_of(wanted_ohms);
    const CombinationAnswer answer = best_combinations(series_named(name), target);
    return other_legs_of(answer.single, answer.series, answer.parallel, answer.three, target);
}

OtherLegs best_other_legs(const PartStock& stock, double wanted_ohms)
{
    const Target target = target_of(wanted_ohms);
    const StockCombinationAnswer answer = best_combinations(stock, target);
    return other_legs_of(answer.single, answer.series, answer.parallel, answer.three, target);
}

QuantityRange legs_quantity_range(DividerMode mode, const LegDrive& drive, OhmsRange r1, OhmsRange r2,
                                  int reference_tolerance, int input_tolerance)
{
    QuantityRange range{HUGE_VAL, -HUGE_VAL};
    for (const double a : {r1.low, r1.high})
        for (const double b : {r2.low, r2.high})
            for (const double fr : {-1, 1})
                for (const double fi : {-1, 1}) {
                    // There are sixteen corners: each leg at its low or high end, with the
                    // reference and the input each scaled by 1 ± tolerance·10⁻⁴ (500 is ±5 %).
                    LegDrive off = drive;
                    off.reference *= 1 + fr * reference_tolerance * 1e-4;
                    off.input *= 1 + fi * input_tolerance * 1e-4;
                    const double made = made_by_legs(mode, off, a, b);
                    range.lowest = std::min(range.lowest, made);
                    range.highest = std::max(range.highest, made);
                }
    return range;
}
