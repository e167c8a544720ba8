// Undo for every change of 我的电阻: what one change did, found by comparing
// the collection before and after it, kept small (only the values and notes
// it touched, not a copy of the box), and put back by the box's name, so
// that an undo leaves alone what another program changed meanwhile.
#pragma once

#include "core/parts/part_box.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// What one box looked like where a change touched it.
struct BoxValuesBefore {
    std::string box;                  // its name after the change
    std::optional<std::string> note;  // its note before, if the change altered it
    std::vector<PartValue> put_back;  // values as they were, changed or removed
    std::vector<Centiohms> take_out;  // values the change added
    friend bool operator==(const BoxValuesBefore&, const BoxValuesBefore&) = default;
};

struct PartsUndo {
    std::vector<BoxValuesBefore> values;
    std::optional<std::pair<std::string, std::string>> renamed;  // {name now, name before}
    std::optional<std::string> added_box;                        // a box the change made
    std::optional<RemovedBox> removed_box;                       // a box the change took away
    // A change of many boxes at once (none of the page's): the collection
    // as it was, put back whole.
    std::optional<PartsCollection> whole;
    bool empty() const { return values.empty() && !renamed && !added_box && !removed_box && !whole; }
};

// What undoes the change that made `after` of `before`. A change of the
// page makes, removes or renames at most one box and may change the values
// of any; another is undone by putting back the whole collection.
PartsUndo undo_of(const PartsCollection& before, const PartsCollection& after);

// Puts the collection back as the undo says; the empty text when done,
// else why not (the box renamed or removed elsewhere meanwhile).
std::string apply_undo(PartsCollection& collection, const PartsUndo& undo);
