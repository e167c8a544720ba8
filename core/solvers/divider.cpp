#include "core/solvers/divider.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

// A product of the pin current in nA and a resistance in centiohms is in
// units of 10^-11 V, 10^-5 µV: the feedback quantities are scaled by this.
constexpr UInt128 pin_scale = 100'000;

// With a = na/da (R1) and b = nb/db (R2) centiohms, every quantity and the
// total are made of A = na·db, B = nb·da, C = na·nb and da·db. Legs keep
// na ≤ 10^18 and da ≤ 2×10^9, so A, B < 2^91, C < 2^120, da·db < 2^62.
struct Products {
    UInt128 a;
    UInt128 b;
    UInt128 c;
    UInt128 denominators;
};

Products products(const Divider& divider)
{
    const Fraction r1 = leg_value(divider.r1);
    const Fraction r2 = leg_value(divider.r2);
    return {r1.numerator * r2.denominator, r2.numerator * r1.denominator, r1.numerator * r2.numerator,
            UInt128(r1.denominator) * r2.denominator};
}

int sign_of(std::strong_ordering order)
{
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// |made − wanted| × (the made quantity's denominator) × (the wanted one's):
// below 2^143 within the goal's bounds.
UInt256 scaled_distance(const Made& made, const DividerGoal& goal)
{
    return distance(multiply(made.numerator, goal.wanted_denominator),
                    multiply(UInt256(goal.wanted_numerator), made.denominator));
}

// −1, 0 or 1 as the total R1 + R2 of x lies nearer the geometric mean of the
// limits, √(lower × upper) = √G, than that of y, as near, or farther, on a
// logarithmic scale. Both at or above √G: the smaller is nearer; both at or
// below: the larger. On either side: T1²/G against G/T2², that is T1·T2
// against G (and the other way round).
int compare_closeness(const Products& x, const Products& y, const DividerGoal& goal)
{
    const UInt128 mean_squared = UInt128(goal.lower) * UInt128(goal.upper);
    const UInt128 x_total = x.a + x.b;
    const UInt128 y_total = y.a + y.b;
    // Totals below 2^92 over denominators below 2^62, G below 2^74.
    const auto side = [&](UInt128 total, UInt128 denominators) {
        return sign_of(multiply(UInt256(total), total) <=>
                       multiply(multiply(UInt256(mean_squared), denominators), denominators));
    };
    const int x_side = side(x_total, x.denominators);
    const int y_side = side(y_total, y.denominators);
    const int order =
        sign_of(multiply(UInt256(x_total), y.denominators) <=> multiply(UInt256(y_total), x.denominators));
    if (x_side >= 0 && y_side >= 0)
        return order;
    if (x_side <= 0 && y_side <= 0)
        return -order;
    const int product_side = sign_of(multiply(UInt256(x_total), y_total) <=>
                                     multiply(multiply(UInt256(mean_squared), x.denominators), y.denominators));
    return x_side > 0 ? product_side : -product_side;
}

// −1, 0 or 1 as the leg's value is below, at or above the other's.
int compare_values(const Leg& x, const Leg& y)
{
    const Fraction a = leg_value(x);
    const Fraction b = leg_value(y);
    return sign_of(a.numerator * b.denominator <=> b.numerator * a.denominator);
}

auto structure(const Leg& leg)
{
    return std::tuple(int(leg.joint), leg.parts[0], leg.parts[1]);
}

}  // namespace

Fraction leg_value(const Leg& leg)
{
    const auto larger = UInt128(leg.parts[0]);
    const auto smaller = UInt128(leg.parts[1]);
    switch (leg.joint) {
    case Joint::Single: return {larger, 1};
    case Joint::Series: return {larger + smaller, 1};
    case Joint::Parallel: return {larger * smaller, std::uint64_t(larger + smaller)};
    }
    return {larger, 1};
}

int part_count(const Leg& leg)
{
    return leg.joint == Joint::Single ? 1 : 2;
}

int part_count(const Divider& divider)
{
    return part_count(divider.r1) + part_count(divider.r2);
}

Made made_by(const Divider& divider, const DividerGoal& goal)
{
    const Products p = products(divider);
    // Vref × (a + b) / (b or a) + I × a × b / (b or a), in 10^-5 µV over pin_scale.
    const auto feedback = [&] {
        return add(multiply(UInt256(p.a + p.b), pin_scale * goal.reference_microvolts),
                   multiply(UInt256(p.c), goal.pin_nanoamps));
    };
    switch (goal.mode) {
    case DividerMode::Divider: return {multiply(UInt256(p.b), goal.input_microvolts), p.a + p.b};
    case DividerMode::FeedbackAcrossR2: return {feedback(), pin_scale * p.b};
    case DividerMode::FeedbackAcrossR1: return {feedback(), pin_scale * p.a};
    case DividerMode::NonInvertingGain: return {UInt256(p.a + p.b), p.b};
    case DividerMode::InvertingGain:
    case DividerMode::Ratio: return {UInt256(p.a), p.b};
    }
    return {UInt256(p.a), p.b};
}

