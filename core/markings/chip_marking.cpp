#include "core/markings/chip_marking.h"

#include "core/values/resistance_text.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// The letters of the EIA-96 code and the power of ten each multiplies by.
// Where two letters mean the same, the first is the one written.
struct Eia96Letter {
    char letter;
    int exponent;
};
constexpr Eia96Letter eia96_letters[] = {
    {'Z', -3}, {'Y', -2}, {'R', -2}, {'X', -1}, {'S', -1}, {'A', 0},
    {'B', 1},  {'H', 1},  {'C', 2},  {'D', 3},  {'E', 4},  {'F', 5},
};

// Letters that some maker's table gives another power of ten than the one
// above: the code then has a second, less likely reading.
struct OtherMeaning {
    char letter;
    int exponent;
    std::string_view why_first;
};
constexpr OtherMeaning other_meanings[] = {
    {'H', 7, "多数厂家的表中 H 同 B 为 ×10，个别为 ×10⁷"},
};

// Why "47R" is more likely 47 Ω than the 47th E96 value × 0.01.
constexpr std::string_view r_as_point_first = "数字后的 R 多是小数点，EIA-96 的 ×0.01 多印作 Y";

// The forms' usual tolerances: three characters ±5 % (±1 % with a bar under
// the figures), four characters and EIA-96 ±1 %.
constexpr double three_digit_tolerance = 5;
constexpr double precise_tolerance = 1;

constexpr std::string_view blanks[] = {" ", "\t", "\n", "\r", "\v", "\f", "\u3000"};

bool is_digit(char character)
{
    return character >= '0' && character <= '9';
}

