// The search for the best divider of each count. The legs one part or two
// make are kept sorted by value, each value once. For a fixed leg on one
// side the quantity moves one way with the leg on the other side, so its
// error is least at one of the two legs either side of the one that makes
// the wanted value exactly, or, when that lies beyond the limits, at the
// limits' end of the legs allowed: only these are offered. For each leg of
// the shorter list, three places in the longer one are found by galloping
// from where they were for the previous leg: where the limits allow legs
// from, up to, and where the wanted value lies. Those places move steadily
// as the outer leg grows, so the steps stay short.
//
// The outer legs are taken from the one whose total comes nearest the
// middle of the limits outwards, first upwards, then downwards: among
// equally good answers the nearest to the middle then comes first, and the
// many exact answers of a round ratio after it are passed over cheaply.
//
// Doubles only decide what is certain by a wide margin, ten times their
// rounding: a leg certainly on one side of the wanted one, a candidate
// certainly worse than the one held. Everything else is decided exactly by
// `better`.
#include "core/solvers/divider.h"

#include "core/solvers/combination_tables.h"
#include "core/solvers/divider_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <ranges>
#include <tuple>
#include <vector>

namespace {

// Doubles computed in a handful of steps from exact values are off by less
// than 10^-15 of their size; this margin is ten times that.
constexpr double margin = 1e-14;

// The quantity of a mode in doubles, from the legs' values, and which way
// it moves with each leg.
struct Quantity {
    DividerMode mode;
    double input;      // µV
    double reference;  // µV
    double pin;        // µV per centiohm: nA × 10^-5
    double wanted;
    double rise;  // W − Vref, for the feedback modes
    double drop;  // Vin − W for the divider, G − 1 for the non-inverting gain

    // The mode is a template argument so that the innermost loops of the
    // search do not switch on it.
    template <DividerMode mode>
    double at(double a, double b) const
    {
        if constexpr (mode == DividerMode::Divider)
            return input * b / (a + b);
        else if constexpr (mode == DividerMode::FeedbackAcrossR2)
            return reference * (1 + a / b) + pin * a;
        else if constexpr (mode == DividerMode::FeedbackAcrossR1)
            return reference * (1 + b / a) + pin * b;
        else if constexpr (mode == DividerMode::NonInvertingGain)
            return 1 + a / b;
        else
            return a / b;
    }

    // Vin b/(a+b) and Vref (1 + b/a) + I b rise with R2 and fall with R1;
    // the others the other way round.
    bool rises_with_r2() const { return mode == DividerMode::Divider || mode == DividerMode::FeedbackAcrossR1; }

    // The leg on one side that makes the wanted value with the leg x on the
    // other (R2 for R1 = x when `for_r2`, else R1 for R2 = x), infinite where
    // none does. It lies within 10^-15 of the exact one, except where the
    // pin current's term is taken from a difference: there `close` is false.
    struct Partner {
        double value;
        bool close;
    };
    Partner partner(double x, bool for_r2) const
    {
        // With the pin current the formula whose denominator is W − Vref − I x.
        const auto through_pin = [&]() -> Partner {
            const double left = rise - pin * x;
            return {left > 0 ? reference * x / left : HUGE_VAL, pin == 0};
        };
        switch (mode) {
        case DividerMode::Divider: return {for_r2 ? x * wanted / drop : x * drop / wanted, true};
        case DividerMode::FeedbackAcrossR2: return for_r2 ? through_pin() : Partner{rise / (reference / x + pin), true};
        case DividerMode::FeedbackAcrossR1: return for_r2 ? Partner{rise / (reference / x + pin), true} : through_pin();
        case DividerMode::NonInvertingGain: return {for_r2 ? x / drop : x * drop, true};
        case DividerMode::InvertingGain:
        case DividerMode::Ratio: return {for_r2 ? x / wanted : x * wanted, true};
        }
        return {x, false};
    }

