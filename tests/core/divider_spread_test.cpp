#include "core/solvers/divider_spread.h"

#include <gtest/gtest.h>

#include <cmath>

// Two parts of 1 at ±10 % summed: the sum of two uniforms is triangular on
// 1.8 … 2.2, its quantile q at 2 − 0.2 + 0.2·√(2q) below the middle and
// 2 + 0.2 − 0.2·√(2(1 − q)) above; the mean 2, σ 0.2/√6. 10^5 samples hold
// each within a few thousandths of the tolerance.
TEST(DividerSpread, TwoPartsSummedSpreadAsATriangle)
{
    const double nominal[] = {1.0, 1.0};
    const Spread spread =
        spread_over_tolerances([](std::span<const double> parts) { return parts[0] + parts[1]; }, nominal, 1000);
    const auto triangular = [](double q) {
        return q < 0.5 ? 1.8 + 0.2 * std::sqrt(2 * q) : 2.2 - 0.2 * std::sqrt(2 * (1 - q));
    };
    for (const double q : {0.01, 0.05, 0.125, 0.25, 0.5, 0.75, 0.875, 0.95, 0.99})
        EXPECT_NEAR(spread.quantile(q), triangular(q), 2e-3) << "quantile " << q;
    EXPECT_NEAR(spread.mean, 2, 1e-3);
    EXPECT_NEAR(spread.sigma, 0.2 / std::sqrt(6.0), 1e-3);
    EXPECT_GE(spread.low, 1.8);
    EXPECT_LE(spread.high, 2.2);
    std::size_t counted = 0;
    for (const std::size_t count : spread.counts)
        counted += count;
    EXPECT_EQ(counted, spread_samples);
    // The middle bins hold the most, the ends the least.
    EXPECT_GT(spread.counts[spread_bins / 2], 10 * spread.counts.front());
    EXPECT_GT(spread.counts[spread_bins / 2], 10 * spread.counts.back());
}

// Seeded: the same question draws the same spread.
TEST(DividerSpread, TheSameQuestionDrawsTheSameSpread)
{
    const double nominal[] = {4700.0, 10'000.0};
    const auto divider = [](std::span<const double> parts) { return 5 * parts[1] / (parts[0] + parts[1]); };
    const Spread first = spread_over_tolerances(divider, nominal, 500);
    const Spread again = spread_over_tolerances(divider, nominal, 500);
    EXPECT_EQ(first.counts, again.counts);
    EXPECT_EQ(first.mean, again.mean);
}