bool is_letter(char character)
{
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

// The text made ASCII as an input method's text is, without blanks around
// it, letters upper case.
std::string code_of(std::string_view text)
{
    std::string code = normalise_typed_text(text);
    auto strip = [&code](bool front) {
        for (bool stripped = true; stripped;) {
            stripped = false;
            for (std::string_view blank : blanks) {
                const bool found =
                    front ? std::string_view(code).starts_with(blank) : std::string_view(code).ends_with(blank);
                if (found) {
                    code.erase(front ? 0 : code.size() - blank.size(), blank.size());
                    stripped = true;
                }
            }
        }
    };
    strip(true);
    strip(false);
    for (char& character : code)
        if (character >= 'a' && character <= 'z')
            character = static_cast<char>(character - 'a' + 'A');
    return code;
}

std::int64_t number_of(std::string_view digits)
{
    std::int64_t number = 0;
    for (char digit : digits)
        number = number * 10 + (digit - '0');
    return number;
}

// The number with exactly `width` digits, zeros in front: 5 with 2 is "05".
std::string digits_of(std::int64_t number, std::size_t width)
{
    std::string digits = std::to_string(number);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

std::string_view form_name(std::size_t length)
{
    return length == 3 ? "三位码" : "四位码";
}

double usual_tolerance(std::size_t length)
{
    return length == 3 ? three_digit_tolerance : precise_tolerance;
}

ChipReading jumper()
{
    return {ChipForm::Jumper, {0, 0}, 0, "跳线（0 Ω）"};
}

ChipForm form_of(std::size_t length)
{
    return length == 3 ? ChipForm::ThreeDigit : ChipForm::FourDigit;
}

// "472", "4702": figures, then the power of ten.
std::optional<ChipReading> digit_code(const std::string& code)
{
    const std::string_view figures = std::string_view(code).substr(0, code.size() - 1);
    const int exponent = code.back() - '0';
    const std::int64_t number = number_of(figures);
    if (number == 0)  // "001": no figures to multiply
        return std::nullopt;
    std::string how = std::string(form_name(code.size())) + "：" + std::string(figures) + " " + power_text(exponent);
    if (code.size() == 3)
        how += "；数字下有横线时为 ±1%";
    return ChipReading{form_of(code.size()), {number, exponent}, usual_tolerance(code.size()), how};
}

// "4R7", "R100", "5L00": R the point in ohms, L in milliohms.
ChipReading point_code(const std::string& code, std::size_t point)
{
    std::string digits = code;
    digits.erase(point, 1);
    const bool milliohms = code[point] == 'L';
    const DecimalValue value{number_of(digits), -static_cast<int>(code.size() - point - 1) - (milliohms ? 3 : 0)};
    if (value.figures == 0)  // "0R0": a jumper written with the point
        return jumper();
    const std::string how =
        std::string(form_name(code.size())) + (milliohms ? "，L 作小数点，单位 mΩ（IEC 60062）" : "，R 作小数点");
    return {form_of(code.size()), value, usual_tolerance(code.size()), how};
}

ChipReading eia96_reading(int index, char letter, int exponent)
{
    const int figures = series_named("E96").values[static_cast<std::size_t>(index - 1)];
    const std::string how = "EIA-96：" + digits_of(index, 2) + " = " + std::to_string(figures) + "，" +
                            std::string(1, letter) + " = " + power_text(exponent);
    return {ChipForm::Eia96, {figures, exponent}, precise_tolerance, how};
}

// "01C": the index of an E96 value and a letter; with a letter that some
// makers read otherwise, that reading follows.
std::vector<ChipReading> eia96_code(const std::string& code, std::string_view& why_first)
{
    const int index = static_cast<int>(number_of(code.substr(0, 2)));
    const char letter = code[2];
    const auto* found = std::find_if(std::begin(eia96_letters), std::end(eia96_letters),
                                     [letter](const Eia96Letter& row) { return row.letter == letter; });
    if (index < 1 || index > 96 || found == std::end(eia96_letters))
        return {};
    std::vector<ChipReading> readings{eia96_reading(index, letter, found->exponent)};
    for (const OtherMeaning& other : other_meanings)
        if (other.letter == letter) {
            readings.push_back(eia96_reading(index, letter, other.exponent));
            why_first = other.why_first;
        }
    return readings;
}

// The value as a whole number of 10^exponent ohms, or none when it is not one
// or would exceed 15 digits.
std::optional<std::int64_t> count_of(DecimalValue value, int exponent)
{
    std::int64_t count = value.figures;
    for (int e = value.exponent; e > exponent; --e) {
        if (count > 100'000'000'000'000)
            return std::nullopt;
        count *= 10;
    }
    for (int e = value.exponent; e < exponent; ++e) {
        if (count % 10 != 0)
            return std::nullopt;
        count /= 10;
    }
    return count;
}

// The code of `length` characters for the value: its figures and a power of
// ten 0..9, else R as the point, R's place moving left as the value shrinks.
std::string figures_code(DecimalValue value, std::size_t length)
{
    const std::size_t figures = length - 1;
    const std::int64_t smallest = figures == 2 ? 10 : 100;
    const std::int64_t largest = figures == 2 ? 99 : 999;
    for (int exponent = 0; exponent <= 9; ++exponent)
        if (const auto count = count_of(value, exponent); count && *count >= smallest && *count <= largest)
            return digits_of(*count, figures) + static_cast<char>('0' + exponent);
    // R after the first `point` figures: 4R7 with point 1, R47 with point 0.
    for (std::size_t point = figures - 1;; --point) {
        const int exponent = -static_cast<int>(figures - point);
        const auto count = count_of(value, exponent);
        const std::int64_t least = point == 0 ? 1 : smallest;
        if (count && *count >= least && *count <= largest) {
            std::string code = digits_of(*count, figures);
            return code.insert(point, "R");
        }
        if (point == 0)
            return {};
    }
}

WrittenMarking write_figures(DecimalValue value, std::size_t length)
{
    const ChipForm form = form_of(length);
    if (value.figures == 0)
        return {form, std::string(length, '0'), {}};
    const int figures = static_cast<int>(length) - 1;
    if (!with_figures(value, figures))
        return {form, {}, figures == 2 ? "有效数字多于两位" : "有效数字多于三位"};
    if (std::string code = figures_code(value, length); !code.empty())
        return {form, code, {}};
    if (value_in(value, 0) >= 1)
        return {form, {}, figures == 2 ? "大于 99 GΩ" : "大于 999 GΩ"};
    return {form, {}, figures == 2 ? "太小，R 后两位写不下" : "太小，R 后三位写不下"};
}

WrittenMarking write_eia96(DecimalValue value)
{
    if (value.figures == 0)
        return {ChipForm::Eia96, {}, "跳线没有 EIA-96 码"};
    const StandardSeries& e96 = series_named("E96");
    const std::optional<DecimalValue> three = with_figures(value, 3);
    if (!three || !in_series(e96, value))
        return {ChipForm::Eia96, {}, "不是 E96 阻值"};
    const auto* letter = std::find_if(std::begin(eia96_letters), std::end(eia96_letters),
                                      [&](const Eia96Letter& row) { return row.exponent == three->exponent; });
    if (letter == std::end(eia96_letters))
        return {ChipForm::Eia96, {}, "超出字母 Z～F 的范围"};
    const auto index = std::lower_bound(e96.values.begin(), e96.values.end(), three->figures) - e96.values.begin();
    return {ChipForm::Eia96, digits_of(index + 1, 2) + letter->letter, {}};
}

}  // namespace

ChipMarking read_chip_marking(std::string_view text)
{
    ChipMarking marking{code_of(text), {}, {}};
    const std::string& code = marking.code;
    const bool alphanumeric = std::all_of(code.begin(), code.end(), [](char c) { return is_digit(c) || is_letter(c); });
    if (code.empty() || code.size() > 4 || !alphanumeric)
        return marking;
    if (code.find_first_not_of('0') == std::string::npos) {
        marking.readings.push_back(jumper());
        return marking;
    }
    if (code.size() < 3)
        return marking;

    const auto letters = std::count_if(code.begin(), code.end(), is_letter);
    if (letters == 0) {
        if (const std::optional<ChipReading> reading = digit_code(code))
            marking.readings.push_back(*reading);
        return marking;
    }
    if (letters > 1)
        return marking;
    const std::size_t letter = code.find_first_not_of("0123456789");
    if (code[letter] == 'R' || code[letter] == 'L')
        marking.readings.push_back(point_code(code, letter));
    if (code.size() == 3 && letter == 2) {
        std::string_view why_first;
        for (const ChipReading& reading : eia96_code(code, why_first))
            marking.readings.push_back(reading);
        marking.why_first = why_first;
    }
    if (marking.readings.size() == 2 && marking.readings.front().form != ChipForm::Eia96)
        marking.why_first = r_as_point_first;
    return marking;
}

std::array<WrittenMarking, 3> write_chip_markings(DecimalValue value)
{
    return {write_figures(value, 3), write_figures(value, 4), write_eia96(value)};
}

std::string power_text(int exponent)
{
    constexpr std::string_view superscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    if (exponent >= 0 && exponent <= 3)
        return "×1" + std::string(static_cast<std::size_t>(exponent), '0');
    if (exponent < 0 && exponent >= -3)
        return "×0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + "1";
    std::string text = exponent < 0 ? "×10⁻" : "×10";
    for (char digit : std::to_string(exponent < 0 ? -exponent : exponent))
        text += superscripts[digit - '0'];
    return text;
}
