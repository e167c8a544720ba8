#include "core/solvers/divider_fixed.h"
#include "core/solvers/divider_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

std::string nb(std::string text)
{
    for (std::size_t at = text.find('_'); at != std::string::npos; at = text.find('_', at))
        text.replace(at, 1, "\u00A0");
    return text;
}

}  // namespace

// Both legs given, each a network as the tools write it: the pair checked,
// worked by hand. 12 V over (1 K + 2 K) ∥ 3 K = 1.5 K and 10 K ∥ 10 K = 5 K:
// 9.23077 V, 1.84615 mA; 2.76923 V across R1 puts 2.55621 mW in the 3 K and
// 0.923 mA through 1 K and 2 K; 9.23077 V across each 10 K, 8.52071 mW.
TEST(DividerGivenLegs, AGivenPairIsCheckedWhateverItsNetworks)
{
    const struct {
        const char* r1;
        const char* r2;
        std::string line;
    } rows[] = {
        {"(1K+2K)//3K", "10K∥10K",
         nb("★检查：R1 = (1_KΩ + 2_KΩ) ∥ 3_KΩ（1.5_KΩ），R2 = 10_KΩ ∥ 10_KΩ（5_KΩ）；输出 9.23077_V，+180%；"
            "I1 = 1.84615_mA，I2 = 1.84615_mA；P1 = 852.071_µW、1.70414_mW、2.55621_mW，P2 = 8.52071_mW、8.52071_mW")},
        // 14.7 K over 5 K: 12 V × 5 / 19.7 = 3.04569 V; 609.137 µA.
        {"10K+4K7", "10K//10K",
         nb("★检查：R1 = 10_KΩ + 4.7_KΩ（14.7_KΩ），R2 = 10_KΩ ∥ 10_KΩ（5_KΩ）；输出 3.04569_V，-7.71%；"
            "I1 = 609.137_µA，I2 = 609.137_µA；P1 = 3.71048_mW、1.74393_mW，P2 = 927.62_µW、927.62_µW")},
        // 87 K over 33 K: exactly 3.3 V, 100 µA.
        {"87K", "33K",
         nb("★检查：R1 = 87_KΩ，R2 = 33_KΩ；输出 3.3_V，精确；I1 = 100_µA，I2 = 100_µA；P1 = 870_µW，P2 = 330_µW")},
    };
    for (const auto& row : rows) {
        DividerRequest request;
        request.input_voltage = "12";
        request.output_voltage = "3.3";
        request.r1 = row.r1;
        request.r2 = row.r2;
        const DividerReply reply = divider_reply(request);
        ASSERT_TRUE(reply.answered()) << row.r1 << ": " << reply.message;
        ASSERT_EQ(reply.lines.size(), 1u) << row.r1;
        EXPECT_EQ(reply.lines[0].text(), row.line) << row.r1;
        EXPECT_TRUE(reply.worst_case().starts_with("最坏情况（电阻 ±5%）：")) << reply.worst_case();
    }
}

// A leg that is not a network is refused whole, naming its box.
TEST(DividerGivenLegs, ALegThatIsNoNetworkIsRefused)
{
    DividerRequest request;
    request.input_voltage = "12";
    request.output_voltage = "3.3";
    request.r1 = "2.4K";
    request.r2 = "10K+";
    const DividerReply reply = divider_reply(request);
    EXPECT_FALSE(reply.answered());
    EXPECT_EQ(reply.box, DividerBox::R2);
    EXPECT_TRUE(reply.lines.empty());
}

// FB 0.8 V to 3.3 V in E96 with R2 given as 10 K: R1 is wanted at 31.25 K.
// The best R1 of one part and of two equal a brute force over every part and
// every pair of parts of E96, in series and in parallel; two make it
// exactly, so three are not listed.
TEST(DividerGivenLegs, TheOtherLegEqualsABruteForce)
{
    DividerRequest request;
    request.mode = DividerMode::FeedbackAcrossR2;
    request.reference_voltage = "0.8";
    request.output_voltage = "3.3";
    request.series = 5;  // E96
    request.r2 = "10K";
    const DividerReply reply = divider_reply(request);
    ASSERT_TRUE(reply.answered()) << reply.message;
    ASSERT_EQ(reply.lines.size(), 2u) << reply.text();
    const auto made = [](double r1) { return 0.8 * (1 + r1 / 10'000); };
    const std::span<const Centiohms> parts = divider_parts(5);
    double best_one = HUGE_VAL, best_two = HUGE_VAL;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const double a = double(parts[i]) / 100;
        best_one = std::min(best_one, std::fabs(made(a) - 3.3));
        for (std::size_t j = 0; j <= i; ++j) {
            const double b = double(parts[j]) / 100;
            best_two = std::min({best_two, std::fabs(made(a + b) - 3.3), std::fabs(made(a * b / (a + b)) - 3.3)});
        }
    }
    EXPECT_NEAR(std::fabs(reply.lines[0].relative_error) * 3.3, best_one, 1e-12) << reply.text();
    EXPECT_NEAR(std::fabs(reply.lines[1].relative_error) * 3.3, best_two, 1e-12) << reply.text();
    EXPECT_EQ(reply.lines[0].r1, nb("30.9_KΩ"));
    EXPECT_EQ(reply.lines[1].error, "精确");
    EXPECT_TRUE(reply.lines[1].recommended);
    EXPECT_EQ(reply.notes.at(0), "三个：两个的误差已不比它大，不再列出");
}

// The other leg's wanted value in each mode, worked by hand.
TEST(DividerGivenLegs, TheOtherLegWantedInEachMode)
{
    const struct {
        const char* name;
        DividerMode mode;
        LegDrive drive;
        double wanted, given;
        bool given_is_r1;
        double other;
    } rows[] = {
        {"divider, R2 given", DividerMode::Divider, {12, 0, 0}, 3.3, 10'000, false, 10'000 * 8.7 / 3.3},
        {"divider, R1 given", DividerMode::Divider, {12, 0, 0}, 3.3, 87'000, true, 33'000},
        {"FB, R2 given, 1 µA", DividerMode::FeedbackAcrossR2, {0, 0.8, 1e-6}, 3.3, 10'000, false, 2.5 / 81e-6},
        {"FB, R1 given", DividerMode::FeedbackAcrossR2, {0, 0.8, 0}, 3.3, 31'250, true, 10'000},
        {"ADJ, R1 given, 50 µA",
         DividerMode::FeedbackAcrossR1,
         {0, 1.25, 50e-6},
         5,
         240,
         true,
         3.75 / (1.25 / 240 + 50e-6)},
        {"ADJ, R2 given", DividerMode::FeedbackAcrossR1, {0, 1.25, 0}, 5, 720, false, 240},
        {"gain 11, R2 given", DividerMode::NonInvertingGain, {}, 11, 3'000, false, 30'000},
        {"ratio 0.5, R1 given", DividerMode::Ratio, {}, 0.5, 11'000, true, 22'000},
    };
    for (const auto& row : rows) {
        const std::optional<double> other =
            wanted_other_leg(row.mode, row.drive, row.wanted, row.given, row.given_is_r1);
        ASSERT_TRUE(other) << row.name;
        EXPECT_NEAR(*other, row.other, 1e-9 * row.other) << row.name;
    }
    // A pin current that alone reaches the output: no R2 can.
    EXPECT_FALSE(wanted_other_leg(DividerMode::FeedbackAcrossR2, {0, 0.8, 1e-3}, 3.3, 10'000, true));
}
