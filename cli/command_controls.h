// The main window's controls held in memory, for the commands that ask the
// colour code what the window would show: the bands start as the window's
// do, the combo boxes choose a resistor and a unit, and an error box shown
// is kept as a line for stderr.
#pragma once

#include "core/markings/app_state.h"
#include "core/markings/controls.h"

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class CommandControls : public Controls {
public:
    CommandControls();

    int band_count_index = 0;  // 组合框1
    int unit_index = 0;        // 组合框2
    std::vector<std::string> errors;

    // Gives the band the palette colour of `row`, as the picker does.
    void set_band(BandSlot slot, int row);
    // The names of the colours of a resistor's bands, left to right ("?" for
    // a colour outside the palette).
    std::vector<std::string> band_names(int band_count) const;

    ColourRef band_colour(BandSlot slot) const override;
    void set_band_caption(BandSlot, std::string_view) override {}
    void set_band_colours(BandSlot slot, ColourRef colour) override;
    int combo_index(ComboBox box) const override;
    std::string edit_text(EditBox box) const override;
    void set_edit_text(EditBox box, std::string_view text) override;
    void show_error(std::string_view text) override;
    void set_entry_disabled(int, bool) override {}

private:
    std::array<ColourRef, slot_table.size()> colours_{};
    std::array<std::string, 3> texts_;  // 编辑框1, 编辑框2, 编辑框3
};

// What the main window's 编辑框1 tells of the bands in its tooltip: the
// description of the bands, then which 元件盒 of 我的电阻 (read from the
// user's parts.txt, a line it passed over named on `err`) hold the value.
std::string resistance_box_description(const Controls& controls, std::optional<double> typed_ohms, std::ostream& err);

// The unit of 组合框2 that writes the value between 1 and 1000: 0 Ω, 1 KΩ, 2 MΩ.
int unit_index_for(double ohms);
