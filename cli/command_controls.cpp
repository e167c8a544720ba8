/*
 * Keeps the window's controls in memory: band colours in one array indexed by slot, the three edit
 * texts in another, and each error box appended to `errors`. The constructor paints every slot of
 * slot_table with its starting palette row, so band_colour has a colour to read before any call
 * sets one. band_names maps colours back to palette names. resistance_box_description takes the
 * band description and, when a code is chosen, adds which boxes of the parts file hold that value.
 */
#include "cli/command_controls.h"

#include "cli/my_parts.h"
#include "core/markings/choices.h"
#include "core/markings/describing.h"
#include "core/parts/parts_holding.h"

#include <cstddef>

namespace {

// Slots are numbered from one, so slot 1 is stored at index 0.
std::size_t index_of(BandSlot slot)
{
    return std::size_t(slot - 1);
}

}  // namespace

CommandControls::CommandControls()
{
    for (const SlotInfo& slot : slot_table)
        set_band(slot.slot, slot.starting_row);
}

void CommandControls::set_band(BandSlot slot, int row)
{
    colours_.at(index_of(slot)) = palette_row(row).colour;
}

std::vector<std::string> CommandControls::band_names(int band_count) const
{
    std::vector<std::string> names;
    // Only slots of a resistor with this many bands are listed, in table order; a colour given
    // through set_band_colours that matches no palette row shows as "?".
    for (const SlotInfo& slot : slot_table) {
        if (slot.band_count != band_count)
            continue;
        const std::optional<int> row = row_of_colour(band_colour(slot.slot));
        names.emplace_back(row ? palette_row(*row).name : "?");
    }
    return names;
}

ColourRef CommandControls::band_colour(BandSlot slot) const
{
    return colours_.at(index_of(slot));
}

void CommandControls::set_band_colours(BandSlot slot, ColourRef colour)
{
    colours_.at(index_of(slot)) = colour;
}

int CommandControls::combo_index(ComboBox box) const
{
    // Any box other than BandCount reads the unit index.
    return box == ComboBox::BandCount ? band_count_index : unit_index;
}

std::string CommandControls::edit_text(EditBox box) const
{
    return texts_.at(std::size_t(box));
}

void CommandControls::set_edit_text(EditBox box, std::string_view text)
{
    texts_.at(std::size_t(box)) = text;
}

void CommandControls::show_error(std::string_view text)
{
    errors.emplace_back(text);
}

int unit_index_for(double ohms)
{
    int index = 0;
    // Moves on while ohms reaches the next unit's factor, so the last unit whose factor is at most
    // ohms wins; a value below the second unit's factor, or a negative one, stays at 0.
    while (std::size_t(index + 1) < units.size() && ohms >= units.at(std::size_t(index + 1)).factor)
        ++index;
    return index;
}

std::string resistance_box_description(const Controls& controls, std::optional<double> typed_ohms, std::ostream& err)
{
    std::string description = band_description(controls, typed_ohms);
    // The parts file is read only when a band code is chosen and the description is not empty; a
    // file warning goes to err, and the description is returned either way.
    if (const std::optional<BandCode> code = chosen_band_code(controls); code && !description.empty()) {
        const MyParts parts = read_my_parts(parts_file_path());
        if (!parts.warning.empty())
            err << parts.warning << '\n';
        description += "\n" + holding_text(parts.collection, code->value);
    }
    return description;
}
