/*
 * Drives the tolerance box through tolerance_key_down with FakeControls recording writes and
 * messages. Enter with one of the eight palette tolerances paints the tolerance band of the chosen
 * resistor, colour before caption, and leaves the picked colour alone; any other text shows
 * tolerance_message and writes nothing; the typed value is stored as a float either way; with no
 * band count only the value is stored; other keys do nothing. The message is also checked for its
 * GBK length and for listing the palette tolerances in rising order.
 */
#include "core/markings/tolerance.h"

#include "core/values/number_text.h"
#include "tests/core/fake_controls.h"
#include "tests/core/listed_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Fresh controls for each call, so writes and errors hold only what this one Enter did.
FakeControls enter_tolerance(AppState& state, const char* text, int band_count_index)
{
    FakeControls controls;
    controls.tolerance_text = text;
    controls.band_count_index = band_count_index;
    tolerance_key_down(state, controls, enter_key);
    return controls;
}

}  // namespace

TEST(ToleranceKeyDown, PaintsTheToleranceBandOfTheChosenResistor)
{
    const struct {
        const char* text;
        const char* name;
        ColourRef colour;
    } cases[] = {
        {"0.05", "灰色", 0x808080}, {"0.1", "紫色", 0xFF0090},   {"0.25", "蓝色", 0xFF0000}, {"0.5", "绿色", 0x00E080},
        {"1", "棕色", 0x0060C0},    {"2", "红色", 0x0000FF},     {"5", "金色", 0x00FFFF},    {"10", "银色", 0xECECEC},
        {"5%", "金色", 0x00FFFF},   {"05.00", "金色", 0x00FFFF},
    };
    for (const auto& c : cases)
        for (const auto& [index, band] : {std::pair{0, 4}, std::pair{1, 9}, std::pair{2, 14}}) {
            SCOPED_TRACE(std::string(c.text) + " on band " + std::to_string(band));
            AppState state;
            state.picked_name = "红色";
            state.picked_colour = 0x0000FF;
            // The picked name and colour are set to red beforehand so the checks below prove
            // painting the band does not change them.
            const FakeControls controls = enter_tolerance(state, c.text, index);
            // The colours are written before the caption.
            const std::vector<std::string> expected = {
                "colours " + std::to_string(band) + " " + FakeControls::hex(c.colour),
                "caption " + std::to_string(band) + " " + c.name,
            };
            EXPECT_EQ(controls.writes, expected);
            EXPECT_TRUE(controls.errors.empty());
            EXPECT_EQ(state.picked_name, "红色");
            EXPECT_EQ(state.picked_colour, 0x0000FFu);
        }
}

TEST(ToleranceKeyDown, ListsTheEightTolerancesForAnyOtherValue)
{
    // Empty text, zero, values between palette entries, a sign and non-numeric text all refuse,
    // yet each stores whatever text_to_number reads from it.
    for (const char* text : {"", "0", "20", "0.2", "3", "-5", "0.049", "±5", "abc"}) {
        SCOPED_TRACE(text);
        AppState state;
        const FakeControls controls = enter_tolerance(state, text, 0);
        EXPECT_EQ(controls.errors, std::vector<std::string>{std::string(tolerance_message)});
        EXPECT_TRUE(controls.writes.empty());
        EXPECT_EQ(state.typed_tolerance, static_cast<float>(text_to_number(text)));
    }
}

TEST(ToleranceKeyDown, StoresTheValueInSinglePrecision)
{
    AppState state;
    enter_tolerance(state, "0.05", 0);
    // 0.05 has no exact binary form, so its nearest float and nearest double differ; the second
    // check proves the value was stored through float.
    EXPECT_EQ(state.typed_tolerance, 0.05f);
    EXPECT_NE(static_cast<double>(state.typed_tolerance), 0.05);
}

TEST(ToleranceKeyDown, WithoutABandCountTheValueIsOnlyStored)
{
    AppState state;
    const FakeControls controls = enter_tolerance(state, "20", no_selection);
    EXPECT_TRUE(controls.writes.empty());
    EXPECT_TRUE(controls.errors.empty());
    EXPECT_EQ(state.typed_tolerance, 20.0f);
}

TEST(ToleranceKeyDown, IgnoresEveryKeyButEnter)
{
    AppState state;
    FakeControls controls;
    controls.tolerance_text = "5";
    // Key code 10 is taken as one other than enter_key; nothing is written and typed_tolerance
    // keeps its starting 0.
    tolerance_key_down(state, controls, 10);
    EXPECT_TRUE(controls.writes.empty());
    EXPECT_EQ(state.typed_tolerance, 0.0f);
}

TEST(ToleranceMessage, IsNinetyNineBytesInGbkOverFourLines)
{
    // Every non-ASCII character of the message is two bytes in GBK.
    std::size_t gbk_bytes = 0;
    for (std::size_t i = 0; i < tolerance_message.size();) {
        const unsigned char lead = static_cast<unsigned char>(tolerance_message[i]);
        // The UTF-8 lead byte gives the length: below 0x80 one byte, below 0xE0 two, below 0xF0
        // three, else four; each multibyte character counts as two GBK bytes.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        gbk_bytes += length == 1 ? 1 : 2;
        i += length;
    }
    EXPECT_EQ(gbk_bytes, 99u);
    // These 16 UTF-8 bytes are two CRLFs, three three-byte characters, a space and a CRLF.
    EXPECT_EQ(std::string(tolerance_message).substr(45, 16), "\r\n\r\n提示： \r\n");
}

TEST(ToleranceMessage, ListsThePaletteTolerancesInRisingOrder)
{
    // The numbers pulled from the message must equal the palette's tolerance_percent values in
    // rising order, with the fixed text after them.
    const ListedValues listed = listed_values(std::string(tolerance_message));
    EXPECT_EQ(listed.values, rising_list(&BandColour::tolerance_percent));
    EXPECT_EQ(listed.after, "” 8种！");
}