    // The same quantity with another wanted value: for the legs that make
    // the values around the wanted one, each within 10^-15 of its size but
    // where a difference cancels.
    Quantity with_wanted(double other) const
    {
        Quantity moved = *this;
        moved.wanted = other;
        moved.rise = other - reference;
        moved.drop = mode == DividerMode::Divider ? input - other : other - 1;
        return moved;
    }
};

// The best divider offered so far. A candidate whose error in doubles is
// certainly larger than the held one's is passed over, and so, while the
// held one is exact, is one whose total is certainly farther from the
// middle of the limits; the rest go to `better`.
class Best {
public:
    explicit Best(const DividerGoal& goal, const Quantity& quantity)
        : goal_(goal), quantity_(quantity),
          log_middle_((std::log(double(goal.lower)) + std::log(double(goal.upper))) / 2)
    {
    }

    template <typename MakeDivider>
    void offer(double made, double total, const MakeDivider& make_divider)
    {
        const double error = std::fabs(made - quantity_.wanted);
        if (held_ && error > held_error_ + margin * (made + held_made_ + 2 * quantity_.wanted))
            return;
        const double distance = distance_from_middle(total);
        if (held_exact_ && distance > held_distance_ + margin * 1000)
            return;
        const Divider candidate = make_divider();
        const Made candidate_made = made_by(candidate, goal_);
        if (!held_ || better(candidate, candidate_made, *held_, held_made_exactly_, goal_)) {
            held_ = candidate;
            held_made_exactly_ = candidate_made;
            held_exact_ = is_exact(candidate, goal_);
            held_error_ = error;
            held_made_ = made;
            held_distance_ = distance;
        }
    }

    const std::optional<Divider>& held() const { return held_; }

    // How far from the wanted value a made one may lie and still not be
    // passed over by `offer`, with room to spare; infinite while none is held.
    double reach() const { return held_ ? held_error_ + 1e-9 * (quantity_.wanted + held_made_) : HUGE_VAL; }

    // Whether an exact divider is held, and an exact one of this total lies
    // surely farther from the middle of the limits on the side `above` it
    // (or below): then it is no better, and nor is one farther on that side.
    bool exact_beyond(double total, bool above) const
    {
        const bool on_side =
            goal_.lower == 0 || (above ? std::log(total) >= log_middle_ : std::log(total) <= log_middle_);
        return held_exact_ && on_side && distance_from_middle(total) > held_distance_ + margin * 1000;
    }

private:
    // How far a total lies from the middle of the limits on a logarithmic
    // scale; with no lower limit the middle is 0, nearer meaning smaller,
    // as `better` has it.
    double distance_from_middle(double total) const
    {
        return goal_.lower == 0 ? std::log(total) : std::fabs(std::log(total) - log_middle_);
    }

    const DividerGoal& goal_;
    const Quantity& quantity_;
    double log_middle_;
    std::optional<Divider> held_;
    Made held_made_exactly_;
    bool held_exact_ = false;
    double held_error_ = 0;
    double held_made_ = 0;
    double held_distance_ = 0;
};

// The first index from `from` on where `holds` fails, `holds` holding just
// before it: galloping, then halving.
template <typename Holds>
std::size_t advance(std::size_t from, std::size_t end, const Holds& holds)
{
    if (from >= end || !holds(from))
        return from;
    std::size_t held = from, step = 1;
    while (held + step < end && holds(held + step)) {
        held += step;
        step *= 2;
    }
    std::size_t failed = std::min(held + step, end);
    while (failed - held > 1) {
        const std::size_t middle = held + (failed - held) / 2;
        (holds(middle) ? held : failed) = middle;
    }
    return failed;
}

// The first index at or below `from` from which `holds` holds up to `from`:
// advance, mirrored.
template <typename Holds>
std::size_t retreat(std::size_t from, std::size_t end, const Holds& holds)
{
    const std::size_t back = end - from;
    return end - advance(back, end, [&](std::size_t j) { return holds(end - 1 - j); });
}

// One search: each leg of the outer list with the best legs of the inner
// list for it, the outer legs being R1 or R2 as `outer_is_r1` says.
template <DividerMode mode>
class Sweep {
public:
    // `allowed`: how many times R1 and R2 together may use each part; none
    // for a series, whose parts any divider may use as often as it likes.
    Sweep(const DividerTables& tables, const DividerGoal& goal, const Quantity& quantity, Best& best,
          const std::vector<Allowed>* allowed)
        : tables_(tables), goal_(goal), quantity_(quantity), best_(best), allowed_(allowed)
    {
    }

