/*
 * Checks the standard series tables: their names, counts, first value and strict order; that each
 * coarser series is every second value of the next finer one; where they depart from the rounded
 * geometric series; which series hold a given decimal value; and the neighbours below and above a
 * value, across decade edges. The helpers build the rounded geometric series, list the table
 * entries that differ from it index by index, and collect the name of every series in
 * `standard_series` that holds a value. DecimalValue compares by the number it stands for, not by
 * how its figures and exponent are written.
 */
#include "core/values/standard_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The rounded geometric series of n values a decade with the given figures.
std::vector<int> geometric(std::size_t n, int figures)
{
    // Value i is round(10^(i/n + figures − 1)), so for n = 24 and two figures, i = 12 gives 10^1.5
    // ≈ 31.62, rounded to 32, where the E24 table holds 33.
    std::vector<int> values;
    for (std::size_t i = 0; i < n; ++i)
        values.push_back(static_cast<int>(
            std::lround(std::pow(10.0, static_cast<double>(i) / static_cast<double>(n) + figures - 1))));
    return values;
}

// Compares position by position and keeps the table's values, not the geometric ones, so the
// expected lists name printed entries; `at` throws if the geometric list is shorter than the
// table.
std::vector<int> differences(std::span<const int> table, const std::vector<int>& geometric_values)
{
    std::vector<int> differing;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] != geometric_values.at(i))
            differing.push_back(table[i]);
    return differing;
}

// Walks `standard_series` in its table order, so the names come out in the same order as the
// expected lists below.
std::vector<std::string> series_holding(DecimalValue value)
{
    std::vector<std::string> names;
    for (const StandardSeries& series : standard_series)
        if (in_series(series, value))
            names.emplace_back(series.name);
    return names;
}

}  // namespace

TEST(StandardSeries, TablesHaveTheirCountsAndFiguresInOrder)
{
    const std::vector<std::string> names = {"E3", "E6", "E12", "E24", "E48", "E96", "E192"};
    const std::vector<std::size_t> counts = {3, 6, 12, 24, 48, 96, 192};
    for (std::size_t i = 0; i < standard_series.size(); ++i) {
        const StandardSeries& series = standard_series[i];
        SCOPED_TRACE(std::string(series.name));
        EXPECT_EQ(series.name, names[i]);
        EXPECT_EQ(series.values.size(), counts[i]);
        // Two-figure series start their decade at 10 and three-figure ones at 100; the last value
        // must stay below ten times that, so each table covers exactly one decade.
        const int lowest = series.figures == 2 ? 10 : 100;
        EXPECT_EQ(series.values.front(), lowest);
        EXPECT_LT(series.values.back(), lowest * 10);
        // adjacent_find with greater_equal finds the first value not below its successor; finding
        // none means strictly ascending, which also rules out duplicates.
        EXPECT_TRUE(std::adjacent_find(series.values.begin(), series.values.end(), std::greater_equal<>()) ==
                    series.values.end())
            << "not strictly ascending";
    }
}

// Each coarser series is every second value of the next finer one, which
// catches a mistyped value in any of the tables.
TEST(StandardSeries, EachSeriesIsEverySecondValueOfTheNext)
{
    // E24 is not paired with E48, since E48 is written with three figures and E24 with two, so
    // halving cannot be checked across that step.
    for (const auto& [coarse, fine] :
         {std::pair{"E3", "E6"}, {"E6", "E12"}, {"E12", "E24"}, {"E48", "E96"}, {"E96", "E192"}}) {
        SCOPED_TRACE(coarse);
        const std::span<const int> fine_values = series_named(fine).values;
        std::vector<int> every_second;
        // Indices 0, 2, 4, … keep the first value of each pair, so the coarse series must start on
        // the same value as the fine one.
        for (std::size_t i = 0; i < fine_values.size(); i += 2)
            every_second.push_back(fine_values[i]);
        const std::span<const int> coarse_values = series_named(coarse).values;
        EXPECT_EQ(std::vector<int>(coarse_values.begin(), coarse_values.end()), every_second);
    }
}

