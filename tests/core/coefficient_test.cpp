/*
 * Checks the coefficient entry box and the sixth band's text through FakeControls, which records
 * every write and error as text. On Enter, a typed value that matches a palette coefficient paints
 * band 15 with that colour's name and colour, whatever 组合框1 holds, and leaves the picked colour
 * untouched. Any other value shows coefficient_message and writes nothing, though the parsed
 * number is still stored. coefficient_text only reads band 15 back.
 */
#include "core/markings/coefficient.h"

#include "core/values/number_text.h"
#include "tests/core/fake_controls.h"
#include "tests/core/listed_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sends Enter with the given text and 组合框1 index, then returns the controls so the test can read
// what was written and reported.
FakeControls enter_coefficient(AppState& state, const char* text, int band_count_index = 2)
{
    FakeControls controls;
    controls.coefficient_text = text;
    controls.band_count_index = band_count_index;
    coefficient_key_down(state, controls, enter_key);
    return controls;
}

}  // namespace

// The sixth band is the 6-band resistor's only, so 组合框1 does not choose it.
TEST(CoefficientKeyDown, PaintsTheSixthBandWithEveryCoefficientColour)
{
    const struct {
        const char* text;
        const char* name;
        ColourRef colour;
    } cases[] = {
        {"250", "黑色", 0x000000},   {"100", "棕色", 0x0060C0},        {"50", "红色", 0x0000FF},
        {"15", "橙色", 0x0080FF},    {"25", "黄色", 0x00D8D8},         {"20", "绿色", 0x00E080},
        {"10", "蓝色", 0xFF0000},    {"5", "紫色", 0xFF0090},          {"1", "灰色", 0x808080},
        {"050.0", "红色", 0x0000FF}, {"1.00000005", "灰色", 0x808080}, {"100ppm", "棕色", 0x0060C0},
    };
    // Each value is tried with every 组合框1 index, none selected included, since the sixth band must
    // not depend on the band count.
    for (const auto& c : cases)
        for (int band_count_index : {0, 1, 2, no_selection}) {
            SCOPED_TRACE(std::string(c.text) + " with 组合框1 at " + std::to_string(band_count_index));
            AppState state;
            // A picked colour is set first, so the checks below show that typing a coefficient
            // neither reads nor replaces it.
            state.picked_name = "金色";
            state.picked_colour = 0x00FFFF;
            const FakeControls controls = enter_coefficient(state, c.text, band_count_index);
            const std::vector<std::string> expected = {
                "caption 15 " + std::string(c.name),
                "colours 15 " + FakeControls::hex(c.colour),
            };
            EXPECT_EQ(controls.writes, expected);
            EXPECT_TRUE(controls.errors.empty());
            EXPECT_EQ(state.picked_name, "金色");
            EXPECT_EQ(state.picked_colour, 0x00FFFFu);
        }
}

TEST(CoefficientKeyDown, ListsTheNineCoefficientsForAnyOtherValue)
{
    // Empty, zero, negative, unlisted and non-numeric text all fall here, and "ppm" alone is
    // refused even though "100ppm" above is accepted.
    for (const char* text : {"", "0", "200", "2", "101", "-100", "99.99", "ppm", "abc"}) {
        SCOPED_TRACE(text);
        AppState state;
        const FakeControls controls = enter_coefficient(state, text);
        EXPECT_EQ(controls.errors, std::vector<std::string>{std::string(coefficient_message)});
        EXPECT_TRUE(controls.writes.empty());
        // The typed number is stored even when it is refused.
        EXPECT_EQ(state.typed_coefficient, text_to_number(text));
    }
}

TEST(CoefficientKeyDown, IgnoresEveryKeyButEnter)
{
    AppState state;
    FakeControls controls;
    controls.coefficient_text = "50";
    // Key code 10 is not enter_key, so the text "50" is never read and typed_coefficient keeps its
    // default of zero.
    coefficient_key_down(state, controls, 10);
    EXPECT_TRUE(controls.writes.empty());
    EXPECT_EQ(state.typed_coefficient, 0.0);
}

TEST(CoefficientMessage, ListsThePaletteCoefficientsInRisingOrder)
{
    // The message is split into its list of values and the text after it, and the list must match
    // the palette's coefficients sorted in rising order.
    const ListedValues listed = listed_values(std::string(coefficient_message));
    EXPECT_EQ(listed.values, rising_list(&BandColour::coefficient_ppm));
    EXPECT_EQ(listed.values, "1，5，10，15，20，25，50，100，250");
    EXPECT_EQ(listed.after, "” 9种（ppm/K）！");
}

TEST(CoefficientText, TellsTheSixthBandAndNotesTheColoursNewIn2016)
{
    FakeControls controls;
    EXPECT_EQ(coefficient_text(controls), "温度系数：100 ppm/K");
    EXPECT_EQ(coefficient_text(controls, true), "温度系数：100 ppm/K");
    // The note about the 2016 colours is added only when coefficient_text is asked for it, and
    // only for the three rows named in it.
    for (int row : {row::black, row::green, row::gray}) {
        controls.set_band(15, row);
        const std::string text = coefficient_text(controls, true);
        EXPECT_NE(text.find("\n黑色、绿色、灰色的温度系数只见于 IEC 60062:2016"), std::string::npos) << text;
        EXPECT_EQ(coefficient_text(controls).find('\n'), std::string::npos);
    }
    controls.set_band(15, row::gold);
    EXPECT_EQ(coefficient_text(controls), "温度系数：金色不能作温度系数");
    // A colour that matches no palette row gets a text of its own.
    controls.colours.at(14) = 0x123456;
    EXPECT_EQ(coefficient_text(controls), "温度系数：颜色无法识别");
    EXPECT_TRUE(controls.writes.empty());
}
