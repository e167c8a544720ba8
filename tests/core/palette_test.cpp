#include "core/markings/app_state.h"
#include "core/markings/palette.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

TEST(Palette, ColoursAreDistinctAndMatchOnlyExactly)
{
    EXPECT_EQ(row_of_colour(0x0000FE), std::nullopt);  // one bit off red
    std::set<ColourRef> seen;
    for (int row = 1; row <= palette_size; ++row) {
        const ColourRef colour = palette_row(row).colour;
        EXPECT_TRUE(seen.insert(colour).second) << "row " << row;
        EXPECT_EQ(row_of_colour(colour), row);
        for (int bit = 0; bit < 24; ++bit)
            EXPECT_NE(row_of_colour(colour ^ (1u << bit)), row) << "row " << row << " bit " << bit;
    }
}

TEST(Palette, PickerCaptionIsTheNameWithASpace)
{
    for (const BandColour& colour : palette) {
        const std::string name(colour.name);
        ASSERT_EQ(name.size(), 6u);  // two Chinese characters in UTF-8
        EXPECT_EQ(colour.picker_caption, name.substr(0, 3) + " " + name.substr(3));
    }
}

TEST(AcceptTable, OffersExactlyTheColoursWithAMeaningForTheRole)
{
    for (BandRole role : {BandRole::FirstDigit, BandRole::LaterDigit, BandRole::MultiplierBand,
                          BandRole::ToleranceBand})
        for (int row = 1; row <= palette_size; ++row)
            EXPECT_EQ(accepts(role, row), band_meaning(palette_row(row), role).has_value())
                << "role " << static_cast<int>(role) << " row " << row;
}

TEST(AcceptTable, BrownRedGreenAndBlueAreOfferedForEveryRole)
{
    for (BandRole role : {BandRole::FirstDigit, BandRole::LaterDigit, BandRole::MultiplierBand,
                          BandRole::ToleranceBand})
        for (int row : {row::brown, row::red, row::green, row::blue})
            EXPECT_TRUE(accepts(role, row));
}

TEST(SlotTable, SlotsNameTheirElementAndStartAsTheResistorsReadOneThousandAndTenThousand)
{
    for (const SlotInfo& slot : slot_table) {
        EXPECT_EQ(&slot_info(slot.slot), &slot);
        EXPECT_EQ(value_index(slot.slot), static_cast<std::size_t>(slot.slot - 1));
        EXPECT_TRUE(accepts(slot.role, slot.starting_row)) << slot.control;
    }
    EXPECT_FALSE(is_band_slot(0));
    EXPECT_FALSE(is_band_slot(10));
}

TEST(AppState, StartsAtZeroAndChecksEveryBandValueIndex)
{
    AppState state;
    EXPECT_EQ(state.current_slot, 0);
    ASSERT_EQ(state.band_values.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(state.band_values.at(i), 0.0);
    EXPECT_TRUE(state.picked_name.empty());
    EXPECT_EQ(state.picked_colour, 0u);
    EXPECT_EQ(state.typed_tolerance, 0.0f);
    EXPECT_EQ(state.typed_resistance, 0.0);

    EXPECT_THROW(state.band_values.at(9), std::out_of_range);
    EXPECT_THROW(state.band_values.at(9) = 1.0, std::out_of_range);
    const AppState& read_only = state;
    EXPECT_THROW((void)read_only.band_values.at(1000), std::out_of_range);
}

TEST(AppState, ReleaseClearsTheBandValuesAndThePickedName)
{
    AppState state;
    state.band_values.at(8) = 5;
    state.picked_name = "红色";
    release_shared_state(state);
    EXPECT_EQ(state.band_values.at(8), 0.0);
    EXPECT_TRUE(state.picked_name.empty());
    release_shared_state(state);  // a run that never picked a colour releases only the values
    EXPECT_TRUE(state.picked_name.empty());
}
