#include "core/solvers/recommendation.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

// The answers in the order a tool lists them, with the index the rule
// gives: the fewest parts within a tenth of the tolerance among those the
// tool can use, else the best.
TEST(Recommendation, TheFewestPartsWithinATenthOfTheTolerance)
{
    const struct {
        const char* name;
        std::vector<AnswerFit> answers;
        int tolerance;
        std::size_t best_of_all;
        std::optional<std::size_t> recommended;
    } cases[] = {
        {"12 V to 1.2345 V at ±5 %: 0.557 % is beyond 0.5 %", {{2, 0.00557}, {3, 3.41e-6}, {4, 1.44e-9}}, 500, 2, 1},
        {"two within, the more precise passed over", {{2, 0.004}, {3, 1e-6}, {4, 0}}, 500, 2, 0},
        {"all exact: the fewest", {{2, 0}, {3, 0}, {4, 0}}, 100, 0, 0},
        {"none within: the best of all", {{2, 0.03}, {3, 0.02}, {4, 0.025}}, 500, 1, 1},
        {"exactly a tenth is within", {{2, 0.0005}, {3, 0}}, 50, 1, 0},
        {"equal counts: the smaller error", {{1, 0.02}, {2, 0.0004}, {2, 0.0001}, {3, 0}}, 500, 3, 2},
        {"equal counts and errors: the first", {{2, 0.0001}, {2, 0.0001}}, 500, 1, 0},
        {"the tightest tolerance", {{2, 4e-7}, {3, 6e-7}}, 5, 0, 0},
        {"nothing to recommend", {}, 500, 0, std::nullopt},
        // A part above its rating: passed over, however close.
        {"the fewest burn: the next that fits", {{2, 0.0001, false}, {3, 0}, {4, 0}}, 500, 0, 1},
        {"every close one burns: the best of all", {{2, 0.0001, false}, {3, 0, false}, {4, 0.03}}, 500, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recommended_answer(c.answers, c.tolerance, c.best_of_all), c.recommended) << c.name;
    EXPECT_TRUE(within_a_tenth_of_tolerance(0.05 / 100, 50));
    EXPECT_FALSE(within_a_tenth_of_tolerance(0.0501 / 100, 50));
}

TEST(Recommendation, TheSeriesUsualTolerances)
{
    EXPECT_EQ(usual_series_tolerance("E3"), 2000);
    EXPECT_EQ(usual_series_tolerance("E12"), 1000);
    EXPECT_EQ(usual_series_tolerance("E24"), 500);
    EXPECT_EQ(usual_series_tolerance("E192"), 50);
    EXPECT_EQ(usual_series_tolerance("E7"), std::nullopt);
}
