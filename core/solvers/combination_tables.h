// The sorted tables that the combination search looks values up in, one set
// per series: its parts, and every pair of parts (a part may pair with
// itself) in series and in parallel, each list ascending by the value the
// pair makes. Built once per series, at its first search.
#pragma once

#include "core/solvers/combination.h"
#include "core/values/standard_series.h"

#include <cstdint>
#include <vector>

// Two parts by their places in `parts`, first ≤ second.
struct PartPair {
    std::uint16_t first;
    std::uint16_t second;
};

struct CombinationTables {
    explicit CombinationTables(const StandardSeries& series);

    std::vector<Centiohms> parts;             // ascending
    std::vector<PartPair> pairs_in_series;    // ascending by first + second
    std::vector<PartPair> pairs_in_parallel;  // ascending by first ∥ second, exactly

    Centiohms sum(PartPair pair) const { return parts[pair.first] + parts[pair.second]; }
    Fraction parallel(PartPair pair) const;
};

// The tables of a series, built at the first call for it and kept.
const CombinationTables& combination_tables(const StandardSeries& series);
