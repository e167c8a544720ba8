#include "core/markings/resistance.h"

#include "core/markings/choices.h"
#include "core/values/number_text.h"
#include "core/markings/picking.h"
#include "core/values/resistance_text.h"

#include <optional>

namespace {

struct ResistorRange {
    double lowest;   // ohms: the smallest code, 10 × 0.01 or 100 × 0.01
    double highest;  // ohms: accepted and cut down to the largest code
};

// The 6-band resistor's digits and multiplier are the 5-band one's.
ResistorRange range_of(int band_count)
{
    return band_count == 4 ? ResistorRange{0.1, 99999999} : ResistorRange{1, 999999999};
}

// One decimal digit of a quotient's text, read at a 1-based position; a
// position past the end of the text reads 0.
std::int64_t digit_at(const std::string& text, std::int64_t position)
{
    return to_integer(text_to_number(substring(text, position, 1)));
}

}  // namespace

bool resistor_holds(int band_count, double ohms)
{
    // Lower bound first; NaN fails it. Both bounds are widened by match_epsilon.
    const ResistorRange range = range_of(band_count);
    return ohms - range.lowest >= -match_epsilon && ohms - range.highest <= match_epsilon;
}

void resistance_key_down(AppState& state, Controls& controls, std::int32_t key_code)
{
    if (key_code != enter_key)
        return;
    const std::string text = controls.edit_text(EditBox::Resistance);
    if (text.empty()) {
        controls.show_error(empty_resistance_message);
        return;
    }
    // Without a unit the value an earlier Enter stored is tested again. A text
    // with a letter of the resistor code ("4K7") is in ohms, not scaled again.
    if (const std::optional<double> factor = chosen_unit_factor(controls))
        state.typed_resistance = typed_ohms(text, *factor);

    const std::optional<int> band_count = chosen_band_count(controls);
    if (!band_count)
        return;
    if (!resistor_holds(*band_count, state.typed_resistance)) {
        controls.show_error(invalid_resistance_message);
        return;
    }
    encode_resistance(state, controls, *band_count);
}

void encode_resistance(AppState& state, Controls& controls, int band_count)
{
    // A value accepted within match_epsilon outside the range is painted as
    // the bound it is next to; below the lowest code it would have no digits.
    const ResistorRange range = range_of(band_count);
    double ohms = state.typed_resistance;
    if (!(ohms >= range.lowest))
        ohms = range.lowest;
    if (ohms > range.highest)
        ohms = range.highest;

    // Divide by 0.01, 0.1, 1, 10, ... until the quotient has one integer
    // digit. Every digit is read from the quotient's 15-digit text, so the
    // noise of the division (0.3 / 0.1 is just below 3) cannot lower a digit.
    // The 5- and 6-band resistors carry three digits, the 4-band one two.
    const bool three_digits = band_count != 4;
    double divisor = 0.01;
    std::int64_t first_digit = 0;
    std::int64_t second_digit = 0;
    std::int64_t third_digit = 0;
    do {
        const double quotient = ohms / divisor;
        const std::string text = number_to_text(quotient);
        first_digit = to_integer(text_to_number(text));
        second_digit = digit_at(text, 3);
        if (three_digits)
            third_digit = digit_at(text, 4);
        divisor = divisor * 10;
    } while (first_digit >= 10);
    const double multiplier = three_digits ? divisor / 1000 : divisor / 100;

    const BandSlot first = first_slot(band_count);
    colour_for_digit(state, static_cast<double>(first_digit));
    paint_band_from_picked(state, controls, first);
    colour_for_digit(state, static_cast<double>(second_digit));
    paint_band_from_picked(state, controls, first + 1);
    if (three_digits) {
        colour_for_digit(state, static_cast<double>(third_digit));
        paint_band_from_picked(state, controls, first + 2);
    }
    colour_for_multiplier(state, multiplier);
    paint_band_from_picked(state, controls, multiplier_slot(band_count));
}

void colour_for_digit(AppState& state, double digit)
{
    if (const std::optional<int> row = row_with_meaning(BandRole::LaterDigit, digit))
        pick_colour(state, *row);
}

void colour_for_multiplier(AppState& state, double multiplier)
{
    if (const std::optional<int> row = row_with_meaning(BandRole::MultiplierBand, multiplier))
        pick_colour(state, *row);
}
