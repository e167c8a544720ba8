// quillora divide --in 12 --out 5: the answer of 分压 as the page copies it.
// The options fill the page's request (core/solvers/divider_text.h) box by
// box; every word of the answer and of its refusals is the page's.
#include "cli/command_table.h"
#include "cli/command_words.h"
#include "cli/json_text.h"
#include "cli/my_parts.h"
#include "core/solvers/divider_text.h"
#include "core/values/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Matched exactly against --mode, so "FB" is refused.
struct ModeName {
    std::string_view name;
    DividerMode mode;
};
constexpr std::array<ModeName, 6> mode_names = {{
    {"divider", DividerMode::Divider},
    {"fb", DividerMode::FeedbackAcrossR2},
    {"adj", DividerMode::FeedbackAcrossR1},
    {"gain", DividerMode::NonInvertingGain},
    {"inverting", DividerMode::InvertingGain},
    {"ratio", DividerMode::Ratio},
}};

// The options that are the page's boxes, each into its field of the request.
struct BoxOption {
    std::string_view option;
    // A pointer to member lets one loop copy each given option's text unchanged into its string
    // field; the numbers are judged only by divider_reply.
    std::string DividerRequest::*field;
};
constexpr std::array<BoxOption, 8> box_options = {{
    {"--in", &DividerRequest::input_voltage},
    {"--out", &DividerRequest::output_voltage},
    {"--ref", &DividerRequest::reference_voltage},
    {"--pin", &DividerRequest::pin_current},
    {"--gain", &DividerRequest::gain},
    {"--ratio", &DividerRequest::ratio},
    {"--ref-tolerance", &DividerRequest::reference_tolerance},
    {"--min-load", &DividerRequest::minimum_load},
}};

// The choice of the tolerance selector for "1" or "1%": 1 to 8, a band's.
std::optional<int> tolerance_choice(std::string text)
{
    // A trailing % is dropped, so "1" and "1%" choose the same.
    if (text.ends_with('%'))
        text.pop_back();
    // The table is compared in hundredths of a percent: "0.25" becomes 25, which must equal an
    // entry to within 1e-6.
    const double hundredths = text_to_number(text) * 100;
    const auto found = std::find_if(band_tolerances.begin(), band_tolerances.end(),
                                    [&](int tolerance) { return std::fabs(tolerance - hundredths) < 1e-6; });
    // An empty text is refused whatever text_to_number gives for it; the choice is the table
    // position plus one, so the first entry is choice 1.
    if (text.empty() || found == band_tolerances.end())
        return std::nullopt;
    return 1 + int(found - band_tolerances.begin());
}

// Each field of a line goes under a fixed key, followed by the line's rendered text, so a JSON
// reader gets both the parts and the printed line.
Json line_json(const DividerLine& line)
{
    Json json;
    json.set("label", line.label);
    json.set("recommended", line.recommended);
    json.set("r1", line.r1);
    json.set("r2", line.r2);
    json.set("made", line.made);
    json.set("error", line.error);
    json.set("currents", line.currents);
    json.set("powers", line.powers);
    json.set("warning", line.warning);
    json.set("text", line.text());
    return json;
}

}  // namespace

int divide_command(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    DividerRequest request;
    // Without --mode the request is a plain divider.
    const std::string mode_text = input.option("--mode").value_or("divider");
    const auto mode =
        std::find_if(mode_names.begin(), mode_names.end(), [&](const ModeName& row) { return row.name == mode_text; });
    if (mode == mode_names.end())
        return refuse(err, option_refusal("--mode", mode_text, "divider、fb、adj、gain、inverting 或 ratio"));
    request.mode = mode->mode;
    // Only the options given are copied; the other fields keep DividerRequest's own values.
    for (const BoxOption& box : box_options)
        if (const std::optional<std::string> value = input.option(box.option))
            request.*box.field = *value;
    if (const std::optional<std::string> limits = input.option("--limits")) {
        // Split at the first "..": "1K..1M" gives "1K" and "1M"; either side may be empty and is
        // passed on as it is.
        const std::size_t dots = limits->find("..");
        if (dots == std::string::npos)
            return refuse(err, option_refusal("--limits", *limits, "下限..上限，如 1K..1M"));
        request.lower_limit = limits->substr(0, dots);
        request.upper_limit = limits->substr(dots + 2);
    }
    if (const std::optional<std::string> tolerance = input.option("--tolerance")) {
        const std::optional<int> choice = tolerance_choice(*tolerance);
        if (!choice)
            return refuse(err, option_refusal("--tolerance", *tolerance, "0.05、0.1、0.25、0.5、1、2、5 或 10"));
        request.tolerance = *choice;
    }
    if (const std::optional<std::string> power = input.option("--power")) {
        const std::optional<int> rating = rating_named(power_ratings, *power);
        if (!rating)
            return refuse(err, option_refusal("--power", *power, "1/16、1/10、1/8、1/4、1/2 或 1"));
        request.power_rating = *rating;
    }
    // box_chosen refuses --box beside --series, so at most one of the branches below can apply.
    const ChosenBox chosen = box_chosen(input, err);
    if (!chosen.refusal.empty())
        return refuse(err, chosen.refusal);
    if (chosen.box) {
        // The series index one past the last named series marks the box choice, with the box
        // itself in request.box.
        request.series = int(divider_series_names.size());
        request.box = chosen.box;
    } else if (const std::optional<std::string> series = input.option("--series")) {
        // Names are matched exactly against divider_series_names, so "e24", which led's
        // series_named_in would take, is refused here.
        const auto found = std::find(divider_series_names.begin(), divider_series_names.end(), *series);
        if (found == divider_series_names.end())
            return refuse(err, option_refusal("--series", *series, "E3、E6、E12、E24、E48、E96、E192 或 E24+E96"));
        request.series = int(found - divider_series_names.begin());
    }
    const DividerReply reply = divider_reply(request);
    // An unanswered reply prints only its message on err, with exit code 1.
    if (!reply.answered())
        return refuse(err, reply.message);
    Json answer;
    answer.set("question", reply.question);
    Json rows = Json::Array{};
    for (const DividerLine& line : reply.lines)
        rows.add(line_json(line));
    answer.set("rows", std::move(rows));
    answer.set("notes", Json::strings(reply.notes));
    answer.set("worst_case", reply.worst_case());
    // The printed text puts the question line above the reply's text; the JSON keeps the two apart
    // and adds the same text split into lines.
    return print_answer(input, out, reply.question + "\n" + reply.text(), std::move(answer));
}
