// The changes of a 元件盒 collection: names, values with quantities, and
// removals that can be put back.
#include "core/parts/part_box.h"

#include <gtest/gtest.h>

namespace {

// The unknown quantity is nullopt, which is kept apart from a known quantity of 0.
constexpr std::optional<std::int64_t> unknown = std::nullopt;

// Values are in centiohms: the first box holds 1 Ω ×5 and 4.7 KΩ ×20, and the second holds 10 KΩ
// of unknown quantity with no note.
PartsCollection two_boxes()
{
    return {{PartBox{"0603 样品本", "1%", {{100, 5}, {470000, 20}}},
             PartBox{"直插 1/4W 电阻包", "", {{1000000, unknown}}}}};
}

}  // namespace

TEST(PartBoxes, StartWithOneEmptyBox)
{
    EXPECT_EQ(starting_collection(), (PartsCollection{{PartBox{"我的元件盒", "", {}}}}));
}

TEST(PartBoxes, AddedValuesStaySortedAndAddTheirQuantities)
{
    const struct {
        const char* name;
        std::vector<PartValue> added;
        std::vector<PartValue> held;
    } rows[] = {
        {"new values in order", {{220, 1}, {47, unknown}}, {{47, unknown}, {100, 5}, {220, 1}, {470000, 20}}},
        {"a known quantity adds", {{470000, 30}}, {{100, 5}, {470000, 50}}},
        {"an unknown quantity leaves a known one", {{100, unknown}}, {{100, 5}, {470000, 20}}},
        {"twice in one line", {{47, 1}, {47, 2}}, {{47, 3}, {100, 5}, {470000, 20}}},
        {"a sum up to the largest quantity", {{100, largest_quantity - 5}}, {{100, largest_quantity}, {470000, 20}}},
        {"a note comes with a new value", {{47, 1, "卷 A"}}, {{47, 1, "卷 A"}, {100, 5}, {470000, 20}}},
    };
    // An empty string returned means the change was made. Added values keep the box sorted by
    // value and merge with a value already held. A known quantity adds to a known one, an unknown
    // one leaves it as it was (100 stays at 5), and repeats within one call merge too (1 + 2 = 3).
    // A sum exactly at largest_quantity is accepted.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PartsCollection parts = two_boxes();
        EXPECT_EQ(add_values(parts, "0603 样品本", row.added), "");
        EXPECT_EQ(parts.boxes[0].values, row.held);
    }
    PartsCollection parts = two_boxes();
    EXPECT_EQ(add_values(parts, "直插 1/4W 电阻包", {{1000000, 7}}), "");
    EXPECT_EQ(parts.boxes[1].values, (std::vector<PartValue>{{1000000, 7}}));
}

