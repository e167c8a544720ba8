// In-memory controls for the colour-code tests: they start as the main window
// does and record every write and every message, in order.
#pragma once

#include "core/markings/controls.h"
#include "core/markings/palette.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

class FakeControls : public Controls {
public:
    std::array<ColourRef, slot_table.size()> colours{};
    std::array<std::string, slot_table.size()> captions;
    int band_count_index = 0;  // 组合框1: "4色环"
    int unit_index = 0;        // 组合框2: "Ω"
    std::string resistance_text;
    std::string tolerance_text;
    std::string coefficient_text;  // 编辑框3
    std::array<bool, palette_size> entry_disabled{};
    std::vector<std::string> errors;
    std::vector<std::string> writes;  // "caption 1 棕色", "colours 1 0x0060c0", ...

    FakeControls()
    {
        for (const SlotInfo& slot : slot_table) {
            colours.at(index(slot.slot)) = palette_row(slot.starting_row).colour;
            captions.at(index(slot.slot)) = palette_row(slot.starting_row).name;
        }
    }

    // Gives a band control a palette colour as the picker does.
    void set_band(BandSlot slot, int row)
    {
        colours.at(index(slot)) = palette_row(row).colour;
        captions.at(index(slot)) = palette_row(row).name;
    }

    // The palette rows the bands of one resistor hold, left to right; 0 for a
    // colour outside the palette.
    std::vector<int> band_rows(int band_count) const
    {
        std::vector<int> rows;
        for (const SlotInfo& slot : slot_table)
            if (slot.band_count == band_count)
                rows.push_back(row_of_colour(colours.at(index(slot.slot))).value_or(0));
        return rows;
    }

    ColourRef band_colour(BandSlot slot) const override { return colours.at(index(slot)); }
    void set_band_caption(BandSlot slot, std::string_view caption) override
    {
        captions.at(index(slot)) = caption;
        writes.push_back("caption " + std::to_string(slot) + " " + std::string(caption));
    }
    void set_band_colours(BandSlot slot, ColourRef colour) override
    {
        colours.at(index(slot)) = colour;
        writes.push_back("colours " + std::to_string(slot) + " " + hex(colour));
    }
    int combo_index(ComboBox box) const override { return box == ComboBox::BandCount ? band_count_index : unit_index; }
    std::string edit_text(EditBox box) const override { return text_of(*this, box); }
    void set_edit_text(EditBox box, std::string_view text) override
    {
        text_of(*this, box) = text;
        writes.push_back("text " + std::to_string(static_cast<int>(box) + 1) + " " + std::string(text));
    }
    void show_error(std::string_view text) override { errors.emplace_back(text); }
    void set_entry_disabled(int row, bool disabled) override
    {
        entry_disabled.at(static_cast<std::size_t>(row - 1)) = disabled;
        writes.push_back("entry " + std::to_string(row) + (disabled ? " disabled" : " enabled"));
    }

    static std::string hex(ColourRef colour)
    {
        char text[16];
        std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(colour));
        return text;
    }

private:
    static std::size_t index(BandSlot slot) { return static_cast<std::size_t>(slot - 1); }

    // The text of an edit box, of a const or a changeable FakeControls.
    template <typename Self>
    static auto text_of(Self& self, EditBox box) -> decltype((self.resistance_text))
    {
        return box == EditBox::Resistance  ? self.resistance_text
               : box == EditBox::Tolerance ? self.tolerance_text
                                           : self.coefficient_text;
    }
};
