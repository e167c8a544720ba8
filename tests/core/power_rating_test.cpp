// What a part and its package can take, worked by hand: the rated power of
// each package derated above 70 °C, the smallest common rating with a
// margin of 2, and the table of packages for a resistance with a voltage
// across it or a current through it; the refusals.
#include "core/solvers/power_rating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Looks up a package by its exact name in resistor_packages.
const ResistorPackage& package_named(std::string_view name)
{
    return *std::find_if(resistor_packages.begin(), resistor_packages.end(),
                         [&](const ResistorPackage& package) { return package.name == name; });
}

// The packages of a reply that the part stays within, ★ included.
std::vector<std::string> safe_packages(const PowerReply& reply)
{
    // Keeps the table's order, so the first name is the starred package.
    std::vector<std::string> names;
    for (const PackageRow& row : reply.rows)
        if (row.safe)
            names.push_back(row.package);
    return names;
}

// A no-break space, which the reply puts between each number and its unit.
const std::string nb = "\u00A0";

}  // namespace

// The rating stays full up to 700 decidegrees (70 °C) and falls to zero at 1550, a span of 850.
// For example, 0603 at 1000 keeps (1550 − 1000)/850 = 550/850 of 100,000 µW. At 1549 it keeps
// 1/850, and at 1600 it is clamped to 0.
TEST(PowerRating, DeratesLinearlyFrom70To155Degrees)
{
    const struct {
        const char* package;
        int decidegrees;
        std::int64_t microwatts_times_850;  // the rating × 850, a whole number at every row
    } cases[] = {
        {"0603", 250, 100'000 * 850},
        {"0603", -400, 100'000 * 850},
        {"0603", 700, 100'000 * 850},
        {"0603", 1000, 100'000 * 550},
        {"2512", 1000, 1'000'000 * 550},
        {"轴向 2 W", 1125, 2'000'000 * 425},
        {"0603", 1549, 100'000 * 1},
        {"0603", 1550, 0},
        {"1206", 1600, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.package) + " at " + std::to_string(row.decidegrees));
        const DeratedPower power = derated_power(package_named(row.package), row.decidegrees);
        // Compares the fraction numerator/denominator with expected/850 by cross-multiplying, so
        // no rounding enters.
        EXPECT_EQ(power.numerator * 850, row.microwatts_times_850 * power.denominator);
    }
}

// Twice the load must fit a common rating. For example, 31.25 mW × 2 is exactly 1/16 W, while one
// microwatt more moves up to 1/10 W. 1.01 W needs 2.02 W, above 2 W, so there is no rating.
TEST(PowerRating, TakesTheSmallestCommonRatingWithAMarginOfTwo)
{
    const struct {
        Exact watts;
        const char* rating;  // empty: none up to 2 W
    } cases[] = {
        {{3, 100}, "1/16 W"},
        {{31'250, 1'000'000}, "1/16 W"},
        {{31'251, 1'000'000}, "1/10 W"},
        {{120, 1000}, "1/4 W"},
        {{125, 1000}, "1/4 W"},
        {{126, 1000}, "1/2 W"},
        {{1, 1}, "2 W"},
        {{101, 100}, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.rating);
        const std::optional<CommonRating> rating = rating_with_margin(row.watts);
        // A missing rating is compared as the empty string, matching the last row.
        EXPECT_EQ(rating ? std::string(rating->text) : "", row.rating);
    }
}

// In every row the ×figure is the smaller of two ratios: rated power over load, and rated voltage
// over applied voltage. For example, 10 kΩ at 12 V gives min(50/14.4, 25/12) ≈ 2.08. At 100 °C the
// 0402's 62.5 mW falls to 550/850 of itself, 40.4412 mW, which is ×1.01 over 40 mW.
TEST(PowerRating, AnswersTheCasesWorkedByHand)
{
    const std::vector<std::string> every_chip = {"★0201", "0402", "0603", "0805", "1206", "1210", "2010", "2512"};
    const struct {
        const char* name;
        PowerRequest request;
        std::string question;
        std::string load;
        // Only this many leading safe packages are compared; any further safe ones are left
        // unchecked.
        std::vector<std::string> safe;  // the first of them, in the table's order
        std::string star;
    } cases[] = {
        {"10 KΩ at 12 V: 14.4 mW, every chip",
         {"10K", "12", "", "25"},
         "功率 10" + nb + "KΩ · 12" + nb + "V · 25" + nb + "°C",
         "功率 14.4" + nb + "mW，电压 12" + nb + "V，电流 1.2" + nb + "mA",
         every_chip,
         "★0201：50" + nb + "mW，25" + nb + "V，可用，×2.08"},
        {"100 Ω at 12 V: 1.44 W, only the 2 W axial",
         {"100", "12", "", "25"},
         "功率 100" + nb + "Ω · 12" + nb + "V · 25" + nb + "°C",
         "功率 1.44" + nb + "W，电压 12" + nb + "V，电流 120" + nb + "mA",
         {"★轴向 2 W"},
         "★轴向 2 W：2" + nb + "W，500" + nb + "V，可用，×1.39"},
        {"500 Ω with 10 mA: 50 mW, just what a 0201 takes",
         {"500", "", "10", "25"},
         "功率 500" + nb + "Ω · 10" + nb + "mA · 25" + nb + "°C",
         "功率 50" + nb + "mW，电压 5" + nb + "V，电流 10" + nb + "mA",
         {"★0201", "0402"},
         "★0201：50" + nb + "mW，25" + nb + "V，可用，×1"},
        {"at 100 °C a 0201 takes 32.4 mW, less than 40 mW",
         {"100", "", "20", "100"},
         "功率 100" + nb + "Ω · 20" + nb + "mA · 100" + nb + "°C",
         "功率 40" + nb + "mW，电压 2" + nb + "V，电流 20" + nb + "mA",
         {"★0402", "0603"},
         "★0402：40.4412" + nb + "mW，50" + nb + "V，可用，×1.01"},
        {"1 MΩ at 60 V: 3.6 mW, too much voltage for a 0201 and a 0402",
         {"1M", "60", "", "25"},
         "功率 1" + nb + "MΩ · 60" + nb + "V · 25" + nb + "°C",
         "功率 3.6" + nb + "mW，电压 60" + nb + "V，电流 60" + nb + "µA",
         {"★0603", "0805"},
         "★0603：100" + nb + "mW，75" + nb + "V，可用，×1.25"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const PowerReply reply = power_reply(row.request);
        ASSERT_TRUE(reply.answered()) << reply.refusal;
        EXPECT_EQ(reply.question, row.question);
        EXPECT_EQ(reply.load, row.load);
        ASSERT_EQ(reply.rows.size(), resistor_packages.size());
        const std::vector<std::string> safe = safe_packages(reply);
        ASSERT_GE(safe.size(), row.safe.size());
        EXPECT_EQ(std::vector<std::string>(safe.begin(), safe.begin() + std::ptrdiff_t(row.safe.size())), row.safe);
        // The newlines on both sides make the starred line match only as a whole line of text().
        EXPECT_NE(reply.text().find("\n" + row.star + "\n"), std::string::npos) << reply.text();
    }
    // 100 Ω at 12 V draws 1.44 W, more than the 2512's 1 W.
    const PowerReply hot = power_reply({"100", "12", "", "25"});
    const auto chip_2512 =
        std::find_if(hot.rows.begin(), hot.rows.end(), [](const PackageRow& row) { return row.package == "2512"; });
    EXPECT_EQ(chip_2512->rated, "1" + nb + "W");
    EXPECT_EQ(chip_2512->within, "超功率");
    // 1 MΩ at 60 V is only 3.6 mW, but 60 V exceeds the first package's rating. 100 Ω at 60 V (36
    // W) exceeds both power and voltage.
    const PowerReply high = power_reply({"1M", "60", "", "25"});
    EXPECT_EQ(high.rows.front().within, "超电压");
    EXPECT_EQ(power_reply({"100", "60", "", "25"}).rows.front().within, "超功率、超电压");
}

TEST(PowerRating, SaysWhenNothingTakesItAndWhenItDerates)
{
    // 10 Ω at 12 V draws 14.4 W, which no package takes, so the reply's only note is the message
    // saying so.
    const PowerReply too_much = power_reply({"10", "12", "", "25"});
    EXPECT_TRUE(safe_packages(too_much).empty());
    EXPECT_EQ(too_much.notes, std::vector<std::string>{std::string(none_safe_message)});
    // An ambient above 70 °C adds the derating note last. At 155 °C every rating is zero, so
    // nothing is safe.
    const PowerReply warm = power_reply({"10K", "12", "", "85"});
    EXPECT_EQ(warm.notes.back(), "额定功率在 70" + nb + "°C 以上按线性降额，155" + nb + "°C 时为零");
    const PowerReply boiling = power_reply({"10K", "12", "", "155"});
    EXPECT_TRUE(safe_packages(boiling).empty());
    EXPECT_EQ(boiling.rows.front().rated, "0" + nb + "W");
}

// Every refusal comes with an empty table. A temperature with a unit letter is refused, although a
// resistance may carry one. 2e5 mA is parsed as 200 A, which is over 100 A.
TEST(PowerRating, RefusesWhatItCannotAnswer)
{
    const struct {
        PowerRequest request;
        std::string refusal;
    } cases[] = {
        {{"10K", "12", "5", "25"}, std::string(both_given_message)},
        {{"10K", "", "", "25"}, std::string(neither_given_message)},
        {{"", "12", "", "25"}, "请输入阻值"},
        {{"0", "12", "", "25"}, "阻值须大于 0 Ω 且不超过 1 GΩ"},
        {{"10K", "12", "", "-60"}, std::string(ambient_range_message)},
        {{"10K", "12", "", "156"}, std::string(ambient_range_message)},
        {{"10K", "12", "", "25K"}, "无法识别的环境温度：请填温度，如 25、85°C"},
        {{"10K", "-12", "", "25"}, "电压须大于 0 V 且不超过 10000 V"},
        {{"10K", "", "2e5", "25"}, "电流须大于 0 mA 且不超过 100 A"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.refusal);
        const PowerReply reply = power_reply(row.request);
        EXPECT_EQ(reply.refusal, row.refusal);
        EXPECT_TRUE(reply.rows.empty());
    }
}