TEST(StandardSeries, DifferFromTheRoundedGeometricSeriesOnlyWhereTheStandardSays)
{
    // Only these eight E24 values and the single E192 value 920 depart from plain rounding; any
    // other mismatch would be a mistyped entry.
    EXPECT_EQ(differences(series_named("E24").values, geometric(24, 2)),
              (std::vector<int>{27, 30, 33, 36, 39, 43, 47, 82}));
    EXPECT_EQ(differences(series_named("E192").values, geometric(192, 3)), std::vector<int>{920});
}

TEST(StandardSeries, MembershipIsDecidedOnTheDecimalDigits)
{
    const std::vector<std::string> all = {"E3", "E6", "E12", "E24", "E48", "E96", "E192"};
    // Each value is figures and exponent; membership must not depend on trailing zeros, so {10, 2}
    // and {100, 1} both mean 1000 and must land in every series, while {471, 1} matches no table
    // and {30, -1} only the E24 entry that departs from rounding.
    const struct {
        const char* name;
        DecimalValue value;
        std::vector<std::string> series;
    } cases[] = {
        {"1 KΩ", {10, 2}, all},
        {"1 KΩ written with three figures", {100, 1}, all},
        {"1 Ω written with four figures", {1000, -3}, all},
        {"0.1 Ω", {10, -2}, all},
        {"4.7 KΩ", {47, 2}, {"E3", "E6", "E12", "E24", "E192"}},
        {"4.70 KΩ", {470, 1}, {"E3", "E6", "E12", "E24", "E192"}},
        {"4.75 KΩ", {475, 1}, {"E96", "E192"}},
        {"4.71 KΩ", {471, 1}, {}},
        {"historical 3.0 Ω", {30, -1}, {"E24"}},
        {"geometric 2.9 Ω", {29, -1}, {}},
        {"1.05 KΩ", {105, 1}, {"E48", "E96", "E192"}},
        {"920 Ω", {92, 1}, {"E192"}},
        {"919 Ω", {919, 0}, {}},
        {"23 Ω", {23, 0}, {}},
        {"99 MΩ", {99, 6}, {}},
        {"a fourth figure", {1001, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(series_holding(c.value), c.series);
    }
}

TEST(StandardSeries, NeighboursLieNextBelowAndAboveAcrossDecades)
{
    // Each case gives the value, its series and the expected nearest values; 95 Ω in E24 has 91
    // below and {10, 1} = 100 above, and 10 Ω has {91, -1} = 9.1 below.
    const struct {
        const char* name;
        const char* series;
        DecimalValue value;
        DecimalValue below;
        DecimalValue above;
    } cases[] = {
        {"1.7 KΩ in E24", "E24", {17, 2}, {16, 2}, {18, 2}},
        {"1.7 KΩ in E96", "E96", {17, 2}, {169, 1}, {174, 1}},
        {"95 Ω in E24 reaches the next decade", "E24", {95, 0}, {91, 0}, {10, 1}},
        {"999 MΩ in E96", "E96", {999, 6}, {976, 6}, {1, 9}},
        {"10 Ω in E24 reaches the decade below", "E24", {10, 0}, {91, -1}, {11, 0}},
        {"a value of the series lies between its neighbours", "E96", {475, 1}, {464, 1}, {487, 1}},
        {"0.101 Ω in E96", "E96", {101, -3}, {100, -3}, {102, -3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A value that is itself in the series, like {475, 1} in E96, gets its table neighbours
        // 464 and 487, not itself.
        const Neighbours nearest = neighbours_in(series_named(c.series), c.value);
        // Compared with == inside EXPECT_TRUE, with figures and exponent streamed so a failure
        // shows the value found.
        EXPECT_TRUE(nearest.below == c.below) << nearest.below.figures << "e" << nearest.below.exponent;
        EXPECT_TRUE(nearest.above == c.above) << nearest.above.figures << "e" << nearest.above.exponent;
    }
}

TEST(StandardSeries, EqualValuesHoweverWritten)
{
    // 47e2 and 4700e0 are both 4700; zero equals zero at any exponent; the same figures at
    // different exponents differ.
    EXPECT_TRUE((DecimalValue{47, 2} == DecimalValue{4700, 0}));
    EXPECT_TRUE((DecimalValue{0, 3} == DecimalValue{0, -1}));
    EXPECT_FALSE((DecimalValue{47, 2} == DecimalValue{47, 1}));
    EXPECT_FALSE((DecimalValue{47, 2} == DecimalValue{48, 2}));
}
