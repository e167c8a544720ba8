// quillora bom board.csv --box NAME: a board's parts list checked against
// 我的电阻, a line per resistor line, the other lines counted in one, and a
// summary; --order writes what is short as a CSV that 我的电阻 imports.
#include "cli/bom_check.h"
#include "cli/command_table.h"
#include "cli/command_words.h"
#include "cli/json_text.h"
#include "cli/my_parts.h"
#include "cli/text_decoding.h"
#include "core/parts/csv_rows.h"
#include "core/parts/part_value_text.h"
#include "core/values/value_text.h"

#include <fstream>
#include <sstream>

namespace {

// Puts `between` only before a part that follows a non-empty result, so ({"R1", "R2"}, ", ") gives
// "R1, R2" and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& texts, std::string_view between)
{
    std::string text;
    for (const std::string& part : texts)
        text += (text.empty() ? "" : std::string(between)) + part;
    return text;
}

// A value of the list as the tools write values, a jumper's 0 Ω included.
std::string bom_value_text(Centiohms value)
{
    // A jumper's 0 goes through the general value writer with a no-break space before the unit;
    // every other value goes through part_value_text.
    return value == 0 ? value_text(DecimalValue{0, 0}, SmallestUnit::Ohm, UnitSpace::NoBreak) : part_value_text(value);
}

std::string count_text(std::int64_t count)
{
    return std::to_string(count) + " 个";
}

std::string holding_text(const BomHolding& holding)
{
    // There are three wordings: a known quantity that covers, a known quantity that falls short,
    // and an unrecorded quantity, which check_bom counts as covering.
    return "元件盒“" + holding.box + "”" +
           (holding.quantity ? "有 " + count_text(*holding.quantity) + (holding.covers ? "，够用" : "，不够")
                             : "有（数量未记），当作够用");
}

// "第 3 行 R3：4.99 KΩ ×1，标准系列 E96、E192；元件盒中没有，缺 1 个；…".
std::string resistor_text(const BomResistor& resistor, const StandardSeries& series)
{
    const BomLine& line = *resistor.line;
    std::string text = "第 " + std::to_string(line.number) + " 行 " + joined(line.references, ", ") + "：";
    // A jumper carries no series, stock or shortfall, so its line ends after the value and the
    // count.
    if (resistor.value == 0)
        return text + bom_value_text(0) + " 跳线 ×" + std::to_string(line.count);
    text += bom_value_text(resistor.value) + " ×" + std::to_string(line.count) + "，" +
            (resistor.series.empty() ? "不在标准系列中" : "标准系列 " + joined(resistor.series, "、"));
    std::vector<std::string> stock;
    for (const BomHolding& holding : resistor.holdings)
        stock.push_back(holding_text(holding));
    // No holdings means no box held the value, or, with --box, the chosen box did not.
    if (stock.empty())
        stock.emplace_back("元件盒中没有");
    text += "；" + joined(stock, "；");
    // A covered line stops here; the shortfall, nearest value and substitute below belong only to
    // lines that no box covers.
    if (resistor.covered)
        return text;
    text += "；缺 " + count_text(resistor.shortfall);
    // nearest is set only when the value is in none of the chosen series, so a short value that is
    // already in the series gets no hint.
    if (resistor.nearest)
        text += "；最近的 " + std::string(series.name) + "：" + tool_ohms_text(*resistor.nearest);
    // A substitute found is shown in place of any refusal. Without --box both are empty, and
    // neither part is written.
    if (resistor.substitute)
        text += "；替代 " + combination_line(*resistor.substitute);
    else if (!resistor.substitute_refusal.empty())
        text += "；无替代：" + resistor.substitute_refusal;
    return text;
}

// Totals over the checked resistor lines. covered_lines plus short_lines always equals
// resistor_lines, since each line adds to exactly one of them.
struct Summary {
    std::int64_t resistor_lines = 0;
    std::int64_t resistor_parts = 0;
    std::int64_t covered_lines = 0;
    std::int64_t short_lines = 0;
    std::int64_t short_parts = 0;
};

Summary summary_of(const BomCheck& check)
{
    Summary summary;
    for (const BomResistor& resistor : check.resistors) {
        ++summary.resistor_lines;
        summary.resistor_parts += resistor.line->count;
        summary.covered_lines += resistor.covered ? 1 : 0;
        summary.short_lines += resistor.covered ? 0 : 1;
        // Covered lines, jumpers included, carry a shortfall of 0, so only short lines add to
        // short_parts.
        summary.short_parts += resistor.shortfall;
    }
    return summary;
}

// Flattens the references of the passed-over lines in file order for the note on skipped lines.
std::vector<std::string> references_of(const std::vector<const BomLine*>& lines)
{
    std::vector<std::string> references;
    for (const BomLine* line : lines)
        references.insert(references.end(), line->references.begin(), line->references.end());
    return references;
}

// The shortfall as 我的电阻's CSV: 阻值,数量,备注, the references as the note.
std::string order_text(const BomCheck& check)
{
    // Only lines with a positive shortfall are written, which leaves out covered lines and
    // jumpers; when nothing is short the result is the header alone. Each row holds the part code
    // of the value, the number to buy, and the references joined by spaces and passed through
    // csv_field as the note.
    std::string text = "阻值,数量,备注\n";
    for (const BomResistor& resistor : check.resistors)
        if (resistor.shortfall > 0)
            text += part_code(resistor.value) + "," + std::to_string(resistor.shortfall) + "," +
                    csv_field(joined(resistor.line->references, " ")) + "\n";
    return text;
}

Json resistor_json(const BomResistor& resistor, const StandardSeries& series)
{
    const BomLine& line = *resistor.line;
    Json json;
    json.set("line", std::int64_t(line.number));
    json.set("references", Json::strings(line.references));
    json.set("value_as_written", line.value);
    json.set("footprint", line.footprint);
    // The value is held in centiohms, so it is read as a decimal with exponent -2: 472 becomes
    // 4.72 Ω.
    json.set("ohms", value_in({resistor.value, -2}, 0));
    json.set("value", bom_value_text(resistor.value));
    json.set("jumper", resistor.value == 0);
    json.set("count", line.count);
    json.set("series", Json::strings(resistor.series));
    Json holdings = Json::Array{};
    for (const BomHolding& holding : resistor.holdings) {
        Json held;
        held.set("box", holding.box);
        // An unrecorded quantity is written as an empty Json value rather than as 0.
        held.set("quantity", holding.quantity ? Json(*holding.quantity) : Json());
        held.set("covers", holding.covers);
        holdings.add(std::move(held));
    }
    json.set("boxes", std::move(holdings));
    json.set("covered", resistor.covered);
    json.set("shortfall", resistor.shortfall);
    json.set("nearest", resistor.nearest ? Json(tool_ohms_text(*resistor.nearest)) : Json());
    // The series name is given only beside a nearest value, so both keys are empty together.
    json.set("nearest_series", resistor.nearest ? Json(series.name) : Json());
    if (resistor.substitute) {
        Json made;
        made.set("label", resistor.substitute->label);
        made.set("parts", resistor.substitute->parts);
        made.set("made", resistor.substitute->made);
        made.set("error", resistor.substitute->error);
        json.set("substitute", std::move(made));
    } else {
        json.set("substitute", Json());
    }
    json.set("substitute_refusal", resistor.substitute_refusal);
    // The same line that the plain output prints, for callers that also want the words.
    json.set("text", resistor_text(resistor, series));
    return json;
}

}  // namespace

