/*
 * Holds the rules for changing a collection of named boxes of resistor values. Each change finds
 * its box by exact name and returns the empty string when done, or a refusal line. Values in a box
 * stay ascending and unique. This lets place_of's binary search find a value or its insertion
 * point, where add_one merges or inserts. The removal functions record what they took, so
 * restore_values and restore_box can put it back.
 */
#include "core/parts/part_box.h"

#include "core/parts/part_value_text.h"

#include <algorithm>
#include <map>

namespace {

std::string quoted(std::string_view name)
{
    return "「" + std::string(name) + "」";
}

std::string no_such_box(std::string_view name)
{
    return "没有元件盒" + quoted(name);
}

// Quantities are at most largest_quantity, so their sum cannot overflow.
std::optional<std::int64_t> summed(std::optional<std::int64_t> held, std::optional<std::int64_t> added)
{
    if (!held)
        return added;
    if (!added)
        return held;
    return *held + *added;
}

// Where `value` stands or would stand in the ascending values of a box.
std::vector<PartValue>::iterator place_of(std::vector<PartValue>& values, Centiohms value)
{
    // Relies on the values being ascending; the iterator returned is where add_one inserts, which
    // keeps that order.
    return std::lower_bound(values.begin(), values.end(), value,
                            [](const PartValue& held, Centiohms wanted) { return held.value < wanted; });
}

void add_one(std::vector<PartValue>& values, PartValue added)
{
    const auto at = place_of(values, added.value);
    // A value already held merges instead of being inserted twice; the held note wins unless it is
    // empty.
    if (at != values.end() && at->value == added.value) {
        at->quantity = summed(at->quantity, added.quantity);
        if (at->note.empty())
            at->note = std::move(added.note);
    } else {
        values.insert(at, std::move(added));
    }
}

// Why adding the values would carry a quantity beyond largest_quantity,
// counting each value's quantity in the box and every time it is added.
std::string sum_refusal(std::vector<PartValue>& held, const std::vector<PartValue>& added)
{
    // Sums per value, so a value listed twice in one addition is summed with itself as well as
    // with the box.
    std::map<Centiohms, std::int64_t> sums;
    for (const PartValue& value : added) {
        if (!value.quantity)
            continue;
        auto [sum, fresh] = sums.try_emplace(value.value, 0);
        // Only on a value's first appearance does the box's known quantity become the starting
        // sum; an unknown held quantity starts at 0. For example, with 999,999,000 held and 600
        // added twice, the sums are 999,999,600 and then 1,000,000,200, which is refused.
        if (fresh) {
            const auto at = place_of(held, value.value);
            if (at != held.end() && at->value == value.value && at->quantity)
                sum->second = *at->quantity;
        }
        sum->second += *value.quantity;
        if (sum->second > largest_quantity)
            return quantity_beyond_limit(value.value, sum->second);
    }
    return {};
}

}  // namespace

std::string quantity_beyond_limit(Centiohms value, std::int64_t sum)
{
    return "「" + part_code(value) + "」的数量相加为 " + std::to_string(sum) + "，超过 " +
           std::to_string(largest_quantity);
}

PartsCollection starting_collection()
{
    return {{PartBox{std::string(first_box_name), {}, {}}}};
}

PartBox* box_named(PartsCollection& collection, std::string_view name)
{
    const auto found = std::find_if(collection.boxes.begin(), collection.boxes.end(),
                                    [&](const PartBox& box) { return box.name == name; });
    return found == collection.boxes.end() ? nullptr : &*found;
}

const PartBox* box_named(const PartsCollection& collection, std::string_view name)
{
    return box_named(const_cast<PartsCollection&>(collection), name);
}

