/*
 * Builds the divider search's leg tables for a part list. The singles come first; then the
 * combination tables' series and parallel pairs are merged by value through LegListBuilder. The
 * builder collapses legs of equal value to the one first by the tie rule and, when asked, records
 * every alike leg in ranges. After both lists exist, part_values is filled, and then each list's
 * ValueDirectory, which reads values through DividerTables::value. The public calls hand
 * RecentTables a key of table kind and part values, together with a builder lambda.
 */
#include "core/solvers/divider_tables.h"

#include "core/solvers/combination_tables.h"
#include "core/solvers/recent_tables.h"

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

// Exact comparison by cross-multiplying, so 1/2 and 2/4 compare equal without any division.
bool same_value(const Fraction& a, const Fraction& b)
{
    return a.numerator * b.denominator == b.numerator * a.denominator;
}

bool below(const Fraction& a, const Fraction& b)
{
    return a.numerator * b.denominator < b.numerator * a.denominator;
}

// Fills a list with legs in rising order of value: a leg of the same value
// as the last one takes its place when first by the tie rule.
class LegListBuilder {
public:
    // The builder holds references to the list and the tables, so both must outlive it. The last
    // alike range is closed only in the destructor, so the list is complete once the builder goes
    // out of scope.
    LegListBuilder(LegList& list, const DividerTables& tables, bool keep_alike)
        : list_(list), tables_(tables), keep_alike_(keep_alike)
    {
    }

    ~LegListBuilder()
    {
        // Sorts the last value's alike legs and pushes an end entry, so alike_starts ends with one
        // more entry than codes: three codes give four starts.
        if (keep_alike_) {
            sort_alike();
            list_.alike_starts.push_back(std::uint32_t(list_.alike.size()));
        }
    }

    void add(LegCode code, const Fraction& value)
    {
        const Leg leg = tables_.leg(code);
        // Legs arrive in non-decreasing value, so a repeated value can only match the last one
        // kept. The first add always opens a new value, because codes is still empty.
        if (!list_.codes.empty() && same_value(last_value_, value)) {
            if (keep_alike_)
                list_.alike.push_back(code);
            // A replacement keeps codes[k] as the leg first by the tie rule; sort_alike later puts
            // that same leg first in its range.
            if (first_by_tie_rule(leg, last_)) {
                list_.codes.back() = code;
                last_ = leg;
            }
            return;
        }
        if (keep_alike_) {
            // Closes the previous value's range by sorting it, then opens the new value's range at
            // the current end of alike.
            sort_alike();
            list_.alike_starts.push_back(std::uint32_t(list_.alike.size()));
            list_.alike.push_back(code);
        }
        list_.codes.push_back(code);
        last_ = leg;
        last_value_ = value;
    }

private:
    static bool first_by_tie_rule(const Leg& a, const Leg& b)
    {
        // Orders by joint value first, then by the parts array compared element by element: larger
        // part, then smaller.
        return std::tuple(int(a.joint), a.parts) < std::tuple(int(b.joint), b.parts);
    }

    // The legs of the last value in the order of the tie rule.
    void sort_alike()
    {
        // No value added yet, so there is no range to sort.
        if (list_.alike_starts.empty())
            return;
        std::sort(list_.alike.begin() + list_.alike_starts.back(), list_.alike.end(),
                  [&](LegCode a, LegCode b) { return first_by_tie_rule(tables_.leg(a), tables_.leg(b)); });
    }

    LegList& list_;
    const DividerTables& tables_;
    bool keep_alike_;
    Leg last_{};
    Fraction last_value_{};
};

// E24 and E96 together, in three figures: E24's 10 … 91 as 100 … 910.
const StandardSeries& e24_and_e96()
{
    // Built on the first call as a function-local static. E24's two-figure values are multiplied
    // by 10 to match E96's three figures; values present in both series are removed after the
    // sort.
    static const std::vector<int> values = [] {
        std::vector<int> all;
        for (const int value : series_named("E24").values)
            all.push_back(value * 10);
        for (const int value : series_named("E96").values)
            all.push_back(value);
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    }();
    static const StandardSeries series{"E24+E96", 3, values};
    return series;
}

ValueDirectory directory_of(const DividerTables& tables, const LegList& list)
{
    // Each entry's value comes from the part doubles, so part_values must be filled before this is
    // called.
    return ValueDirectory(list.size(), [&](std::size_t at) { return tables.value(list, at); });
}

