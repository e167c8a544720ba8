/*
 * Reads one typed value into exact decimal text, or into a refusal that names the box. The text is
 * normalised and trimmed, then read left to right: an optional sign, whole digits, a fraction
 * after a point or after a code letter, an optional e-exponent, and a remainder that must match
 * one suffix of the quantity's table. The powers of ten from the code letter or exponent, the
 * suffix and the box's units are summed into one shift. moved_point then moves the point within
 * the digit text, so no digit is rounded.
 */
#include "core/values/typed_value.h"

#include "core/values/blanks.h"
#include "core/values/resistance_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <utility>

namespace {

// What may follow the number: a unit sign, a prefix, or both. No exponent
// is the box's own unit (a bare number, or "%" in a box of percent).
struct Suffix {
    std::string_view text;
    // Empty means the number is in the box's typed_exponent, which read_typed_value applies with
    // value_or.
    std::optional<int> exponent;
};

// The empty suffix is in each table, so a bare number is read. A resistance has no "m";
// read_typed_value refuses it with a hint of its own.
constexpr std::array<Suffix, 12> resistance_suffixes = {{
    {"", {}},
    {"Ω", 0},
    {"R", 0},
    {"r", 0},
    {"K", 3},
    {"k", 3},
    {"KΩ", 3},
    {"kΩ", 3},
    {"M", 6},
    {"MΩ", 6},
    {"G", 9},
    {"GΩ", 9},
}};
constexpr std::array<Suffix, 13> voltage_suffixes = {{
    {"", {}},
    {"V", 0},
    {"v", 0},
    {"m", -3},
    {"mV", -3},
    {"mv", -3},
    {"u", -6},
    {"uV", -6},
    {"uv", -6},
    {"k", 3},
    {"kV", 3},
    {"kv", 3},
    {"KV", 3},
}};
constexpr std::array<Suffix, 12> current_suffixes = {{
    {"", {}},
    {"A", 0},
    {"a", 0},
    {"m", -3},
    {"mA", -3},
    {"ma", -3},
    {"u", -6},
    {"uA", -6},
    {"ua", -6},
    {"n", -9},
    {"nA", -9},
    {"na", -9},
}};
constexpr std::array<Suffix, 1> number_suffixes = {{{"", {}}}};
constexpr std::array<Suffix, 2> percent_suffixes = {{{"", {}}, {"%", {}}}};
constexpr std::array<Suffix, 4> temperature_suffixes = {{{"", {}}, {"°C", {}}, {"℃", {}}, {"C", {}}}};

std::span<const Suffix> suffixes_of(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Resistance: return resistance_suffixes;
    case Quantity::Voltage: return voltage_suffixes;
    case Quantity::Current: return current_suffixes;
    case Quantity::Number: return number_suffixes;
    case Quantity::Percent: return percent_suffixes;
    case Quantity::Temperature: return temperature_suffixes;
    }
    // Reached only for a value outside the enum, which then takes no suffix but the empty one.
    return number_suffixes;
}

// The letters of the code that stand for the point ("4K7"), and their power of ten.
std::optional<int> code_letter_exponent(char letter)
{
    switch (letter) {
    case 'R':
    case 'r': return 0;
    case 'K':
    case 'k': return 3;
    case 'M': return 6;
    case 'G': return 9;
    default: return std::nullopt;
    }
}

bool is_digit(char character)
{
    return character >= '0' && character <= '9';
}

// The forms an input method types for what the reader knows: full-width
// ASCII, "。", the ohm sign (normalise_typed_text), and the minus sign, the
// micro sign and Greek mu, the no-break and ideographic spaces.
std::string normalised(std::string_view typed)
{
    std::string text = normalise_typed_text(typed);
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> forms = {{
        {"\u2212", "-"},
        {"\u00B5", "u"},
        {"\u03BC", "u"},
        {"\u00A0", " "},
        {"\u3000", " "},
    }};
    // Each search resumes where a form was replaced. No ASCII replacement contains a form, so the
    // loop ends.
    for (const auto& [form, ascii] : forms)
        for (std::size_t at = text.find(form); at != std::string::npos; at = text.find(form, at))
            text.replace(at, form.size(), ascii);
    return text;
}

// The digits whole.fraction × 10^shift as plain decimal text, without
// leading or trailing zeros: "4700", "0.47", "0".
std::string moved_point(std::string_view whole, std::string_view fraction, int shift)
{
    std::string digits = std::string(whole) + std::string(fraction);
    // point is where the point falls in digits. Whole "4", fraction "7" and shift 3 give point 4,
    // and digits are padded to "4700". Whole "", fraction "47" and shift −2 give point −2, so
    // digits become "0047" with point 0, written "0.0047".
    long point = long(whole.size()) + shift;
    if (point < 0) {
        digits.insert(0, std::size_t(-point), '0');
        point = 0;
    }
    if (std::size_t(point) > digits.size())
        digits.append(std::size_t(point) - digits.size(), '0');
    std::string integer = digits.substr(0, std::size_t(point));
    std::string decimals = digits.substr(std::size_t(point));
    // When every digit is a zero, find_first_not_of gives npos, which is clamped to the size; the
    // integer empties and is then written "0".
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    // When every decimal is a zero, npos + 1 wraps to 0 and erases them all.
    decimals.erase(decimals.find_last_not_of('0') + 1);
    if (integer.empty())
        integer = "0";
    return decimals.empty() ? integer : integer + "." + decimals;
}