std::string clean_box_name(std::string_view name)
{
    std::string cleaned(name);
    // Tabs and line breaks become blanks, but only blanks are trimmed, so "  a\tb \n" becomes "a
    // b". An all-blank name becomes empty, which name_refusal refuses.
    std::replace_if(
        cleaned.begin(), cleaned.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    const std::size_t first = cleaned.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return cleaned.substr(first, cleaned.find_last_not_of(' ') - first + 1);
}

std::string unique_box_name(const PartsCollection& collection, std::string_view wanted)
{
    std::string name(wanted);
    // Each try appends the count to the wanted name itself: with "Box" and "Box (2)" taken, the
    // result is "Box (3)", not "Box (2) (2)".
    for (int count = 2; box_named(collection, name); ++count)
        name = std::string(wanted) + " (" + std::to_string(count) + ")";
    return name;
}

namespace {

// Why a box cannot take this name, or the empty text.
std::string name_refusal(const PartsCollection& collection, const std::string& name)
{
    if (name.empty())
        return "元件盒名称不能为空";
    if (box_named(collection, name))
        return "已有元件盒" + quoted(name);
    return {};
}

}  // namespace

std::string add_box(PartsCollection& collection, std::string_view name)
{
    const std::string cleaned = clean_box_name(name);
    if (std::string refusal = name_refusal(collection, cleaned); !refusal.empty())
        return refusal;
    collection.boxes.push_back({cleaned, {}, {}});
    return {};
}

std::string rename_box(PartsCollection& collection, std::string_view name, std::string_view new_name)
{
    PartBox* box = box_named(collection, name);
    if (!box)
        return no_such_box(name);
    const std::string cleaned = clean_box_name(new_name);
    // Keeping the same name returns early, since name_refusal would otherwise find the box itself
    // and refuse.
    if (cleaned == box->name)
        return {};
    if (std::string refusal = name_refusal(collection, cleaned); !refusal.empty())
        return refusal;
    box->name = cleaned;
    return {};
}

std::string set_box_note(PartsCollection& collection, std::string_view name, std::string_view note)
{
    PartBox* box = box_named(collection, name);
    if (!box)
        return no_such_box(name);
    box->note = note;
    return {};
}

bool is_part_value(Centiohms value)
{
    return value >= smallest_part_value && value <= largest_part_value;
}

std::string add_values(PartsCollection& collection, std::string_view name, const std::vector<PartValue>& values)
{
    PartBox* box = box_named(collection, name);
    if (!box)
        return no_such_box(name);
    // Every value is checked before any is added, so one bad value or quantity refuses the whole
    // list; a zero quantity is allowed.
    if (std::any_of(values.begin(), values.end(), [](const PartValue& v) {
            return !is_part_value(v.value) || (v.quantity && (*v.quantity < 0 || *v.quantity > largest_quantity));
        }))
        return "元件盒只收 0.01 Ω 到 1 GΩ 的阻值";
    // The limit check also runs before adding, which keeps the addition all or nothing.
    if (std::string refusal = sum_refusal(box->values, values); !refusal.empty())
        return refusal;
    for (const PartValue& value : values)
        add_one(box->values, value);
    return {};
}

std::size_t values_new_to(const PartBox& box, const std::vector<PartValue>& values)
{
    // Duplicates within values count once through sort and unique: the same absent value listed
    // twice gives 1.
    std::vector<Centiohms> fresh;
    for (const PartValue& value : values) {
        const auto at = std::lower_bound(box.values.begin(), box.values.end(), value.value,
                                         [](const PartValue& held, Centiohms wanted) { return held.value < wanted; });
        if (at == box.values.end() || at->value != value.value)
            fresh.push_back(value.value);
    }
    std::sort(fresh.begin(), fresh.end());
    return std::size_t(std::unique(fresh.begin(), fresh.end()) - fresh.begin());
}

namespace {

// The value in the box, or the line that says why it is not there.
struct HeldValue {
    PartBox* box;
    // This iterator points into box->values and stays valid only until that vector changes.
    std::vector<PartValue>::iterator at;
    std::string refusal;
};
HeldValue held_value(PartsCollection& collection, std::string_view name, Centiohms value)
{
    PartBox* box = box_named(collection, name);
    if (!box)
        return {nullptr, {}, no_such_box(name)};
    const auto at = place_of(box->values, value);
    if (at == box->values.end() || at->value != value)
        return {box, at, "元件盒" + quoted(name) + "中已没有这个阻值"};
    return {box, at, {}};
}

}  // namespace

std::string set_quantity(PartsCollection& collection, std::string_view name, Centiohms value,
                         std::optional<std::int64_t> quantity)
{
    const HeldValue held = held_value(collection, name, value);
    if (!held.refusal.empty())
        return held.refusal;
    // Presence is checked first, so a missing value is reported even when the quantity is also out
    // of range.
    if (quantity && (*quantity < 0 || *quantity > largest_quantity))
        return "数量须是 0 到 " + std::to_string(largest_quantity) + " 的整数";
    held.at->quantity = quantity;
    return {};
}

std::string set_value_note(PartsCollection& collection, std::string_view name, Centiohms value, std::string_view note)
{
    const HeldValue held = held_value(collection, name, value);
    if (held.refusal.empty())
        held.at->note = note;
    return held.refusal;
}

std::string change_value(PartsCollection& collection, std::string_view name, Centiohms from, Centiohms to)
{
    // The target's range is checked only when the box exists; a missing box is reported by
    // held_value instead.
    if (box_named(collection, name) && !is_part_value(to))
        return "元件盒只收 0.01 Ω 到 1 GΩ 的阻值";
    const HeldValue held = held_value(collection, name, from);
    if (!held.refusal.empty())
        return held.refusal;
    PartBox* box = held.box;
    const auto at = held.at;
    // Changing a value to itself succeeds once the value is known to be held.
    if (from == to)
        return {};
    // Quantity and note are copied out before the erase, which invalidates at.
    PartValue moved{to, at->quantity, at->note};
    const auto there = place_of(box->values, to);
    // The limit is checked before erasing, so a refusal leaves the box as it was. When either
    // quantity is unknown, add_one keeps the known one and no sum can exceed the limit.
    if (there != box->values.end() && there->value == to && moved.quantity && there->quantity &&
        *moved.quantity + *there->quantity > largest_quantity)
        return quantity_beyond_limit(to, *moved.quantity + *there->quantity);
    box->values.erase(at);
    // Merges into an existing target, keeping the target's note unless it has none.
    add_one(box->values, std::move(moved));
    return {};
}

std::string remove_values(PartsCollection& collection, std::string_view name, const std::vector<Centiohms>& values,
                          RemovedValues* removed)
{
    PartBox* box = box_named(collection, name);
    if (!box)
        return no_such_box(name);
    RemovedValues taken{box->name, {}};
    // Taken values keep the box's ascending order. Values the box lacks are passed over, and
    // removed is still filled, possibly with no values.
    std::erase_if(box->values, [&](const PartValue& held) {
        const bool take = std::find(values.begin(), values.end(), held.value) != values.end();
        if (take)
            taken.values.push_back(held);
        return take;
    });
    if (removed)
        *removed = std::move(taken);
    return {};
}

std::string remove_box(PartsCollection& collection, std::string_view name, RemovedBox* removed)
{
    const auto found = std::find_if(collection.boxes.begin(), collection.boxes.end(),
                                    [&](const PartBox& box) { return box.name == name; });
    if (found == collection.boxes.end())
        return no_such_box(name);
    // Index and copy are recorded before erasing, so restore_box can return the box to where it
    // stood.
    if (removed)
        *removed = {std::size_t(found - collection.boxes.begin()), *found};
    collection.boxes.erase(found);
    return {};
}

std::string restore_values(PartsCollection& collection, const RemovedValues& removed)
{
    // A box that is gone is made anew at the end of the list. add_values then merges with anything
    // added meanwhile and can refuse at the limit.
    if (!box_named(collection, removed.box))
        collection.boxes.push_back({removed.box, {}, {}});
    return add_values(collection, removed.box, removed.values);
}

std::string restore_box(PartsCollection& collection, const RemovedBox& removed)
{
    PartBox box = removed.box;
    box.name = unique_box_name(collection, box.name);
    // The old index is clamped to the current size: a box removed at index 3 from a list that now
    // has 2 boxes goes to the end.
    const std::size_t index = std::min(removed.index, collection.boxes.size());
    collection.boxes.insert(collection.boxes.begin() + std::ptrdiff_t(index), std::move(box));
    return {};
}
