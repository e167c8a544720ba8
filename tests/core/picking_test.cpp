/*
 * Tests how a band slot's accept table and a picked colour reach the controls through
 * FakeControls, which records each write in order. apply_accept_table enables or disables all
 * twelve palette entries for slots 1 to 15 and writes nothing for any other slot. pick_colour
 * first stores the colour's name and value in AppState; apply_picked_colour then writes the
 * caption before the colour, and only for a slot in range.
 */
#include "tests/core/fake_controls.h"
#include "core/markings/picking.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

TEST(ApplyAcceptTable, DisablesTheColoursTheBandCannotTake)
{
    using namespace row;
    // Each set lists the palette entries that one role of band refuses.
    const std::set<int> first = {silver, gold, black};
    const std::set<int> later = {silver, gold};
    const std::set<int> multiplier = {purple, gray, white};
    const std::set<int> tolerance = {black, orange, yellow, white};
    const std::set<int> coefficient = {silver, gold, white};
    // The slots run as a 4-band resistor (1–4), then a 5-band (5–9), then a 6-band (10–15), and
    // the 6-band's last slot is its temperature coefficient.
    const std::set<int> disabled_by_slot[] = {first, later, multiplier, tolerance, first,
                                              later, later, multiplier, tolerance, first,
                                              later, later, multiplier, tolerance, coefficient};
    for (int slot = 1; slot <= 15; ++slot) {
        AppState state;
        state.current_slot = slot;
        FakeControls controls;
        // Every entry starts disabled, so an entry that ends enabled must have been written as
        // enabled.
        controls.entry_disabled.fill(true);  // nothing of an earlier state survives
        apply_accept_table(state, controls);
        // One write per entry: 12.
        EXPECT_EQ(controls.writes.size(), 12u);
        for (int entry = 1; entry <= 12; ++entry)
            EXPECT_EQ(controls.entry_disabled.at(entry - 1), disabled_by_slot[slot - 1].count(entry) == 1)
                << "slot " << slot << " entry " << entry;
    }
}

TEST(ApplyAcceptTable, ChangesNoEntryOutsideTheFifteenSlots)
{
    for (int slot : {0, 16, -1}) {
        AppState state;
        state.current_slot = slot;
        FakeControls controls;
        apply_accept_table(state, controls);
        EXPECT_TRUE(controls.writes.empty()) << "slot " << slot;
    }
}

TEST(ApplyPickedColour, PaintsTheBandOfTheCurrentSlotCaptionFirst)
{
    AppState state;
    state.current_slot = 2;
    FakeControls controls;
    // Picking alone touches no control; the apply call then writes caption before colour.
    pick_colour(state, row::purple);
    apply_picked_colour(state, controls);
    EXPECT_EQ(state.picked_name, "紫色");
    EXPECT_EQ(state.picked_colour, 0xFF0090u);
    EXPECT_EQ(controls.writes, (std::vector<std::string>{"caption 2 紫色", "colours 2 0xFF0090"}));

    // The same controls are reused. captions is indexed from 0 (slot 15 is index 14), while
    // band_colour takes the slot number.
    state.current_slot = 15;  // the 6-band resistor's temperature coefficient
    pick_colour(state, row::black);
    apply_picked_colour(state, controls);
    EXPECT_EQ(controls.captions.at(14), "黑色");
    EXPECT_EQ(controls.band_colour(15), 0x000000u);
}

TEST(ApplyPickedColour, PaintsNoBandOutsideTheFifteenSlots)
{
    for (int slot : {0, 16}) {
        AppState state;
        state.current_slot = slot;
        FakeControls controls;
        pick_colour(state, row::gold);
        // The pick is still recorded in the state even though no band is painted.
        apply_picked_colour(state, controls);
        EXPECT_TRUE(controls.writes.empty());
        EXPECT_EQ(state.picked_name, "金色");
    }
}
