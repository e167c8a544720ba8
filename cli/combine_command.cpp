// quillora combine 3K3: the answer of 阻值组合 for a target, from a series
// or a 元件盒, as the page copies it: the question, then the lines.
#include "cli/command_table.h"
#include "cli/command_words.h"
#include "cli/json_text.h"
#include "cli/my_parts.h"
#include "core/markings/choices.h"
#include "core/solvers/combination_text.h"

#include <algorithm>

namespace {

// How many parts a line of the answer uses, by its place: one, two, two, three, four.
constexpr int parts_of_line[] = {1, 2, 2, 3, 4};

}  // namespace

int combine_command(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    const std::string unit_text = input.option("--unit").value_or("Ω");
    const std::optional<int> unit = unit_named(unit_text);
    if (!unit)
        return refuse(err, option_refusal("--unit", unit_text, "Ω、KΩ 或 MΩ"));
    const std::string parts_text = input.option("--parts").value_or("4");
    if (parts_text.size() != 1 || parts_text < "1" || parts_text > "4")
        return refuse(err, option_refusal("--parts", parts_text, "1 到 4"));
    const int most_parts = parts_text.front() - '0';
    const std::string& target = input.words.front();
    const std::string left_out = input.option("--leave-out").value_or("");
    CombinationReply reply;
    const ChosenBox chosen = box_chosen(input, err);
    if (!chosen.refusal.empty())
        return refuse(err, chosen.refusal);
    if (chosen.box) {
        reply = combination_reply(target, units.at(std::size_t(*unit)), *chosen.box, left_out);
    } else {
        const std::string series_text = input.option("--series").value_or("E24");
        const StandardSeries* series = series_named_in(series_text);
        if (!series)
            return refuse(err, option_refusal("--series", series_text, "E3、E6、E12、E24、E48、E96 或 E192"));
        reply = combination_reply(target, units.at(std::size_t(*unit)), *series, left_out);
    }
    if (!reply.answered)
        return refuse(err, reply.text);
    std::vector<CombinationRow> rows;
    for (std::size_t i = 0; i < reply.rows.size(); ++i)
        if (parts_of_line[i] <= most_parts)
            rows.push_back(reply.rows[i]);
    // The page's copy, with only the lines of the parts allowed, and its note.
    std::string text = reply.question;
    for (const CombinationRow& row : rows)
        text += "\n" + combination_line(row);
    if (!reply.note.empty())
        text += "\n" + reply.note;
    Json answer;
    answer.set("question", reply.question);
    Json json_rows = Json::Array{};
    for (const CombinationRow& row : rows) {
        constexpr std::string_view star = "★";
        Json line;
        line.set("label", row.label.starts_with(star) ? row.label.substr(star.size()) : row.label);
        line.set("recommended", row.label.starts_with(star));
        line.set("parts", row.parts);
        line.set("made", row.made);
        line.set("error", row.error);
        line.set("text", combination_line(row));
        json_rows.add(std::move(line));
    }
    answer.set("rows", std::move(json_rows));
    answer.set("note", reply.note);
    return print_answer(input, out, text, std::move(answer));
}
