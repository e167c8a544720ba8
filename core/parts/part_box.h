// 我的电阻: the resistors the user has, kept as 元件盒 (named collections such
// as "0603 样品本"), each with a free note and its values, each value with an
// optional quantity. Values are whole hundredths of an ohm, held exactly.
// Every change is a function of the collection that either changes it or
// says, in a line for the page, why not; the store on the Qt side replays
// such changes onto what another program wrote meanwhile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Centiohms = std::int64_t;  // hundredths of an ohm

// What a 元件盒 may hold: 0.01 Ω to 1 GΩ.
inline constexpr Centiohms smallest_part_value = 1;
inline constexpr Centiohms largest_part_value = 100'000'000'000;
// The largest quantity of one value; a sum beyond it is refused.
inline constexpr std::int64_t largest_quantity = 999'999'999;

struct PartValue {
    Centiohms value;
    std::optional<std::int64_t> quantity;  // none: unknown; 0: used up
    std::string note = {};                 // this value's own: a maker, a reel, a drawer
    friend bool operator==(const PartValue&, const PartValue&) = default;
};

struct PartBox {
    std::string name;               // unique in its collection, trimmed, one line
    std::string note;               // package, power, tolerance: free text
    std::vector<PartValue> values;  // ascending, each value once
    friend bool operator==(const PartBox&, const PartBox&) = default;
};

struct PartsCollection {
    std::vector<PartBox> boxes;  // in the user's order
    friend bool operator==(const PartsCollection&, const PartsCollection&) = default;
};

// The name of the one empty 元件盒 a user starts with.
inline constexpr std::string_view first_box_name = "我的元件盒";
PartsCollection starting_collection();

// The 元件盒 of this name, or none.
PartBox* box_named(PartsCollection& collection, std::string_view name);
const PartBox* box_named(const PartsCollection& collection, std::string_view name);

// A name as a box holds it: blanks around it dropped, line breaks made blanks.
std::string clean_box_name(std::string_view name);

// `wanted` if no box bears it, else "wanted (2)", "wanted (3)", ...
std::string unique_box_name(const PartsCollection& collection, std::string_view wanted);

// The changes. Each returns the empty text when done, or the line that says
// why nothing changed.
std::string add_box(PartsCollection& collection, std::string_view name);
std::string rename_box(PartsCollection& collection, std::string_view name, std::string_view new_name);
std::string set_box_note(PartsCollection& collection, std::string_view name, std::string_view note);

// Adds values to the box: a value already there adds its quantity to the
// one there (an unknown quantity takes the one added; adding an unknown
// quantity leaves a known one as it is), and takes the note added if it has
// none. A sum beyond largest_quantity refuses the whole addition, naming
// the value.
std::string add_values(PartsCollection& collection, std::string_view name, const std::vector<PartValue>& values);
// The line that refuses a quantity summed beyond largest_quantity.
std::string quantity_beyond_limit(Centiohms value, std::int64_t sum);
// How many of the values the box does not hold yet (each counted once).
std::size_t values_new_to(const PartBox& box, const std::vector<PartValue>& values);
// Sets a value's quantity; the value must be in the box.
std::string set_quantity(PartsCollection& collection, std::string_view name, Centiohms value,
                         std::optional<std::int64_t> quantity);
// Sets a value's own note; the value must be in the box.
std::string set_value_note(PartsCollection& collection, std::string_view name, Centiohms value, std::string_view note);
// Makes one value of the box another, its quantity with it (added to the
// other's when the box holds that already).
std::string change_value(PartsCollection& collection, std::string_view name, Centiohms from, Centiohms to);

// What a removal took away, so that it can be put back.
struct RemovedValues {
    std::string box;
    std::vector<PartValue> values;
};
struct RemovedBox {
    std::size_t index;
    PartBox box;
};
// Takes the values out of the box; those it does not hold are passed over.
std::string remove_values(PartsCollection& collection, std::string_view name, const std::vector<Centiohms>& values,
                          RemovedValues* removed = nullptr);
std::string remove_box(PartsCollection& collection, std::string_view name, RemovedBox* removed = nullptr);
// Puts back what a removal took: the values as add_values adds them (into a
// box of that name, made anew if it is gone), the box at its old place
// under a name not taken meanwhile.
std::string restore_values(PartsCollection& collection, const RemovedValues& removed);
std::string restore_box(PartsCollection& collection, const RemovedBox& removed);

// Whether a value can be held: whole hundredths of an ohm from 0.01 Ω to 1 GΩ.
bool is_part_value(Centiohms value);
