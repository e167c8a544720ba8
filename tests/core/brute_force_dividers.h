// The reference the divider search is held to: every leg of one part and
// every pair of parts (in series and in parallel, each pair once, equal
// values not merged), every R1 with every R2 whose total lies within the
// limits; from a 元件盒's stock, only the dividers whose R1 and R2 together
// use each part at most as often as it allows. Legs are sorted by value only to skip the R2 that certainly lie
// outside the limits, with a margin of 10^-9; every divider kept is decided
// by `better`, exactly, and a double pre-check skips only dividers whose
// error is larger than the best held by 10^-9 of the wanted value.
// Shared by the core tests and the benchmark.
#pragma once

#include "core/solvers/divider.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

namespace brute_force {

struct ValuedLeg {
    Leg leg;
    double value;  // centiohms
};

// Every leg of `parts` with one part, or with two.
inline std::vector<ValuedLeg> legs(std::span<const Centiohms> parts, int part_count)
{
    std::vector<ValuedLeg> all;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto a = double(parts[i]);
        if (part_count == 1) {
            all.push_back({{Joint::Single, {parts[i], 0}}, a});
            continue;
        }
        for (std::size_t j = 0; j <= i; ++j) {
            const auto b = double(parts[j]);
            all.push_back({{Joint::Series, {parts[i], parts[j]}}, a + b});
            all.push_back({{Joint::Parallel, {parts[i], parts[j]}}, a * b / (a + b)});
        }
    }
    std::sort(all.begin(), all.end(), [](const ValuedLeg& x, const ValuedLeg& y) { return x.value < y.value; });
    return all;
}

// The mode's quantity, written straight from its formula; the mode is a
// template argument so that the innermost loop does not switch on it.
template <DividerMode mode>
double quantity(const DividerGoal& goal, double r1, double r2)
{
    const double pin_volts = double(goal.pin_nanoamps) * 1e-9 * 1e-2;  // per centiohm
    const double reference = double(goal.reference_microvolts) * 1e-6;
    switch (mode) {
    case DividerMode::Divider: return double(goal.input_microvolts) * 1e-6 * r2 / (r1 + r2) * 1e6;
    case DividerMode::FeedbackAcrossR2: return (reference * (1 + r1 / r2) + pin_volts * r1) * 1e6;
    case DividerMode::FeedbackAcrossR1: return (reference * (1 + r2 / r1) + pin_volts * r2) * 1e6;
    case DividerMode::NonInvertingGain: return 1 + r1 / r2;
    case DividerMode::InvertingGain:
    case DividerMode::Ratio: return r1 / r2;
    }
    return 0;
}

// Whether R1 and R2 together use each part of the stock at most as often as it allows.
inline bool within_stock(const Divider& divider, const PartStock& stock)
{
    const Centiohms used[] = {divider.r1.parts[0], divider.r1.parts[1], divider.r2.parts[0], divider.r2.parts[1]};
    for (std::size_t i = 0; i < stock.parts.size(); ++i)
        if (std::count(std::begin(used), std::end(used), stock.parts[i]) > stock.allowed[i])
            return false;
    return true;
}

template <DividerMode mode>
std::optional<Divider> best_in_mode(const std::vector<ValuedLeg>& r1s, const std::vector<ValuedLeg>& r2s,
                                    const DividerGoal& goal, std::optional<Divider> held, const PartStock* stock)
{
    const double wanted = double(goal.wanted_numerator) / double(goal.wanted_denominator);
    const auto value = [](const Leg& leg) {
        const Fraction f = leg_value(leg);
        return double(f.numerator) / double(f.denominator);
    };
    double held_error = held ? std::fabs(quantity<mode>(goal, value(held->r1), value(held->r2)) - wanted) : 0;
    const auto by_value = [](const ValuedLeg& leg, double value) { return leg.value < value; };
    for (const ValuedLeg& r1 : r1s) {
        const double lowest = (double(goal.lower) - r1.value) * (1 - 1e-9) - 1e-9 * r1.value;
        const double highest = (double(goal.upper) - r1.value) * (1 + 1e-9) + 1e-9 * r1.value;
        for (auto r2 = std::lower_bound(r2s.begin(), r2s.end(), lowest, by_value);
             r2 != r2s.end() && r2->value <= highest; ++r2) {
            const double error = std::fabs(quantity<mode>(goal, r1.value, r2->value) - wanted);
            if (held && error > held_error + 1e-9 * wanted)
                continue;
            const Divider candidate{r1.leg, r2->leg};
            if (!within_limits(candidate, goal) || (stock && !within_stock(candidate, *stock)))
                continue;
            if (!held || better(candidate, *held, goal)) {
                held = candidate;
                held_error = error;
            }
        }
    }
    return held;
}

// The best of every R1 of one list with every R2 of the other, or the one
// held if none is better.
inline std::optional<Divider> best(const std::vector<ValuedLeg>& r1s, const std::vector<ValuedLeg>& r2s,
                                   const DividerGoal& goal, std::optional<Divider> held = std::nullopt,
                                   const PartStock* stock = nullptr)
{
    switch (goal.mode) {
    case DividerMode::Divider: return best_in_mode<DividerMode::Divider>(r1s, r2s, goal, held, stock);
    case DividerMode::FeedbackAcrossR2: return best_in_mode<DividerMode::FeedbackAcrossR2>(r1s, r2s, goal, held, stock);
    case DividerMode::FeedbackAcrossR1: return best_in_mode<DividerMode::FeedbackAcrossR1>(r1s, r2s, goal, held, stock);
    case DividerMode::NonInvertingGain: return best_in_mode<DividerMode::NonInvertingGain>(r1s, r2s, goal, held, stock);
    case DividerMode::InvertingGain:
    case DividerMode::Ratio: return best_in_mode<DividerMode::Ratio>(r1s, r2s, goal, held, stock);
    }
    return held;
}

inline DividerAnswer dividers(std::span<const Centiohms> parts, const DividerGoal& goal,
                              const PartStock* stock = nullptr)
{
    const std::vector<ValuedLeg> singles = legs(parts, 1);
    const std::vector<ValuedLeg> pairs = legs(parts, 2);
    return {best(singles, singles, goal, std::nullopt, stock),
            best(pairs, singles, goal, best(singles, pairs, goal, std::nullopt, stock), stock),
            best(pairs, pairs, goal, std::nullopt, stock)};
}

inline DividerAnswer dividers(const PartStock& stock, const DividerGoal& goal)
{
    return dividers(stock.parts, goal, &stock);
}

}  // namespace brute_force
