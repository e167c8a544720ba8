// quillora read 黄 紫 红 金: the bands read as the main window reads them,
// its description of the bands (the tooltip of 编辑框1) as the answer.
#include "cli/command_controls.h"
#include "cli/command_table.h"
#include "cli/command_words.h"
#include "cli/json_text.h"
#include "core/markings/choices.h"
#include "core/markings/describing.h"
#include "core/markings/reading.h"

#include <algorithm>
#include <array>

namespace {

// The English names of the colours, by palette row.
struct ColourName {
    std::string_view name;
    int row;
};
constexpr std::array<ColourName, 14> english_colour_names = {{
    {"silver", row::silver},
    {"gold", row::gold},
    {"black", row::black},
    {"brown", row::brown},
    {"red", row::red},
    {"orange", row::orange},
    {"yellow", row::yellow},
    {"green", row::green},
    {"blue", row::blue},
    {"violet", row::purple},
    {"purple", row::purple},
    {"grey", row::gray},
    {"gray", row::gray},
    {"white", row::white},
}};

// The palette row a word names: "黄色" or "黄", "yellow", or a digit 0 to 9
// for the colour of that digit.
std::optional<int> colour_row(std::string_view word)
{
    constexpr std::string_view colour_word = "色";
    for (int row = 1; row <= palette_size; ++row) {
        const std::string_view name = palette_row(row).name;
        if (word == name || word == name.substr(0, name.size() - colour_word.size()))
            return row;
    }
    std::string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const ColourName& colour : english_colour_names)
        if (colour.name == lower)
            return colour.row;
    if (word.size() == 1 && word.front() >= '0' && word.front() <= '9')
        return row_with_meaning(BandRole::LaterDigit, word.front() - '0');
    return std::nullopt;
}

}  // namespace

int read_command(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    // Three bands are the 4-band resistor's first three, its tolerance band
    // left gold as the window starts it.
    const int band_count = std::max(int(input.words.size()), 4);
    CommandControls controls;
    controls.band_count_index =
        int(std::find(band_counts.begin(), band_counts.end(), band_count) - band_counts.begin());
    for (std::size_t i = 0; i < input.words.size(); ++i) {
        const std::optional<int> row = colour_row(input.words[i]);
        if (!row)
            return refuse(err, "无法识别的颜色“" + input.words[i] + "”：可写 黄、黄色、yellow 或数字 0 到 9");
        controls.set_band(first_slot(band_count) + int(i), *row);
    }
    const std::optional<BandCode> code = chosen_band_code(controls);
    if (const std::optional<std::string> unit = input.option("--unit")) {
        const std::optional<int> index = unit_named(*unit);
        if (!index)
            return refuse(err, option_refusal("--unit", *unit, "Ω、KΩ 或 MΩ"));
        controls.unit_index = *index;
    } else if (code) {
        controls.unit_index = unit_index_for(value_in(code->value, 0));
    }
    AppState state;
    decode_bands(state, controls);
    const std::string description = resistance_box_description(controls, std::nullopt, err);
    if (!code)
        return refuse(err, description);
    const double ohms = value_in(code->value, 0);
    Json answer;
    answer.set("bands", Json::strings(controls.band_names(band_count)));
    answer.set("ohms", ohms);
    answer.set("tolerance_percent", code->tolerance_percent);
    answer.set("lowest_ohms", ohms * (1 - code->tolerance_percent / 100));
    answer.set("highest_ohms", ohms * (1 + code->tolerance_percent / 100));
    if (band_count == 6)
        answer.set("tempco_ppm_per_k",
                   colour_meaning(controls.band_colour(coefficient_slot(6)), BandRole::CoefficientBand).value_or(0));
    answer.set("series", Json::strings(listed_names(series_names(code->value))));
    answer.set("resistance_box", controls.edit_text(EditBox::Resistance));
    answer.set("unit", units.at(std::size_t(controls.unit_index)).sign);
    return print_answer(input, out, description, std::move(answer));
}
