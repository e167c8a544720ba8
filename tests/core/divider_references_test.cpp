/*
 * Checks the table of reference voltages that the divider solver offers. Each row names parts, a
 * mode and, for adjustable regulators, adjust-pin and minimum-load currents. The tests cover three
 * things: which topology each part belongs to, how a mode orders and labels the rows, and what
 * picking a row does. Picking can change the mode and fill in the pin and load fields.
 */
#include "core/solvers/divider_references.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Finds the row whose parts text matches exactly; callers pass only names the table holds.
const ReferenceChoice& choice_of(std::string_view parts)
{
    return *std::find_if(reference_voltages.begin(), reference_voltages.end(),
                         [&](const ReferenceChoice& choice) { return choice.parts == parts; });
}

}  // namespace

// Each part stands with its topology: the feedback pins (the reference
// across R2) and the adjustable regulators (across R1), these with their
// adjust-pin current and minimum load. MC34063 is a feedback part.
TEST(DividerReferences, EachPartStandsWithItsTopology)
{
    const struct {
        std::string_view parts;
        DividerMode mode;
    } rows[] = {
        {"MC34063", DividerMode::FeedbackAcrossR2},
        {"TL431", DividerMode::FeedbackAcrossR2},
        {"MP1584 等降压、多数 LDO", DividerMode::FeedbackAcrossR2},
        {"LM317、LM338、LM350", DividerMode::FeedbackAcrossR1},
        {"AMS1117 可调版", DividerMode::FeedbackAcrossR1},
    };
    for (const auto& row : rows)
        EXPECT_EQ(choice_of(row.parts).mode, row.mode) << row.parts;
    // Only rows across R1 carry a typical pin current, and every such row has one, so a feedback
    // row never adds a pin term.
    for (const ReferenceChoice& choice : reference_voltages)
        EXPECT_EQ(choice.pin_typical != 0, choice.mode == DividerMode::FeedbackAcrossR1) << choice.parts;
    // Pin currents are in µA and loads in µA too: 3'500 appears below as 3.5 mA.
    const ReferenceChoice& lm317 = choice_of("LM317、LM338、LM350");
    EXPECT_EQ(lm317.pin_typical, 50);
    EXPECT_EQ(lm317.pin_most, 100);
    EXPECT_EQ(lm317.load_typical, 3'500);
    EXPECT_EQ(lm317.load_most, 10'000);
}

// A mode lists its own topology first, then the other's, tagged; every
// choice once.
TEST(DividerReferences, AModeListsItsOwnFirstAndTagsTheOthers)
{
    for (const DividerMode mode : {DividerMode::FeedbackAcrossR2, DividerMode::FeedbackAcrossR1}) {
        const std::vector<std::size_t> listed = reference_list(mode);
        ASSERT_EQ(listed.size(), reference_voltages.size());
        // Once a row of the other mode appears, none of this mode may follow.
        const auto first_other = std::find_if(listed.begin(), listed.end(),
                                              [&](std::size_t i) { return reference_voltages[i].mode != mode; });
        EXPECT_TRUE(
            std::all_of(first_other, listed.end(), [&](std::size_t i) { return reference_voltages[i].mode != mode; }));
        // The listed size equals the table size and no index repeats, so each row is listed
        // exactly once.
        std::vector<std::size_t> sorted = listed;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    }
    // A part of the shown mode gets no tag; one of the other topology is tagged FB or ADJ. ADJ
    // parts add their pin and load currents in either mode. A row with no parts shows only its
    // voltage.
    const struct {
        std::string_view parts;
        DividerMode shown;
        std::string text;
    } rows[] = {
        {"MP1584 等降压、多数 LDO", DividerMode::FeedbackAcrossR2, "0.8\u00A0V（MP1584 等降压、多数 LDO）"},
        {"MC34063", DividerMode::FeedbackAcrossR1, "1.25\u00A0V（FB：MC34063）"},
        {"LM317、LM338、LM350", DividerMode::FeedbackAcrossR1,
         "1.25\u00A0V（LM317、LM338、LM350；调整脚电流 50\u00A0µA 典型 / 100\u00A0µA 最大，"
         "最小负载 3.5\u00A0mA 典型 / 10\u00A0mA 最大）"},
        {"LM317、LM338、LM350", DividerMode::FeedbackAcrossR2,
         "1.25\u00A0V（ADJ：LM317、LM338、LM350；调整脚电流 50\u00A0µA 典型 / 100\u00A0µA 最大，"
         "最小负载 3.5\u00A0mA 典型 / 10\u00A0mA 最大）"},
        {"", DividerMode::FeedbackAcrossR2, "0.5\u00A0V"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(reference_choice_text(choice_of(row.parts), row.shown), row.text) << row.parts;
}

// Picking a part of the other topology switches the mode and says so; an
// ADJ part fills its pin current and minimum load.
TEST(DividerReferences, APickOfTheOtherTopologySwitchesTheMode)
{
    // An ADJ pick fills the pin current with the typical value, 50, and the minimum load with the
    // most, 10'000 µA written as 10 mA. A feedback pick leaves both empty.
    const struct {
        std::string_view parts;
        DividerMode shown;
        DividerMode mode;
        std::string pin, load, said;
    } rows[] = {
        {"LM317、LM338、LM350", DividerMode::FeedbackAcrossR2, DividerMode::FeedbackAcrossR1, "50", "10",
         "LM317、LM338、LM350 的基准在 R1 上，已换到“可调稳压（ADJ，Vref 在 R1 上）”；"
         "引脚电流填入典型值 50\u00A0µA，最小负载电流填入最大值 10\u00A0mA"},
        {"LM1117 可调版", DividerMode::FeedbackAcrossR1, DividerMode::FeedbackAcrossR1, "60", "5",
         "引脚电流填入典型值 60\u00A0µA，最小负载电流填入最大值 5\u00A0mA"},
        {"MC34063", DividerMode::FeedbackAcrossR1, DividerMode::FeedbackAcrossR2, "", "",
         "MC34063 的基准在 R2 上，已换到“反馈分压（FB，Vref 在 R2 上）”"},
        {"TL431", DividerMode::FeedbackAcrossR2, DividerMode::FeedbackAcrossR2, "", "", ""},
    };
    // The message is empty only when the mode stays and no field is filled, as for TL431.
    for (const auto& row : rows) {
        const ReferencePick pick = pick_reference(choice_of(row.parts), row.shown);
        EXPECT_EQ(pick.mode, row.mode) << row.parts;
        // The reference field always takes the row's own voltage text.
        EXPECT_EQ(pick.reference, std::string(choice_of(row.parts).volts)) << row.parts;
        EXPECT_EQ(pick.pin_current, row.pin) << row.parts;
        EXPECT_EQ(pick.minimum_load, row.load) << row.parts;
        EXPECT_EQ(pick.said, row.said) << row.parts;
    }
}
