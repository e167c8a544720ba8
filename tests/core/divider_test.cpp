#include "core/solvers/divider.h"
#include "tests/core/brute_force_dividers.h"
#include "tests/core/large_box.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int e6 = 1, e12 = 2, e24 = 3;

constexpr std::uint64_t volts(double value)
{
    return std::uint64_t(value * 1e6 + 0.5);
}

constexpr Centiohms kilohms(double value)
{
    return Centiohms(value * 1e5 + 0.5);
}

DividerGoal divider_goal(double in, double out, Centiohms lower, Centiohms upper)
{
    DividerGoal goal;
    goal.input_microvolts = volts(in);
    goal.wanted_numerator = volts(out);
    goal.lower = lower;
    goal.upper = upper;
    return goal;
}

DividerGoal feedback_goal(DividerMode mode, double reference, double out, std::uint64_t pin_nanoamps, Centiohms lower,
                          Centiohms upper)
{
    DividerGoal goal;
    goal.mode = mode;
    goal.reference_microvolts = volts(reference);
    goal.wanted_numerator = volts(out);
    goal.pin_nanoamps = pin_nanoamps;
    goal.lower = lower;
    goal.upper = upper;
    return goal;
}

DividerGoal ratio_goal(DividerMode mode, UInt128 numerator, UInt128 denominator, Centiohms lower, Centiohms upper)
{
    DividerGoal goal;
    goal.mode = mode;
    goal.wanted_numerator = numerator;
    goal.wanted_denominator = denominator;
    goal.lower = lower;
    goal.upper = upper;
    return goal;
}

Leg single(Centiohms part)
{
    return {Joint::Single, {part, 0}};
}

std::string describe(const Leg& leg)
{
    const char* joint = leg.joint == Joint::Single ? "" : leg.joint == Joint::Series ? "+" : "||";
    return std::to_string(leg.parts[0]) + (leg.joint == Joint::Single ? "" : joint + std::to_string(leg.parts[1]));
}

std::string describe(const std::optional<Divider>& divider)
{
    return divider ? describe(divider->r1) + " / " + describe(divider->r2) : "none";
}

std::vector<std::string> described(const DividerAnswer& answer)
{
    return {describe(answer.two), describe(answer.three), describe(answer.four)};
}

void expect_same_as_brute_force(int series, const DividerGoal& goal)
{
    EXPECT_EQ(described(best_dividers(series, goal)), described(brute_force::dividers(divider_parts(series), goal)))
        << divider_series_names.at(std::size_t(series)) << " mode " << int(goal.mode) << " wanted "
        << double(goal.wanted_numerator) / double(goal.wanted_denominator) << " limits " << goal.lower << ".."
        << goal.upper;
}

}  // namespace

TEST(DividerParts, E24AndE96TogetherHoldEveryValueOfBoth)
{
    const std::span<const Centiohms> both = divider_parts(7);
    EXPECT_EQ(both.size(), 7u * (24 + 96 - 6) + 1);  // 10, 11, 13, 15, 20 and 75 are in both
    EXPECT_TRUE(std::is_sorted(both.begin(), both.end()));
    EXPECT_EQ(std::adjacent_find(both.begin(), both.end()), both.end());
    for (const int series : {3, 5})
        for (const Centiohms part : divider_parts(series))
            EXPECT_TRUE(std::binary_search(both.begin(), both.end(), part)) << part;
}

