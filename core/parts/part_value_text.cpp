/*
 * Converts between typed text and whole-centiohm values for the boxes. read_part_values first
 * refuses ambiguous decimal commas, then normalises and splits the line. It glues a detached ×N
 * onto the value before it and hands each value to read_part_value and each quantity to
 * read_quantity. The first failure discards the whole line. Output goes the other way through
 * part_code, ohms_text and part_value_text.
 */
#include "core/parts/part_value_text.h"

#include "core/values/ohms_text.h"
#include "core/values/resistance_text.h"
#include "core/values/resistor_code.h"
#include "core/values/typed_list.h"
#include "core/values/typed_value.h"
#include "core/values/value_text.h"

#include <algorithm>
#include <array>

namespace {

// What puts a quantity after a value; the full-width ＊ is made * first.
constexpr std::array<std::string_view, 2> times_signs = {"×", "*"};

std::string quoted(std::string_view text)
{
    return "「" + std::string(text) + "」";
}

// Where a sign × or * stands in the text, and its width; npos when none does.
std::pair<std::size_t, std::size_t> times_sign_in(std::string_view text)
{
    // Keeps the earlier of the two signs; with neither present the position stays npos, which
    // substr later treats as the whole text.
    std::pair<std::size_t, std::size_t> first{std::string_view::npos, 0};
    for (const std::string_view sign : times_signs)
        if (const std::size_t at = text.find(sign); at < first.first)
            first = {at, sign.size()};
    return first;
}

}  // namespace

std::optional<Centiohms> centiohms_from_ohms(std::string_view ohms)
{
    const OhmsReading read = read_ohms(ohms);
    return read.kind == OhmsReading::Value ? std::optional(read.value) : std::nullopt;
}

ValueReading read_part_value(std::string_view text, int unit_exponent)
{
    const std::optional<std::string> ohms =
        read_typed_value(text, {"添加阻值", Quantity::Resistance}, unit_exponent, 0).decimal;
    // A negative decimal is given the value 0 instead of going to read_ohms, so it is refused as
    // out of range rather than as no value.
    const bool negative = ohms && !ohms->empty() && ohms->front() == '-';
    const OhmsReading read = !ohms      ? OhmsReading{OhmsReading::NotNumber}
                             : negative ? OhmsReading{OhmsReading::Value, 0}
                                        : read_ohms(*ohms);
    switch (read.kind) {
    case OhmsReading::NotNumber: return {std::nullopt, quoted(text) + "不是阻值"};
    case OhmsReading::Finer: return {std::nullopt, quoted(text) + "不是 0.01 Ω 的整数倍"};
    // Zero, negatives and values above largest_part_value fall through to the range line, as does
    // any other kind of reading.
    case OhmsReading::Value:
        if (is_part_value(read.value))
            return {read.value, {}};
        [[fallthrough]];
    default: return {std::nullopt, quoted(text) + "不在 0.01 Ω 到 1 GΩ 之间"};
    }
}

std::optional<std::int64_t> read_quantity(std::string_view text)
{
    // Nine digits at most caps the quantity at 999,999,999, which equals largest_quantity, so the
    // loop cannot overflow; signs, blanks and empty text are refused.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::int64_t quantity = 0;
    for (const char digit : text)
        quantity = quantity * 10 + (digit - '0');
    return quantity;
}

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

std::string decimal_comma_refusal(std::string_view text)
{
    constexpr std::string_view unit_letters = "KkMmRr";
    for (std::size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', comma + 1)) {
        std::size_t start = comma;
        // Walks back over digits and dots from the comma. The run counts as a plain number only if
        // it is non-empty and starts the text or follows a blank or tab, so in 4K7,10K the 7 after
        // K does not count.
        while (start > 0 && (is_digit(text[start - 1]) || text[start - 1] == '.'))
            --start;
        const bool number_before = start < comma && (start == 0 || text[start - 1] == ' ' || text[start - 1] == '\t');
        std::size_t end = comma + 1;
        while (end < text.size() && is_digit(text[end]))
            ++end;
        const std::string_view rest = text.substr(end);
        // At least one digit must follow the comma, then Ω or a unit letter; 1, 2K has a blank
        // after the comma and passes.
        const bool unit_after =
            end > comma + 1 &&
            (rest.starts_with("Ω") || (!rest.empty() && unit_letters.find(rest.front()) != std::string_view::npos));
        if (number_before && unit_after) {
            // Quoted up to the first letter of the unit ("2,2M" of "2,2MΩ").
            std::string written(
                text.substr(start, end - start + (rest.starts_with("Ω") ? std::string_view("Ω").size() : 1)));
            std::string pointed = written;
            // For 2,2MΩ: start 0, comma 1, end 3, so written is 2,2M and pointed is 2.2M.
            pointed[comma - start] = '.';
            return quoted(written) + "中的逗号是小数点还是分隔？小数点请写“.”（" + pointed + "），分隔请在逗号后加空格";
        }
    }
    return {};
}

ValuesReading read_part_values(std::string_view typed, int unit_exponent)
{
    // Runs on the raw text, before splitting would turn 4,7K into two values.
    if (std::string refusal = decimal_comma_refusal(typed); !refusal.empty())
        return {{}, refusal};
    const std::string normalised = normalise_typed_text(typed);
    const std::vector<std::string_view> views = split_typed_list(normalised);
    const std::vector<std::string> texts(views.begin(), views.end());
    ValuesReading reading;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string text = texts[i];
        // "4K7 ×20": the quantity standing apart belongs to the value before it.
        if (i + 1 < texts.size() && times_sign_in(texts[i + 1]).first == 0)
            text += texts[++i];
        const auto [sign, width] = times_sign_in(text);
        const std::string_view value_text = std::string_view(text).substr(0, sign);
        // A sign with nothing before it, such as ×20 alone, has no value to attach to.
        if (value_text.empty())
            return {{}, quoted(text) + "前面没有阻值"};
        const ValueReading value = read_part_value(value_text, unit_exponent);
        if (!value.value)
            return {{}, value.refusal};
        std::optional<std::int64_t> quantity;
        if (sign != std::string::npos) {
            quantity = read_quantity(std::string_view(text).substr(sign + width));
            if (!quantity)
                return {{}, quoted(text) + "的数量须是 0 到 " + std::to_string(largest_quantity) + " 的整数"};
        }
        reading.values.push_back({*value.value, quantity});
    }
    return reading;
}

namespace {

// The digits of value / divisor, its fraction without trailing zeros.
std::pair<std::string, std::string> split_digits(Centiohms value, Centiohms divisor, int fraction_digits)
{
    // The remainder is zero-padded to the fraction width and stripped of trailing zeros. 4750 over
    // 100 gives 47 and 5; 5 gives 0 and 05; 470000 gives 4700 and an empty fraction, so no point
    // is written.
    std::string fraction = std::to_string(value % divisor);
    fraction.insert(0, std::size_t(fraction_digits) - fraction.size(), '0');
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return {std::to_string(value / divisor), fraction};
}

}  // namespace

std::string part_code(Centiohms value)
{
    return resistor_code(value);
}

std::string ohms_text(Centiohms value)
{
    const auto [whole, fraction] = split_digits(value, 100, 2);
    return fraction.empty() ? whole : whole + "." + fraction;
}

std::string part_value_text(Centiohms value)
{
    return tool_ohms_text(DecimalValue{value, -2});
}
