/*
 * Tests decode_bands, which reads all fifteen band slots from FakeControls into
 * AppState::band_values, whatever band count is chosen. It then writes the chosen resistor's
 * resistance in the chosen unit and its tolerance. A colour that is not recognised leaves that
 * slot's earlier value in band_values. Without a unit only the tolerance is written; without a
 * band count nothing is written. A sixth band sets only the coefficient, never the value or the
 * tolerance.
 */
#include "tests/core/fake_controls.h"
#include "core/markings/choices.h"
#include "core/markings/reading.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// By the case names, index 0, 1 and 2 pick the 4-, 5- and 6-band resistor, and unit index 0, 1 and
// 2 pick Ω, KΩ and MΩ.
struct Reading {
    const char* name;
    int band_count_index;
    std::vector<int> rows;  // the bands of the chosen resistor, left to right
    int unit_index;
    const char* resistance;
    const char* tolerance;
};

void set_resistor(FakeControls& controls, int band_count_index, const std::vector<int>& rows)
{
    // Writes the colours into consecutive slots, starting at the first slot of the chosen band
    // count.
    const BandSlot first = first_slot(band_counts.at(static_cast<std::size_t>(band_count_index)));
    for (std::size_t i = 0; i < rows.size(); ++i)
        controls.set_band(first + static_cast<int>(i), rows[i]);
}

}  // namespace

TEST(DecodeBands, ReadsTheChosenResistorInTheChosenUnit)
{
    using namespace row;
    // For example, brown, black, red reads as 10 × 100 = 1000 Ω, shown as "1" in KΩ and "0.001" in
    // MΩ. 33 × 0.1 must print as "3.3".
    const Reading cases[] = {
        {"start 4-band Ω", 0, {brown, black, red, gold}, 0, "1000", "5"},
        {"start 4-band KΩ", 0, {brown, black, red, gold}, 1, "1", "5"},
        {"start 4-band MΩ", 0, {brown, black, red, gold}, 2, "0.001", "5"},
        {"start 5-band Ω", 1, {brown, black, black, red, gold}, 0, "10000", "5"},
        {"start 5-band KΩ", 1, {brown, black, black, red, gold}, 1, "10", "5"},
        {"start 5-band MΩ", 1, {brown, black, black, red, gold}, 2, "0.01", "5"},
        {"4.7 KΩ", 0, {yellow, purple, red, gold}, 1, "4.7", "5"},
        {"smallest 4-band", 0, {brown, black, silver, silver}, 0, "0.1", "10"},
        {"largest 4-band", 0, {white, white, blue, brown}, 2, "99", "1"},
        {"smallest 5-band", 1, {brown, black, black, silver, red}, 0, "1", "2"},
        {"largest 5-band", 1, {white, white, white, blue, green}, 2, "999", "0.5"},
        {"33 × 0.1 shows 3.3", 0, {orange, orange, gold, blue}, 0, "3.3", "0.25"},
        {"purple tolerance", 0, {brown, black, red, purple}, 0, "1000", "0.1"},
        {"gray tolerance", 1, {brown, black, black, red, gray}, 0, "10000", "0.05"},
        {"start 6-band Ω", 2, {brown, black, black, red, brown, brown}, 0, "10000", "1"},
        {"start 6-band KΩ", 2, {brown, black, black, red, brown, brown}, 1, "10", "1"},
        {"smallest 6-band", 2, {brown, black, black, silver, silver, black}, 0, "1", "10"},
        {"largest 6-band", 2, {white, white, white, blue, gray, gray}, 2, "999", "0.05"},
        {"4.7 KΩ 6-band", 2, {yellow, purple, black, brown, gold, red}, 1, "4.7", "5"},
        {"1.23 KΩ 6-band", 2, {brown, red, orange, brown, purple, yellow}, 1, "1.23", "0.1"},
    };
    for (const Reading& c : cases) {
        SCOPED_TRACE(c.name);
        AppState state;
        FakeControls controls;
        set_resistor(controls, c.band_count_index, c.rows);
        // The selections are set after the bands and are read only by decode_bands.
        controls.band_count_index = c.band_count_index;
        controls.unit_index = c.unit_index;
        decode_bands(state, controls);
        EXPECT_EQ(controls.resistance_text, c.resistance);
        EXPECT_EQ(controls.tolerance_text, c.tolerance);
    }
}

