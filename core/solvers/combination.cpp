#include "core/solvers/combination.h"

#include "core/solvers/combination_four.h"
#include "core/solvers/combination_tables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>

namespace {

// The numerator and denominator below bound every product: parts at most
// 10^9 centiohms make numerators below 10^37 and denominators below 10^28
// (four in parallel; below 10^28 and 10^19 for every other form); targets
// keep numerators below 10^25 and denominators at most 10^30. A value times
// a target's denominator or the reverse stays below 2^256, and an error
// times a denominator below 2^512.
UInt256 numerator_times(const Fraction& value, const Target& target)
{
    return multiply(UInt256(value.numerator), target.denominator);
}

UInt256 target_times(const Target& target, const Fraction& value)
{
    return multiply(UInt256(target.numerator), value.denominator);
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
std::array<Centiohms, 4> largest_first(const Combination& combination)
{
    std::array<Centiohms, 4> parts = combination.parts;
    std::sort(parts.begin(), parts.end(), std::greater<>());
    return parts;
}

// The best combination offered so far; a combination is kept only when it is
// better than the one held.
class Best {
public:
    explicit Best(const Target& target) : target_(target) {}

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

    const std::optional<Combination>& held() const { return held_; }

private:
    Target target_;
    std::optional<Combination> held_;
};

// Offers the entries of a list nearest the target. `made` turns an entry of
// the list into a combination whose value grows strictly along the list and
// is equal for entries of equal value: then the best lie in the run of equal
// entries just below the target and the run at or just above it, and every
// entry of those two runs is offered, for the tie rule to choose among them.
// Entries that `usable` refuses are passed over as if not in the list.
template <typename List, typename Made, typename Usable>
void offer_nearest(const List& list, const Made& made, const Usable& usable, const Target& target, Best& best)
{
    std::size_t low = 0, high = list.size();  // the first entry not below the target lies in [low, high]
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (compare_to_target(made(list[middle]).value, target) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    // The run of equal usable entries from the first usable one at or after
    // `from`, going `step` (1 or −1) at a time.
    const auto offer_run = [&](std::ptrdiff_t from, std::ptrdiff_t step) {
        const auto inside = [&](std::ptrdiff_t at) { return at >= 0 && at < std::ptrdiff_t(list.size()); };
        while (inside(from) && !usable(list[std::size_t(from)]))
            from += step;
        if (!inside(from))
            return;
        const Combination first = made(list[std::size_t(from)]);
        best.offer(first);
        for (std::ptrdiff_t at = from + step; inside(at); at += step) {
            const Combination next = made(list[std::size_t(at)]);
            if (!same_value(next.value, first.value))
                break;
            if (usable(list[std::size_t(at)]))
                best.offer(next);
        }
    };
    const auto at = std::ptrdiff_t(low);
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
    case Form::Series3:
    case Form::Parallel3:
    case Form::SeriesOfParallel:
    case Form::ParallelOfSeries: return 3;
    default: return 4;
    }
}

Combination make_combination(Form form, Centiohms r1, Centiohms r2, Centiohms r3, Centiohms r4)
{
    // The parts from `first` on, largest first.
    std::array<Centiohms, 4> parts = {r1, r2, r3, r4};
    const auto sort_from = [&](std::size_t first, std::size_t end) {
        std::sort(parts.begin() + std::ptrdiff_t(first), parts.begin() + std::ptrdiff_t(end), std::greater<>());
    };
    switch (form) {
    case Form::Single: break;
    case Form::Series:
    case Form::Parallel: sort_from(0, 2); break;
    case Form::Series3:
    case Form::Parallel3: sort_from(0, 3); break;
    case Form::SeriesOfParallel:
    case Form::ParallelOfSeries: sort_from(1, 3); break;
    case Form::Series4:
    case Form::Parallel4: sort_from(0, 4); break;
    case Form::SeriesOfParallelPairs:
    case Form::ParallelOfSeriesPairs:
        sort_from(0, 2);
        sort_from(2, 4);
        if (std::pair(parts[0], parts[1]) < std::pair(parts[2], parts[3]))
            std::swap_ranges(parts.begin(), parts.begin() + 2, parts.begin() + 2);
        break;
    case Form::SeriesWithParallelPair:
    case Form::ParallelWithSeriesPair:
        sort_from(0, 2);
        sort_from(2, 4);
        break;
    case Form::SeriesOfParallel3:
    case Form::ParallelOfSeries3: sort_from(1, 4); break;
    case Form::SeriesOfParallelSeries:
    case Form::ParallelOfSeriesParallel: sort_from(2, 4); break;
    }
    const auto a = UInt128(parts[0]), b = UInt128(parts[1]), c = UInt128(parts[2]), d = UInt128(parts[3]);
    // Written out in the function, not in a lambda, which gcc left out of line.
    Fraction value{a, 1};
    switch (form) {
    case Form::Single: value = {a, 1}; break;
    case Form::Series: value = {a + b, 1}; break;
    case Form::Parallel: value = {a * b, a + b}; break;
    case Form::Series3: value = {a + b + c, 1}; break;
    case Form::Parallel3: value = {a * b * c, a * b + b * c + c * a}; break;
    case Form::SeriesOfParallel: value = {a * (b + c) + b * c, b + c}; break;
    case Form::ParallelOfSeries: value = {a * (b + c), a + b + c}; break;
    case Form::Series4: value = {a + b + c + d, 1}; break;
    case Form::Parallel4: value = {a * b * c * d, a * b * (c + d) + c * d * (a + b)}; break;
    case Form::SeriesOfParallelPairs: value = {a * b * (c + d) + c * d * (a + b), (a + b) * (c + d)}; break;
    case Form::ParallelOfSeriesPairs: value = {(a + b) * (c + d), a + b + c + d}; break;
    case Form::SeriesWithParallelPair: value = {(a + b) * (c + d) + c * d, c + d}; break;
    case Form::ParallelWithSeriesPair: value = {a * b * (c + d), a * b + (a + b) * (c + d)}; break;
    case Form::SeriesOfParallel3: value = {a * (b * c + c * d + d * b) + b * c * d, b * c + c * d + d * b}; break;
    case Form::ParallelOfSeries3: value = {a * (b + c + d), a + b + c + d}; break;
    case Form::SeriesOfParallelSeries: value = {a * (b + c + d) + b * (c + d), b + c + d}; break;
    case Form::ParallelOfSeriesParallel: value = {a * (b * (c + d) + c * d), (a + b) * (c + d) + c * d}; break;
    }
    return {form, parts, value};
}

int compare_errors(const Fraction& a, const Fraction& b, const Target& target)
{
    // |a − t| / |b − t| = |na q − p da| db / (|nb q − p db| da), with t = p / q.
    const UInt256 a_distance = distance(numerator_times(a, target), target_times(target, a));
    const UInt256 b_distance = distance(numerator_times(b, target), target_times(target, b));
    const auto order = multiply_wide(a_distance, b.denominator) <=> multiply_wide(b_distance, a.denominator);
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
    return first_among_equals(a, b);
}

bool first_among_equals(const Combination& a, const Combination& b)
{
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
    static const auto parts = [] {
        std::array<std::vector<Centiohms>, standard_series.size()> all;
        for (std::size_t index = 0; index < all.size(); ++index)
            all[index] = parts_of_series(standard_series[index]);
        return all;
    }();
    return parts.at(std::size_t(&series - standard_series.data()));
}

std::vector<char> usable_parts(const StandardSeries& series, std::span<const Centiohms> left_out)
{
    std::vector<char> usable;
    for (const Centiohms part : series_parts(series))
        usable.push_back(std::find(left_out.begin(), left_out.end(), part) == left_out.end());
    return usable;
}

namespace {

// The search over the tables, each part used at most as many times as
// `allowed` says.
StockCombinationAnswer search(const CombinationTables& tables, const Target& target,
                              const std::vector<Allowed>& allowed)
{
    const std::vector<Centiohms>& parts = tables.parts;
    const auto usable_pair = [&](PartPair pair) { return allows(allowed, {pair.first, pair.second}); };

    Best single(target);
    offer_nearest(
        parts, [](Centiohms part) { return make_combination(Form::Single, part); },
        [&](const Centiohms& part) { return allowed[std::size_t(&part - parts.data())] > 0; }, target, single);

    Best in_series(target);
    offer_nearest(
        tables.pairs_in_series,
        [&](PartPair pair) { return make_combination(Form::Series, parts[pair.first], parts[pair.second]); },
        usable_pair, target, in_series);

    Best in_parallel(target);
    offer_nearest(
        tables.pairs_in_parallel,
        [&](PartPair pair) { return make_combination(Form::Parallel, parts[pair.first], parts[pair.second]); },
        usable_pair, target, in_parallel);

    // Three parts: R1 with the best pair for it. R1 + X grows with X, and so
    // does R1 ∥ X, so for each R1 the nearest pairs of the sorted lists are
    // the best. R1 + X is above R1: once R1 alone is past the target by the
    // best error, no larger R1 can do better. R1 ∥ X is below R1: going down,
    // once R1 is short of the target by the best error, no smaller R1 can.
    // A pair that would take R1 more often than allowed is passed over.
    Best three(target);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Centiohms r1 = parts[i];
        if (three.cannot_beat(r1) && compare_to_target({UInt128(r1), 1}, target) > 0)
            break;
        if (allowed[i] == 0)
            continue;
        const auto usable_with_r1 = [&](PartPair pair) { return allows(allowed, {i, pair.first, pair.second}); };
        offer_nearest(
            tables.pairs_in_series,
            [&](PartPair pair) { return make_combination(Form::Series3, r1, parts[pair.first], parts[pair.second]); },
            usable_with_r1, target, three);
        offer_nearest(
            tables.pairs_in_parallel,
            [&](PartPair pair) {
                return make_combination(Form::SeriesOfParallel, r1, parts[pair.first], parts[pair.second]);
            },
            usable_with_r1, target, three);
    }
    for (std::size_t i = parts.size(); i-- > 0;) {
        const Centiohms r1 = parts[i];
        if (three.cannot_beat(r1) && compare_to_target({UInt128(r1), 1}, target) < 0)
            break;
        if (allowed[i] == 0)
            continue;
        const auto usable_with_r1 = [&](PartPair pair) { return allows(allowed, {i, pair.first, pair.second}); };
        offer_nearest(
            tables.pairs_in_parallel,
            [&](PartPair pair) { return make_combination(Form::Parallel3, r1, parts[pair.first], parts[pair.second]); },
            usable_with_r1, target, three);
        offer_nearest(
            tables.pairs_in_series,
            [&](PartPair pair) {
                return make_combination(Form::ParallelOfSeries, r1, parts[pair.first], parts[pair.second]);
            },
            usable_with_r1, target, three);
    }
    return {single.held(), in_series.held(), in_parallel.held(), three.held(),
            best_four_parts(tables, target, allowed)};
}

}  // namespace

CombinationAnswer best_combinations(const StandardSeries& series, const Target& target,
                                    std::span<const Centiohms> left_out)
{
    // Every part not left out may be used as often as a combination likes,
    // so every count has an answer.
    std::vector<Allowed> allowed;
    for (const char usable : usable_parts(series, left_out))
        allowed.push_back(usable ? any_number : 0);
    const StockCombinationAnswer answer = search(*combination_tables(series), target, allowed);
    return {*answer.single, *answer.series, *answer.parallel, *answer.three, *answer.four};
}

PartStock part_stock(std::span<const StockValue> values, std::span<const Centiohms> left_out,
                     std::vector<Centiohms>* beyond, Centiohms smallest)
{
    PartStock stock;
    for (const StockValue& value : values) {
        if (value.value < smallest || value.value > largest_stock_part) {
            if (beyond)
                beyond->push_back(value.value);
            continue;
        }
        if ((value.quantity && *value.quantity <= 0) ||
            std::find(left_out.begin(), left_out.end(), value.value) != left_out.end())
            continue;
        stock.parts.push_back(value.value);
        stock.allowed.push_back(value.quantity ? Allowed(std::min<std::int64_t>(*value.quantity, any_number))
                                               : any_number);
    }
    return stock;
}

StockCombinationAnswer best_combinations(const PartStock& stock, const Target& target)
{
    return search(*combination_tables(stock.parts), target, stock.allowed);
}

const Combination& best_of(const CombinationAnswer& answer, const Target& target)
{
    const Combination* best = &answer.single;
    for (const Combination* other : {&answer.series, &answer.parallel, &answer.three, &answer.four})
        if (better(*other, *best, target))
            best = other;
    return *best;
}
