#include "core/solvers/combination_text.h"
#include "tests/core/combination_decimal.h"
#include "tests/core/fake_controls.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string fraction_text(const Target& target)
{
    return decimal(target.numerator) + "/" + decimal(target.denominator);
}

}  // namespace

TEST(TargetFromOhmsText, ReadsExactlyInCentiohmsOrSaysWhyNot)
{
    const struct { const char* ohms; const char* centiohms; std::string_view message; } rows[] = {
        {"4300", "430000/1", {}},
        {"4300.00", "430000/1", {}},
        {"0004.7", "470/1", {}},
        {".47", "47/1", {}},
        {"666.667", "666667/10", {}},
        {"0.001", "1/10", {}},
        {"30000000", "3000000000/1", {}},
        {"29999999.999", "29999999999/10", {}},
        {"1.00000000000000000000001", "100000000000000000000001/1000000000000000000000", {}},
        {"0", "", target_range_message},
        {"0.000", "", target_range_message},
        {"-4300", "", target_range_message},
        {"30000000.01", "", target_range_message},
        {"123456789012", "", target_range_message},
        {"1234567890123456789012345", "", target_range_message},
        {"1.000000000000000000000001", "", target_digits_message},   // 25 figures
        {"0.000000000000000000000000000000001", "", target_digits_message},  // 33 places
        {"", "", target_range_message},
        {"4.3.1", "", unreadable_target_message},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ohms);
        const TargetReading reading = target_from_ohms_text(row.ohms);
        EXPECT_EQ(reading.message, row.message);
        EXPECT_EQ(reading.target ? fraction_text(*reading.target) : "", row.centiohms);
    }
}

TEST(CombinationReply, ReadsTheBoxInTheUnitOfTheUnitSelector)
{
    FakeControls controls;
    const StandardSeries& e12 = series_named("E12");
    controls.unit_index = 1;  // KΩ
    const CombinationReply in_kilohms = combination_reply("4.3", controls, e12);
    ASSERT_TRUE(in_kilohms.answered);
    EXPECT_EQ(in_kilohms.text.substr(0, in_kilohms.text.find('\n')), "一个：3.9 KΩ，-9.3%");
    controls.unit_index = 2;  // MΩ: the code stays in ohms
    EXPECT_EQ(combination_reply("4K3", controls, e12).text, in_kilohms.text);
    EXPECT_EQ(combination_reply("0.0043", controls, e12).text, in_kilohms.text);

    const struct { const char* typed; std::string_view message; } refused[] = {
        {"", empty_target_message}, {"47Ω", unreadable_target_message}, {"4.7K2", unreadable_target_message},
        {"31", target_range_message}, {"-1", target_range_message},
    };
    for (const auto& row : refused) {
        const CombinationReply reply = combination_reply(row.typed, controls, e12);
        EXPECT_FALSE(reply.answered) << row.typed;
        EXPECT_EQ(reply.text, row.message) << row.typed;
    }
    controls.unit_index = no_selection;
    EXPECT_EQ(combination_reply("4.3", controls, e12).text, no_unit_message);
}
