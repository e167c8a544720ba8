// The best four parts for a target: every network of four parts made by
// series and parallel joins, searched through the pair tables of the
// three-part search.
#pragma once

#include "core/solvers/combination.h"
#include "core/solvers/combination_tables.h"

#include <optional>
#include <vector>

// Whether the search takes its two shortcuts: passing over a lookup when the
// list's directory holds no value within reach, and passing over parts above
// the largest of an exact best. The answer is the same either way; the tests
// hold the two to each other on boxes too large for the brute force.
enum class Shortcuts { taken, not_taken };

// The best network of four of the tables' parts for the target, by `better`,
// each part used at most as many times as `allowed` says (one count a part);
// none when they allow no four.
std::optional<Combination> best_four_parts(const CombinationTables& tables, const Target& target,
                                           const std::vector<Allowed>& allowed, Shortcuts shortcuts = Shortcuts::taken);
