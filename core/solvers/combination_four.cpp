#include "core/solvers/combination_four.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

namespace {

// The search runs in doubles and decides exactly. Each double below stands
// for an exact value: a part (exact), a pair's sum (exact) or parallel
// value, or a network of four, each made by at most ten roundings of 2^-53,
// so it lies within 10^-14 of the value's size from it. A value is passed
// over only when its distance from the target, in doubles, exceeds the held
// one's by more than 10^-12 of the sizes involved: then, exactly, it is
// surely farther than the held one. Every value that comes through is
// compared exactly, by `better`, so equal errors meet the tie rule.
constexpr double margin = 1e-12;
constexpr double infinity = std::numeric_limits<double>::infinity();

class NearBest {
public:
    NearBest(const Target& target, Shortcuts shortcuts)
        : target_(target), wanted_(to_double(target.numerator) / to_double(target.denominator)),
          shortcuts_(shortcuts == Shortcuts::taken)
    {
    }

    double wanted() const { return wanted_; }

    // Whether a value of about `approximate` centiohms above the target, and
    // so every larger value, is surely worse than the one held.
    bool beyond_above(double approximate) const { return approximate > wanted_ && beyond(approximate); }
    // The same below the target, for every smaller value.
    bool beyond_below(double approximate) const { return approximate < wanted_ && beyond(approximate); }

    // The largest part a combination may hold and still be better than the
    // one held. Once that is exact, a better one is exact too, and first
    // among equals: its largest part no larger than the held one's. Before,
    // any part may do.
    Centiohms largest_useful() const { return held_exact_ && shortcuts_ ? held_largest_ : largest_stock_part; }

    // Offers the combination that `make` gives, of about `approximate`
    // centiohms, whose largest part is `largest`.
    // `whole` says that `approximate` is the value itself, a whole number
    // of centiohms (a sum of parts, below 2^53, which doubles hold exactly).
    // Such a value equal to a whole one held is the same value, with the
    // same error: it can be better only as first among equals, its largest
    // part no larger than the held one's. A sum of four parts is often met
    // in thousands of ways; this spares the exact comparison of each.
    template <typename Make>
    void offer(double approximate, Centiohms largest, bool whole, const Make& make)
    {
        if (beyond(approximate) || largest > largest_useful())
            return;
        if (whole && held_whole_ && approximate == held_value_ && largest > held_largest_)
            return;
        const Combination candidate = make();
        // No error is below 0: once the held one is exact, only an exact
        // combination first among equals can replace it, and the order
        // among equals costs less to learn than exactness.
        if (held_exact_ && !(first_among_equals(candidate, *held_) && is_exact(candidate.value, target_)))
            return;
        if (!held_ || better(candidate, *held_, target_)) {
            held_ = candidate;
            held_value_ = approximate;
            held_exact_ = is_exact(candidate.value, target_);
            held_largest_ = *std::max_element(candidate.parts.begin(), candidate.parts.end());
            held_whole_ = whole;
        }
    }

    const std::optional<Combination>& held() const { return held_; }

    // How far from the target a value may lie and still not be passed over
    // by `offer`, with room to spare: |a − w| > |h − w| + margin (a + h + w)
    // passes a over, and for a within 10^-9 of w the right side is below
    // |h − w| + 10^-9 (w + h). Infinite while none is held.
    double reach() const
    {
        return held_ && shortcuts_ ? std::fabs(held_value_ - wanted_) + 1e-9 * (wanted_ + held_value_) : infinity;
    }

private:
    bool beyond(double approximate) const
    {
        return held_ && std::fabs(approximate - wanted_) >
                            std::fabs(held_value_ - wanted_) + margin * (approximate + held_value_ + wanted_);
    }

