// Undo of every kind of change of 我的电阻: each change's undo, found by
// comparing before and after, puts the collection back exactly; undone in
// the reverse order, a chain of changes comes back step by step; and an
// undo keeps what another program changed meanwhile.
#include "core/parts/parts_undo.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Stands for a quantity nobody has counted, so rows can hold a value whose count is unknown beside
// values with a count.
constexpr std::optional<std::int64_t> unknown = std::nullopt;
using Change = std::function<std::string(PartsCollection&)>;

// Builds a new collection on each call, so every test compares against an untouched baseline. It
// has a box note, one value note, known quantities and one unknown quantity, which gives every
// kind of change something to alter.
PartsCollection two_boxes()
{
    return {{PartBox{"0603 样品本", "1%", {{100, 5, "卷 A"}, {470000, 20}}},
             PartBox{"直插 1/4W 电阻包", "", {{1000000, unknown}}}}};
}

const std::string sample = "0603 样品本";

}  // namespace

// Each row changes a fresh copy and asserts that the change reported no error and really altered
// the collection, so an empty undo cannot pass. The undo is then derived only from the before and
// after states and must restore the baseline exactly.
TEST(PartsUndo, EveryKindOfChangeIsPutBack)
{
    const struct {
        const char* name;
        Change change;
    } rows[] = {
        {"an add of new values",
         [](PartsCollection& p) {
             return add_values(p, sample, {{47, 1}, {220, unknown}});
         }},
        {"an add to a quantity held",
         [](PartsCollection& p) {
             return add_values(p, sample, {{470000, 5}});
         }},
        {"an import with a note",
         [](PartsCollection& p) {
             // The return of this call is ignored, because the row's undo must cover both the
             // box-note change and the add that follows it. The add raises a held quantity with a
             // new value note and also brings in a new value.
             set_box_note(p, "直插 1/4W 电阻包", "1/4 W");
             return add_values(p, "直插 1/4W 电阻包", {{1000000, 3, "新"}, {47, 1}});
         }},
        {"a quantity", [](PartsCollection& p) { return set_quantity(p, sample, 100, unknown); }},
        {"a box's note", [](PartsCollection& p) { return set_box_note(p, sample, "5%"); }},
        {"a value's note", [](PartsCollection& p) { return set_value_note(p, sample, 100, ""); }},
        {"a value changed into another", [](PartsCollection& p) { return change_value(p, sample, 100, 470000); }},
        {"values removed",
         [](PartsCollection& p) {
             // Both values of the box are removed, so the undo must refill a box that is left
             // empty.
             return remove_values(p, sample, {100, 470000});
         }},
        {"a rename", [](PartsCollection& p) { return rename_box(p, sample, "0805"); }},
        {"a box made", [](PartsCollection& p) { return add_box(p, "新盒"); }},
        {"the first box removed", [](PartsCollection& p) { return remove_box(p, sample); }},
        {"the last box removed", [](PartsCollection& p) { return remove_box(p, "直插 1/4W 电阻包"); }},
        {"two boxes made",
         [](PartsCollection& p) {
             // Only the second result is checked, but the undo must remove both boxes.
             add_box(p, "一");
             return add_box(p, "二");
         }},
        {"every box replaced",
         [](PartsCollection& p) {
             // Replaces the whole collection without going through any of the editing calls, so
             // undo_of has to work from the two states alone.
             p = {{PartBox{"新", "", {{47, 1}}}}};
             return std::string();
         }},
        {"a box renamed and another made",
         [](PartsCollection& p) {
             rename_box(p, sample, "0805");
             return add_box(p, "新盒");
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PartsCollection parts = two_boxes();
        // An empty string means success for every change and for apply_undo.
        ASSERT_EQ(row.change(parts), "");
        ASSERT_NE(parts, two_boxes());
        const PartsUndo undo = undo_of(two_boxes(), parts);
        EXPECT_FALSE(undo.empty());
        EXPECT_EQ(apply_undo(parts, undo), "");
        EXPECT_EQ(parts, two_boxes());
    }
}

TEST(PartsUndo, ANoChangeLeavesNothingToUndo)
{
    PartsCollection parts = two_boxes();
    // Renaming a box to its own name succeeds yet changes nothing, so the derived undo must be
    // empty.
    EXPECT_EQ(rename_box(parts, sample, sample), "");
    EXPECT_TRUE(undo_of(two_boxes(), parts).empty());
}

// Each step undone must give the collection as it stood before that step:
// undoing the older one first would pass only if both were checked at the end.
TEST(PartsUndo, ChangesComeBackInTheReverseOrderStepByStep)
{
    // states[i] is the collection before change i, and undos[i] takes states[i + 1] back to
    // states[i]. The chain empties the collection and then makes a new box under an old name.
    std::vector<PartsCollection> states{two_boxes()};
    std::vector<PartsUndo> undos;
    const std::vector<Change> changes = {
        [](PartsCollection& p) { return remove_box(p, sample); },
        [](PartsCollection& p) { return remove_box(p, "直插 1/4W 电阻包"); },
        [](PartsCollection& p) { return add_box(p, sample); },
        [](PartsCollection& p) {
            return add_values(p, sample, {{47, 1}});
        },
    };
    for (const Change& change : changes) {
        PartsCollection next = states.back();
        ASSERT_EQ(change(next), "");
        undos.push_back(undo_of(states.back(), next));
        states.push_back(next);
    }
    PartsCollection parts = states.back();
    // Counts down from the last undo to 0, and the post-decrement test stops without wrapping the
    // unsigned index.
    for (std::size_t step = undos.size(); step-- > 0;) {
        SCOPED_TRACE(step);
        EXPECT_EQ(apply_undo(parts, undos[step]), "");
        EXPECT_EQ(parts, states[step]);
    }
}

TEST(PartsUndo, KeepsWhatAnotherProgramChangedMeanwhile)
{
    // The undo is taken right after adding 47. The edits made after it must survive, so only the
    // 47 is taken back.
    PartsCollection parts = two_boxes();
    ASSERT_EQ(add_values(parts, sample, {{47, 1}}), "");
    const PartsUndo undo = undo_of(two_boxes(), parts);
    // Meanwhile: another value in the same box, another box.
    ASSERT_EQ(add_values(parts, sample, {{220, 2}}), "");
    ASSERT_EQ(add_box(parts, "别的"), "");
    EXPECT_EQ(apply_undo(parts, undo), "");
    // Builds the expected result by making the same later edits to the baseline.
    PartsCollection wanted = two_boxes();
    ASSERT_EQ(add_values(wanted, sample, {{220, 2}}), "");
    ASSERT_EQ(add_box(wanted, "别的"), "");
    EXPECT_EQ(parts, wanted);
}

TEST(PartsUndo, RefusesWhenItsBoxIsGoneAndChangesNothing)
{
    // The box the undo targets is removed before the undo is applied. apply_undo must then name
    // that box in its refusal and leave the collection equal to its state just before the call.
    PartsCollection parts = two_boxes();
    ASSERT_EQ(add_values(parts, sample, {{47, 1}}), "");
    const PartsUndo undo = undo_of(two_boxes(), parts);
    ASSERT_EQ(remove_box(parts, sample), "");
    const PartsCollection before = parts;
    EXPECT_EQ(apply_undo(parts, undo), "没有元件盒「0603 样品本」");
    EXPECT_EQ(parts, before);
}
