// quillora bands 4K7: the value typed into 编辑框1 and Enter pressed, the
// tolerance into 编辑框2 and the coefficient into 编辑框3, as in the main
// window; the colours it paints, and its description of them.
#include "cli/command_controls.h"
#include "cli/command_table.h"
#include "cli/command_words.h"
#include "cli/json_text.h"
#include "core/markings/choices.h"
#include "core/markings/coefficient.h"
#include "core/markings/describing.h"
#include "core/markings/resistance.h"
#include "core/markings/tolerance.h"
#include "core/values/resistance_text.h"

#include <algorithm>

namespace {

// The text of an error box as one line: its "\r\n" breaks made blanks.
std::string error_line(const std::vector<std::string>& errors)
{
    std::string line;
    for (const char c : errors.front())
        if (c != '\r')
            line += c == '\n' ? ' ' : c;
    while (line.find("  ") != std::string::npos)
        line.erase(line.find("  "), 1);
    return line;
}

}  // namespace

int bands_command(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    const std::string band_text = input.option("--bands").value_or("4");
    const auto band_count = std::find_if(band_counts.begin(), band_counts.end(),
                                         [&](int count) { return std::to_string(count) == band_text; });
    if (band_count == band_counts.end())
        return refuse(err, option_refusal("--bands", band_text, "4、5 或 6"));
    CommandControls controls;
    controls.band_count_index = int(band_count - band_counts.begin());
    if (const std::optional<std::string> unit = input.option("--unit")) {
        const std::optional<int> index = unit_named(*unit);
        if (!index)
            return refuse(err, option_refusal("--unit", *unit, "Ω、KΩ 或 MΩ"));
        controls.unit_index = *index;
    }
    AppState state;
    controls.set_edit_text(EditBox::Resistance, input.words.front());
    resistance_key_down(state, controls, enter_key);
    if (const std::optional<std::string> tolerance = input.option("--tolerance");
        tolerance && controls.errors.empty()) {
        controls.set_edit_text(EditBox::Tolerance, *tolerance);
        tolerance_key_down(state, controls, enter_key);
    }
    if (const std::optional<std::string> tempco = input.option("--tempco"); tempco && controls.errors.empty()) {
        if (*band_count != 6)
            return refuse(err, "只有 6 色环电阻有温度系数环：请加 --bands 6");
        controls.set_edit_text(EditBox::Coefficient, *tempco);
        coefficient_key_down(state, controls, enter_key);
    }
    if (!controls.errors.empty())
        return refuse(err, error_line(controls.errors));
    // Without --unit the description writes the value as the pages do,
    // between 1 and 1000 of its unit.
    if (!input.option("--unit"))
        controls.unit_index = unit_index_for(state.typed_resistance);
    const std::vector<std::string> names = controls.band_names(*band_count);
    std::string bands = std::to_string(*band_count) + "色环：";
    for (std::size_t i = 0; i < names.size(); ++i)
        bands += (i == 0 ? "" : "、") + names[i];
    const std::string description = resistance_box_description(controls, state.typed_resistance, err);
    Json answer;
    answer.set("bands", Json::strings(names));
    answer.set("typed_ohms", state.typed_resistance);
    if (const std::optional<BandCode> code = chosen_band_code(controls)) {
        answer.set("ohms", value_in(code->value, 0));
        answer.set("tolerance_percent", code->tolerance_percent);
    }
    return print_answer(input, out, bands + "\n" + description, std::move(answer));
}