    Target target_;
    double wanted_;
    bool shortcuts_;
    std::optional<Combination> held_;
    double held_value_ = 0;
    bool held_exact_ = false;
    Centiohms held_largest_ = 0;
    bool held_whole_ = false;
};

// A sorted list of pairs and how its pairs join.
struct PairList {
    const PackedPairs& pairs;
    const ValueDirectory& directory;
    bool in_series;
};

// The first place of the list at which `below` is false (its size if none):
// the directory tells the run of places it lies in, halved from there.
template <typename Below>
std::size_t first_not_below(const ValueDirectory& directory, double wanted, const Below& below)
{
    auto [low, high] = directory.run(wanted);
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (below(middle))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

class FourParts {
public:
    FourParts(const CombinationTables& tables, const Target& target, const std::vector<Allowed>& allowed,
              Shortcuts shortcuts)
        : tables_(tables), allowed_(allowed), best_(target, shortcuts)
    {
        for (const Centiohms part : tables.parts)
            values_.push_back(double(part));
    }

    std::optional<Combination> search()
    {
        const PairList in_series{tables_.pairs_in_series, tables_.series_directory, true};
        const PairList in_parallel{tables_.pairs_in_parallel, tables_.parallel_directory, false};
        for (const bool in_series_joined : {true, false})
            for (const PairList* first : {&in_series, &in_parallel})
                for (const PairList* other : {&in_series, &in_parallel})
                    pairs_joined(*first, *other, in_series_joined);
        part_with_parallel(in_parallel, Form::SeriesOfParallel3);
        part_with_parallel(in_series, Form::SeriesOfParallelSeries);
        part_with_series(in_series, Form::ParallelOfSeries3);
        part_with_series(in_parallel, Form::ParallelOfSeriesParallel);
        return best_.held();
    }

private:
    double value(const PairList& list, std::size_t at) const
    {
        const double a = values_[list.pairs[at].first];
        const double b = values_[list.pairs[at].second];
        return list.in_series ? a + b : a * b / (a + b);
    }

    static constexpr std::size_t none = std::size_t(-1);

    // Whether the pair may join the parts held fixed (none where fewer than two are).
    bool usable(PartPair pair, std::size_t fixed_a = none, std::size_t fixed_b = none) const
    {
        if (fixed_a == none)
            return allows(allowed_, {pair.first, pair.second});
        if (fixed_b == none)
            return allows(allowed_, {fixed_a, pair.first, pair.second});
        return allows(allowed_, {fixed_a, fixed_b, pair.first, pair.second});
    }

    // Offers the usable pairs of the list that, joined with the parts held
    // fixed, come nearest the target. `joined` gives the network's value for
    // a pair's value and grows with it, and `pair_for` is its inverse: the
    // pair's value for a network's value, as the formula gives it (below 0
    // where the network stays above that value, infinite where it stays
    // below). When no pair's value lies between those for the target less
    // and plus the reach of the best held, none can come as near as it, and
    // the list's directory tells so without reading the list. Else, with
    // `needed` the pair's value that makes the target, the nearest lie on
    // either side of the first place where the list reaches `needed`.
    // Walking away from that place, each pair is offered until one is
    // surely worse than the best held (the values only get farther from
    // there on); the walk also puts right a place that rounding has moved.
    // A pair that the parts held fixed, `fixed` (their places), leave too
    // few of is passed over. `whole`: the networks are sums of parts.
    template <typename Joined, typename PairFor, typename Made>
    void offer_nearest(const PairList& list, const Joined& joined, const PairFor& pair_for, const Made& made,
                       std::array<std::size_t, 2> fixed, bool whole = false)
    {
        const double wanted = best_.wanted();
        const double reach = best_.reach();
        if (reach < wanted && !list.directory.any_within(pair_for(wanted - reach), pair_for(wanted + reach)))
            return;
        const double needed = pair_for(wanted);
        const std::size_t count = list.pairs.size();
        const std::size_t place = first_not_below(list.directory, needed, [&](std::size_t at) {
            // a ∥ b < needed as ab < needed (a + b): no division.
            const double a = values_[list.pairs[at].first];
            const double b = values_[list.pairs[at].second];
            return list.in_series ? a + b < needed : a * b < needed * (a + b);
        });
        const auto offer = [&](std::size_t at) {
            const double network = joined(value(list, at));
            if (usable(list.pairs[at], fixed[0], fixed[1]))
                best_.offer(network, part(std::max({std::size_t(list.pairs[at].second), fixed[0], fixed[1]})), whole,
                            [&] { return made(list.pairs[at]); });
            return network;
        };
        for (std::size_t at = place; at-- > 0;)
            if (best_.beyond_below(offer(at)))
                break;
        for (std::size_t at = place; at < count; ++at)
            if (best_.beyond_above(offer(at)))
                break;
    }

    Centiohms part(std::size_t at) const { return tables_.parts[at]; }

    // The parts of `pair` in the list given, then of `other`.
    Combination make(Form form, PartPair pair, PartPair other) const
    {
        return make_combination(form, part(pair.first), part(pair.second), part(other.first), part(other.second));
    }

    // The form that joins a pair of `first` with a pair of `second`: in series
    // when `in_series`, else in parallel; and the order of the pairs in it.
    static Form joining(const PairList& first, const PairList& second, bool in_series, bool& second_first)
    {
        second_first = false;
        if (first.in_series == second.in_series) {
            if (in_series)
                return first.in_series ? Form::Series4 : Form::SeriesOfParallelPairs;
            return first.in_series ? Form::ParallelOfSeriesPairs : Form::Parallel4;
        }
        // R1 + R2 + (R3 ∥ R4) holds the pair in series first; R1 ∥ R2 ∥ (R3 + R4)
        // the pair in parallel first.
        second_first = in_series ? !first.in_series : first.in_series;
        return in_series ? Form::SeriesWithParallelPair : Form::ParallelWithSeriesPair;
    }

    // Two pairs in series (`in_series`) or in parallel: P of `first` joined
    // with Q of `other`, Q taken as no larger than P for a sum and as no
    // smaller for a parallel; once `first` has been each list with `other`
    // each list, every sum and every parallel of two pairs has been met.
    // P + Q is above P: going up from the target, once P alone is past it
    // by the best error, no larger P can do better; it is at most 2P: going
    // down, once 2P is short of the target by the best error, no smaller P
    // can. P ∥ Q is below P: going down, once P is short of the target by
    // the best error, no smaller P can; it is at least P / 2: going up, once
    // P / 2 is past the target by the best error, no larger P can. Once the
    // best held is exact, a P with a part above its largest is of no use.
    void pairs_joined(const PairList& first, const PairList& other, bool in_series)
    {
        bool other_first = false;
        const Form form = joining(first, other, in_series, other_first);
        const std::size_t count = first.pairs.size();
        const double wanted = best_.wanted();
        const std::size_t place =
            first_not_below(first.directory, wanted, [&](std::size_t at) { return value(first, at) < wanted; });
        const auto with = [&](std::size_t at) {
            const PartPair pair = first.pairs[at];
            if (!usable(pair) || part(pair.second) > best_.largest_useful())
                return;
            const double p = value(first, at);
            const auto made = [&](PartPair inner) {
                return other_first ? make(form, inner, pair) : make(form, pair, inner);
            };
            if (in_series)
                offer_nearest(
                    other, [p](double q) { return p + q; }, [p](double n) { return n - p; }, made,
                    {pair.first, pair.second}, first.in_series && other.in_series);
            else
                offer_nearest(
                    other, [p](double q) { return p * q / (p + q); },
                    [p](double n) { return p > n ? p * n / (p - n) : infinity; }, made, {pair.first, pair.second});
        };
        const double lowest = in_series ? 1 : 0.5;  // the network at least this times P
        const double highest = in_series ? 2 : 1;   // and at most this times P
        for (std::size_t at = place; at < count && !best_.beyond_above(lowest * value(first, at)); ++at)
            with(at);
        for (std::size_t at = place; at-- > 0 && !best_.beyond_below(highest * value(first, at));)
            with(at);
    }

    // R1 + (R2 ∥ X), X a pair of the list: R1 + (R2 ∥ R3 ∥ R4) from the pairs
    // in parallel, R1 + (R2 ∥ (R3 + R4)) from those in series. The network
    // is above R1: going up, once R1 alone is past the target by the best
    // error, no larger R1 can do better. It is below R1 + R2: going down
    // over R2, once R1 + R2 is short of the target by the best error, no
    // smaller R2 can. Of three parts in parallel R2 may be taken as the
    // smallest, and then R2 ∥ X is at least R2 / 3: an R2 with R1 + R2 / 3
    // past the target by the best error cannot do better. Once the best held
    // is exact, no part above its largest is of use (largest_useful).
    void part_with_parallel(const PairList& list, Form form)
    {
        const bool three_alike = !list.in_series;
        for (std::size_t first = 0; first < values_.size(); ++first) {
            const double r1 = values_[first];
            if (best_.beyond_above(r1))
                break;
            if (allowed_[first] == 0)
                continue;
            for (std::size_t second = values_.size(); second-- > 0;) {
                const double r2 = values_[second];
                if (best_.beyond_below(r1 + r2))
                    break;
                if (!allows(allowed_, {first, second}) || part(std::max(first, second)) > best_.largest_useful() ||
                    (three_alike && best_.beyond_above(r1 + r2 / 3)))
                    continue;
                // R2 ∥ X = D for X = R2 D / (R2 − D), D the network less R1.
                const auto pair_for = [r1, r2](double n) {
                    const double d = n - r1;
                    return d <= 0 ? d : r2 > d ? r2 * d / (r2 - d) : infinity;
                };
                offer_nearest(
                    list, [r1, r2](double x) { return r1 + r2 * x / (r2 + x); }, pair_for,
                    [&](PartPair pair) {
                        return make_combination(form, part(first), part(second), part(pair.first), part(pair.second));
                    },
                    {first, second});
            }
        }
    }

    // R1 ∥ (R2 + X), X a pair of the list: R1 ∥ (R2 + R3 + R4) from the pairs
    // in series, R1 ∥ (R2 + (R3 ∥ R4)) from those in parallel. The network
    // is below R1: going down, once R1 alone is short of the target by the
    // best error, no smaller R1 can do better. It is above R1 ∥ R2: going up
    // over R2, once R1 ∥ R2 is past the target by the best error, no larger
    // R2 can. Of three parts in series R2 may be taken as the largest, and
    // then R2 + X is at most 3 R2: an R2 with R1 ∥ 3 R2 short of the target
    // by the best error cannot do better. Once the best held is exact, no
    // part above its largest is of use (largest_useful): R1 starts below,
    // R2 stops there.
    void part_with_series(const PairList& list, Form form)
    {
        const bool three_alike = list.in_series;
        for (std::size_t first = values_.size(); first-- > 0;) {
            const double r1 = values_[first];
            if (best_.beyond_below(r1))
                break;
            if (allowed_[first] == 0 || part(first) > best_.largest_useful())
                continue;
            for (std::size_t second = 0; second < values_.size(); ++second) {
                const double r2 = values_[second];
                if (best_.beyond_above(r1 * r2 / (r1 + r2)) || part(second) > best_.largest_useful())
                    break;
                if (!allows(allowed_, {first, second}) ||
                    (three_alike && best_.beyond_below(r1 * 3 * r2 / (r1 + 3 * r2))))
                    continue;
                // R1 ∥ S = N for S = R1 N / (R1 − N), and X = S − R2.
                const auto pair_for = [r1, r2](double n) { return r1 > n ? r1 * n / (r1 - n) - r2 : infinity; };
                offer_nearest(
                    list, [r1, r2](double x) { return r1 * (r2 + x) / (r1 + r2 + x); }, pair_for,
                    [&](PartPair pair) {
                        return make_combination(form, part(first), part(second), part(pair.first), part(pair.second));
                    },
                    {first, second});
            }
        }
    }

    const CombinationTables& tables_;
    const std::vector<Allowed>& allowed_;
    std::vector<double> values_;
    NearBest best_;
};

}  // namespace

std::optional<Combination> best_four_parts(const CombinationTables& tables, const Target& target,
                                           const std::vector<Allowed>& allowed, Shortcuts shortcuts)
{
    return FourParts(tables, target, allowed, shortcuts).search();
}
