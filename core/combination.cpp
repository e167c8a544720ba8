#include "core/combination.h"

#include "core/combination_tables.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>

namespace {

// The numerator and denominator below bound every product: parts at most
// 10^9 centiohms make numerators below 10^28 and denominators below 4 × 10^18;
// targets keep numerators below 10^25 and denominators at most 10^30. Every
// cross product then stays below 2^256.
UInt256 numerator_times(const Fraction& value, const Target& target)
{
    return multiply(UInt256(value.numerator), target.denominator);
}

UInt256 target_times(const Target& target, const Fraction& value)
{
    return multiply(UInt256(target.numerator), UInt128(value.denominator));
}

// −1, 0 or 1 as the value is below, at or above the target.
int compare_to_target(const Fraction& value, const Target& target)
{
    const auto order = numerator_times(value, target) <=> target_times(target, value);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

bool same_value(const Fraction& a, const Fraction& b)
{
    return multiply(UInt256(a.numerator), b.denominator) == multiply(UInt256(b.numerator), a.denominator);
}

// The parts largest first, whatever the form's own order.
std::array<Centiohms, 3> largest_first(const Combination& combination)
{
    std::array<Centiohms, 3> parts = combination.parts;
    std::sort(parts.begin(), parts.end(), std::greater<>());
    return parts;
}

// The best combination offered so far; a combination is kept only when it is
// better than the one held.
class Best {
public:
    explicit Best(const Target& target)
        : target_(target)
    {
    }

    void offer(const Combination& candidate)
    {
        if (!held_ || better(candidate, *held_, target_))
            held_ = candidate;
    }

    // Whether every value on the far side of `bound` from the target is
    // worse than the one held: |bound − target| is at least the held error.
    bool cannot_beat(Centiohms bound) const
    {
        return held_ && compare_errors({UInt128(bound), 1}, held_->value, target_) >= 0;
    }

    const Combination& held() const { return *held_; }

private:
    Target target_;
    std::optional<Combination> held_;
};

// Offers the entries of a list nearest the target. `made` turns an entry of
// the list into a combination whose value grows strictly along the list and
// is equal for entries of equal value: then the best lie in the run of equal
// entries just below the target and the run at or just above it, and every
// entry of those two runs is offered, for the tie rule to choose among them.
template <typename Entry, typename Made>
void offer_nearest(const std::vector<Entry>& list, const Made& made, const Target& target, Best& best)
{
    const auto above = std::partition_point(list.begin(), list.end(), [&](const Entry& entry) {
        return compare_to_target(made(entry).value, target) < 0;
    });
    // The run of equal entries from `from` on, going `step` (1 or −1) at a time.
    const auto offer_run = [&](std::ptrdiff_t from, std::ptrdiff_t step) {
        const Combination first = made(list[std::size_t(from)]);
        best.offer(first);
        for (std::ptrdiff_t at = from + step; at >= 0 && at < std::ptrdiff_t(list.size()); at += step) {
            const Combination next = made(list[std::size_t(at)]);
            if (!same_value(next.value, first.value))
                break;
            best.offer(next);
        }
    };
    const std::ptrdiff_t at = above - list.begin();
    if (at > 0)
        offer_run(at - 1, -1);
    if (at < std::ptrdiff_t(list.size()))
        offer_run(at, 1);
}

}  // namespace

int part_count(Form form)
{
    switch (form) {
    case Form::Single: return 1;
    case Form::Series:
    case Form::Parallel: return 2;
    default: return 3;
    }
}

Combination make_combination(Form form, Centiohms r1, Centiohms r2, Centiohms r3)
{
    const auto a = UInt128(r1), b = UInt128(r2), c = UInt128(r3);
    switch (form) {
    case Form::Single:
        return {form, {r1, 0, 0}, {a, 1}};
    case Form::Series:
        return {form, {std::max(r1, r2), std::min(r1, r2), 0}, {a + b, 1}};
    case Form::Parallel:
        return {form, {std::max(r1, r2), std::min(r1, r2), 0}, {a * b, std::uint64_t(a + b)}};
    case Form::Series3:
    case Form::Parallel3: {
        std::array<Centiohms, 3> parts = {r1, r2, r3};
        std::sort(parts.begin(), parts.end(), std::greater<>());
        if (form == Form::Series3)
            return {form, parts, {a + b + c, 1}};
        return {form, parts, {a * b * c, std::uint64_t(a * b + b * c + c * a)}};
    }
    case Form::SeriesOfParallel:
        return {form, {r1, std::max(r2, r3), std::min(r2, r3)}, {a * (b + c) + b * c, std::uint64_t(b + c)}};
    case Form::ParallelOfSeries:
        return {form, {r1, std::max(r2, r3), std::min(r2, r3)}, {a * (b + c), std::uint64_t(a + b + c)}};
    }
    return {form, {r1, r2, r3}, {a, 1}};
}

int compare_errors(const Fraction& a, const Fraction& b, const Target& target)
{
    // |a − t| / |b − t| = |na q − p da| db / (|nb q − p db| da), with t = p / q.
    const UInt256 a_distance = distance(numerator_times(a, target), target_times(target, a));
    const UInt256 b_distance = distance(numerator_times(b, target), target_times(target, b));
    const auto order = multiply(a_distance, b.denominator) <=> multiply(b_distance, a.denominator);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

bool is_exact(const Fraction& value, const Target& target)
{
    return compare_to_target(value, target) == 0;
}

double relative_error(const Fraction& value, const Target& target)
{
    // (n q − p d) / (p d), the difference taken exactly before dividing.
    const UInt256 made = numerator_times(value, target);
    const UInt256 wanted = target_times(target, value);
    const double size = to_double(distance(made, wanted)) / to_double(wanted);
    return made < wanted ? -size : size;
}

bool better(const Combination& a, const Combination& b, const Target& target)
{
    if (const int errors = compare_errors(a.value, b.value, target); errors != 0)
        return errors < 0;
    if (part_count(a.form) != part_count(b.form))
        return part_count(a.form) < part_count(b.form);
    if (const auto sizes = largest_first(a) <=> largest_first(b); sizes != 0)
        return sizes < 0;
    if (a.form != b.form)
        return a.form < b.form;
    return a.parts < b.parts;  // R1 of a mixed form: the smaller first
}

std::span<const Centiohms> series_parts(const StandardSeries& series)
{
    return combination_tables(series).parts;
}

CombinationAnswer best_combinations(const StandardSeries& series, const Target& target)
{
    const CombinationTables& tables = combination_tables(series);
    const std::vector<Centiohms>& parts = tables.parts;

    Best single(target);
    offer_nearest(parts, [](Centiohms part) { return make_combination(Form::Single, part); }, target, single);

    Best in_series(target);
    offer_nearest(tables.pairs_in_series, [&](PartPair pair) {
        return make_combination(Form::Series, parts[pair.first], parts[pair.second]);
    }, target, in_series);

    Best in_parallel(target);
    offer_nearest(tables.pairs_in_parallel, [&](PartPair pair) {
        return make_combination(Form::Parallel, parts[pair.first], parts[pair.second]);
    }, target, in_parallel);

    // Three parts: R1 with the best pair for it. R1 + X grows with X, and so
    // does R1 ∥ X, so for each R1 the nearest pairs of the sorted lists are
    // the best. R1 + X is above R1: once R1 alone is past the target by the
    // best error, no larger R1 can do better. R1 ∥ X is below R1: going down,
    // once R1 is short of the target by the best error, no smaller R1 can.
    Best three(target);
    for (const Centiohms r1 : parts) {
        if (three.cannot_beat(r1) && compare_to_target({UInt128(r1), 1}, target) > 0)
            break;
        offer_nearest(tables.pairs_in_series, [&](PartPair pair) {
            return make_combination(Form::Series3, r1, parts[pair.first], parts[pair.second]);
        }, target, three);
        offer_nearest(tables.pairs_in_parallel, [&](PartPair pair) {
            return make_combination(Form::SeriesOfParallel, r1, parts[pair.first], parts[pair.second]);
        }, target, three);
    }
    for (auto r1 = parts.rbegin(); r1 != parts.rend(); ++r1) {
        if (three.cannot_beat(*r1) && compare_to_target({UInt128(*r1), 1}, target) < 0)
            break;
        offer_nearest(tables.pairs_in_parallel, [&](PartPair pair) {
            return make_combination(Form::Parallel3, *r1, parts[pair.first], parts[pair.second]);
        }, target, three);
        offer_nearest(tables.pairs_in_series, [&](PartPair pair) {
            return make_combination(Form::ParallelOfSeries, *r1, parts[pair.first], parts[pair.second]);
        }, target, three);
    }
    return {single.held(), in_series.held(), in_parallel.held(), three.held()};
}

const Combination& best_of(const CombinationAnswer& answer, const Target& target)
{
    const Combination* best = &answer.single;
    for (const Combination* other : {&answer.series, &answer.parallel, &answer.three})
        if (better(*other, *best, target))
            best = other;
    return *best;
}
