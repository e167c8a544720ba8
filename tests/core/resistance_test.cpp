/*
 * Tests resistance_key_down, the resistance box's key handler, through FakeControls, which records
 * the palette rows of each resistor's bands, every caption and colour write, and the error
 * messages shown. Each case fills in the box text, the unit index and the band-count index,
 * presses Enter on a fresh AppState, and then checks the bands painted, the messages, the writes
 * and the value kept in state.typed_resistance. The helper enter does the filling and the key
 * press, and describe names the case for SCOPED_TRACE. The last two tests call colour_for_digit
 * and colour_for_multiplier directly to check how they change the picked name and colour.
 */
#include "tests/core/fake_controls.h"
#include "core/markings/choices.h"
#include "core/markings/resistance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One entry as a user would make it; an index of no_selection stands for a combo box with nothing
// chosen.
struct Typed {
    const char* text;
    int unit_index;        // 0 "Ω", 1 "KΩ", 2 "MΩ"
    int band_count_index;  // 0 "4色环", 1 "5色环", 2 "6色环"
};

// The controls are returned so the caller can read back what Enter wrote. The state is passed by
// reference because the handler stores the typed value and the last picked colour in it.
FakeControls enter(AppState& state, const Typed& typed)
{
    FakeControls controls;
    controls.resistance_text = typed.text;
    controls.unit_index = typed.unit_index;
    controls.band_count_index = typed.band_count_index;
    resistance_key_down(state, controls, enter_key);
    return controls;
}

std::string describe(const Typed& typed)
{
    // Only ever given unit indices 0 to 2. band_counts.at turns the band-count index into a count,
    // so index 1 gives the 5-band resistor.
    static const char* units[] = {"Ω", "KΩ", "MΩ"};
    return std::string(typed.text) + " " + units[typed.unit_index] + " " +
           std::to_string(band_counts.at(static_cast<std::size_t>(typed.band_count_index))) + "-band";
}

}  // namespace

// Worked example: "4" KΩ is 4000 Ω, so digits 4 and 0 times 10^2 gives yellow, black, red. "1.234"
// KΩ on the 5-band resistor is 1234 Ω, so 1, 2, 3 times 10^1 gives brown, red, orange, brown.
TEST(ResistanceKeyDown, PaintsTheDigitAndMultiplierBands)
{
    using namespace row;
    const struct {
        Typed typed;
        std::vector<int> bands;
    } cases[] = {
        {{"4", 1, 0}, {yellow, black, red}},
        {{"1.234", 1, 0}, {brown, red, red}},
        {{"0.1", 0, 0}, {brown, black, silver}},
        {{"1", 0, 0}, {brown, black, gold}},
        {{"99999999", 0, 0}, {white, white, blue}},
        {{"4.7", 1, 0}, {yellow, purple, red}},
        {{"4700", 0, 0}, {yellow, purple, red}},
        {{"4.7", 2, 0}, {yellow, purple, green}},
        {{"4.799", 1, 0}, {yellow, purple, red}},  // cut, not rounded
        {{"0.47", 0, 0}, {yellow, purple, silver}},
        {{"99.5", 2, 0}, {white, white, blue}},  // above the largest code: cut to 99 MΩ
        {{"4.7", 1, 1}, {yellow, purple, black, brown}},
        {{"1", 0, 1}, {brown, black, black, silver}},
        {{"100", 0, 1}, {brown, black, black, black}},
        {{"1.234", 1, 1}, {brown, red, orange, brown}},
        {{"10.7", 0, 1}, {brown, black, purple, gold}},
        {{"999999999", 0, 1}, {white, white, white, blue}},
        {{"999.9", 2, 1}, {white, white, white, blue}},
        // The first digit is read from the same 15-digit text as the others:
        // 0.3 / 0.1 is the double just below 3, which must still paint orange.
        {{"0.3", 0, 0}, {orange, black, silver}},
        {{"0.6", 0, 0}, {blue, black, silver}},
        {{"0.7", 0, 0}, {purple, black, silver}},
        {{"0.0000003", 2, 0}, {orange, black, silver}},
        {{"0.0000067", 2, 1}, {blue, purple, black, silver}},
        // Accepted within match_epsilon below the lowest code: painted as that code.
        {{"0.09999995", 0, 0}, {brown, black, silver}},
        {{"0.99999995", 0, 1}, {brown, black, black, silver}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.typed));
        AppState state;
        const FakeControls controls = enter(state, c.typed);
        EXPECT_TRUE(controls.errors.empty());
        // These cases only use indices 0 and 1, so the painted resistor has 4 or 5 bands.
        std::vector<int> painted = controls.band_rows(c.typed.band_count_index ? 5 : 4);
        painted.pop_back();  // the tolerance band is not written here
        EXPECT_EQ(painted, c.bands);
        // The resistor that was not chosen must match a default FakeControls, so Enter writes only
        // the selected resistor's bands.
        EXPECT_EQ(controls.band_rows(c.typed.band_count_index ? 4 : 5),
                  FakeControls().band_rows(c.typed.band_count_index ? 4 : 5))
            << "the other resistor keeps its bands";
    }
}

