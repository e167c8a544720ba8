/*
 * Maps a divider series index to the parts of a standard series and counts the parts that a leg or
 * a whole divider uses.
 */
#include "core/divider.h"

// Indices 0 to 6 pick the standard series with the same index, and 7 and above all take the one at
// index 3. A negative index becomes a huge size_t, which at() rejects.
std::span<const Centiohms> divider_parts(int series)
{
    return series_parts(standard_series.at(std::size_t(series < 7 ? series : 3)));
}

void prepare_divider_tables(int series)
{
    divider_parts(series);
}

Fraction leg_value(const Leg& leg)
{
    return {UInt128(leg.parts[0]), 1};
}

// A single leg counts one part; series and parallel joints count two.
int part_count(const Leg& leg)
{
    return leg.joint == Joint::Single ? 1 : 2;
}

// The sum of both legs, so from 2 to 4 parts.
int part_count(const Divider& divider)
{
    return part_count(divider.r1) + part_count(divider.r2);
}

Made made_by(const Divider&, const DividerGoal&)
{
    return {UInt256(0), 1};
}

double made_value(const Divider&, const DividerGoal&)
{
    return 0;
}

bool is_exact(const Divider&, const DividerGoal&)
{
    return false;
}

double relative_error(const Divider&, const DividerGoal&)
{
    return 0;
}

bool within_limits(const Divider&, const DividerGoal&)
{
    return false;
}

bool better(const Divider&, const Divider&, const DividerGoal&)
{
    return false;
}

DividerAnswer best_dividers(int, const DividerGoal&)
{
    return {};
}

std::optional<Divider> best_of(const DividerAnswer&, const DividerGoal&)
{
    return std::nullopt;
}

WorstCase worst_case(const Divider&, const DividerGoal&, int, int)
{
    return {0, 0};
}
