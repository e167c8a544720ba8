/*
 * Converts between doubles and plain decimal text without locale. number_to_text takes to_chars'
 * scientific digits apart and places the point itself, and text_to_number hands only the leading
 * decimal span to from_chars. rounded_to_figures rounds by writing text and reading it back.
 * to_integer and substring map out-of-range input to fixed results.
 */
#include "core/values/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

std::string number_to_text(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (value == 0)
        return "0";

    // Scientific form with 15 significant digits, "d.dddddddddddddde+XX";
    // to_chars ignores the C locale, so the point is always '.'.
    char buffer[48];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = scientific.find('e');
    // The leading digit and the fourteen after the point, with the point skipped: 3.25 gives
    // "325000000000000".
    std::string digits = std::string(1, scientific[0]) + std::string(scientific.substr(2, e - 2));
    int exponent = 0;
    // from_chars takes no '+', so a positive exponent's sign is stepped over.
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), end, exponent);

    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // The value is 0.<digits> times 10 to the power of `integer_digits`.
    const int integer_digits = exponent + 1;
    const int digit_count = static_cast<int>(digits.size());
    std::string text = value < 0 ? "-" : "";
    // 3.25 has exponent 0 and one integer digit, giving "3.25". 1e-7 has -6, so six zeros follow
    // "0.". 999000000 has nine integer digits but three figures, so six zeros are appended.
    if (integer_digits <= 0)
        text += "0." + std::string(static_cast<std::size_t>(-integer_digits), '0') + digits;
    else if (integer_digits >= digit_count)
        text += digits + std::string(static_cast<std::size_t>(integer_digits - digit_count), '0');
    else
        text += digits.substr(0, static_cast<std::size_t>(integer_digits)) + "." +
                digits.substr(static_cast<std::size_t>(integer_digits));
    return text;
}

double text_to_number(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    const std::size_t number_start = i;
    std::size_t significant_integer_digits = 0;
    std::size_t digit_count = 0;
    auto is_digit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    // Counts every digit, but integer digits only from the first nonzero one: "007.5" has 4 digits
    // and 1 significant integer digit.
    for (; is_digit(i); ++i, ++digit_count)
        if (text[i] != '0' || significant_integer_digits > 0)
            ++significant_integer_digits;
    if (i < text.size() && text[i] == '.')
        for (++i; is_digit(i); ++i)
            ++digit_count;
    if (digit_count == 0)
        return 0.0;

    double value = 0.0;
    // Only the sign-free span of digits and point reaches from_chars, so the exponent of "1e3" is
    // never read.
    const auto result = std::from_chars(text.data() + number_start, text.data() + i, value, std::chars_format::fixed);
    // from_chars leaves `value` untouched when out of range. A nonzero integer digit means
    // overflow, which gives infinity. Otherwise the number is too small, which gives 0: for
    // example "0." followed by 400 zeros and a 1.
    if (result.ec == std::errc::result_out_of_range)
        value = significant_integer_digits > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

std::string substring(std::string_view text, std::int64_t start, std::int64_t count)
{
    if (start < 1 || count < 1 || start > static_cast<std::int64_t>(text.size()))
        return {};
    return std::string(text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count)));
}

std::int64_t to_integer(double value)
{
    // 2^63 is exact as a double and lies beyond int64, while -2^63 itself still fits; hence >=
    // above and < below.
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (std::isnan(value))
        return 0;
    if (value >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (value < -limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

double rounded_to_figures(double value, int figures)
{
    char buffer[64];
    // Precision figures − 1 in scientific form gives exactly `figures` significant digits, read
    // back as the nearest double; if nothing is read, the value is returned unrounded.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, figures - 1).ptr;
    double result = value;
    std::from_chars(buffer, end, result, std::chars_format::scientific);
    return result;
}
