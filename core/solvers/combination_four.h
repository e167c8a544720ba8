// The best four parts for a target: every network of four parts made by
// series and parallel joins, searched through the pair tables of the
// three-part search.
#pragma once

#include "core/solvers/combination.h"
#include "core/solvers/combination_tables.h"

#include <optional>
#include <vector>

// The best network of four of the tables' parts for the target, by `better`,
// each part used at most as many times as `allowed` says (one count a part);
// none when they allow no four.
std::optional<Combination> best_four_parts(const CombinationTables& tables, const Target& target,
                                           const std::vector<Allowed>& allowed);
