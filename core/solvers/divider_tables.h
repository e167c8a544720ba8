// The sorted legs the divider search looks values up in, one set per part
// choice: the single parts, and every pair of parts in series and in
// parallel merged into one list, ascending by value, each value once. Built
// from the sorted tables of 阻值组合 (combination_tables), which a series
// shares with 阻值组合, when a search first asks for them; kept while used
// (core/solvers/recent_tables.h).
#pragma once

#include "core/solvers/combination_tables.h"
#include "core/solvers/divider.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// A leg by the places of its parts in the parts list: joint, larger, smaller.
using LegCode = std::uint32_t;

inline constexpr LegCode leg_code(Joint joint, std::size_t larger, std::size_t smaller)
{
    return LegCode(int(joint)) << 24 | LegCode(larger) << 12 | LegCode(smaller);
}

// Legs ascending by value, each value once: the leg kept is the first by
// `better`'s last rule (single, then series, then parallel; the smaller
// larger part first). For a 元件盒, whose quantities may forbid the leg
// kept, every leg of each value is kept too, in that order.
struct LegList {
    std::vector<LegCode> codes;
    // With every leg kept: those of codes[k]'s value are alike[alike_starts[k]]
    // up to alike[alike_starts[k + 1]], the first being codes[k].
    std::vector<std::uint32_t> alike_starts;
    std::vector<LegCode> alike;
    // Where the values lie, to tell cheaply when none lies near a value.
    ValueDirectory directory;

    std::size_t size() const { return codes.size(); }
    std::size_t bytes() const;
};

struct DividerTables {
    std::vector<Centiohms> parts;
    std::vector<double> part_values;  // the parts as doubles
    LegList singles;
    LegList pairs;

    // A leg's value in centiohms, within 10^-15 of the exact one (a product
    // and a quotient rounded): worked out from its parts when asked, so that
    // a leg takes 4 bytes.
    double value(LegCode code) const
    {
        const double larger = part_values[(code >> 12) & 0xfff];
        const double smaller = part_values[code & 0xfff];
        switch (Joint(code >> 24)) {
        case Joint::Single: return larger;
        case Joint::Series: return larger + smaller;
        case Joint::Parallel: return larger * smaller / (larger + smaller);
        }
        return larger;
    }
    double value(const LegList& list, std::size_t at) const { return value(list.codes[at]); }

    Leg leg(LegCode code) const
    {
        const Centiohms larger = parts[(code >> 12) & 0xfff];
        const auto joint = Joint(code >> 24);
        return {joint, {larger, joint == Joint::Single ? 0 : parts[code & 0xfff]}};
    }

    // The room the legs take, for the budget of the tables kept.
    std::size_t bytes() const;
};

// The legs of a choice, or of these parts (ascending, each once, fewer than
// 4096) with every leg of each value: built at the first call for them and
// kept among the recent tables of both tools (core/solvers/recent_tables.h),
// so that a 元件盒's are built again only when its values change. Safe to
// call from any thread.
std::shared_ptr<const DividerTables> divider_tables(int series);
std::shared_ptr<const DividerTables> divider_tables(const std::vector<Centiohms>& parts);