    void run(const LegList& outer, const LegList& inner, bool outer_is_r1)
    {
        outer_is_r1_ = outer_is_r1;
        inner_rises_ = outer_is_r1 == quantity_.rises_with_r2();
        lowest_ = past_ = inner.size();
        wanted_ = 0;
        const double middle = std::sqrt(double(goal_.lower) * double(goal_.upper));
        // From the outer leg whose exact divider's total reaches the middle;
        // but not below the first whose exact inner leg reaches the smallest
        // inner leg: those below pair best with the smallest and get only
        // farther going down (pair_with), so the walk down meets one.
        const double smallest_inner = tables_.value(inner, 0);
        const auto before_start = [&](std::size_t i) {
            const double x = tables_.value(outer, i);
            const double partner = quantity_.partner(x, outer_is_r1).value;
            return x + partner < middle || partner < smallest_inner;
        };
        // The first index where before_start fails, by halving (clang 14
        // cannot take ranges::partition_point over an iota view).
        std::size_t start = 0;
        for (std::size_t count = outer.size(); count > 0;) {
            const std::size_t half = count / 2;
            if (before_start(start + half)) {
                start += half + 1;
                count -= half + 1;
            } else {
                count = half;
            }
        }
        for (std::size_t i = start; i < outer.size(); ++i)
            if (!pair_with(outer, i, inner, true))
                break;
        // The downward walk starts from the ends its pointers only move away
        // from, not from where the upward walk left them: that walk may have
        // met no leg at all (the middle of the limits beyond every total) or
        // stopped before it placed `wanted_`.
        lowest_ = past_ = 0;
        wanted_ = inner.size();
        for (std::size_t i = start; i-- > 0;)
            if (!pair_with(outer, i, inner, false))
                break;
    }

private:
    // Offers the best inner legs for one outer leg; false once no larger
    // (`growing`) or smaller outer leg can do better.
    bool pair_with(const LegList& outer, std::size_t i, const LegList& inner, bool growing)
    {
        const double x = tables_.value(outer, i);
        const LegCode outer_code = outer.codes[i];
        const std::size_t count = inner.size();
        // An exact divider with this outer leg has the inner leg that makes
        // the wanted value, and its total grows with the outer leg: once that
        // total lies beyond an exact one held, so does every later one.
        const Quantity::Partner exact_partner = quantity_.partner(x, outer_is_r1_);
        if (exact_partner.close && best_.exact_beyond(x + exact_partner.value, growing))
            return false;
        if (!any_inner_within_reach(x, inner))
            return true;
        // As the outer leg grows, the limits let smaller inner legs in and
        // shut larger ones out, and the wanted inner leg grows; as it
        // shrinks, the other way round. Every pointer only moves one way.
        const auto below_lower = [&](std::size_t j) {
            return !total_at_least(outer_code, x, inner, j, goal_.lower, false);
        };
        const auto within_upper = [&](std::size_t j) {
            return !total_at_least(outer_code, x, inner, j, goal_.upper, true);
        };
        if (growing) {
            lowest_ = retreat(lowest_, count, [&](std::size_t j) { return !below_lower(j); });
            past_ = retreat(past_, count, [&](std::size_t j) { return !within_upper(j); });
        } else {
            lowest_ = advance(lowest_, count, below_lower);
            past_ = advance(past_, count, within_upper);
        }
        if (lowest_ >= past_)
            return growing ? past_ > 0 : lowest_ < count;
        // Every leg before `wanted` lies certainly short of the wanted one,
        // every leg from `beyond` on certainly past it.
        // Where the wanted inner leg is known closely, the legs are compared
        // with it; else the quantity they make with the wanted one.
        const Quantity::Partner partner = quantity_.partner(x, outer_is_r1_);
        const auto short_of_wanted = [&](std::size_t j) {
            const double y = tables_.value(inner, j);
            return partner.close ? y < partner.value * (1 - margin) : makes_short(x, y);
        };
        const auto past_wanted = [&](std::size_t j) {
            const double y = tables_.value(inner, j);
            return partner.close ? y > partner.value * (1 + margin) : makes_past(x, y);
        };
        // Every leg before `wanted_` is truly short of the wanted one: it is
        // moved only past legs certainly short, or back past legs not so.
        wanted_ = growing ? advance(wanted_, count, short_of_wanted)
                          : retreat(wanted_, count, [&](std::size_t j) { return !short_of_wanted(j); });
        std::size_t beyond = wanted_;
        while (beyond < count && !past_wanted(beyond))
            ++beyond;
        const std::size_t first = wanted_ > 0 ? wanted_ - 1 : 0;
        const std::size_t last = std::min(beyond, count - 1);
        // An outer leg that the quantities forbid by itself (a part twice, of
        // which the box has one) pairs with no inner leg: passed over, the
        // sweep going on, as it tells nothing of the outer legs after it.
        if (allowed_ && !allowed_alone(outer, i))
            return true;
        // Offers the divider of the outer leg and the inner one at j; false
        // when the quantities forbid every leg of those values.
        const auto offer = [&](std::size_t j) {
            const double y = tables_.value(inner, j);
            const auto divider = [&](LegCode outer_code, LegCode inner_code) {
                const Leg outer_leg = tables_.leg(outer_code);
                const Leg inner_leg = tables_.leg(inner_code);
                return outer_is_r1_ ? Divider{outer_leg, inner_leg} : Divider{inner_leg, outer_leg};
            };
            if (!allowed_) {
                best_.offer(made(x, y), x + y, [&] { return divider(outer.codes[i], inner.codes[j]); });
                return true;
            }
            // Every allowed pair of legs of these two values: `better` chooses among them.
            bool offered = false;
            for (std::uint32_t a = outer.alike_starts[i]; a < outer.alike_starts[i + 1]; ++a)
                for (std::uint32_t b = inner.alike_starts[j]; b < inner.alike_starts[j + 1]; ++b)
                    if (allows_both(outer.alike[a], inner.alike[b])) {
                        best_.offer(made(x, y), x + y, [&] { return divider(outer.alike[a], inner.alike[b]); });
                        offered = true;
                    }
            return offered;
        };
        // The first leg from j on, going `step` at a time within [lowest_, past_),
        // that the quantities allow with the outer leg: the nearest to the
        // wanted one on that side, the quantity only moving away from it.
        const auto offer_from = [&](std::size_t j, std::ptrdiff_t step) {
            for (; j >= lowest_ && j < past_; j = std::size_t(std::ptrdiff_t(j) + step))
                if (offer(j))
                    return j;
            return count;
        };
        // Where the wanted inner leg lies beyond the limits, the one nearest
        // it within them is offered. Going on the same way from there, the
        // outer leg and the inner legs the limits allow both push the quantity
        // further away from the wanted one, so no later outer leg can do as
        // well as that leg could; but when the quantities forbid it, a later
        // outer leg may still do better than the one offered instead.
        // The same where the wanted inner leg lies below every inner leg or
        // above every one: the outer legs beyond this one on that side pair
        // best with the same end leg, each farther than this one.
        if (last < lowest_ || (beyond == 0 && lowest_ == 0))
            return offer_from(lowest_, 1) == lowest_ ? growing : true;
        if (first >= past_ || (wanted_ == count && past_ == count))
            return offer_from(past_ - 1, -1) == past_ - 1 ? !growing : true;
        const std::size_t from = std::max(first, lowest_), to = std::min(last, past_ - 1);
        bool from_offered = false, to_offered = false;
        for (std::size_t j = from; j <= to; ++j) {
            const bool offered = offer(j);
            from_offered = from_offered || (j == from && offered);
            to_offered = to_offered || (j == to && offered);
        }
        // Past a forbidden end of the window, the nearest allowed leg beyond it.
        if (!from_offered && from > lowest_)
            offer_from(from - 1, -1);
        if (!to_offered && to + 1 < past_)
            offer_from(to + 1, 1);
        return true;
    }

