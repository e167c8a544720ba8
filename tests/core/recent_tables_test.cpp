#include "core/solvers/recent_tables.h"

#include "core/solvers/combination_tables.h"
#include "core/solvers/divider_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

// Tables of a given size, numbered in the order they were built.
struct SizedTables {
    std::size_t size;
    int built;
    std::size_t bytes() const { return size; }
};

constexpr std::size_t budget = RecentTables::budget_bytes;

// One ask: the tables of list `list` (lists no series or box makes), of
// this kind and size; whether they must be built for it.
struct Ask {
    TableKind kind;
    Centiohms list;
    std::size_t size;
    bool built;
};

}  // namespace

TEST(RecentTables, BuildsOnlyWhatItDoesNotHold)
{
    constexpr TableKind pairs = TableKind::Pairs;
    constexpr TableKind legs = TableKind::Legs;
    const struct {
        const char* name;
        std::vector<Ask> asks;
    } rows[] = {
        {"the same list twice: built once", {{pairs, 1, 100, true}, {pairs, 1, 100, false}}},
        {"two lists: each built", {{pairs, 1, 100, true}, {pairs, 2, 100, true}, {pairs, 1, 100, false}}},
        {"two kinds of one list: each built", {{pairs, 1, 100, true}, {legs, 1, 100, true}, {pairs, 1, 100, false}}},
        {"beyond the budget the older is dropped",
         {{pairs, 1, budget / 2 + 1, true}, {pairs, 2, budget / 2 + 1, true}, {pairs, 1, 100, true}}},
        {"the one used again is kept, the least recently used dropped",
         {{pairs, 1, budget / 3, true},
          {pairs, 2, budget / 3, true},
          {pairs, 1, 100, false},
          {pairs, 3, budget / 2, true},
          {pairs, 1, 100, false},
          {pairs, 2, 100, true}}},
        {"tables larger than the budget kept while the newest",
         {{pairs, 1, 2 * budget, true}, {pairs, 1, 100, false}, {pairs, 2, 100, true}, {pairs, 1, 100, true}}},
    };
    int case_number = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Lists of their own for each case, so that none is held from before.
        const Centiohms first = 7'000'000'000 + 1000 * Centiohms(++case_number);
        int builds = 0;
        for (std::size_t at = 0; at < row.asks.size(); ++at) {
            const Ask& ask = row.asks[at];
            SCOPED_TRACE("ask " + std::to_string(at + 1));
            const int builds_before = builds;
            const auto tables =
                RecentTables::get<SizedTables>(ask.kind, {first, first + ask.list}, [&](const std::vector<Centiohms>&) {
                    return std::make_shared<const SizedTables>(SizedTables{ask.size, ++builds});
                });
            EXPECT_EQ(builds != builds_before, ask.built);
            EXPECT_LE(RecentTables::held_bytes(), std::max(budget, tables->size));
        }
    }
}

// What a search holds stays whole after the cache has dropped it.
TEST(RecentTables, DroppedTablesLiveOnWhileUsed)
{
    const auto make = [](std::size_t size) {
        return [size](const std::vector<Centiohms>&) {
            return std::make_shared<const SizedTables>(SizedTables{size, 1});
        };
    };
    const auto held = RecentTables::get<SizedTables>(TableKind::Pairs, {8'000'000'001}, make(budget));
    RecentTables::get<SizedTables>(TableKind::Pairs, {8'000'000'002}, make(budget));
    EXPECT_EQ(held->size, budget);
    EXPECT_EQ(held.use_count(), 1);
}

// The largest sets the tools build, E192's, each fit the budget alone, so
// that one tool's stay while it answers; and once both tools have asked for
// them the cache holds no more than the budget.
TEST(RecentTables, EachToolsSetOfE192FitsTheBudget)
{
    const auto pairs = combination_tables(series_named("E192"));
    EXPECT_LE(pairs->bytes(), budget);
    const auto legs = divider_tables(int(std::find(divider_series_names.begin(), divider_series_names.end(), "E192") -
                                         divider_series_names.begin()));
    EXPECT_LE(legs->bytes(), budget);
    EXPECT_LE(RecentTables::held_bytes(), budget);
}
