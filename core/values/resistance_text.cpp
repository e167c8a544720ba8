#include "core/values/resistance_text.h"

#include "core/values/number_text.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

namespace {

constexpr std::string_view ohm_letter = "\u03A9";  // Ω, GREEK CAPITAL LETTER OMEGA
constexpr std::string_view code_letters = "RKMrkm";

bool is_digit(char character)
{
    return character >= '0' && character <= '9';
}

// Digits with at most one point, no sign: "", "4", "4.", ".7", "4.7".
bool is_unsigned_decimal(std::string_view text)
{
    return std::count(text.begin(), text.end(), '.') <= 1 &&
           std::all_of(text.begin(), text.end(), [](char c) { return is_digit(c) || c == '.'; });
}

bool has_digit(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), is_digit);
}

// The power of ten a letter of the code multiplies by.
std::size_t letter_exponent(char letter)
{
    switch (letter) {
    case 'K':
    case 'k': return 3;
    case 'M': return 6;
    default: return 0;
    }
}

// The decimal digits `whole` "." `fraction` times ten to the power
// `exponent`, as plain decimal text: the point is moved in the text, so "4"
// "7" with 3 is "4700", never 4.7 × 1000.
std::string shifted_decimal(std::string_view whole, std::string_view fraction, std::size_t exponent)
{
    std::string digits = std::string(whole) + std::string(fraction);
    const std::size_t point = whole.size() + exponent;
    if (point >= digits.size())
        digits.append(point - digits.size(), '0');
    else
        digits.insert(point, ".");
    return digits;
}

// What a text says: its kind and, for the code complete, its value in ohms
// as plain decimal text.
struct ReadText {
    ResistanceText::Kind kind;
    std::string ohms;
};

// The ASCII character, or Ω, that an input method's character stands for:
// the full-width forms of ASCII, "。" as the point and the ohm sign; empty for
// every other character.
std::string normal_form(unsigned code)
{
    if (code >= 0xFF01 && code <= 0xFF5E)
        return std::string(1, static_cast<char>(code - 0xFEE0));
    if (code == 0x3002)
        return ".";
    if (code == 0x2126)
        return std::string(ohm_letter);
    return {};
}

}  // namespace

std::string normalise_typed_text(std::string_view text)
{
    std::string normalised;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Every character changed here is three bytes long in UTF-8.
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        if (i + 2 < text.size() && (byte(i) & 0xF0) == 0xE0 && (byte(i + 1) & 0xC0) == 0x80 &&
            (byte(i + 2) & 0xC0) == 0x80) {
            const unsigned code = (byte(i) & 0x0Fu) << 12 | (byte(i + 1) & 0x3Fu) << 6 | (byte(i + 2) & 0x3Fu);
            if (const std::string form = normal_form(code); !form.empty()) {
                normalised += form;
                i += 2;
                continue;
            }
        }
        normalised += text[i];
    }
    return normalised;
}

bool is_plain_decimal(std::string_view text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    return is_unsigned_decimal(text);
}

namespace {

// read_resistance_text's reading, the value left as text.
ReadText read_text(std::string_view typed)
{
    const std::string normalised = normalise_typed_text(typed);
    std::string_view text = normalised;
    if (text.find_first_of(code_letters) == std::string_view::npos && text.find(ohm_letter) == std::string_view::npos)
        return {ResistanceText::Number, {}};
    if (text.ends_with(ohm_letter))
        text.remove_suffix(ohm_letter.size());
    const std::size_t letter = text.find_first_of(code_letters);

    const ReadText refused{ResistanceText::Refused, {}};
    const ReadText incomplete{ResistanceText::Incomplete, {}};
    if (letter == std::string_view::npos)  // "47Ω": a letter may still go before the Ω
        return is_unsigned_decimal(text) ? incomplete : refused;
    const std::string_view before = text.substr(0, letter);
    const std::string_view after = text.substr(letter + 1);
    if (text[letter] == 'm' || !is_unsigned_decimal(before) || !std::all_of(after.begin(), after.end(), is_digit))
        return refused;
    const std::size_t point = before.find('.');
    if (point != std::string_view::npos && !after.empty())  // "4.7K2"
        return refused;
    if (!has_digit(before) && after.empty())  // "K", ".K"
        return incomplete;

    const std::string_view whole = before.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? after : before.substr(point + 1);
    return {ResistanceText::Ohms, shifted_decimal(whole, fraction, letter_exponent(text[letter]))};
}

}  // namespace

ResistanceText read_resistance_text(std::string_view typed)
{
    const ReadText read = read_text(typed);
    return {read.kind, read.kind == ResistanceText::Ohms ? text_to_number(read.ohms) : 0};
}

BoxVerdict resistance_box_verdict(std::string_view text)
{
    switch (read_resistance_text(text).kind) {
    case ResistanceText::Number:
        return is_plain_decimal(normalise_typed_text(text)) ? BoxVerdict::Value : BoxVerdict::Refused;
    case ResistanceText::Ohms: return BoxVerdict::Value;
    case ResistanceText::Incomplete: return BoxVerdict::OnTheWay;
    default: return BoxVerdict::Refused;
    }
}

double typed_ohms(std::string_view text, double unit_factor)
{
    const ResistanceText read = read_resistance_text(text);
    switch (read.kind) {
    case ResistanceText::Number: return text_to_number(text) * unit_factor;
    case ResistanceText::Ohms: return read.ohms;
    default: return std::numeric_limits<double>::quiet_NaN();
    }
}

std::optional<std::string> typed_ohms_text(std::string_view text, int unit_exponent)
{
    ReadText read = read_text(text);
    if (read.kind == ResistanceText::Ohms)
        return std::move(read.ohms);
    const std::string normalised = normalise_typed_text(text);
    std::string_view number = normalised;
    if (read.kind != ResistanceText::Number || !is_plain_decimal(number) || unit_exponent < 0)
        return std::nullopt;
    std::string sign;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        sign = number.substr(0, 1);
        number.remove_prefix(1);
    }
    const std::size_t point = std::min(number.find('.'), number.size());
    const std::string_view fraction = point < number.size() ? number.substr(point + 1) : std::string_view();
    return sign + shifted_decimal(number.substr(0, point), fraction, std::size_t(unit_exponent));
}