TEST(DecodeBands, ReadsEveryBandIntoBandValues)
{
    AppState state;
    FakeControls controls;
    decode_bands(state, controls);
    // These are the start colours read slot by slot: 4-band 1, 0, ×100, 5 %; 5-band 1, 0, 0, ×100,
    // 5 %; 6-band 1, 0, 0, ×100, 1 %, 100 ppm.
    const double expected[] = {1, 0, 100, 5, 1, 0, 0, 100, 5, 1, 0, 0, 100, 1, 100};
    for (std::size_t i = 0; i < 15; ++i)
        EXPECT_EQ(state.band_values.at(i), expected[i]) << "element " << i;
}

TEST(DecodeBands, ReadsEveryCoefficientColourOfTheSixthBand)
{
    using namespace row;
    const struct {
        int row;
        double ppm;
    } coefficients[] = {
        {black, 250}, {brown, 100}, {red, 50},   {orange, 15}, {yellow, 25},
        {green, 20},  {blue, 10},   {purple, 5}, {gray, 1},
    };
    for (const auto& c : coefficients) {
        AppState state;
        FakeControls controls;
        controls.band_count_index = 2;
        // Only slot 15 changes, and the other 6-band slots keep their start colours.
        controls.set_band(15, c.row);
        decode_bands(state, controls);
        EXPECT_EQ(state.band_values.at(14), c.ppm) << palette_row(c.row).name;
        // The value and tolerance are the 5-band resistor's, whatever the coefficient.
        EXPECT_EQ(controls.resistance_text, "10000");
        EXPECT_EQ(controls.tolerance_text, "1");
    }
    for (int no_coefficient : {silver, gold, white}) {
        AppState state;
        // Silver, gold and white give no coefficient, so the 7 stored beforehand must stay.
        state.band_values.at(14) = 7;
        FakeControls controls;
        controls.set_band(15, no_coefficient);
        decode_bands(state, controls);
        EXPECT_EQ(state.band_values.at(14), 7) << palette_row(no_coefficient).name;
    }
}

TEST(DecodeBands, AnUnrecognisedColourKeepsTheEarlierReading)
{
    AppState state;
    FakeControls controls;
    controls.set_band(1, row::red);
    controls.set_band(4, row::red);
    // Red, black, red gives 20 × 100 = 2000 Ω.
    decode_bands(state, controls);  // 2 and 2 % stored

    controls.set_band(1, row::black);   // black is no first digit
    controls.set_band(4, row::black);   // nor a tolerance
    // colours is indexed from 0, so index 2 is slot 3, the multiplier, whose earlier 100 must be
    // kept.
    controls.colours.at(2) = 0x0000FE;  // a colour outside the palette
    // The typed text is overwritten with the kept tolerance, 2.
    controls.tolerance_text = "typed";
    decode_bands(state, controls);
    EXPECT_EQ(controls.resistance_text, "2000");
    EXPECT_EQ(controls.tolerance_text, "2");
    EXPECT_EQ(state.band_values.at(2), 100);
}

TEST(DecodeBands, RightAfterStartAnUnrecognisedBandCountsAsZero)
{
    AppState state;
    FakeControls controls;
    // With a fresh state, the unrecognised first digit and tolerance count as 0, so both texts
    // read "0".
    controls.set_band(1, row::black);
    controls.set_band(4, row::black);
    decode_bands(state, controls);
    EXPECT_EQ(controls.resistance_text, "0");
    EXPECT_EQ(controls.tolerance_text, "0");
}

TEST(DecodeBands, WithoutAUnitOnlyTheToleranceIsShown)
{
    AppState state;
    FakeControls controls;
    // The resistance text must stay as it was, while the tolerance is still written.
    controls.unit_index = no_selection;
    controls.resistance_text = "kept";
    decode_bands(state, controls);
    EXPECT_EQ(controls.resistance_text, "kept");
    EXPECT_EQ(controls.tolerance_text, "5");
}

TEST(DecodeBands, WithoutABandCountNothingIsShownButTheBandsAreStillRead)
{
    AppState state;
    FakeControls controls;
    controls.band_count_index = no_selection;
    decode_bands(state, controls);
    EXPECT_TRUE(controls.writes.empty());
    // Index 7 is slot 8, the 5-band multiplier, and it is read as ×100 even with no band count
    // chosen.
    EXPECT_EQ(state.band_values.at(7), 100);
}
