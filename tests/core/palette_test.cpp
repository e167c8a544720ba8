/*
 * Checks the palette and the tables built on it: each row's colour and picker caption, which rows
 * each band role accepts, the slot table and the shared AppState. The slot table ties each named
 * band control to a band count, place, role and starting colour. Palette rows are numbered from 1
 * to palette_size, and slot n keeps its value at band index n - 1. The tests tie these numberings
 * together, so a change to one table that the others do not follow fails here.
 */
#include "core/markings/app_state.h"
#include "core/markings/palette.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

TEST(Palette, ColoursAreDistinctAndMatchOnlyExactly)
{
    EXPECT_EQ(row_of_colour(0x0000FE), std::nullopt);  // one bit off red
    std::set<ColourRef> seen;
    // Flipping any one of the low 24 bits of a palette colour must not find the same row, so
    // row_of_colour matches only the exact value and never a near one.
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
        // Cutting at byte 3 falls between the two three-byte characters only because the size
        // check above holds.
        EXPECT_EQ(colour.picker_caption, name.substr(0, 3) + " " + name.substr(3));
    }
}

TEST(AcceptTable, OffersExactlyTheColoursWithAMeaningForTheRole)
{
    // accepts must agree with band_meaning for every role and row, so the picker offers exactly
    // the colours a band can interpret.
    for (BandRole role : {BandRole::FirstDigit, BandRole::LaterDigit, BandRole::MultiplierBand, BandRole::ToleranceBand,
                          BandRole::CoefficientBand})
        for (int row = 1; row <= palette_size; ++row)
            EXPECT_EQ(accepts(role, row), band_meaning(palette_row(row), role).has_value())
                << "role " << static_cast<int>(role) << " row " << row;
}

TEST(AcceptTable, BrownRedGreenAndBlueAreOfferedForEveryRole)
{
    for (BandRole role : {BandRole::FirstDigit, BandRole::LaterDigit, BandRole::MultiplierBand, BandRole::ToleranceBand,
                          BandRole::CoefficientBand})
        for (int row : {row::brown, row::red, row::green, row::blue})
            EXPECT_TRUE(accepts(role, row));
}

TEST(SlotTable, SlotsNameTheirElementAndStartAsTheResistorsReadOneThousandAndTenThousand)
{
    // slot_info returns the table entry itself, as the address check shows. Each slot's starting
    // colour must be one its own role accepts. is_band_slot is false for 0 and 16 and true for 10
    // and 15.
    for (const SlotInfo& slot : slot_table) {
        EXPECT_EQ(&slot_info(slot.slot), &slot);
        EXPECT_EQ(value_index(slot.slot), static_cast<std::size_t>(slot.slot - 1));
        EXPECT_TRUE(accepts(slot.role, slot.starting_row)) << slot.control;
    }
    EXPECT_FALSE(is_band_slot(0));
    EXPECT_TRUE(is_band_slot(10));
    EXPECT_TRUE(is_band_slot(15));
    EXPECT_FALSE(is_band_slot(16));
}

TEST(Palette, TemperatureCoefficientsAreThoseOfIec60062Of2016)
{
    using namespace row;
    const struct {
        int row;
        double ppm;
    } coefficients[] = {
        {black, 250}, {brown, 100}, {red, 50},   {orange, 15}, {yellow, 25},
        {green, 20},  {blue, 10},   {purple, 5}, {gray, 1},
    };
    // Exactly nine rows carry a coefficient. row_with_meaning must invert coefficient_ppm for each
    // of them, so 50 ppm leads back to red.
    int with_coefficient = 0;
    for (int row = 1; row <= palette_size; ++row)
        with_coefficient += palette_row(row).coefficient_ppm.has_value();
    EXPECT_EQ(with_coefficient, 9);
    for (const auto& c : coefficients) {
        EXPECT_EQ(palette_row(c.row).coefficient_ppm, c.ppm) << palette_row(c.row).name;
        EXPECT_EQ(row_with_meaning(BandRole::CoefficientBand, c.ppm), c.row);
    }
    for (int row : {silver, gold, white})
        EXPECT_FALSE(accepts(BandRole::CoefficientBand, row)) << palette_row(row).name;
}

