/*
 * Works out a small undo record by comparing two collections, and applies it later by box name.
 * undo_of pairs each box after the change with the same box before it, allowing at most one box to
 * have been added, removed or renamed, and box_before records for each box the values and note to
 * restore. Any other change is kept as a whole copy. apply_undo replays the record on a copy and
 * keeps the result only if every step succeeds.
 */
#include "core/parts/parts_undo.h"

#include <algorithm>

namespace {

// The values and note of one box before and after, compared in one walk
// over both ascending lists.
std::optional<BoxValuesBefore> box_before(const PartBox& before, const PartBox& after)
{
    BoxValuesBefore undo{after.name, std::nullopt, {}, {}};
    if (before.note != after.note)
        undo.note = before.note;
    auto old = before.values.begin();
    auto now = after.values.begin();
    // Example: before {100 Ω ×5, 220 Ω}, after {220 Ω, 470 Ω}: 100 Ω goes to put_back, 220 Ω is
    // equal and skipped, and 470 Ω goes to take_out. A value in both lists that differs in
    // quantity or note is put back as it was.
    while (old != before.values.end() || now != after.values.end()) {
        if (now == after.values.end() || (old != before.values.end() && old->value < now->value)) {
            undo.put_back.push_back(*old++);
        } else if (old == before.values.end() || now->value < old->value) {
            undo.take_out.push_back(now++->value);
        } else {
            if (!(*old == *now))
                undo.put_back.push_back(*old);
            ++old;
            ++now;
        }
    }
    if (!undo.note && undo.put_back.empty() && undo.take_out.empty())
        return std::nullopt;
    return undo;
}

// The first place where the two lists of boxes differ by name.
std::size_t first_other_name(const std::vector<PartBox>& one, const std::vector<PartBox>& other)
{
    std::size_t at = 0;
    while (at < one.size() && at < other.size() && one[at].name == other[at].name)
        ++at;
    return at;
}

}  // namespace

PartsUndo undo_of(const PartsCollection& before, const PartsCollection& after)
{
    PartsUndo undo;
    const auto& old_boxes = before.boxes;
    const auto& new_boxes = after.boxes;
    // at is the first place where the names differ; the box that was added, removed or renamed
    // must stand there.
    const std::size_t at = first_other_name(old_boxes, new_boxes);
    const std::ptrdiff_t grown = std::ptrdiff_t(new_boxes.size()) - std::ptrdiff_t(old_boxes.size());
    // Which box of `before` stands at each place of `after` (none: made),
    // when one box at most was made, removed or renamed.
    std::vector<const PartBox*> was(new_boxes.size(), nullptr);
    bool one_box = grown >= -1 && grown <= 1;
    for (std::size_t i = 0; one_box && i < new_boxes.size(); ++i) {
        if (grown == 1 && i == at)
            continue;
        // Maps each place after the change to its place before. Places before at stay the same,
        // and so do all places for a rename; after at, a removal looks one place on and an
        // addition one place back. Example: before [A, B, C], after [A, C]: at is 1 and grown is
        // -1, so place 1 maps to C and B is the box removed at 1.
        const std::size_t old = i < at ? i : grown == 0 ? i : grown < 0 ? i + 1 : i - 1;
        was[i] = &old_boxes[old];
        // Only the box at at may change its name, and only when the number of boxes stayed the
        // same; any other mismatch ends the loop and falls back to the whole copy.
        one_box = was[i]->name == new_boxes[i].name || (grown == 0 && i == at);
    }
    if (!one_box) {
        undo.whole = before;
        return undo;
    }
    if (grown < 0)
        undo.removed_box = RemovedBox{at, old_boxes[at]};
    else if (grown > 0)
        undo.added_box = new_boxes[at].name;
    else if (at < new_boxes.size())
        undo.renamed = {new_boxes[at].name, old_boxes[at].name};
    for (std::size_t i = 0; i < new_boxes.size(); ++i)
        if (was[i])
            if (std::optional<BoxValuesBefore> values = box_before(*was[i], new_boxes[i]))
                undo.values.push_back(std::move(*values));
    return undo;
}

std::string apply_undo(PartsCollection& collection, const PartsUndo& undo)
{
    if (undo.whole) {
        collection = *undo.whole;
        return {};
    }
    // Working on a copy means a refusal part way through leaves collection as it was.
    PartsCollection undone = collection;
    // Values are restored first, because each record names its box by its name after the change;
    // renaming back and removing the added box come afterwards.
    for (const BoxValuesBefore& before : undo.values) {
        if (std::string refusal = remove_values(undone, before.box, before.take_out); !refusal.empty())
            return refusal;
        PartBox* box = box_named(undone, before.box);
        for (const PartValue& value : before.put_back) {
            const auto at =
                std::lower_bound(box->values.begin(), box->values.end(), value.value,
                                 [](const PartValue& held, Centiohms wanted) { return held.value < wanted; });
            if (at != box->values.end() && at->value == value.value)
                *at = value;
            else
                box->values.insert(at, value);
        }
        if (before.note)
            box->note = *before.note;
    }
    if (undo.renamed)
        if (std::string refusal = rename_box(undone, undo.renamed->first, undo.renamed->second); !refusal.empty())
            return refusal;
    if (undo.added_box)
        if (std::string refusal = remove_box(undone, *undo.added_box); !refusal.empty())
            return refusal;
    if (undo.removed_box)
        restore_box(undone, *undo.removed_box);
    collection = std::move(undone);
    return {};
}