// Each refusal returns its message, and the collection must then equal a fresh fixture. A change
// is therefore all or nothing: in the first row the valid 47 ×1 is not kept because the 0 beside
// it is refused. Names are compared with their outer blanks trimmed.
TEST(PartBoxes, RefuseWhatTheyCannotHoldAndChangeNothing)
{
    const struct {
        const char* name;
        std::string (*change)(PartsCollection&);
        const char* refusal;
    } rows[] = {
        {"a value below 0.01 Ω",
         [](PartsCollection& p) {
             return add_values(p, "0603 样品本", {{47, 1}, {0, 1}});
         },
         "元件盒只收 0.01 Ω 到 1 GΩ 的阻值"},
        {"a value above 1 GΩ",
         [](PartsCollection& p) {
             return add_values(p, "0603 样品本", {{largest_part_value + 1, 1}});
         },
         "元件盒只收 0.01 Ω 到 1 GΩ 的阻值"},
        {"a box that is gone",
         [](PartsCollection& p) {
             return add_values(p, "别的", {{47, 1}});
         },
         "没有元件盒「别的」"},
        {"a taken name", [](PartsCollection& p) { return add_box(p, " 0603 样品本 "); }, "已有元件盒「0603 样品本」"},
        {"an empty name", [](PartsCollection& p) { return rename_box(p, "0603 样品本", " \n "); },
         "元件盒名称不能为空"},
        {"a renaming onto another box",
         [](PartsCollection& p) { return rename_box(p, "0603 样品本", "直插 1/4W 电阻包"); },
         "已有元件盒「直插 1/4W 电阻包」"},
        {"a quantity below 0", [](PartsCollection& p) { return set_quantity(p, "0603 样品本", 100, -1); },
         "数量须是 0 到 999999999 的整数"},
        {"a quantity of a value not held", [](PartsCollection& p) { return set_quantity(p, "0603 样品本", 101, 1); },
         "元件盒「0603 样品本」中已没有这个阻值"},
        {"a change into no value", [](PartsCollection& p) { return change_value(p, "0603 样品本", 100, 0); },
         "元件盒只收 0.01 Ω 到 1 GΩ 的阻值"},
        {"a sum beyond the largest quantity",
         [](PartsCollection& p) {
             // 470000 would become 21 and 100 would become 5 + largest_quantity = 1000000004. The
             // refusal names the value by its code 1R, and the 4K7 addition is dropped with it.
             return add_values(p, "0603 样品本", {{470000, 1}, {100, largest_quantity}});
         },
         "「1R」的数量相加为 1000000004，超过 999999999"},
        {"a sum beyond it within one addition",
         [](PartsCollection& p) {
             // Two additions of a value not yet held are summed before the limit check: 600000000
             // + 400000000 = 1000000000.
             return add_values(p, "0603 样品本", {{47, 600'000'000}, {47, 400'000'000}});
         },
         "「R47」的数量相加为 1000000000，超过 999999999"},
        {"a note of a value not held", [](PartsCollection& p) { return set_value_note(p, "0603 样品本", 101, "x"); },
         "元件盒「0603 样品本」中已没有这个阻值"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PartsCollection parts = two_boxes();
        EXPECT_EQ(row.change(parts), row.refusal);
        EXPECT_EQ(parts, two_boxes());
    }
}

TEST(PartBoxes, NamesNotesQuantitiesAndValuesChangeInPlace)
{
    PartsCollection parts = two_boxes();
    // The name is trimmed at both ends and its inner line break becomes a space.
    EXPECT_EQ(add_box(parts, "  新盒\n子 "), "");
    EXPECT_EQ(parts.boxes.back().name, "新盒 子");
    // Its own name again, blanks aside, is no change and no refusal.
    EXPECT_EQ(rename_box(parts, "0603 样品本", " 0603 样品本 "), "");
    EXPECT_EQ(parts.boxes[0].name, "0603 样品本");
    EXPECT_EQ(rename_box(parts, "0603 样品本", "0805 样品本"), "");
    EXPECT_EQ(set_value_note(parts, "0805 样品本", 100, "卷 A"), "");
    EXPECT_EQ(parts.boxes[0].values[0].note, "卷 A");
    EXPECT_EQ(set_box_note(parts, "0805 样品本", "1%，0.125 W"), "");
    EXPECT_EQ(set_quantity(parts, "0805 样品本", 100, unknown), "");
    // A value changed into one the box holds takes its place, quantities added.
    EXPECT_EQ(change_value(parts, "0805 样品本", 100, 470000), "");
    EXPECT_EQ(parts.boxes[0], (PartBox{"0805 样品本", "1%，0.125 W", {{470000, 20, "卷 A"}}}));
    EXPECT_EQ(change_value(parts, "0805 样品本", 470000, 47), "");
    EXPECT_EQ(parts.boxes[0].values, (std::vector<PartValue>{{47, 20, "卷 A"}}));
}

TEST(PartBoxes, RemovedValuesAndBoxesComeBack)
{
    PartsCollection parts = two_boxes();
    RemovedValues values;
    // 5 centiohms is not held and is passed over without a refusal. The restores that follow put
    // the box back at its old index and its values back in order, so the whole collection equals
    // the fixture again.
    EXPECT_EQ(remove_values(parts, "0603 样品本", {470000, 100, 5}, &values), "");
    EXPECT_TRUE(parts.boxes[0].values.empty());
    RemovedBox box;
    EXPECT_EQ(remove_box(parts, "0603 样品本", &box), "");
    EXPECT_EQ(parts.boxes.size(), 1u);
    EXPECT_EQ(restore_box(parts, box), "");
    EXPECT_EQ(restore_values(parts, values), "");
    EXPECT_EQ(parts, two_boxes());

    // Its name taken meanwhile, a box comes back under another; values whose
    // box is gone come back in a box of their own.
    EXPECT_EQ(remove_box(parts, "0603 样品本", &box), "");
    EXPECT_EQ(add_box(parts, "0603 样品本"), "");
    // The box comes back at its old first position with " (2)" added to its name, since the name
    // is taken.
    EXPECT_EQ(restore_box(parts, box), "");
    EXPECT_EQ(parts.boxes[0].name, "0603 样品本 (2)");
    EXPECT_EQ(parts.boxes[0].values, two_boxes().boxes[0].values);
    EXPECT_EQ(remove_box(parts, "直插 1/4W 电阻包"), "");
    // A value restored to a box that is gone gets a new box at the end, with the old name and an
    // empty note.
    EXPECT_EQ(restore_values(parts, {"直插 1/4W 电阻包", {{47, 1}}}), "");
    EXPECT_EQ(parts.boxes.back(), (PartBox{"直插 1/4W 电阻包", "", {{47, 1}}}));
}

// values_new_to counts distinct values the box lacks; quantities play no part, and 47 given twice
// counts once.
TEST(PartBoxes, CountOnlyTheValuesNewToABox)
{
    const PartBox box = two_boxes().boxes[0];  // 1 Ω and 4.7 KΩ
    const struct {
        const char* name;
        std::vector<PartValue> added;
        std::size_t fresh;
    } rows[] = {
        {"none held", {{47, unknown}, {220, 1}}, 2},
        {"some held", {{100, unknown}, {220, unknown}, {470000, 1}}, 1},
        {"all held", {{100, 1}, {470000, unknown}}, 0},
        {"a new value twice counts once", {{47, 1}, {47, 2}}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(values_new_to(box, row.added), row.fresh);
    }
}

TEST(PartBoxes, AValueChangedOntoAnotherKeepsTheQuantityLimit)
{
    PartsCollection parts{{PartBox{"盒", "", {{100, largest_quantity}, {470000, 20}}}}};
    const PartsCollection before = parts;
    // Merging 100 into 470000 would give 999999999 + 20 = 1000000019, so the change is refused
    // under the code 4K7 and nothing moves.
    EXPECT_EQ(change_value(parts, "盒", 100, 470000), "「4K7」的数量相加为 1000000019，超过 999999999");
    EXPECT_EQ(parts, before);
}
