// Enter in the resistance box against a reference worked out on the typed text
// itself, with decimal digits and integers only: the unit moves the decimal
// point, the leading two (4-band) or three (5-band) significant digits are cut
// off, and the multiplier is the power of ten that is left. Thousands of
// seeded random texts, in all three units, on both resistors.
#include "tests/core/fake_controls.h"
#include "core/markings/resistance.h"

#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// A positive decimal number as 0.<digits> × 10^exponent: digits has no
// leading or trailing zeros, so each number has one form and two numbers
// compare by exponent, then by digits as text.
struct Decimal {
    std::string digits;
    int exponent = 0;

    bool operator<(const Decimal& other) const
    {
        return exponent != other.exponent ? exponent < other.exponent : digits < other.digits;
    }
};

// A text of digits with at most one '.', not zero.
Decimal parse(const std::string& text)
{
    Decimal number;
    const std::size_t point = text.find('.');
    number.exponent = static_cast<int>(point == std::string::npos ? text.size() : point);
    for (char c : text)
        if (c != '.')
            number.digits += c;
    while (number.digits.front() == '0') {
        number.digits.erase(0, 1);
        --number.exponent;
    }
    while (number.digits.back() == '0')
        number.digits.pop_back();
    return number;
}

struct Resistor {
    int band_count;
    Decimal lowest, highest;  // ohms, both accepted
};

const Resistor resistors[] = {
    {4, parse("0.1"), parse("99999999")},
    {5, parse("1"), parse("999999999")},
};

// Whether the value lies within 1e-7 of a bound of either resistor, where the
// widened range test decides; those values are tested one by one elsewhere.
bool near_a_bound(const Decimal& ohms)
{
    static const std::pair<Decimal, Decimal> near_bounds[] = {
        {parse("0.0999999"), parse("0.1000001")},
        {parse("99999998.9999999"), parse("99999999.0000001")},
        {parse("0.9999999"), parse("1.0000001")},
        {parse("999999998.9999999"), parse("999999999.0000001")},
    };
    for (const auto& [below, above] : near_bounds)
        if (!(ohms < below) && !(above < ohms))
            return true;
    return false;
}

// The palette rows of the digit bands and the multiplier band the value should
// get, or none when it is out of the resistor's range. Digits are cut; a
// missing digit is 0. Both black rows: digit 0 and multiplier 1.
std::optional<std::vector<int>> expected_rows(const Decimal& ohms, const Resistor& resistor)
{
    if (ohms < resistor.lowest || resistor.highest < ohms)
        return std::nullopt;
    const int digit_count = resistor.band_count - 2;
    std::vector<int> rows;
    for (int i = 0; i < digit_count; ++i) {
        const char digit = i < static_cast<int>(ohms.digits.size()) ? ohms.digits[i] : '0';
        rows.push_back(row::black + (digit - '0'));
    }
    // 0.d1d2... × 10^e = d1d2 × 10^(e - 2) on the 4-band resistor.
    rows.push_back(row::black + ohms.exponent - digit_count);
    return rows;
}

std::string names(const std::vector<int>& rows)
{
    std::string text;
    for (int row : rows)
        text +=
            (text.empty() ? "" : " ") + (row >= 1 && row <= palette_size ? std::string(palette_row(row).name) : "?");
    return text;
}

// A random text of 1 to 10 significant digits whose value in ohms lies
// between 0.001 and 10^10, written in the unit as it would be typed.
std::string random_text(std::mt19937& random, int unit_index)
{
    std::uniform_int_distribution<int> digit_count(1, 10), first_digit(1, 9), digit(0, 9), ohm_exponent(-2, 10);
    std::string digits(1, static_cast<char>('0' + first_digit(random)));
    for (int i = digit_count(random); i > 1; --i)
        digits += static_cast<char>('0' + digit(random));
    const int exponent = ohm_exponent(random) - 3 * unit_index;  // of the value in the unit
    const int size = static_cast<int>(digits.size());
    if (exponent <= 0)
        return "0." + std::string(static_cast<std::size_t>(-exponent), '0') + digits;
    if (exponent >= size)
        return digits + std::string(static_cast<std::size_t>(exponent - size), '0');
    return digits.substr(0, static_cast<std::size_t>(exponent)) + "." +
           digits.substr(static_cast<std::size_t>(exponent));
}

// A colour outside the palette: a band the encoder does not paint keeps it.
constexpr ColourRef wiped = 0x123456;
constexpr const char* unit_names[] = {"Ω", "KΩ", "MΩ"};

}  // namespace

TEST(reference, EnterPaintsTheCutDigitsOfTheTypedText)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> unit(0, 2);
    int texts = 0;
    int cases = 0;
    int accepted = 0;
    int rejected = 0;
    int differences = 0;
    std::string first_differences;
    while (texts < 20000) {
        const int unit_index = unit(random);
        const std::string text = random_text(random, unit_index);
        Decimal ohms = parse(text);
        ohms.exponent += 3 * unit_index;
        if (near_a_bound(ohms))
            continue;
        ++texts;
        for (const Resistor& resistor : resistors) {
            ++cases;
            AppState state;
            FakeControls controls;
            controls.band_count_index = resistor.band_count == 4 ? 0 : 1;
            controls.unit_index = unit_index;
            controls.resistance_text = text;
            for (BandSlot slot = first_slot(resistor.band_count); slot <= multiplier_slot(resistor.band_count); ++slot)
                controls.colours.at(static_cast<std::size_t>(slot - 1)) = wiped;

            resistance_key_down(state, controls, enter_key);

            std::vector<int> painted = controls.band_rows(resistor.band_count);
            painted.pop_back();  // the tolerance band, which Enter here never paints
            const std::optional<std::vector<int>> expected = expected_rows(ohms, resistor);
            const std::vector<std::string> expected_errors =
                expected ? std::vector<std::string>{}
                         : std::vector<std::string>{std::string(invalid_resistance_message)};
            const std::vector<int> expected_painted =
                expected ? *expected : std::vector<int>(static_cast<std::size_t>(resistor.band_count - 1), 0);
            (expected ? accepted : rejected) += 1;
            if (painted == expected_painted && controls.errors == expected_errors)
                continue;
            if (++differences <= 5)
                first_differences += "\n  " + std::to_string(resistor.band_count) + "-band \"" + text + "\" " +
                                     unit_names[unit_index] + ": expected " +
                                     (expected ? names(*expected) : "the message") + ", painted " + names(painted) +
                                     (controls.errors.empty() ? "" : ", message " + controls.errors.front());
        }
    }

    std::cout << "reference: " << texts << " texts, " << cases << " cases (" << accepted << " accepted, " << rejected
              << " rejected), " << differences << " differences\n";
    RecordProperty("differences", differences);
    // Both outcomes must be well represented, or the comparison proves little.
    EXPECT_GT(accepted, cases / 2);
    EXPECT_GT(rejected, cases / 20);
    EXPECT_EQ(differences, 0) << "first differences:" << first_differences;
}