TEST(SlotTable, TheSixBandResistorIsTheFiveBandOneWithATemperatureCoefficient)
{
    using enum BandRole;
    const struct {
        const char* control;
        BandRole role;
        int row;
    } six_band[] = {
        {"色环按钮6_1", FirstDigit, row::brown},    {"色环按钮6_2", LaterDigit, row::black},
        {"色环按钮6_3", LaterDigit, row::black},    {"色环按钮6_4", MultiplierBand, row::red},
        {"色环按钮6_5", ToleranceBand, row::brown}, {"色环按钮6_6", CoefficientBand, row::brown},
    };
    // The six-band resistor holds slots 10 to 15 (slot = 9 + place). Its first five roles repeat
    // slots 5 to 9, so place 4 is slot 13, a multiplier, like slot 8. Four- and five-band
    // resistors report coefficient_slot as 0.
    for (int place = 1; place <= 6; ++place) {
        const SlotInfo& slot = slot_info(9 + place);
        EXPECT_EQ(slot.control, six_band[place - 1].control);
        EXPECT_EQ(slot.band_count, 6);
        EXPECT_EQ(slot.place, place);
        EXPECT_EQ(slot.role, six_band[place - 1].role);
        EXPECT_EQ(slot.starting_row, six_band[place - 1].row);
        if (place <= 5) {
            EXPECT_EQ(slot.role, slot_info(4 + place).role) << "the 5-band resistor's band " << place;
        }
    }
    EXPECT_EQ(first_slot(6), 10);
    EXPECT_EQ(multiplier_slot(6), 13);
    EXPECT_EQ(tolerance_slot(6), 14);
    EXPECT_EQ(coefficient_slot(6), 15);
    EXPECT_EQ(coefficient_slot(4), 0);
    EXPECT_EQ(coefficient_slot(5), 0);
}

TEST(AppState, StartsAtZeroAndChecksEveryBandValueIndex)
{
    // A fresh state has slot 0, which is no band slot, and fifteen zeroed band values. Every at
    // beyond index 14 throws std::out_of_range, whether read, written or reached through a const
    // reference.
    AppState state;
    EXPECT_EQ(state.current_slot, 0);
    ASSERT_EQ(state.band_values.size(), 15u);
    for (std::size_t i = 0; i < 15; ++i)
        EXPECT_EQ(state.band_values.at(i), 0.0);
    EXPECT_TRUE(state.picked_name.empty());
    EXPECT_EQ(state.picked_colour, 0u);
    EXPECT_EQ(state.typed_tolerance, 0.0f);
    EXPECT_EQ(state.typed_resistance, 0.0);
    EXPECT_EQ(state.typed_coefficient, 0.0);

    EXPECT_NO_THROW(state.band_values.at(14) = 1.0);
    EXPECT_THROW(state.band_values.at(15), std::out_of_range);
    EXPECT_THROW(state.band_values.at(15) = 1.0, std::out_of_range);
    const AppState& read_only = state;
    EXPECT_THROW((void)read_only.band_values.at(1000), std::out_of_range);
}

TEST(AppState, ReleaseClearsTheBandValuesAndThePickedName)
{
    AppState state;
    state.band_values.at(8) = 5;
    state.picked_name = "红色";
    // Release zeroes the band values and clears the picked name, and calling it again on an
    // already released state leaves the state as it is.
    release_shared_state(state);
    EXPECT_EQ(state.band_values.at(8), 0.0);
    EXPECT_TRUE(state.picked_name.empty());
    release_shared_state(state);  // a run that never picked a colour releases only the values
    EXPECT_TRUE(state.picked_name.empty());
}
