#include "core/solvers/divider_loads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The current in each leg and the power in it, worked by hand: I = Vin /
// (R1 + R2) in a divider; Vref over its leg, the other leg carrying the pin
// current too; the input over R2 for a gain.
TEST(DividerLoads, EachLegsCurrentAndPowerAsWorkedByHand)
{
    const auto single = [](double ohms) { return Leg{Joint::Single, {Centiohms(ohms * 100 + 0.5), 0}}; };
    const auto goal = [](DividerMode mode, double in, double reference, std::uint64_t pin_nanoamps) {
        DividerGoal g;
        g.mode = mode;
        g.input_microvolts = std::uint64_t(in * 1e6 + 0.5);
        g.reference_microvolts = std::uint64_t(reference * 1e6 + 0.5);
        g.pin_nanoamps = pin_nanoamps;
        return g;
    };
    const struct {
        const char* name;
        DividerGoal goal;
        std::uint64_t signal_microvolts;
        Divider divider;
        double current1, current2, power1, power2;  // A, W
    } cases[] = {
        // 24 V over 115 Ω: 208.696 mA; 91 Ω takes 3.96 W, 24 Ω 1.05 W.
        {"divider",
         goal(DividerMode::Divider, 24, 0, 0),
         0,
         {single(91), single(24)},
         24.0 / 115,
         24.0 / 115,
         24.0 / 115 * 24.0 / 115 * 91,
         24.0 / 115 * 24.0 / 115 * 24},
        // 1.25 V over 510 Ω: 2.45098 mA in R1, and 50 µA more in R2.
        {"ADJ with 50 µA",
         goal(DividerMode::FeedbackAcrossR1, 0, 1.25, 50'000),
         0,
         {single(510), single(4300)},
         1.25 / 510,
         1.25 / 510 + 50e-6,
         1.25 / 510 * 1.25 / 510 * 510,
         (1.25 / 510 + 50e-6) * (1.25 / 510 + 50e-6) * 4300},
        {"ADJ without",
         goal(DividerMode::FeedbackAcrossR1, 0, 1.25, 0),
         0,
         {single(240), single(720)},
         1.25 / 240,
         1.25 / 240,
         1.25 / 240 * 1.25 / 240 * 240,
         1.25 / 240 * 1.25 / 240 * 720},
        // 0.8 V over 24 KΩ: 33.3333 µA; R1 2 µA more with the pin current.
        {"FB without",
         goal(DividerMode::FeedbackAcrossR2, 0, 0.8, 0),
         0,
         {single(75'000), single(24'000)},
         0.8 / 24'000,
         0.8 / 24'000,
         0.8 / 24'000 * 0.8 / 24'000 * 75'000,
         0.8 / 24'000 * 0.8 / 24'000 * 24'000},
        {"FB with 2 µA",
         goal(DividerMode::FeedbackAcrossR2, 0, 0.8, 2'000),
         0,
         {single(75'000), single(24'000)},
         0.8 / 24'000 + 2e-6,
         0.8 / 24'000,
         (0.8 / 24'000 + 2e-6) * (0.8 / 24'000 + 2e-6) * 75'000,
         0.8 / 24'000 * 0.8 / 24'000 * 24'000},
        // 0.1 V over 3 KΩ to the inverting input: 33.3333 µA through both.
        {"non-inverting gain",
         goal(DividerMode::NonInvertingGain, 0, 0, 0),
         100'000,
         {single(30'000), single(3'000)},
         0.1 / 3'000,
         0.1 / 3'000,
         0.1 / 3'000 * 0.1 / 3'000 * 30'000,
         0.1 / 3'000 * 0.1 / 3'000 * 3'000},
        {"inverting gain",
         goal(DividerMode::InvertingGain, 0, 0, 0),
         2'000'000,
         {single(47'000), single(10'000)},
         2e-4,
         2e-4,
         2e-4 * 2e-4 * 47'000,
         2e-4 * 2e-4 * 10'000},
    };
    for (const auto& c : cases) {
        const std::optional<LegLoads> loads = leg_loads(c.goal, c.signal_microvolts, c.divider);
        ASSERT_TRUE(loads) << c.name;
        EXPECT_NEAR(loads->current1, c.current1, 1e-9 * c.current1) << c.name;
        EXPECT_NEAR(loads->current2, c.current2, 1e-9 * c.current2) << c.name;
        EXPECT_NEAR(loads->power1, c.power1, 1e-9 * c.power1) << c.name;
        EXPECT_NEAR(loads->power2, c.power2, 1e-9 * c.power2) << c.name;
    }
    // A ratio drives nothing, nor a gain without its input voltage.
    EXPECT_FALSE(leg_loads(goal(DividerMode::Ratio, 5, 0, 0), 1'000'000, {single(1), single(1)}));
    EXPECT_FALSE(leg_loads(goal(DividerMode::NonInvertingGain, 0, 0, 0), 0, {single(1), single(1)}));
}

// The highest power of each part with the parts and the reference anywhere
// within their tolerances, worked by hand at the corner that loads it most.
TEST(DividerLoads, TheHighestPowersTakeTheReferencesWholeTolerance)
{
    const auto single = [](double ohms) { return Leg{Joint::Single, {Centiohms(ohms * 100 + 0.5), 0}}; };
    const struct {
        const char* name;
        DividerMode mode;
        LegDrive drive;
        Divider divider;
        int tolerance, reference_tolerance;
        std::vector<double> r1, r2;  // W, each part
    } cases[] = {
        // Vref 10 % high across R2 1 % low; R1 1 % high carries the same current.
        {"FB, Vref ±10 %",
         DividerMode::FeedbackAcrossR2,
         {0, 0.8, 0},
         {single(75'000), single(24'000)},
         100,
         1000,
         {std::pow(0.88 / 23'760, 2) * 75'750},
         {0.88 * 0.88 / 23'760}},
        // Vref 4 % high across R1 5 % low; the pin's 100 µA more through R2 5 % high.
        {"ADJ, Vref ±4 %",
         DividerMode::FeedbackAcrossR1,
         {0, 1.25, 100e-6},
         {single(240), single(720)},
         500,
         400,
         {1.3 * 1.3 / 228},
         {std::pow(1.3 / 228 + 100e-6, 2) * 756}},
        // 12 V, ±10 %: R1 takes most at 450 Ω over 450 Ω (both 1 K low); a
        // 1 K of R2 takes most low at 900 Ω beside the other high, 495 Ω in
        // all, over R1 at 450 Ω.
        {"divider, parallel leg",
         DividerMode::Divider,
         {12, 0, 0},
         {single(500), {Joint::Parallel, {100'000, 100'000}}},
         1000,
         0,
         {std::pow(12 / 900.0, 2) * 450},
         {std::pow(12 * 495 / 945.0, 2) / 900, std::pow(12 * 495 / 945.0, 2) / 900}},
    };
    for (const auto& c : cases) {
        const auto highest = highest_part_powers(c.mode, c.drive, c.divider, c.tolerance, c.reference_tolerance);
        ASSERT_TRUE(highest) << c.name;
        for (std::size_t leg = 0; leg < 2; ++leg) {
            const std::vector<double>& expected = leg == 0 ? c.r1 : c.r2;
            ASSERT_EQ((*highest)[leg].size(), expected.size()) << c.name;
            for (std::size_t part = 0; part < expected.size(); ++part)
                EXPECT_NEAR((*highest)[leg][part], expected[part], 1e-9 * expected[part]) << c.name << " leg " << leg;
        }
    }
}