// The 6-band resistor's digits and multiplier are the 5-band one's: the same
// range, the same cutting, the same bands; its tolerance and coefficient and
// the other resistors keep their colours.
TEST(ResistanceKeyDown, PaintsTheSixBandResistorAsTheFiveBandOne)
{
    const struct {
        const char* text;
        int unit_index;
    } cases[] = {
        {"1", 0},    {"0.99999995", 0}, {"4.7", 1}, {"1.234", 1}, {"4.799", 1},     {"10.7", 0}, {"100", 0},
        {"0.47", 1}, {"0.3", 1},        {"4K7", 0}, {"999.9", 2}, {"999999999", 0}, {"1000", 0}, {"0.0000067", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe({c.text, c.unit_index, 2}));
        AppState five_state;
        const FakeControls five = enter(five_state, {c.text, c.unit_index, 1});
        AppState six_state;
        const FakeControls six = enter(six_state, {c.text, c.unit_index, 2});
        EXPECT_TRUE(six.errors.empty());
        // The last two of the six rows, tolerance and coefficient, must still be brown after
        // Enter, so neither of them is written.
        std::vector<int> painted = six.band_rows(6);
        EXPECT_EQ(std::vector<int>(painted.end() - 2, painted.end()), (std::vector<int>{row::brown, row::brown}));
        // Keeps the three digit bands and the multiplier band, to compare them with the 5-band
        // rows minus its tolerance band.
        painted.resize(4);
        std::vector<int> five_painted = five.band_rows(5);
        five_painted.pop_back();
        EXPECT_EQ(painted, five_painted);
        for (int other : {4, 5})
            EXPECT_EQ(six.band_rows(other), FakeControls().band_rows(other));
        // Both resistors must also leave the same last colour picked.
        EXPECT_EQ(six_state.picked_name, five_state.picked_name);
    }
}

// Each value that is refused is still stored, scaled by the unit. For example, "-5" KΩ is kept as
// -5000 and "100" MΩ as 10^8, just above the 4-band highest code of 99999999 Ω. Texts that cannot
// be read, such as "abc" and ".", are kept as 0.
TEST(ResistanceKeyDown, RejectsValuesOutsideTheResistorsRangeAndKeepsThem)
{
    const struct {
        Typed typed;
        double kept;
    } cases[] = {
        {{"0.09", 0, 0}, 0.09},
        {{"0", 0, 0}, 0},
        {{"-5", 1, 0}, -5000},
        {{"100", 2, 0}, 100000000},
        {{"0.9", 0, 1}, 0.9},
        {{"1000", 2, 1}, 1000000000},
        {{"0.9", 0, 2}, 0.9},
        {{"0.99999985", 0, 2}, 0.99999985},
        {{"1000", 2, 2}, 1000000000},
        {{"abc", 0, 0}, 0},
        {{".", 0, 1}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.typed));
        AppState state;
        const FakeControls controls = enter(state, c.typed);
        EXPECT_EQ(controls.errors, std::vector<std::string>{std::string(invalid_resistance_message)});
        EXPECT_TRUE(controls.writes.empty());
        EXPECT_EQ(state.typed_resistance, c.kept);
    }
    AppState state;
    // Four hundred nines, far above any range, must give exactly one message. The stored value is
    // not checked here.
    const FakeControls controls = enter(state, {std::string(400, '9').c_str(), 0, 0});
    EXPECT_EQ(controls.errors.size(), 1u);
}

