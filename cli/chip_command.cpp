// quillora chip 4R7 / quillora chip 4K99: a marking read as the page 贴片电阻
// reads it, every reading of an ambiguous one; or a value, with the markings
// the page writes for it.
#include "cli/command_table.h"
#include "cli/command_words.h"
#include "cli/json_text.h"
#include "core/markings/chip_describing.h"
#include "core/markings/describing.h"
#include "core/values/typed_value.h"
#include "core/values/value_text.h"

namespace {

// The box that typed text is read in when it yields no marking reading: a resistance.
constexpr ValueBox value_box{"阻值", Quantity::Resistance};

// One reading of a marking: its value both in ohms and as written, with the standard series that
// hold that value.
Json reading_json(const ChipReading& reading)
{
    Json json;
    json.set("form", chip_form_word(reading.form));
    json.set("ohms", value_in(reading.value, 0));
    json.set("value", value_text(reading.value));
    json.set("tolerance_percent", reading.tolerance_percent);
    json.set("how", reading.how);
    json.set("series", Json::strings(listed_names(series_names(reading.value))));
    return json;
}

}  // namespace

int chip_command(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    const std::string& typed = input.words.front();
    const ChipMarking marking = read_chip_marking(typed);
    // The text is tried as a marking first and is read as a value only when it gives no reading,
    // so text that reads both ways is answered as a marking.
    if (!marking.readings.empty()) {
        Json answer;
        answer.set("marking", marking.code);
        Json readings = Json::Array{};
        for (const ChipReading& reading : marking.readings)
            readings.add(reading_json(reading));
        answer.set("readings", std::move(readings));
        answer.set("why_first", marking.why_first);
        return print_answer(input, out, readings_text(marking), std::move(answer));
    }
    const TypedValue read = read_typed_value(typed, value_box, 0, 0);
    // Either failure, no decimal text or no DecimalValue from it, ends in the marking refusal,
    // since the text was neither a marking nor a value.
    const std::optional<DecimalValue> value = read.decimal ? decimal_value(*read.decimal) : std::nullopt;
    if (!value)
        return refuse(err, refused_marking_text(marking.code));
    Json answer;
    answer.set("ohms", value_in(*value, 0));
    answer.set("value", value_text(*value));
    Json markings = Json::Array{};
    for (const WrittenMarking& written : write_chip_markings(*value)) {
        Json json;
        json.set("form", chip_form_word(written.form));
        json.set("code", written.code);
        // The key is added only when there is a reason, so it is absent, not empty, for the other
        // markings.
        if (!written.why_not.empty())
            json.set("why_not", written.why_not);
        markings.add(std::move(json));
    }
    answer.set("markings", std::move(markings));
    return print_answer(input, out, markings_text(*value), std::move(answer));
}
