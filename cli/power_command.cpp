// quillora power 4K7 --voltage 12: the answer of 功率与封装 as its page
// copies it, the question then the lines.
#include "cli/command_table.h"
#include "cli/command_words.h"
#include "cli/json_text.h"
#include "core/solvers/power_rating.h"

int power_command(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    PowerRequest request;
    // Needs at least one word: run_command refuses fewer than the command's fewest_words before
    // calling.
    request.resistance = input.words.front();
    request.voltage = input.option("--voltage").value_or("");
    request.current = input.option("--current").value_or("");
    // Without --ambient, the value PowerRequest starts with is kept.
    request.ambient = input.option("--ambient").value_or(request.ambient);
    const PowerReply reply = power_reply(request);
    if (!reply.answered())
        return refuse(err, reply.refusal);
    Json answer;
    answer.set("question", reply.question);
    answer.set("load", reply.load);
    Json rows = Json::Array{};
    for (const PackageRow& row : reply.rows) {
        Json json;
        json.set("package", row.package);
        json.set("rated", row.rated);
        json.set("volts", row.volts);
        json.set("within", row.within);
        json.set("margin", row.margin);
        json.set("safe", row.safe);
        json.set("recommended", row.recommended);
        rows.add(std::move(json));
    }
    answer.set("rows", std::move(rows));
    answer.set("notes", Json::strings(reply.notes));
    // Unlike the JSON, where the question has its own field, the text answer puts the question on
    // its own line above reply.text().
    return print_answer(input, out, reply.question + "\n" + reply.text(), std::move(answer));
}