int bom_command(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    // The series defaults to E24 and is checked before the file is opened, so a bad --series is
    // refused without touching the file.
    const std::string series_text = input.option("--series").value_or("E24");
    const StandardSeries* series = series_named_in(series_text);
    if (!series)
        return refuse(err, option_refusal("--series", series_text, "E3、E6、E12、E24、E48、E96 或 E192"));
    const std::string& path = input.words.front();
    // The file is read in binary so its bytes reach the UTF-8 decoder unchanged, line endings
    // included.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return refuse(err, "无法打开 " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const DecodedText text = utf8_text(bytes.str());
    if (!text.text)
        return refuse(err, path + "：" + text.refusal);
    const BomFile bom = read_bom(*text.text);
    if (!bom.refusal.empty())
        return refuse(err, path + "：" + bom.refusal);
    const MyParts parts = read_my_parts(parts_file_path());
    // A problem with the parts file is only a warning, and the check goes on with the collection
    // that came back.
    if (!parts.warning.empty())
        err << parts.warning << '\n';
    // Without --box the pointer stays null, which makes check_bom look in every box and offer no
    // substitutes. A named box that is not found is refused.
    const PartBox* box = nullptr;
    if (const std::optional<std::string> name = input.option("--box")) {
        box = box_named(parts.collection, *name);
        if (!box)
            return refuse(err, no_box_refusal(*name));
    }
    const BomCheck check = check_bom(bom, parts.collection, box, *series);
    if (!check.refusal.empty())
        return refuse(err, path + "：" + check.refusal);
    // The order file is written before anything is printed and replaces any earlier file. Closing
    // it first flushes it, so the stream state after close reports a failed write.
    if (const std::optional<std::string> order = input.option("--order")) {
        std::ofstream written(*order, std::ios::binary | std::ios::trunc);
        written << order_text(check);
        written.close();
        if (!written)
            return refuse(err, "无法写入 " + *order);
    }
    const Summary summary = summary_of(check);
    const std::vector<std::string> passed_over = references_of(check.passed_over);
    const std::string heading = "BOM " + path + " · " + (box ? "元件盒 " + box->name : std::string("全部元件盒")) +
                                " · " + std::string(series->name);
    // The number counts lines, while the parenthesis lists every reference on them, so a line R1,
    // R2 counts once and lists two.
    const std::string passed_over_text = "非电阻 " + std::to_string(check.passed_over.size()) + " 行已跳过" +
                                         (passed_over.empty() ? "" : "（" + joined(passed_over, ", ") + "）");
    const std::string summary_text =
        "汇总：电阻 " + std::to_string(summary.resistor_lines) + " 行 " + count_text(summary.resistor_parts) +
        "；够用 " + std::to_string(summary.covered_lines) + " 行；短缺 " + std::to_string(summary.short_lines) +
        " 行，共缺 " + count_text(summary.short_parts);
    // Plain output gives the heading, one line per resistor, the skipped note and the summary.
    // JSON carries the same pieces, the summary text included.
    if (!input.json) {
        out << heading << '\n';
        for (const BomResistor& resistor : check.resistors)
            out << resistor_text(resistor, *series) << '\n';
        out << passed_over_text << '\n' << summary_text << '\n';
        return command_done;
    }
    Json answer;
    answer.set("file", path);
    answer.set("box", box ? Json(box->name) : Json());
    answer.set("series", series->name);
    Json resistors = Json::Array{};
    for (const BomResistor& resistor : check.resistors)
        resistors.add(resistor_json(resistor, *series));
    answer.set("resistors", std::move(resistors));
    Json skipped;
    skipped.set("lines", std::int64_t(check.passed_over.size()));
    skipped.set("references", Json::strings(passed_over));
    answer.set("passed_over", std::move(skipped));
    Json totals;
    totals.set("resistor_lines", summary.resistor_lines);
    totals.set("resistor_parts", summary.resistor_parts);
    totals.set("covered_lines", summary.covered_lines);
    totals.set("short_lines", summary.short_lines);
    totals.set("short_parts", summary.short_parts);
    totals.set("text", summary_text);
    answer.set("summary", std::move(totals));
    out << answer.text();
    return command_done;
}
