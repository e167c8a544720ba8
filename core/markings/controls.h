// The few control operations the colour-code conversions need. The main
// window implements them over its Qt widgets; tests implement them in memory.
#pragma once

#include "core/markings/palette.h"

#include <cstdint>
#include <string>
#include <string_view>

enum class ComboBox { BandCount, Unit };  // 组合框1 ("4色环", "5色环", "6色环"), 组合框2 ("Ω", "KΩ", "MΩ")
// 编辑框1, 编辑框2, and 编辑框3 on the 6-band page (ppm/K)
enum class EditBox { Resistance, Tolerance, Coefficient };

inline constexpr int no_selection = -1;

// The key code that the edit boxes hand their key handlers for Return and the
// keypad's Enter.
inline constexpr std::int32_t enter_key = 13;

// The title of every error message box.
inline constexpr std::string_view error_title = "错误：";

class Controls {
public:
    virtual ~Controls() = default;

    // A band control's colour: the first of its two background colours.
    virtual ColourRef band_colour(BandSlot slot) const = 0;
    virtual void set_band_caption(BandSlot slot, std::string_view caption) = 0;
    // Writes both background colours of a band control, the first then the second.
    virtual void set_band_colours(BandSlot slot, ColourRef colour) = 0;

    // The 0-based selection index, or no_selection.
    virtual int combo_index(ComboBox box) const = 0;

    virtual std::string edit_text(EditBox box) const = 0;
    virtual void set_edit_text(EditBox box, std::string_view text) = 0;

    // A modal message box with the error icon, the title error_title and one
    // OK button; returns once the user has closed it.
    virtual void show_error(std::string_view text) = 0;

    // Disables or enables the open picker's entry 颜色按钮<row> (row 1..12).
    virtual void set_entry_disabled(int row, bool disabled) = 0;
};