    // False when surely no inner leg makes, with the outer leg x, a value
    // within the reach of the best held: those legs lie between the ones
    // that make the wanted value less and plus the reach, and the inner
    // list's directory knows whether any leg lies there.
    bool any_inner_within_reach(double x, const LegList& inner) const
    {
        const double reach = best_.reach();
        if (!(reach < quantity_.wanted))
            return true;
        const Quantity::Partner low = quantity_.with_wanted(quantity_.wanted - reach).partner(x, outer_is_r1_);
        const Quantity::Partner high = quantity_.with_wanted(quantity_.wanted + reach).partner(x, outer_is_r1_);
        const auto usable = [](const Quantity::Partner& p) { return p.close && p.value > 0 && std::isfinite(p.value); };
        if (!usable(low) || !usable(high))
            return true;
        // Room for the differences that cancel in the partners.
        constexpr double room = 1e-6;
        return inner.directory.any_within(std::min(low.value, high.value) * (1 - room),
                                          std::max(low.value, high.value) * (1 + room));
    }

    double made(double outer, double inner) const
    {
        return outer_is_r1_ ? quantity_.template at<mode>(outer, inner) : quantity_.template at<mode>(inner, outer);
    }

    // Whether outer + inner ≥ limit (or > limit, when `strictly`); exactly
    // when the doubles are near.
    bool total_at_least(LegCode outer_code, double x, const LegList& inner, std::size_t j, Centiohms limit,
                        bool strictly) const
    {
        const double total = x + tables_.value(inner, j);
        const auto bound = double(limit);
        if (total > bound * (1 + margin))
            return true;
        if (total < bound * (1 - margin))
            return false;
        const Fraction outer = leg_value(tables_.leg(outer_code));
        const Fraction other = leg_value(tables_.leg(inner.codes[j]));
        const UInt128 sum = outer.numerator * other.denominator + other.numerator * outer.denominator;
        const UInt128 scaled = UInt128(limit) * outer.denominator * other.denominator;
        return strictly ? sum > scaled : sum >= scaled;
    }

