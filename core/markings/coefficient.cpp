/*
 * Handles the coefficient box of the 6-band page. On Enter the typed text becomes
 * typed_coefficient, and encode_coefficient finds the palette row with that coefficient meaning
 * and paints the sixth band, or shows coefficient_message. coefficient_text reads that band's
 * colour back to ppm/K.
 */
#include "core/markings/coefficient.h"

#include "core/values/number_text.h"

#include <algorithm>
#include <optional>

void coefficient_key_down(AppState& state, Controls& controls, std::int32_t key_code)
{
    // Other keys leave typed_coefficient and the band as they were.
    if (key_code != enter_key)
        return;
    state.typed_coefficient = text_to_number(controls.edit_text(EditBox::Coefficient));
    encode_coefficient(state, controls);
}

void encode_coefficient(AppState& state, Controls& controls)
{
    const std::optional<int> row = row_with_meaning(BandRole::CoefficientBand, state.typed_coefficient);
    // Without a match the band keeps its earlier caption and colours.
    if (!row) {
        controls.show_error(coefficient_message);
        return;
    }
    // Caption first, as the picker writes a band: the band is whole when the
    // colours tell the window of the paint.
    const BandSlot band = coefficient_slot(6);
    controls.set_band_caption(band, palette_row(*row).name);
    controls.set_band_colours(band, palette_row(*row).colour);
}

std::string coefficient_text(const Controls& controls, bool with_note)
{
    const std::optional<int> row = row_of_colour(controls.band_colour(coefficient_slot(6)));
    const std::optional<double> ppm = row ? palette_row(*row).coefficient_ppm : std::nullopt;
    // The message says whether no palette row matches the colour or the matched colour has no
    // coefficient meaning.
    if (!ppm)
        return std::string("温度系数：") +
               (row ? std::string(palette_row(*row).name) + "不能作温度系数" : "颜色无法识别");
    std::string text = "温度系数：" + number_to_text(*ppm) + " ppm/K";
    const auto& new_rows = coefficient_rows_new_in_2016;
    // The note is added only when asked for and only for a row listed in
    // coefficient_rows_new_in_2016.
    if (with_note && std::find(new_rows.begin(), new_rows.end(), *row) != new_rows.end())
        text += "\n黑色、绿色、灰色的温度系数只见于 IEC 60062:2016，一些旧色环表读法不同";
    return text;
}
