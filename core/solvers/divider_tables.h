// The sorted legs the divider search looks values up in, one set per part
// choice: the single parts, and every pair of parts in series and in
// parallel merged into one list, ascending by value, each value once. Built
// from the sorted tables of 阻值组合 (combination_tables), once per choice.
#pragma once

#include "core/solvers/divider.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A leg by the places of its parts in the parts list: joint, larger, smaller.
using LegCode = std::uint32_t;

inline constexpr LegCode leg_code(Joint joint, std::size_t larger, std::size_t smaller)
{
    return LegCode(int(joint)) << 24 | LegCode(larger) << 12 | LegCode(smaller);
}

// Legs ascending by value, each value once: the leg kept is the first by
// `better`'s last rule (single, then series, then parallel; the smaller
// larger part first).
struct LegList {
    std::vector<double> values;  // each within 10^-15 of the exact one
    std::vector<LegCode> codes;
};

struct DividerTables {
    std::vector<Centiohms> parts;
    LegList singles;
    LegList pairs;

    Leg leg(LegCode code) const
    {
        const Centiohms larger = parts[(code >> 12) & 0xfff];
        const auto joint = Joint(code >> 24);
        return {joint, {larger, joint == Joint::Single ? 0 : parts[code & 0xfff]}};
    }
};

// The legs of a choice, built at the first call for it and kept.
const DividerTables& divider_tables(int series);
