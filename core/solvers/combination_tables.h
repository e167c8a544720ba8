// The sorted tables that the combination search looks values up in, one set
// per series or per 元件盒's list of values: its parts, and every pair of
// parts (a part may pair with itself) in series and in parallel, each list
// ascending by the value the pair makes. Built once per series, at its first
// search; for a list of values, at its first search and again when it changes.
#pragma once

#include "core/solvers/combination.h"
#include "core/values/standard_series.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

// Two parts by their places in `parts`, first ≤ second.
struct PartPair {
    std::uint16_t first;
    std::uint16_t second;
};

struct CombinationTables {
    explicit CombinationTables(const StandardSeries& series);
    // Parts ascending, each once, fewer than 65536 of them.
    explicit CombinationTables(std::vector<Centiohms> parts);

    std::vector<Centiohms> parts;             // ascending
    std::vector<PartPair> pairs_in_series;    // ascending by first + second
    std::vector<PartPair> pairs_in_parallel;  // ascending by first ∥ second, exactly

    Centiohms sum(PartPair pair) const { return parts[pair.first] + parts[pair.second]; }
    Fraction parallel(PartPair pair) const;

private:
    void build_pairs();
};

// Whether one combination may use the parts at these places of the tables,
// a place named twice being the part used twice: `allowed` holds how many
// times each part may be used.
inline bool allows(const std::vector<Allowed>& allowed, std::initializer_list<std::size_t> places)
{
    for (const std::size_t place : places) {
        std::size_t times = 0;
        for (const std::size_t other : places)
            times += other == place ? 1 : 0;
        if (times > allowed[place])
            return false;
    }
    return true;
}

// The tables of a series, built at the first call for it and kept.
const CombinationTables& combination_tables(const StandardSeries& series);

// The tables of these parts (ascending, each once): those of the last few
// lists asked for are kept, so that a 元件盒's tables are built again only
// when its values change. Safe to call from any thread.
std::shared_ptr<const CombinationTables> combination_tables(const std::vector<Centiohms>& parts);
