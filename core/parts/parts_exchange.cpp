/*
 * Reads and writes a box's values as CSV or TSV rows and as plain lists. Both readers check UTF-8
 * first and refuse the whole text at its first bad line, naming that line's number. Quantities are
 * summed across lines in QuantitySums, so a value repeated over rows is held to the limit.
 * write_csv_values produces rows that read_rows accepts. write_listed_values writes codes with ×N
 * but no notes.
 */
#include "core/parts/parts_exchange.h"

#include "core/parts/csv_rows.h"
#include "core/parts/part_value_text.h"
#include "core/parts/text_encoding.h"

#include <algorithm>
#include <map>

namespace {

constexpr std::string_view csv_titles = "阻值,数量,备注";

std::string quantity_refusal()
{
    return "数量须是 0 到 " + std::to_string(largest_quantity) + " 的整数";
}

// The quantities of one text's values summed as they are read, so that a
// value listed twice is refused at the line that carries it past the limit.
class QuantitySums {
public:
    // Why the values carry a quantity beyond the limit, or the empty text.
    std::string add(const std::vector<PartValue>& values)
    {
        for (const PartValue& value : values) {
            if (!value.quantity)
                continue;
            // A missing entry starts at 0 and unknown quantities are skipped; these sums do not
            // include what any box already holds.
            std::int64_t& sum = sums_[value.value];
            sum += *value.quantity;
            if (sum > largest_quantity)
                return quantity_beyond_limit(value.value, sum);
        }
        return {};
    }

private:
    std::map<Centiohms, std::int64_t> sums_;
};

// Rows of columns: 阻值 (as typed in the unit given, or ×N after it),
// 数量, 备注; a row of a 备注 alone is the box's.
ImportedValues read_rows(std::string_view text, char separator, int unit_exponent)
{
    if (!is_utf8_text(text))
        return {{}, {}, "文本不是 UTF-8"};
    ImportedValues imported;
    QuantitySums sums;
    const std::vector<std::string_view> lines = text_lines(text);
    // Line numbers count every line, blank ones included, so a refusal names the line as it stands
    // in the text.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (is_blank(lines[i]))
            continue;
        const auto refused = [&](const std::string& why) {
            return ImportedValues{{}, {}, refused_line(i + 1, lines[i], why)};
        };
        // Must come before csv_fields, which would otherwise split 4,7K into the fields 4 and 7K.
        if (separator == ',')
            if (std::string comma = decimal_comma_refusal(lines[i]); !comma.empty())
                return refused(comma);
        const auto fields = csv_fields(lines[i], separator);
        if (!fields)
            return refused("引号没有闭合");
        if (fields->size() > 3)
            return refused("多于三列（阻值,数量,备注）");
        // A title row is recognised only before any value has been read.
        if (imported.values.empty() && (*fields)[0].starts_with("阻值"))
            continue;  // the titles
        const std::string note = fields->size() > 2 ? (*fields)[2] : std::string();
        // A row with no value and no quantity but a note sets the box's note; a later such row
        // replaces an earlier one.
        if ((*fields)[0].empty() && (fields->size() < 2 || (*fields)[1].empty()) && !note.empty()) {
            imported.note = note;
            continue;
        }
        const ValuesReading value = read_part_values((*fields)[0], unit_exponent);
        if (!value.refusal.empty() || value.values.size() != 1)
            return refused(value.refusal.empty() ? "一行只能有一个阻值" : value.refusal);
        PartValue part = value.values.front();
        if (fields->size() > 1 && !(*fields)[1].empty()) {
            const std::optional<std::int64_t> quantity = read_quantity((*fields)[1]);
            // A quantity both after the value and in its own column is refused, as in 4K7×20,30.
            if (!quantity || part.quantity)
                return refused(quantity_refusal());
            part.quantity = quantity;
        }
        part.note = note;
        if (std::string too_many = sums.add({part}); !too_many.empty())
            return refused(too_many);
        imported.values.push_back(std::move(part));
    }
    return imported;
}

}  // namespace

ImportedValues read_csv_values(std::string_view text)
{
    // Tabs are chosen only when the text has a tab and no comma anywhere; written CSV always uses
    // commas.
    const bool tabs = text.find('\t') != std::string_view::npos && text.find(',') == std::string_view::npos;
    return read_rows(text, tabs ? '\t' : ',', 0);
}

std::string write_csv_values(const PartBox& box)
{
    std::string text = std::string(csv_titles) + "\n";
    if (!box.note.empty())
        text += ",," + csv_field(box.note) + "\n";
    for (const PartValue& value : box.values)
        text += part_code(value.value) + "," + (value.quantity ? std::to_string(*value.quantity) : std::string()) +
                "," + csv_field(value.note) + "\n";
    return text;
}

ImportedValues read_listed_values(std::string_view text, int unit_exponent)
{
    if (!is_utf8_text(text))
        return {{}, {}, "文本不是 UTF-8"};
    ImportedValues imported;
    QuantitySums sums;
    const std::vector<std::string_view> lines = text_lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Unlike read_rows, a line here may hold several values, and notes are not read.
        ValuesReading reading = read_part_values(lines[i], unit_exponent);
        if (reading.refusal.empty())
            reading.refusal = sums.add(reading.values);
        if (!reading.refusal.empty())
            return {{}, {}, refused_line(i + 1, lines[i], reading.refusal)};
        imported.values.insert(imported.values.end(), reading.values.begin(), reading.values.end());
    }
    return imported;
}

std::string write_listed_values(const PartBox& box)
{
    std::string text;
    for (const PartValue& value : box.values)
        text +=
            part_code(value.value) + (value.quantity ? "×" + std::to_string(*value.quantity) : std::string()) + "\n";
    return text;
}

ImportedValues read_pasted_values(std::string_view text, int unit_exponent)
{
    // Any tab means rows as a spreadsheet pastes them; otherwise the text is read as a list.
    if (text.find('\t') != std::string_view::npos)
        return read_rows(text, '\t', unit_exponent);
    return read_listed_values(text, unit_exponent);
}