// Every band count and unit, including no selection, gives the empty-box message and keeps the
// earlier 47.
TEST(ResistanceKeyDown, AnEmptyBoxAsksForAValueAndKeepsTheEarlierOne)
{
    for (int band_count_index : {0, 1, 2, no_selection})
        for (int unit_index : {0, 2, no_selection}) {
            AppState state;
            state.typed_resistance = 47;
            const FakeControls controls = enter(state, {"", unit_index, band_count_index});
            EXPECT_EQ(controls.errors, std::vector<std::string>{std::string(empty_resistance_message)});
            EXPECT_TRUE(controls.writes.empty());
            EXPECT_EQ(state.typed_resistance, 47);
        }
}

// With no unit chosen, the text cannot be scaled: "4.7" is refused. The second Enter shows that
// the stored 4700 is painted instead of "999", as yellow, purple, red and the gold tolerance band.
TEST(ResistanceKeyDown, WithoutAUnitTheStoredValueIsPaintedAgain)
{
    AppState state;
    FakeControls rejected = enter(state, {"4.7", no_selection, 0});
    EXPECT_EQ(rejected.errors, std::vector<std::string>{std::string(invalid_resistance_message)});

    state.typed_resistance = 4700;
    const FakeControls controls = enter(state, {"999", no_selection, 0});
    EXPECT_EQ(controls.band_rows(4), (std::vector<int>{row::yellow, row::purple, row::red, row::gold}));
}

// With a unit but no resistor chosen, 4.7 KΩ is stored as 4700 and nothing is painted or reported.
TEST(ResistanceKeyDown, WithoutABandCountTheValueIsOnlyStored)
{
    AppState state;
    const FakeControls controls = enter(state, {"4.7", 1, no_selection});
    EXPECT_TRUE(controls.writes.empty());
    EXPECT_TRUE(controls.errors.empty());
    EXPECT_EQ(state.typed_resistance, 4700);
}

// None of these keys is enter_key, and each one must leave the controls and the stored value as
// they were.
TEST(ResistanceKeyDown, IgnoresEveryKeyButEnter)
{
    for (std::int32_t key : {0, 10, 12, 14, 27, 65, 0x01000004}) {
        AppState state;
        FakeControls controls;
        controls.resistance_text = "4.7";
        resistance_key_down(state, controls, key);
        EXPECT_TRUE(controls.writes.empty() && controls.errors.empty()) << "key " << key;
        EXPECT_EQ(state.typed_resistance, 0);
    }
}

TEST(EncodeResistance, PaintsCaptionThenColoursBandByBandAndLeavesTheLastColourPicked)
{
    const struct {
        const char* name;
        const char* colour;
    } bands[] = {{"棕色", "0x0060C0"}, {"红色", "0x0000FF"}, {"橙色", "0x0080FF"}, {"棕色", "0x0060C0"}};
    for (const int band_count_index : {1, 2}) {  // the 5-band and 6-band resistors
        AppState state;
        const FakeControls controls = enter(state, {"1.234", 1, band_count_index});
        std::vector<std::string> expected;
        BandSlot slot = first_slot(band_counts.at(static_cast<std::size_t>(band_count_index)));
        for (const auto& band : bands) {
            expected.push_back("caption " + std::to_string(slot) + " " + band.name);
            expected.push_back("colours " + std::to_string(slot++) + " " + band.colour);
        }
        EXPECT_EQ(controls.writes, expected);
        EXPECT_EQ(state.picked_name, "棕色");
        EXPECT_EQ(state.picked_colour, 0x0060C0u);
    }
}

// 7 + 0.9e-7 is within the epsilon of digit 7 and picks purple. 7.5 and 10 match no digit, so the
// earlier pick stays.
TEST(ColourForDigit, MatchesWithinEpsilonAndOtherwiseKeepsThePickedColour)
{
    AppState state;
    colour_for_digit(state, 7 + 0.9e-7);
    EXPECT_EQ(state.picked_name, "紫色");
    colour_for_digit(state, 7.5);
    colour_for_digit(state, 10);
    EXPECT_EQ(state.picked_name, "紫色");
    EXPECT_EQ(state.picked_colour, 0xFF0090u);

    // 0.01 picks silver. Neither 0.001 nor 10^7 matches a multiplier row, so the silver colour
    // 0xECECEC stays picked.
    colour_for_multiplier(state, 0.01);
    EXPECT_EQ(state.picked_name, "银色");
    colour_for_multiplier(state, 0.001);  // no row: purple, gray and white are no multipliers
    colour_for_multiplier(state, 10000000);
    EXPECT_EQ(state.picked_colour, 0xECECECu);
}