// The series and parallel pairs of the combination tables merged into one list.
void merge_pairs(const CombinationTables& combination, DividerTables& tables, bool keep_alike)
{
    const auto& in_series = combination.pairs_in_series;
    const auto& in_parallel = combination.pairs_in_parallel;
    tables.pairs.codes.reserve(in_series.size() + in_parallel.size());
    LegListBuilder pairs(tables.pairs, tables, keep_alike);
    // A two-pointer merge: s walks the series pairs and p the parallel pairs, each list already
    // ascending by value.
    std::size_t s = 0, p = 0;
    while (s < in_series.size() || p < in_parallel.size()) {
        // A list that is used up yields a default Fraction that is never read, because the branch
        // below only takes the side still in range.
        const Fraction sum = s < in_series.size() ? Fraction{UInt128(combination.sum(in_series[s])), 1} : Fraction{};
        const Fraction parallel = p < in_parallel.size() ? combination.parallel(in_parallel[p]) : Fraction{};
        // The series leg goes first when the parallel list is done or when its sum is not above
        // the parallel value. With sum 20 and parallel 15, below(15, 20) holds, so the parallel
        // leg is added. On equal values the series leg comes first, and the builder's tie rule
        // decides which one codes keeps.
        if (p == in_parallel.size() || (s < in_series.size() && !below(parallel, sum))) {
            // The pair's second element goes in leg_code's larger slot and its first in the
            // smaller slot.
            pairs.add(leg_code(Joint::Series, in_series[s].second, in_series[s].first), sum);
            ++s;
        } else {
            pairs.add(leg_code(Joint::Parallel, in_parallel[p].second, in_parallel[p].first), parallel);
            ++p;
        }
    }
}

// The singles, and the pairs of the combination tables.
std::shared_ptr<DividerTables> build_tables(const CombinationTables& combination, bool keep_alike = false)
{
    auto tables = std::make_shared<DividerTables>();
    tables->parts = combination.parts;
    {
        // Scoped so that the singles builder's destructor closes its last alike range before the
        // pairs are built.
        LegListBuilder singles(tables->singles, *tables, keep_alike);
        // One leg per part, coded with the part as both larger and smaller; parts ascend, so
        // values arrive in rising order.
        for (std::size_t part = 0; part < tables->parts.size(); ++part)
            singles.add(leg_code(Joint::Single, part, part), {UInt128(tables->parts[part]), 1});
    }
    // merge_pairs owns its own builder, which closes the pairs' last range when merge_pairs
    // returns.
    merge_pairs(combination, *tables, keep_alike);
    // Equal values merged, the pairs take about four fifths of the room reserved.
    tables->pairs.codes.shrink_to_fit();
    tables->pairs.alike.shrink_to_fit();
    // part_values must be filled before the directories below, which read values through it.
    for (const Centiohms part : tables->parts)
        tables->part_values.push_back(double(part));
    tables->singles.directory = directory_of(*tables, tables->singles);
    tables->pairs.directory = directory_of(*tables, tables->pairs);
    return tables;
}

}  // namespace

std::size_t LegList::bytes() const
{
    // Counts capacity rather than size, so the budget reflects the memory actually held.
    // alike_starts' element type is as wide as LegCode, so one sizeof covers all three vectors.
    return (codes.capacity() + alike_starts.capacity() + alike.capacity()) * sizeof(LegCode) + directory.bytes();
}

std::size_t DividerTables::bytes() const
{
    return parts.capacity() * sizeof(Centiohms) + part_values.capacity() * sizeof(double) + singles.bytes() +
           pairs.bytes();
}

std::span<const Centiohms> divider_parts(int series)
{
    // Any index past the standard series but within divider_series_names gets the combined E24+E96
    // parts. A negative series converts to a huge index and is refused.
    const auto index = std::size_t(series);
    if (index < standard_series.size())
        return series_parts(standard_series[index]);
    if (index >= divider_series_names.size())
        throw std::out_of_range("no such choice of parts");
    // A function-local static kept for the program's life, so the span returned over it stays
    // valid.
    static const std::vector<Centiohms> both = parts_of_series(e24_and_e96());
    return both;
}

std::shared_ptr<const DividerTables> divider_tables(int series)
{
    const std::span<const Centiohms> parts = divider_parts(series);
    // The key is the part values; series is captured only to choose between the shared combination
    // tables and a private CombinationTables.
    return RecentTables::get<DividerTables>(
        TableKind::Legs, std::vector<Centiohms>(parts.begin(), parts.end()),
        [series](const std::vector<Centiohms>& values) -> std::shared_ptr<const DividerTables> {
            // The pairs of a series are 阻值组合's, shared; E24+E96's are its own.
            if (std::size_t(series) < standard_series.size())
                return build_tables(*combination_tables(values));
            return build_tables(CombinationTables(values));
        });
}

void prepare_divider_tables(int series)
{
    // Called only to build the tables ahead of a search; the returned pointer is dropped.
    divider_tables(series);
}

std::shared_ptr<const DividerTables> divider_tables(const std::vector<Centiohms>& parts)
{
    // Uses a different table kind from divider_tables(int), so the same part values under the two
    // kinds are separate entries.
    return RecentTables::get<DividerTables>(
        TableKind::LegsWithAlike, parts,
        [](const std::vector<Centiohms>& values) -> std::shared_ptr<const DividerTables> {
            // keep_alike is true here, so alike and alike_starts are filled for every value.
            return build_tables(*combination_tables(values), true);
        });
}
