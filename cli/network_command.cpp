// quillora network "4K7 + 10K ∥ 10K" --drive 12V: the answer of 电阻网络 as
// its page copies it, the question then the lines. The network may also come
// as several words ("4K7 + 10K"), which are read as one text.
#include "cli/command_table.h"
#include "cli/command_words.h"
#include "cli/json_text.h"
#include "core/solvers/divider_text.h"
#include "core/solvers/network_answer.h"
#include "core/values/value_text.h"

// Builds a NetworkQuestion from the words and options, and asks network_answer. It then prints
// either the refusal or the answer text with a JSON object of the same result.
int network_command(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    NetworkQuestion question;
    // Words are joined with single blanks, so "4K7" "+" "10K" becomes "4K7 + 10K"; with no words
    // the network stays empty for network_answer to judge.
    for (const std::string& word : input.words)
        question.network += (question.network.empty() ? "" : " ") + word;
    // Without --tolerance, the question carries the text of the default entry of
    // network_tolerances.
    question.tolerance =
        input.option("--tolerance").value_or(tolerance_text(network_tolerances[default_network_tolerance]));
    // An absent --drive becomes empty text; whether the answer is driven then decides if the
    // per-part power fields appear.
    question.drive = input.option("--drive").value_or("");
    question.power_rating = default_power_rating;
    if (const std::optional<std::string> rating = input.option("--rating")) {
        const std::optional<int> index = rating_named(power_ratings, *rating);
        // An unknown rating name is refused before anything is computed.
        if (!index)
            return refuse(err, option_refusal("--rating", *rating, "1/16、1/10、1/8、1/4、1/2 或 1"));
        question.power_rating = *index;
    }
    const NetworkAnswer answer = network_answer(question);
    if (!answer.answered())
        return refuse(err, answer.refusal);
    Json json;
    json.set("question", answer.question);
    json.set("summary", Json::strings(answer.summary));
    Json parts = Json::Array{};
    for (const NetworkPartRow& row : answer.parts) {
        Json part;
        part.set("name", row.name);
        part.set("value", row.value);
        part.set("tolerance", row.tolerance);
        // Volts through over_rating are set only for a driven answer, so a reader of the JSON must
        // treat them as optional.
        if (answer.driven) {
            part.set("volts", row.volts);
            part.set("amperes", row.amperes);
            part.set("watts", row.watts);
            part.set("rating", row.rating);
            part.set("over_rating", row.over_rating);
        }
        parts.add(std::move(part));
    }
    json.set("parts", std::move(parts));
    json.set("rating_lines", Json::strings(answer.rating_lines));
    // The text and the JSON are both handed over; input carries the --json flag that run_command
    // sets.
    return print_answer(input, out, answer.text(), std::move(json));
}
