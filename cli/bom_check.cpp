#include "cli/bom_check.h"

#include "cli/command_words.h"
#include "core/markings/choices.h"
#include "core/markings/describing.h"
#include "core/parts/box_stock.h"
#include "core/parts/csv_rows.h"
#include "core/parts/part_value_text.h"
#include "core/parts/parts_holding.h"
#include "core/values/typed_value.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

constexpr ValueBox bom_value_box{"阻值", Quantity::Resistance};

bool starts_with_digit_after(std::string_view reference, std::string_view prefix)
{
    return reference.size() > prefix.size() && reference.starts_with(prefix) &&
           std::isdigit(static_cast<unsigned char>(reference[prefix.size()]));
}

// The value's first word, which is the value; what follows it ("1%",
// "0603") is passed over.
std::string value_word(std::string_view value)
{
    const std::size_t start = std::min(value.find_first_not_of(" \t"), value.size());
    value.remove_prefix(start);
    return std::string(value.substr(0, std::min(value.find_first_of(" \t"), value.size())));
}

// The value in centiohms, as the one reader of typed values reads its first
// word in ohms; none when it reads no resistance of whole centiohms.
std::optional<Centiohms> resistance_of(std::string_view value)
{
    const TypedValue read = read_typed_value(value_word(value), bom_value_box, 0, 0);
    if (!read.decimal)
        return std::nullopt;
    if (read.decimal->find_first_not_of("0.") == std::string::npos)
        return Centiohms{0};
    return centiohms_from_ohms(*read.decimal);
}

// Whether a value is written as a resistance and not as a bare number: a
// code letter or the ohm sign in its first word.
bool written_as_resistance(std::string_view value)
{
    const std::string word = value_word(value);
    return word.find_first_of("RrKkMΩ") != std::string::npos && std::isdigit(static_cast<unsigned char>(word.front()));
}

DecimalValue nearest_in(const StandardSeries& series, DecimalValue value)
{
    const std::optional<DecimalValue> figures = with_figures(value, 3);
    if (!figures)
        return value;
    const Neighbours around = neighbours_in(series, *figures);
    const double ohms = value_in(value, 0);
    return ohms - value_in(around.below, 0) <= value_in(around.above, 0) - ohms ? around.below : around.above;
}

// The box's stock for one of `count` boards' places: each quantity divided
// by the count, so that every place can be made alike.
StockChoice stock_for_each(const PartBox& box, std::int64_t count)
{
    StockChoice stock = box_stock(box);
    for (StockValue& value : stock.values)
        if (value.quantity)
            *value.quantity /= count;
    return stock;
}

void substitute(BomResistor& resistor, const PartBox& box)
{
    const StockChoice stock = stock_for_each(box, resistor.line->count);
    if (std::string too_large = too_large_box_refusal(stock); !too_large.empty()) {
        resistor.substitute_refusal = std::move(too_large);
        return;
    }
    const CombinationReply reply = combination_reply(ohms_text(resistor.value), units.front(), stock);
    if (!reply.answered) {
        resistor.substitute_refusal = reply.text;
        return;
    }
    const auto recommended = std::find_if(reply.rows.begin(), reply.rows.end(),
                                          [](const CombinationRow& row) { return row.label.starts_with("★"); });
    if (recommended != reply.rows.end())
        resistor.substitute = *recommended;
}

}  // namespace

bool has_resistor_reference(const BomLine& line)
{
    return std::any_of(line.references.begin(), line.references.end(), [](const std::string& reference) {
        return starts_with_digit_after(reference, "R") || starts_with_digit_after(reference, "RN");
    });
}

BomCheck check_bom(const BomFile& bom, const PartsCollection& collection, const PartBox* box,
                   const StandardSeries& series)
{
    BomCheck check;
    for (const BomLine& line : bom.lines) {
        const bool by_reference = has_resistor_reference(line);
        if (!by_reference && !(written_as_resistance(line.value) && resistance_of(line.value))) {
            check.passed_over.push_back(&line);
            continue;
        }
        const std::optional<Centiohms> value = resistance_of(line.value);
        if (!value)
            return {{}, {}, refused_line(line.number, line.text, "阻值“" + line.value + "”无法识别")};
        // A line of no parts needs none.
        BomResistor resistor{&line, *value, {}, {}, line.count == 0, 0, std::nullopt, std::nullopt, {}};
        if (*value == 0) {  // a jumper: no series, no stock
            resistor.covered = true;
            check.resistors.push_back(std::move(resistor));
            continue;
        }
        const DecimalValue decimal{*value, -2};
        resistor.series = listed_names(series_names(decimal));
        std::int64_t most_held = 0;
        for (const BoxHolding& held : boxes_holding(collection, *value)) {
            if (box && held.box != box->name)
                continue;
            const bool covers = !held.quantity || *held.quantity >= line.count;
            resistor.holdings.push_back({held.box, held.quantity, covers});
            resistor.covered = resistor.covered || covers;
            most_held = std::max(most_held, held.quantity.value_or(line.count));
        }
        resistor.shortfall = resistor.covered ? 0 : line.count - most_held;
        if (!resistor.covered) {
            if (!in_series(series, decimal))
                resistor.nearest = nearest_in(series, decimal);
            if (box)
                substitute(resistor, *box);
        }
        check.resistors.push_back(std::move(resistor));
    }
    return check;
}