double made_value(const Divider& divider, const DividerGoal& goal)
{
    const Made made = made_by(divider, goal);
    return to_double(made.numerator) / to_double(made.denominator);
}

bool is_exact(const Divider& divider, const DividerGoal& goal)
{
    return scaled_distance(made_by(divider, goal), goal) == UInt256();
}

double relative_error(const Divider& divider, const DividerGoal& goal)
{
    const Made made = made_by(divider, goal);
    const UInt256 made_scaled = multiply(made.numerator, goal.wanted_denominator);
    const UInt256 wanted_scaled = multiply(UInt256(goal.wanted_numerator), made.denominator);
    const double size = to_double(distance(made_scaled, wanted_scaled)) / to_double(wanted_scaled);
    return made_scaled < wanted_scaled ? -size : size;
}

bool within_limits(const Divider& divider, const DividerGoal& goal)
{
    const Products p = products(divider);
    const UInt128 total = p.a + p.b;
    return UInt128(goal.lower) * p.denominators <= total && total <= UInt128(goal.upper) * p.denominators;
}

bool better(const Divider& a, const Divider& b, const DividerGoal& goal)
{
    return better(a, made_by(a, goal), b, made_by(b, goal), goal);
}

bool better(const Divider& a, const Made& a_made, const Divider& b, const Made& b_made, const DividerGoal& goal)
{
    // |made − wanted| compared cross-multiplied: the distances carry each
    // other's denominators; every product stays below 2^256.
    const auto errors = multiply(scaled_distance(a_made, goal), b_made.denominator) <=>
                        multiply(scaled_distance(b_made, goal), a_made.denominator);
    if (errors != 0)
        return errors < 0;
    if (part_count(a) != part_count(b))
        return part_count(a) < part_count(b);
    if (const int closeness = compare_closeness(products(a), products(b), goal); closeness != 0)
        return closeness < 0;
    if (const int r1 = compare_values(a.r1, b.r1); r1 != 0)
        return r1 < 0;
    if (const int r2 = compare_values(a.r2, b.r2); r2 != 0)
        return r2 < 0;
    return std::tuple(structure(a.r1), structure(a.r2)) < std::tuple(structure(b.r1), structure(b.r2));
}

WorstCase worst_case(const Divider& divider, const DividerGoal& goal, int tolerance, int reference_tolerance)
{
    const Products p = products(divider);
    // At a corner every part of a leg is off by the same factor f/10^4, so
    // the leg is: a' = a × f1/10^4, b' = b × f2/10^4, Vref' = Vref × fr/10^4.
    const auto corner = [&](UInt128 f1, UInt128 f2, UInt128 fr) {
        const UInt256 r1 = multiply(UInt256(p.a), f1);  // below 2^106
        const UInt256 r2 = multiply(UInt256(p.b), f2);
        const UInt256 sum = add(r1, r2);
        // Vref' (1 + a'/b') + I a' over b' (or a' and b' swapped), in µV:
        // Vref fr (a' + b') 10^5 + I f1 f2 C over 10^9 b' (below 2^172, 2^136).
        const auto feedback = [&] {
            return add(multiply(sum, pin_scale * goal.reference_microvolts * fr),
                       multiply(multiply(UInt256(p.c), goal.pin_nanoamps), f1 * f2));
        };
        constexpr UInt128 feedback_scale = 1'000'000'000;
        std::pair<UInt256, UInt256> made;
        switch (goal.mode) {
        case DividerMode::Divider: made = {multiply(r2, goal.input_microvolts), sum}; break;
        case DividerMode::FeedbackAcrossR2: made = {feedback(), multiply(r2, feedback_scale)}; break;
        case DividerMode::FeedbackAcrossR1: made = {feedback(), multiply(r1, feedback_scale)}; break;
        case DividerMode::NonInvertingGain: made = {sum, r2}; break;
        case DividerMode::InvertingGain:
        case DividerMode::Ratio: made = {r1, r2}; break;
        }
        return to_double(made.first) / to_double(made.second);
    };
    // Every quantity rises with Vref and with one leg and falls with the
    // other, so its extremes lie at the two corners where they all pull one way.
    const bool rises_with_r1 = goal.mode != DividerMode::Divider && goal.mode != DividerMode::FeedbackAcrossR1;
    constexpr int whole = 10'000;
    const auto low = UInt128(whole - tolerance), high = UInt128(whole + tolerance);
    const auto reference_low = UInt128(whole - reference_tolerance),
               reference_high = UInt128(whole + reference_tolerance);
    if (rises_with_r1)
        return {corner(low, high, reference_low), corner(high, low, reference_high)};
    return {corner(high, low, reference_low), corner(low, high, reference_high)};
}

std::optional<Divider> best_of(const DividerAnswer& answer, const DividerGoal& goal)
{
    std::optional<Divider> best;
    for (const std::optional<Divider>& divider : {answer.two, answer.three, answer.four})
        if (divider && (!best || better(*divider, *best, goal)))
            best = divider;
    return best;
}