std::string_view digits_at(std::string_view text, std::size_t& at)
{
    const std::size_t start = at;
    while (at < text.size() && is_digit(text[at]))
        ++at;
    return text.substr(start, at - start);
}

}  // namespace

std::string_view what_box_takes(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Resistance: return "请填阻值，如 4.7、4K7、10k、1MΩ";
    case Quantity::Voltage: return "请填电压，如 3.3、500mV、3.3V";
    case Quantity::Current: return "请填电流，如 5mA、50µA";
    case Quantity::Number: return "请填数值，如 11、0.47、1e3";
    case Quantity::Percent: return "请填百分数，如 1、0.5%";
    case Quantity::Temperature: return "请填温度，如 25、85°C";
    }
    return {};
}

TypedValue read_typed_value(std::string_view typed, const ValueBox& box, int typed_exponent, int result_exponent)
{
    const std::string normal = normalised(typed);
    const std::string_view text = trimmed(normal);
    const std::string name(box.name);
    // An empty box comes back marked empty rather than refused; its refusal text still carries the
    // prompt.
    if (text.empty())
        return {true, std::nullopt, "请输入" + name};
    const auto refused = [&](std::string_view why) { return TypedValue{false, std::nullopt, std::string(why)}; };
    const std::string unreadable = "无法识别的" + name + "：" + std::string(what_box_takes(box.quantity));
    // A comma is refused with a hint rather than taken as a decimal point or as a list separator.
    if (text.find(',') != std::string_view::npos || text.find("、") != std::string_view::npos)
        return refused(name + "请用小数点，如 3.3");

    std::size_t at = 0;
    // The sign is kept apart and put back in front of the text after moved_point has stripped its
    // zeros.
    const bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+')
        ++at;
    const std::string_view whole = digits_at(text, at);
    std::string_view fraction;
    std::optional<int> exponent;  // of a letter of the code, or of the e
    bool code = false;
    // A point, or for a resistance a code letter followed by a digit, starts the fraction. "4K"
    // has no digit after the letter, so K stays a suffix; "R47" has an empty whole and reads as
    // 0.47 Ω.
    if (at < text.size() && text[at] == '.') {
        ++at;
        fraction = digits_at(text, at);
    } else if (box.quantity == Quantity::Resistance && at + 1 < text.size() && is_digit(text[at + 1]) &&
               code_letter_exponent(text[at])) {
        // "4K7", "R47": the letter stands for the point.
        exponent = code_letter_exponent(text[at]);
        ++at;
        fraction = digits_at(text, at);
        code = true;
    }
    // A lone point, sign or suffix carries no digit.
    if (whole.empty() && fraction.empty())
        return refused(unreadable);
    // An exponent is read only after a plain number and only when a digit follows, so "1e" leaves
    // "e" as an unknown suffix. More than three digits are refused.
    if (!code && at + 1 < text.size() && (text[at] == 'e' || text[at] == 'E') &&
        (is_digit(text[at + 1]) ||
         ((text[at + 1] == '-' || text[at + 1] == '+') && at + 2 < text.size() && is_digit(text[at + 2])))) {
        ++at;
        const bool below = text[at] == '-';
        if (text[at] == '-' || text[at] == '+')
            ++at;
        const std::string_view power = digits_at(text, at);
        if (power.size() > 3)
            return refused(unreadable);
        int value = 0;
        for (const char digit : power)
            value = value * 10 + (digit - '0');
        exponent = below ? -value : value;
    }
    const std::string_view suffix = trimmed(text.substr(at));
    if (box.quantity == Quantity::Resistance && (suffix == "m" || suffix == "mΩ"))
        return refused(name + "：m 是毫，兆欧请写 M，如 1M");
    // An empty outer optional means no suffix matched. An empty inner optional means a suffix
    // without a power, which takes the box's typed_exponent.
    std::optional<std::optional<int>> unit;
    // After a code only nothing or "Ω" may follow: "4K7Ω" reads, while "4K7K" is refused.
    for (const Suffix& known : suffixes_of(box.quantity))
        if (suffix == known.text && !(code && !suffix.empty() && suffix != "Ω"))
            unit = known.exponent;
    if (!unit)
        return refused(unreadable);
    // The code carries its own unit, ohms, as does a unit sign.
    const int unit_exponent = code ? 0 : unit->value_or(typed_exponent);
    // "4K7" with result_exponent 3 gives 3 + 0 − 3 = 0, so "4.7". "1e3" in a box with
    // typed_exponent 3 and result_exponent 0 gives 3 + 3 = 6, so "1000000".
    const int shift = exponent.value_or(0) + unit_exponent - result_exponent;
    std::string decimal = moved_point(whole, fraction, shift);
    if (negative)
        decimal.insert(0, "-");
    return {false, std::move(decimal), {}};
}