    bool makes_short(double outer, double inner) const
    {
        const double value = made(outer, inner);
        return inner_rises_ ? value < quantity_.wanted * (1 - margin) : value > quantity_.wanted * (1 + margin);
    }

    bool makes_past(double outer, double inner) const
    {
        const double value = made(outer, inner);
        return inner_rises_ ? value > quantity_.wanted * (1 + margin) : value < quantity_.wanted * (1 - margin);
    }

    // Whether the quantities allow some leg of the list's value at i by itself.
    bool allowed_alone(const LegList& list, std::size_t i) const
    {
        for (std::uint32_t a = list.alike_starts[i]; a < list.alike_starts[i + 1]; ++a) {
            const LegCode code = list.alike[a];
            if (Joint(code >> 24) == Joint::Single ||
                allows(*allowed_, {std::size_t((code >> 12) & 0xfff), std::size_t(code & 0xfff)}))
                return true;
        }
        return false;
    }

    // Whether the quantities allow the two legs together.
    bool allows_both(LegCode outer_code, LegCode inner_code) const
    {
        const auto places = [](LegCode code) {
            return std::pair(std::size_t((code >> 12) & 0xfff), std::size_t(code & 0xfff));
        };
        const auto [a, b] = places(outer_code);
        const auto [c, d] = places(inner_code);
        const bool outer_single = Joint(outer_code >> 24) == Joint::Single;
        const bool inner_single = Joint(inner_code >> 24) == Joint::Single;
        if (outer_single && inner_single)
            return allows(*allowed_, {a, c});
        if (outer_single)
            return allows(*allowed_, {a, c, d});
        if (inner_single)
            return allows(*allowed_, {a, b, c});
        return allows(*allowed_, {a, b, c, d});
    }