// A table of cases on E6, E12 and E24: each mode, exact ratios, ratios only
// four parts make exactly, limits that shut the best without them out, and
// limits nothing fits. E24's four-part cases keep their limits narrow, so
// that the brute force tries millions of dividers, not a billion.
TEST(DividerSearch, EqualsBruteForceOnATableOfCases)
{
    using enum DividerMode;
    const Centiohms k1 = kilohms(1), m1 = kilohms(1000);
    const struct {
        int series;
        DividerGoal goal;
    } cases[] = {
        {e6, divider_goal(5, 3.3, k1, m1)},
        {e12, divider_goal(5, 3.3, k1, m1)},
        {e24, divider_goal(5, 3.3, kilohms(10), kilohms(12))},
        {e12, divider_goal(12, 0.5, kilohms(20), kilohms(50))},
        {e12, divider_goal(3.3, 1.65, k1, m1)},  // exact: equal legs
        {e12, feedback_goal(FeedbackAcrossR2, 0.8, 3.3, 0, k1, m1)},
        {e12, feedback_goal(FeedbackAcrossR2, 0.8, 3.3, 2000, k1, m1)},     // 2 µA into the pin
        {e6, feedback_goal(FeedbackAcrossR2, 1.2, 1.25, 100'000, k1, m1)},  // the pin alone lifts Vout past 1.25 V
        {e12, feedback_goal(FeedbackAcrossR1, 1.25, 5, 0, kilohms(0.2), kilohms(5))},
        {e12, feedback_goal(FeedbackAcrossR1, 1.25, 5, 50'000, kilohms(0.2), kilohms(5))},  // 50 µA out of the pin
        {e24, feedback_goal(FeedbackAcrossR1, 2.495, 12, 1000, kilohms(30), kilohms(33))},
        {e12, ratio_goal(NonInvertingGain, 10, 1, k1, m1)},
        {e12, ratio_goal(InvertingGain, 47, 10, kilohms(5), kilohms(500))},
        {e6, ratio_goal(Ratio, 2, 1, k1, m1)},
        {e12, ratio_goal(Ratio, 1, 1, k1, m1)},
        {e6, ratio_goal(Ratio, 7, 3, kilohms(1), kilohms(100))},    // exact with four parts only
        {e12, ratio_goal(Ratio, 12, 7, kilohms(1), kilohms(100))},  // exact with four parts only
        {e24, ratio_goal(Ratio, 1234567, 1000000, kilohms(47), kilohms(51))},
        {e24, ratio_goal(Ratio, 2, 1, kilohms(37), kilohms(44))},   // exact 2:1 totals 36K and 45K shut out
        {e6, ratio_goal(Ratio, 3, 1, kilohms(130), kilohms(130))},  // a single total allowed
        {e6, ratio_goal(Ratio, 3, 1, 10, 90)},                      // below every total: none at all
        {e6, ratio_goal(Ratio, 1, 1, 150, 190)},                    // no two singles, some three and four
        {e6, ratio_goal(Ratio, 40'000'000, 1, 100, 400'000'000)},   // the widest ratio the legs make
        // Limits whose geometric middle lies above every total the legs reach
        // (20 MΩ + 20 MΩ): the walk starts past the last leg.
        {e12, ratio_goal(Ratio, 1, 1, kilohms(10'000), kilohms(1'000'000))},
        {e6, divider_goal(5, 1.25, kilohms(1000), kilohms(550'000))},
        {e6, feedback_goal(FeedbackAcrossR2, 0.6, 3.3, 0, kilohms(5000), kilohms(1'000'000))},
        {e6, ratio_goal(NonInvertingGain, 11, 1, kilohms(20'000), kilohms(1'000'000))},
        {e12, ratio_goal(Ratio, 1, 10, kilohms(10'000), kilohms(12'000))},  // 1 M / 10 M, the last leg of the list
        {e12, ratio_goal(Ratio, 10, 1, kilohms(10'000), kilohms(12'000))},
    };
    for (const auto& c : cases)
        expect_same_as_brute_force(c.series, c.goal);
}

TEST(DividerSearch, FindsTheExpectedAnswersOfTheTable)
{
    // Spot checks that the table above tests what it says.
    const DividerGoal seven_thirds = ratio_goal(DividerMode::Ratio, 7, 3, kilohms(1), kilohms(100));
    const DividerAnswer sevens = best_dividers(e6, seven_thirds);
    EXPECT_FALSE(is_exact(*sevens.three, seven_thirds));
    EXPECT_TRUE(is_exact(*sevens.four, seven_thirds));

    // Totals from 10 MΩ to 1 GΩ: 10 M / 10 M is exact, 1 M / 10 M the only
    // exact tenth (its larger leg the list's last single).
    const DividerGoal high_one = ratio_goal(DividerMode::Ratio, 1, 1, kilohms(10'000), kilohms(1'000'000));
    EXPECT_EQ(describe(best_dividers(e24, high_one).two),
              describe(Divider{single(kilohms(10'000)), single(kilohms(10'000))}));
    const DividerGoal tenth = ratio_goal(DividerMode::Ratio, 1, 10, kilohms(10'000), kilohms(12'000));
    EXPECT_EQ(describe(best_dividers(e12, tenth).two),
              describe(Divider{single(kilohms(1000)), single(kilohms(10'000))}));
    // 5 V into 1.25 V between 1 MΩ and 550 MΩ: 3.9 M / 1.3 M is exact.
    const DividerGoal battery = divider_goal(5, 1.25, kilohms(1000), kilohms(550'000));
    const DividerAnswer monitor = best_dividers(e24, battery);
    ASSERT_TRUE(monitor.two && monitor.three && monitor.four);
    EXPECT_TRUE(is_exact(*monitor.two, battery)) << describe(monitor.two);

    const DividerAnswer below_every_total = best_dividers(e6, ratio_goal(DividerMode::Ratio, 3, 1, 10, 90));
    EXPECT_FALSE(below_every_total.two || below_every_total.three || below_every_total.four);

    const DividerAnswer no_two = best_dividers(e6, ratio_goal(DividerMode::Ratio, 1, 1, 150, 190));
    EXPECT_FALSE(no_two.two);
    EXPECT_TRUE(no_two.three && no_two.four);

    // 2:1 exactly from two E24 parts totals 3 × R2: 36K and 45K, not between.
    const DividerGoal narrow = ratio_goal(DividerMode::Ratio, 2, 1, kilohms(37), kilohms(44));
    EXPECT_FALSE(is_exact(*best_dividers(e24, narrow).two, narrow));
    EXPECT_TRUE(
        is_exact(*best_dividers(e24, ratio_goal(DividerMode::Ratio, 2, 1, kilohms(1), kilohms(1000))).two, narrow));
}

// A seeded random goal of a random mode within the limits given; gains and
// ratios between the bounds given, pin currents up to `pin_high` nA.
DividerGoal random_goal(std::mt19937_64& random, Centiohms lower, Centiohms upper, double ratio_low, double ratio_high,
                        double pin_high)
{
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto log_uniform = [&](double low, double high) { return std::exp(uniform(std::log(low), std::log(high))); };
    const auto mode = DividerMode(random() % 6);
    switch (mode) {
    case DividerMode::Divider: {
        const double in = log_uniform(0.5, 100);
        return divider_goal(in, in * uniform(0.001, 0.999), lower, upper);
    }
    case DividerMode::FeedbackAcrossR2:
    case DividerMode::FeedbackAcrossR1: {
        const double reference = log_uniform(0.5, 2.5);
        return feedback_goal(mode, reference, reference * log_uniform(1.01, 20),
                             random() % 2 ? 0 : std::uint64_t(log_uniform(1, pin_high)), lower, upper);
    }
    default: {
        DividerGoal goal = ratio_goal(mode, UInt128(log_uniform(ratio_low, ratio_high) * 1e6), 1'000'000, lower, upper);
        if (mode != DividerMode::NonInvertingGain && random() % 2)
            goal.wanted_denominator = UInt128(log_uniform(ratio_low, ratio_high) * 1e6);
        if (mode == DividerMode::NonInvertingGain && goal.wanted_numerator <= goal.wanted_denominator)
            goal.wanted_numerator += goal.wanted_denominator;
        return goal;
    }
    }
}

double log_uniform(std::mt19937_64& random, double low, double high)
{
    return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
}

// Seeded random goals of every mode on E6 and E12, with limits from a few
// ohms to megohms, a factor of 1.2 to 30 apart on E6 and up to 5 on E12
// (which keeps E12's four-part brute force within millions of dividers).
TEST(DividerSearch, EqualsBruteForceOnRandomGoals)
{
    std::mt19937_64 random(25);
    for (int round = 0; round < 300; ++round) {
        const int series = round % 3 == 0 ? e12 : e6;
        const double lower = log_uniform(random, 300, 3e8);
        const auto upper = Centiohms(lower * log_uniform(random, 1.2, series == e12 ? 5 : 30));
        expect_same_as_brute_force(series, random_goal(random, Centiohms(lower), upper, 1, 1000, 100'000));
    }
}

// The same with high limits, up to 1 GΩ: the middle of the limits often lies
// beyond every total the legs reach, or the limits hold only the last legs.
TEST(DividerSearch, EqualsBruteForceOnGoalsWithHighLimits)
{
    std::mt19937_64 random(29);
    for (int round = 0; round < 300; ++round) {
        const double lower = log_uniform(random, 1e8, 3e9);
        const auto upper = std::min(largest_limit, Centiohms(lower * log_uniform(random, 1.05, 1000)));
        expect_same_as_brute_force(round % 4 == 0 ? e12 : e6,
                                   random_goal(random, Centiohms(lower), upper, 0.01, 100, 1000));
    }
}

// Vout = Vref (1 + R1/R2) + I R1, and Vref (1 + R2/R1) + I R2, exactly.
TEST(DividerQuantity, ThePinCurrentFlowsThroughItsResistor)
{
    const struct {
        DividerGoal goal;
        Divider divider;
    } cases[] = {
        // 1 V × 2 + 10 µA × 10 KΩ = 2.1 V.
        {feedback_goal(DividerMode::FeedbackAcrossR2, 1, 2.1, 10'000, 0, 0),
         {single(kilohms(10)), single(kilohms(10))}},
        // 1.25 V × (1 + 720/240) + 50 µA × 720 Ω = 5.036 V.
        {feedback_goal(DividerMode::FeedbackAcrossR1, 1.25, 5.036, 50'000, 0, 0),
         {single(kilohms(0.24)), single(kilohms(0.72))}},
        // 0.8 V × (1 + 30/10) + 0.1 µA × (15K + 15K) = 3.203 V.
        {feedback_goal(DividerMode::FeedbackAcrossR2, 0.8, 3.203, 100, 0, 0),
         {{Joint::Series, {kilohms(15), kilohms(15)}}, {Joint::Parallel, {kilohms(20), kilohms(20)}}}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(is_exact(c.divider, c.goal)) << made_value(c.divider, c.goal);
        DividerGoal without_pin = c.goal;
        without_pin.pin_nanoamps = 0;
        EXPECT_FALSE(is_exact(c.divider, without_pin));
    }
    // One nanoampere more is 10 µV more through 10 KΩ: +10 µV / 2.1 V.
    DividerGoal more = cases[0].goal;
    more.pin_nanoamps += 1;
    EXPECT_NEAR(relative_error(cases[0].divider, more) * 2.1e6, 10, 1e-9);
}

// Among equal errors: fewer parts, then the total nearer the middle of the
// limits on a logarithmic scale, then the smaller R1, then the smaller R2,
// then a single part before a series pair before a parallel pair.
TEST(DividerTieRule, DecidesEqualErrorsInItsOrder)
{
    // Ratio 1 between 1 KΩ and 100 KΩ: the middle is 10 KΩ.
    const DividerGoal one = ratio_goal(DividerMode::Ratio, 1, 1, kilohms(1), kilohms(100));
    const auto equal = [](Centiohms part) { return Divider{single(part), single(part)}; };
    const struct {
        const char* name;
        Divider better_one;
        Divider worse_one;
    } cases[] = {
        {"smaller error first", equal(kilohms(30)), {single(kilohms(5.1)), single(kilohms(5))}},
        {"fewer parts", equal(kilohms(30)), {single(kilohms(5)), {Joint::Series, {kilohms(2.5), kilohms(2.5)}}}},
        {"total 5K nearer than 20.02K", equal(kilohms(2.5)), equal(kilohms(10.01))},
        {"total 20K nearer than 4.998K", equal(kilohms(10)), equal(kilohms(2.499))},
        {"total 5K as near as 20K: the smaller R1", equal(kilohms(2.5)), equal(kilohms(10))},
        {"both above the middle: the smaller", equal(kilohms(6)), equal(kilohms(7))},
        {"both below the middle: the larger", equal(kilohms(4)), equal(kilohms(3))},
        {"errors of 1/4 either side, the same total: the smaller R1",
         {single(kilohms(27)), single(kilohms(36))},
         {single(kilohms(35)), single(kilohms(28))}},
        {"a series R1 before a parallel one",
         {{Joint::Series, {kilohms(5), kilohms(5)}}, single(kilohms(10))},
         {{Joint::Parallel, {kilohms(20), kilohms(20)}}, single(kilohms(10))}},
        {"then the same for R2",
         {{Joint::Series, {kilohms(3), kilohms(2)}}, {Joint::Series, {kilohms(4), kilohms(1)}}},
         {{Joint::Series, {kilohms(3), kilohms(2)}}, {Joint::Parallel, {kilohms(10), kilohms(10)}}}},
        {"the smaller larger part",
         {{Joint::Series, {kilohms(6), kilohms(4)}}, {Joint::Series, {kilohms(5), kilohms(5)}}},
         {{Joint::Series, {kilohms(7), kilohms(3)}}, {Joint::Series, {kilohms(5), kilohms(5)}}}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(better(c.better_one, c.worse_one, one)) << c.name;
        EXPECT_FALSE(better(c.worse_one, c.better_one, one)) << c.name;
    }
}

// The last rule alone, on legs of equal value and otherwise equal dividers:
// the joint decides before the parts (a single 15 K has the larger part,
// 8.2 K + 6.8 K the smaller ones), the parts only within a joint.
TEST(DividerTieRule, OrdersLegsOfEqualValueByTheirJointFirst)
{
    const DividerGoal one = ratio_goal(DividerMode::Ratio, 1, 1, kilohms(1), kilohms(1000));
    const Leg fifteen = single(kilohms(15));
    const Leg in_series{Joint::Series, {kilohms(8.2), kilohms(6.8)}};
    const Leg in_parallel{Joint::Parallel, {kilohms(30), kilohms(30)}};
    const struct {
        const char* name;
        Divider better_one;
        Divider worse_one;
    } cases[] = {
        {"R1 single before series", {fifteen, in_series}, {in_series, fifteen}},
        {"R1 single before parallel", {fifteen, in_parallel}, {in_parallel, fifteen}},
        {"R1 series before parallel", {in_series, in_parallel}, {in_parallel, in_series}},
        {"R2 single before series", {in_series, fifteen}, {in_series, in_series}},
        {"then the smaller larger part",
         {in_series, in_series},
         {in_series, {Joint::Series, {kilohms(12), kilohms(3)}}}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(better(c.better_one, c.worse_one, one)) << c.name;
        EXPECT_FALSE(better(c.worse_one, c.better_one, one)) << c.name;
    }
    // The search keeps the same order: in E12, ratio 1, the three-part answer.
    EXPECT_EQ(describe(best_dividers(e12, one).three), describe(Divider{fifteen, in_series}));
}

// Two different dividers are never equally good, whichever way round they
// are compared; a divider is never better than itself.
TEST(DividerTieRule, OrdersEveryPairOfDifferentDividers)
{
    const DividerGoal goal = ratio_goal(DividerMode::Ratio, 1, 1, kilohms(1), kilohms(100));
    const std::vector<Leg> legs = {
        single(kilohms(10)), {Joint::Series, {kilohms(5), kilohms(5)}}, {Joint::Parallel, {kilohms(20), kilohms(20)}},
        single(kilohms(20)), {Joint::Series, {kilohms(6), kilohms(4)}}, {Joint::Parallel, {kilohms(40), kilohms(40)}},
    };
    std::vector<Divider> dividers;
    for (const Leg& r1 : legs)
        for (const Leg& r2 : legs)
            dividers.push_back({r1, r2});
    for (const Divider& a : dividers)
        for (const Divider& b : dividers)
            EXPECT_EQ(better(a, b, goal) + better(b, a, goal), a == b ? 0 : 1)
                << describe(std::optional(a)) << " vs " << describe(std::optional(b));
}

// The lowest and highest output over every corner: each part and the
// reference at either end of its tolerance, one by one, in long double.
TEST(DividerWorstCase, EqualsTheExtremesOfEveryCorner)
{
    using DividerMode::FeedbackAcrossR2, DividerMode::FeedbackAcrossR1, DividerMode::NonInvertingGain,
        DividerMode::InvertingGain, DividerMode::Ratio;
    const Divider four{{Joint::Series, {kilohms(10), kilohms(2.2)}}, {Joint::Parallel, {kilohms(47), kilohms(6.8)}}};
    const Divider three{single(kilohms(33)), {Joint::Series, {kilohms(10), kilohms(1)}}};
    const struct {
        DividerGoal goal;
        Divider divider;
        int tolerance;
        int reference_tolerance;
    } cases[] = {
        {divider_goal(5, 3.3, 0, 0), four, 500, 0},
        {divider_goal(12, 1, 0, 0), three, 2000, 0},
        {feedback_goal(FeedbackAcrossR2, 0.8, 3.3, 0, 0, 0), four, 100, 150},
        {feedback_goal(FeedbackAcrossR2, 0.6, 1.8, 20'000, 0, 0), three, 1000, 5},
        {feedback_goal(FeedbackAcrossR1, 1.25, 5, 50'000, 0, 0), four, 50, 200},
        {ratio_goal(NonInvertingGain, 5, 1, 0, 0), four, 200, 0},
        {ratio_goal(InvertingGain, 3, 1, 0, 0), three, 5, 0},
        {ratio_goal(Ratio, 3, 1, 0, 0), four, 1000, 0},
    };
    for (const auto& c : cases) {
        std::vector<long double> parts;
        for (const Leg& leg : {c.divider.r1, c.divider.r2})
            for (int i = 0; i < part_count(leg); ++i)
                parts.push_back((long double)leg.parts[std::size_t(i)]);
        long double lowest = INFINITY, highest = -INFINITY;
        for (unsigned corner = 0; corner < (1u << (parts.size() + 1)); ++corner) {
            std::vector<long double> off;
            for (std::size_t i = 0; i < parts.size(); ++i)
                off.push_back(parts[i] * (1 + ((corner >> i) & 1 ? 1 : -1) * c.tolerance / 10000.0L));
            const auto leg = [&](const Leg& shape, std::size_t at) -> long double {
                return shape.joint == Joint::Single   ? off[at]
                       : shape.joint == Joint::Series ? off[at] + off[at + 1]
                                                      : off[at] * off[at + 1] / (off[at] + off[at + 1]);
            };
            const long double r1 = leg(c.divider.r1, 0);
            const long double r2 = leg(c.divider.r2, std::size_t(part_count(c.divider.r1)));
            const long double reference = c.goal.reference_microvolts * (1 + ((corner >> parts.size()) & 1 ? 1 : -1) *
                                                                                 c.reference_tolerance / 10000.0L);
            const long double pin = c.goal.pin_nanoamps * 1e-5L;  // µV per centiohm
            long double made = 0;
            switch (c.goal.mode) {
            case DividerMode::Divider: made = c.goal.input_microvolts * r2 / (r1 + r2); break;
            case FeedbackAcrossR2: made = reference * (1 + r1 / r2) + pin * r1; break;
            case FeedbackAcrossR1: made = reference * (1 + r2 / r1) + pin * r2; break;
            case NonInvertingGain: made = 1 + r1 / r2; break;
            case InvertingGain:
            case Ratio: made = r1 / r2; break;
            }
            lowest = std::min(lowest, made);
            highest = std::max(highest, made);
        }
        const WorstCase worst = worst_case(c.divider, c.goal, c.tolerance, c.reference_tolerance);
        EXPECT_NEAR(worst.lowest, double(lowest), 1e-13 * double(highest)) << int(c.goal.mode);
        EXPECT_NEAR(worst.highest, double(highest), 1e-13 * double(highest)) << int(c.goal.mode);
        EXPECT_LT(worst.lowest, made_value(c.divider, c.goal));
        EXPECT_GT(worst.highest, made_value(c.divider, c.goal));
    }
}

// ---- From a 元件盒: R1 and R2 together use each part at most as often as its quantity allows.

namespace {

constexpr std::optional<std::int64_t> unlimited = std::nullopt;

struct StockDividerCase {
    const char* why;
    std::vector<StockValue> box;
    DividerGoal goal;
    std::vector<std::string> expected;  // two, three, four parts, as `described` writes them
};

}  // namespace

class DividerStock : public ::testing::TestWithParam<StockDividerCase> {};

TEST_P(DividerStock, BestWithinTheQuantities)
{
    const StockDividerCase& row = GetParam();
    SCOPED_TRACE(row.why);
    const PartStock stock = part_stock(row.box);
    const std::vector<std::string> answer = described(best_dividers(stock, row.goal));
    EXPECT_EQ(answer, described(brute_force::dividers(stock, row.goal)));
    EXPECT_EQ(answer, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DividerStock,
    ::testing::Values(StockDividerCase{"one 4.7 K and one 10 K cannot halve 10 V",
                                       {{470000, 1}, {1000000, 1}},
                                       divider_goal(10, 5, kilohms(1), kilohms(100)),
                                       {"470000 / 1000000", "none", "none"}},
                      StockDividerCase{"two 10 K halve 10 V and make no three",
                                       {{1000000, 2}},
                                       divider_goal(10, 5, kilohms(1), kilohms(100)),
                                       {"1000000 / 1000000", "none", "none"}},
                      StockDividerCase{
                          "three 10 K and one 20 K make 2 : 1 of four parts only inexactly",
                          {{1000000, 3}, {2000000, 1}},
                          ratio_goal(DividerMode::Ratio, 2, 1, kilohms(1), kilohms(100)),
                          {"2000000 / 1000000", "1000000 / 1000000||1000000", "2000000+1000000 / 1000000+1000000"}},
                      StockDividerCase{"a value of quantity 0 is not there",
                                       {{1000000, 0}, {2000000, 1}, {3300000, 1}},
                                       ratio_goal(DividerMode::Ratio, 1, 2, kilohms(1), kilohms(100)),
                                       {"2000000 / 3300000", "none", "none"}},
                      // The leg nearest the wanted one lies below the lower limit, and the
                      // one nearest it within the limits is forbidden: a later outer leg
                      // still does better than the one offered in its place.
                      StockDividerCase{"below the lower limit, an inverting gain",
                                       {{82000, 2}, {330000, 2}},
                                       ratio_goal(DividerMode::InvertingGain, 201749, 1000000, 538821, 802840),
                                       {"330000 / 330000", "82000 / 330000+330000", "82000||82000 / 330000+330000"}},
                      StockDividerCase{"below the lower limit, one of each",
                                       {{5600, 1}, {11200, 1}, {47000, 1}, {68000, 1}},
                                       divider_goal(3.035129, 0.159512, 12806, 26292),
                                       {"11200 / 5600", "11200 / 47000||5600", "68000||11200 / 47000||5600"}},
                      // The same where it lies above the upper limit.
                      StockDividerCase{"above the upper limit, a feedback divider",
                                       {{120, 1}, {240, 1}, {1200, 1}, {1500, 1}},
                                       feedback_goal(DividerMode::FeedbackAcrossR2, 0.952443, 1.019126, 0, 774, 1485),
                                       {"120 / 1200", "240||120 / 1200", "240+120 / 1500||1200"}},
                      StockDividerCase{"above the upper limit, a ratio",
                                       {{56000, 1}, {150000, 1}, {270000, 1}, {330000, 1}},
                                       ratio_goal(DividerMode::Ratio, 119422, 1000000, 86811, 155840),
                                       {"none", "56000 / 270000||150000", "270000||56000 / 330000||150000"}}));

// Each case above answers otherwise with no limit on its quantities.
TEST_P(DividerStock, AnswersOtherwiseWithoutTheQuantities)
{
    const StockDividerCase& row = GetParam();
    std::vector<StockValue> unlimited_box = row.box;
    for (StockValue& value : unlimited_box)
        value.quantity = unlimited;
    EXPECT_NE(described(best_dividers(part_stock(unlimited_box), row.goal)), row.expected) << row.why;
}

namespace {

// A random 元件盒 of up to a dozen values between 1 Ω and 10 MΩ, or (every
// other round) of E12 values within two decades, where many dividers are
// near each other; some values make legs of equal value (1 K + 1 K and
// 2 K); quantities unknown or 0 to 3, or (every third round) one of each;
// a goal of any mode with limits around the box's values. None when the
// box holds nothing.
std::optional<std::pair<PartStock, DividerGoal>> random_box_and_goal(std::mt19937_64& random, int round)
{
    const std::span<const Centiohms> e12_parts = divider_parts(e12);
    std::vector<Centiohms> values;
    const int count = int(random() % 12) + 1;
    const std::size_t dense_from = std::size_t(random() % (e12_parts.size() - 24));
    for (int i = 0; i < count; ++i) {
        const auto value = round % 2 ? e12_parts[dense_from + random() % 24] : Centiohms(log_uniform(random, 100, 1e9));
        values.push_back(value);
        if (random() % 4 == 0 && value <= 500'000'000)
            values.push_back(value * 2);
    }
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::vector<StockValue> box;
    for (const Centiohms value : values) {
        const int quantity = round % 3 == 2 ? 1 : int(random() % 5) - 1;  // or one of each
        box.push_back({value, quantity < 0 ? unlimited : std::optional<std::int64_t>(quantity)});
    }
    PartStock stock = part_stock(box);
    if (stock.parts.empty())
        return std::nullopt;
    const double lower = log_uniform(random, double(stock.parts.front()), double(stock.parts.back()) * 2);
    const auto upper = Centiohms(lower * log_uniform(random, 1.2, 100));
    const DividerGoal goal = random_goal(random, Centiohms(lower), upper, 0.1, 100, 10'000);
    return std::pair(std::move(stock), goal);
}

// This run's seed: QUILLORA_SEED when set, else one that differs from run
// to run, so that every run tries other boxes.
std::uint64_t run_seed()
{
    if (const char* typed = std::getenv("QUILLORA_SEED"))
        return std::strtoull(typed, nullptr, 10);
    return std::random_device{}() ^ std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

// A box and goal in a line: each part's centiohms and how many it allows
// (4: any number), the mode, the wanted quantity, the limits.
std::string describe(const PartStock& stock, const DividerGoal& goal)
{
    std::string text = "box";
    for (std::size_t i = 0; i < stock.parts.size(); ++i)
        text += " " + std::to_string(stock.parts[i]) + "×" + std::to_string(int(stock.allowed[i]));
    return text + "; mode " + std::to_string(int(goal.mode)) + " wanted " +
           std::to_string(double(goal.wanted_numerator)) + "/" + std::to_string(double(goal.wanted_denominator)) +
           " in " + std::to_string(goal.input_microvolts) + " ref " + std::to_string(goal.reference_microvolts) +
           " pin " + std::to_string(goal.pin_nanoamps) + " limits " + std::to_string(goal.lower) + ".." +
           std::to_string(goal.upper);
}

void expect_random_boxes_as_brute_force(std::uint64_t seed, int rounds, const std::string& repeat)
{
    std::mt19937_64 random(seed);
    for (int round = 0; round < rounds; ++round) {
        const auto box_and_goal = random_box_and_goal(random, round);
        if (!box_and_goal)
            continue;
        const auto& [stock, goal] = *box_and_goal;
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) + repeat);
        EXPECT_EQ(described(best_dividers(stock, goal)), described(brute_force::dividers(stock, goal)))
            << describe(stock, goal);
    }
}

}  // namespace

// Seeded random 元件盒 and goals (random_box_and_goal), the same each run.
TEST(DividerStockSearch, EqualsBruteForceOnRandomBoxes)
{
    expect_random_boxes_as_brute_force(31, 300, "");
}

// The same with a seed of this run's own: a fault that only some boxes show
// (a sweep giving up where the quantities forbid the leg nearest the wanted
// one) is met in one run or another. The seed is printed with a failure.
TEST(DividerStockSearch, EqualsBruteForceOnRandomBoxesOfThisRun)
{
    const std::uint64_t seed = run_seed();
    expect_random_boxes_as_brute_force(seed, 3000, "; QUILLORA_SEED=" + std::to_string(seed) + " repeats it");
}

// ---- With no limits, and from large 元件盒.

namespace {

constexpr int e3 = 0;

DividerGoal without_limits(DividerGoal goal)
{
    goal.lower = 0;
    goal.upper = largest_limit;
    return goal;
}

}  // namespace

// No limits (0 to 1 GΩ): among equal errors the smaller total wins. Round
// goals of every mode, whose many exact answers the tie rule chooses among,
// on E3 and E6; seeded random goals of every mode, ratios up to 10^5 either
// way, whose best legs lie at the ends of the lists.
TEST(DividerSearch, EqualsBruteForceWithNoLimits)
{
    using enum DividerMode;
    const DividerGoal round_goals[] = {
        ratio_goal(Ratio, 1, 1, 0, 0),
        ratio_goal(Ratio, 10, 1, 0, 0),
        ratio_goal(Ratio, 1, 100, 0, 0),
        ratio_goal(InvertingGain, 2, 1, 0, 0),
        ratio_goal(NonInvertingGain, 2, 1, 0, 0),
        ratio_goal(NonInvertingGain, 101, 1, 0, 0),
        divider_goal(5, 2.5, 0, 0),
        divider_goal(10, 1, 0, 0),
        feedback_goal(FeedbackAcrossR2, 1.25, 2.5, 0, 0, 0),
        feedback_goal(FeedbackAcrossR1, 1.25, 5, 0, 0, 0),
        feedback_goal(FeedbackAcrossR2, 0.8, 3.3, 100, 0, 0),
    };
    for (const int series : {e3, e6})
        for (const DividerGoal& goal : round_goals)
            expect_same_as_brute_force(series, without_limits(goal));
    std::mt19937_64 random(41);
    for (int round = 0; round < 120 / large_box_goals_scale; ++round)
        expect_same_as_brute_force(round % 4 == 0 ? e6 : e3,
                                   without_limits(random_goal(random, 0, 0, 1e-5, 1e5, 100'000)));
}

// Seeded 元件盒 of 300 and 600 values (large_box.h); goals of every mode
// within narrow limits (a factor of 1.002 to 1.01, narrower for the larger
// box), which keep the brute force to millions of dividers, anywhere from a
// few ohms to the largest totals.
TEST(DividerStockSearch, EqualsBruteForceOnLargeBoxes)
{
    std::mt19937_64 random(43);
    const struct {
        std::size_t values;
        double widest;  // the upper limit at most this times the lower
        int goals;
    } boxes[] = {{300, 1.01, 12}, {300, 1.01, 12}, {600, 1.002, 4}};
    for (const auto& box_size : boxes) {
        if (sanitized && box_size.values > 300)
            continue;
        const PartStock stock = large_box(random, box_size.values);
        for (int g = 0; g < std::max(1, box_size.goals / large_box_goals_scale); ++g) {
            const double lower = log_uniform(random, 300, 3e9);
            const auto upper = Centiohms(lower * log_uniform(random, 1.0001, box_size.widest));
            const DividerGoal goal = random_goal(random, Centiohms(lower), upper, 0.01, 100, 10'000);
            SCOPED_TRACE(std::to_string(stock.parts.size()) + " values, mode " + std::to_string(int(goal.mode)) +
                         ", limits " + std::to_string(goal.lower) + ".." + std::to_string(goal.upper));
            EXPECT_EQ(described(best_dividers(stock, goal)), described(brute_force::dividers(stock, goal)));
        }
    }
}
