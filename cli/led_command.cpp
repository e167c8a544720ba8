// quillora led --supply 12 --forward 2 --current 20: the answer of LED 限流
// as its page copies it, the question then the lines; the options fill the
// page's request box by box.
#include "cli/command_table.h"
#include "cli/command_words.h"
#include "cli/json_text.h"
#include "cli/my_parts.h"
#include "core/solvers/led_resistor.h"

#include <array>

namespace {

// The options that are the page's boxes, each into its field of the request.
struct BoxOption {
    std::string_view option;
    std::string LedRequest::*field;
};
// Each given option's text goes unchanged into its request field; the numbers are judged only by
// led_reply.
constexpr std::array<BoxOption, 7> box_options = {{
    {"--supply", &LedRequest::supply},
    {"--supply-tolerance", &LedRequest::supply_tolerance},
    {"--forward", &LedRequest::forward},
    {"--spread", &LedRequest::forward_spread},
    {"--current", &LedRequest::current},
    {"--in-series", &LedRequest::in_series},
    {"--strings", &LedRequest::strings},
}};

// One object per result row, its keys in this order in the output.
Json row_json(const LedRow& row)
{
    Json json;
    json.set("label", row.label);
    json.set("resistance", row.resistance);
    json.set("current", row.current);
    json.set("power", row.power);
    json.set("rating", row.rating);
    json.set("packages", row.packages);
    return json;
}

}  // namespace

int led_command(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    LedRequest request;
    for (const BoxOption& box : box_options)
        if (const std::optional<std::string> value = input.option(box.option))
            request.*box.field = *value;
    if (const std::optional<std::string> rating = input.option("--rating")) {
        // Looked up in common_ratings, a different table from divide's power_ratings; the stored
        // value is the position in that table.
        const std::optional<int> index = rating_named(common_ratings, *rating);
        if (!index)
            return refuse(err, option_refusal("--rating", *rating, "1/16、1/10、1/8、1/4、1/2、1 或 2"));
        request.rating = *index;
    }
    const ChosenBox chosen = box_chosen(input, err);
    if (!chosen.refusal.empty())
        return refuse(err, chosen.refusal);
    // A box comes first; box_chosen has already refused --box together with --series, so --series
    // is read only when no box is given.
    if (chosen.box) {
        request.box = chosen.box;
    } else if (const std::optional<std::string> series_text = input.option("--series")) {
        const StandardSeries* series = series_named_in(*series_text);
        if (!series)
            return refuse(err, option_refusal("--series", *series_text, "E3、E6、E12、E24、E48、E96 或 E192"));
        // The series is stored as its position in standard_series, found by pointer difference
        // from the table's start.
        request.series = int(series - standard_series.data());
    }
    const LedReply reply = led_reply(request);
    // The refusal from led_reply goes to err with exit code 1, and nothing is printed on out.
    if (!reply.answered())
        return refuse(err, reply.refusal);
    Json answer;
    answer.set("question", reply.question);
    Json rows = Json::Array{};
    for (const LedRow& row : reply.rows)
        rows.add(row_json(row));
    answer.set("rows", std::move(rows));
    answer.set("notes", Json::strings(reply.notes));
    return print_answer(input, out, reply.question + "\n" + reply.text(), std::move(answer));
}