    const DividerTables& tables_;
    const DividerGoal& goal_;
    const Quantity& quantity_;
    Best& best_;
    const std::vector<Allowed>* allowed_;
    bool outer_is_r1_ = true;
    bool inner_rises_ = true;
    std::size_t lowest_ = 0;  // the first inner leg with outer + inner ≥ lower
    std::size_t past_ = 0;    // the first inner leg with outer + inner > upper
    std::size_t wanted_ = 0;
};

// The best of each count: two singles; a single and a pair either way
// round; two pairs.
template <DividerMode mode>
DividerAnswer search(const DividerTables& tables, const DividerGoal& goal, const Quantity& quantity,
                     const std::vector<Allowed>* allowed)
{
    const auto best_of_lists = [&](std::initializer_list<std::pair<const LegList*, const LegList*>> lists) {
        Best best(goal, quantity);
        for (const auto& [r1s, r2s] : lists) {
            // The shorter list outside.
            Sweep<mode> sweep(tables, goal, quantity, best, allowed);
            if (r1s->size() <= r2s->size())
                sweep.run(*r1s, *r2s, true);
            else
                sweep.run(*r2s, *r1s, false);
        }
        return best.held();
    };
    return {
        best_of_lists({{&tables.singles, &tables.singles}}),
        best_of_lists({{&tables.singles, &tables.pairs}, {&tables.pairs, &tables.singles}}),
        best_of_lists({{&tables.pairs, &tables.pairs}}),
    };
}

// The search over the tables in the goal's mode.
DividerAnswer search_in_mode(const DividerTables& tables, const DividerGoal& goal, const std::vector<Allowed>* allowed)
{
    // The differences are taken in whole numbers, exactly, before the one
    // rounding to a double.
    const auto difference = [](UInt128 a, UInt128 b) { return a >= b ? to_double(a - b) : -to_double(b - a); };
    const UInt128 wanted = goal.wanted_numerator;
    const double denominator = to_double(goal.wanted_denominator);
    const Quantity quantity{
        goal.mode,
        double(goal.input_microvolts),
        double(goal.reference_microvolts),
        double(goal.pin_nanoamps) * 1e-5,
        to_double(wanted) / denominator,
        difference(wanted, goal.reference_microvolts),
        goal.mode == DividerMode::Divider ? difference(goal.input_microvolts, wanted)
                                          : difference(wanted, goal.wanted_denominator) / denominator,
    };
    switch (goal.mode) {
    case DividerMode::Divider: return search<DividerMode::Divider>(tables, goal, quantity, allowed);
    case DividerMode::FeedbackAcrossR2: return search<DividerMode::FeedbackAcrossR2>(tables, goal, quantity, allowed);
    case DividerMode::FeedbackAcrossR1: return search<DividerMode::FeedbackAcrossR1>(tables, goal, quantity, allowed);
    case DividerMode::NonInvertingGain: return search<DividerMode::NonInvertingGain>(tables, goal, quantity, allowed);
    case DividerMode::InvertingGain:
    case DividerMode::Ratio: return search<DividerMode::Ratio>(tables, goal, quantity, allowed);
    }
    return {};
}

}  // namespace

DividerAnswer best_dividers(int series, const DividerGoal& goal)
{
    return search_in_mode(*divider_tables(series), goal, nullptr);
}

DividerAnswer best_dividers(const PartStock& stock, const DividerGoal& goal)
{
    return search_in_mode(*divider_tables(stock.parts), goal, &stock.allowed);
}
