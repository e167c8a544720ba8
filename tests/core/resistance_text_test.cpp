// The texts the resistance box takes: plain decimals in the unit of 组合框2,
// and the resistor code ("4K7", "R47", "470R") in ohms.
#include "tests/core/fake_controls.h"
#include "core/values/number_text.h"
#include "core/markings/resistance.h"
#include "core/values/resistance_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Kind = ResistanceText::Kind;

// The names are indexed by the kind's value, so their order must follow Number, Ohms, Incomplete,
// Refused. Printing names lets EXPECT_STREQ show readable kinds when a case fails.
const char* kind_name(Kind kind)
{
    static const char* names[] = {"Number", "Ohms", "Incomplete", "Refused"};
    return names[kind];
}

// The expected result for one text; ohms is only compared when kind is Ohms.
struct Row {
    std::string text;
    Kind kind;
    double ohms = 0;  // for Ohms
};

// The rows are grouped by the form of the code. The 400-digit rows check that leading zeros, long
// fractions and trailing zeros are read. A value that overflows a double is expected as infinity.
std::vector<Row> code_rows()
{
    const double infinity = std::numeric_limits<double>::infinity();
    return {
        // The letter in place of the point.
        {"4K7", Kind::Ohms, 4700},
        {"R47", Kind::Ohms, 0.47},
        {"0R47", Kind::Ohms, 0.47},
        {"1M5", Kind::Ohms, 1500000},
        {"2K2", Kind::Ohms, 2200},
        {"4K99", Kind::Ohms, 4990},
        {"R047", Kind::Ohms, 0.047},
        {"1K000", Kind::Ohms, 1000},
        // The letter at the end.
        {"47R", Kind::Ohms, 47},
        {"470R", Kind::Ohms, 470},
        {"1K", Kind::Ohms, 1000},
        {"4.7K", Kind::Ohms, 4700},
        {"2.2M", Kind::Ohms, 2200000},
        {"999M", Kind::Ohms, 999000000},
        {"4K", Kind::Ohms, 4000},  // an empty fraction
        {"4.K", Kind::Ohms, 4000},
        {".5K", Kind::Ohms, 500},
        // The point is moved in the digits: 1.005 × 1000 and 2.01 × 1000000
        // as doubles are just below 1005 and 2010000.
        {"1K005", Kind::Ohms, 1005},
        {"1.005K", Kind::Ohms, 1005},
        {"2M01", Kind::Ohms, 2010000},
        {"2.01M", Kind::Ohms, 2010000},
        // Cases and full-width forms.
        {"4k7", Kind::Ohms, 4700},
        {"r47", Kind::Ohms, 0.47},
        {"47r", Kind::Ohms, 47},
        {"4.7k", Kind::Ohms, 4700},
        {"４Ｋ７", Kind::Ohms, 4700},
        {"４ｋ７", Kind::Ohms, 4700},
        {"１Ｍ５", Kind::Ohms, 1500000},
        {"Ｒ４７", Kind::Ohms, 0.47},
        {"４７ｒ", Kind::Ohms, 47},
        {"４．７Ｋ", Kind::Ohms, 4700},
        {"4。7K", Kind::Ohms, 4700},
        // Ω (U+03A9) and the ohm sign (U+2126) at the end.
        {"4K7\u03A9", Kind::Ohms, 4700},
        {"4K7\u2126", Kind::Ohms, 4700},
        {"470R\u03A9", Kind::Ohms, 470},
        {"1M\u2126", Kind::Ohms, 1000000},
        // Leading zeros and 400 digits.
        {"0004K7", Kind::Ohms, 4700},
        {std::string(400, '0') + "4K7", Kind::Ohms, 4700},
        {"R" + std::string(400, '4'), Kind::Ohms, text_to_number("0." + std::string(400, '4'))},
        {"1K" + std::string(400, '0'), Kind::Ohms, 1000},
        {std::string(400, '9') + "K", Kind::Ohms, infinity},  // beyond a double
        // On the way to a value: a letter can still go in, or digits around it.
        {"K", Kind::Incomplete},
        {"R", Kind::Incomplete},
        {"M", Kind::Incomplete},
        {".K", Kind::Incomplete},
        {"\u03A9", Kind::Incomplete},
        {"K\u03A9", Kind::Incomplete},
        {"47\u03A9", Kind::Incomplete},
        {"4.7\u2126", Kind::Incomplete},
        // Refused.
        {"1m5", Kind::Refused},  // milli or mega
        {"1m", Kind::Refused},
        {"ｍ", Kind::Refused},
        {"4K7K", Kind::Refused},  // two letters
        {"1KM", Kind::Refused},
        {"4R7K", Kind::Refused},
        {"4.7K2", Kind::Refused},  // a point and a letter in the middle
        {"4.R7", Kind::Refused},
        {".K7", Kind::Refused},
        {"-4K7", Kind::Refused},  // no sign
        {"+4K7", Kind::Refused},
        {"4K-7", Kind::Refused},
        {"4K7\u03A9\u03A9", Kind::Refused},
        {"\u03A94K7", Kind::Refused},
        {"4\u03A9K7", Kind::Refused},
        {"4K7 ", Kind::Refused},  // blanks are dropped by the edit box, not here
        {"4 K7", Kind::Refused},
        {"4K7e3", Kind::Refused},
        {"4..7K", Kind::Refused},
        // Without a letter or Ω: a number in the unit of 组合框2.
        {"", Kind::Number},
        {"4.7", Kind::Number},
        {"-5", Kind::Number},
        {"abc", Kind::Number},
        {"5%", Kind::Number},
        {"4G7", Kind::Number},
        {"４．７", Kind::Number},
    };
}

}  // namespace

// Ohms are compared with EXPECT_EQ, not within a tolerance. "1K005" must therefore give exactly
// 1005, where scaling 1.005 as a double by 1000 would land just below it.
TEST(ReadResistanceText, ReadsTheCodeOrTellsWhyNot)
{
    for (const Row& row : code_rows()) {
        const ResistanceText read = read_resistance_text(row.text);
        EXPECT_STREQ(kind_name(read.kind), kind_name(row.kind)) << "text \"" << row.text << "\"";
        if (row.kind == Kind::Ohms) {
            EXPECT_EQ(read.ohms, row.ohms) << "text \"" << row.text << "\"";  // exactly the nearest double
        }
    }
}

// Full-width ASCII forms from "！" to "～" become plain ASCII, "。" becomes '.', and the ohm sign
// becomes Ω. Characters just outside that block, blanks, other text and cut UTF-8 sequences are
// returned byte for byte.
TEST(NormaliseTypedText, MakesFullWidthFormsAsciiAndTheOhmSignOmega)
{
    const struct {
        const char* text;
        const char* normalised;
    } cases[] = {
        {"４Ｋ７", "4K7"},
        {"＋－．", "+-."},
        {"ｒｋｍＭ", "rkmM"},
        {"4。7", "4.7"},
        {"！～", "!~"},                    // the ends of the full-width block
        {"\uFF5F\uFF00", "\uFF5F\uFF00"},  // just outside it
        {"\u2126", "\u03A9"},
        {"阻值 4K7", "阻值 4K7"},    // blanks and other characters stay
        {"4\xEF\xBC", "4\xEF\xBC"},  // a cut sequence stays as it is
        {"\xEF\xBC\x14", "\xEF\xBC\x14"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normalise_typed_text(c.text), c.normalised) << "text \"" << c.text << "\"";
}

// Accepts an optional leading sign, digits and at most one point. Empty text and a lone sign or
// point count as plain decimals. Exponents, blanks, inner signs, full-width digits and "∞" do not.
TEST(IsPlainDecimal, TakesASignDigitsAndOnePoint)
{
    for (const char* text : {"", "-", "+", ".", "-.", "4.7", "+5", "-0", "007", ".5", "5."})
        EXPECT_TRUE(is_plain_decimal(text)) << "text \"" << text << "\"";
    for (const char* text : {"1.2.3", "5-3", "+-5", "1e5", "4 7", " 4", "4K7", "５", "∞"})
        EXPECT_FALSE(is_plain_decimal(text)) << "text \"" << text << "\"";
}

// Normalised plain decimals and complete codes are Value, and unfinished codes are OnTheWay. "5%"
// is Refused here, although read_resistance_text reads it as a Number, because it is not a plain
// decimal.
TEST(ResistanceBoxVerdict, TakesPlainDecimalsAndTheCodeAndLetsItsBeginningsStand)
{
    const struct {
        const char* text;
        BoxVerdict verdict;
    } cases[] = {
        {"", BoxVerdict::Value},       {"-", BoxVerdict::Value},           {"-4.7", BoxVerdict::Value},
        {"４．７", BoxVerdict::Value}, {"4K7", BoxVerdict::Value},         {"４Ｋ７Ω", BoxVerdict::Value},
        {"K", BoxVerdict::OnTheWay},   {"47\u2126", BoxVerdict::OnTheWay}, {"5%", BoxVerdict::Refused},
        {"1e5", BoxVerdict::Refused},  {"4.7K2", BoxVerdict::Refused},     {"1m5", BoxVerdict::Refused},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resistance_box_verdict(c.text), c.verdict) << "text \"" << c.text << "\"";
}

// A number is multiplied by the unit factor as a double, so "2.01" MΩ is compared with 2.01 *
// 1000000 itself. A code is already in ohms and ignores the factor. Incomplete or refused texts
// give NaN.
TEST(TypedOhms, ScalesANumberByTheUnitButNotTheCode)
{
    const struct {
        const char* text;
        double unit_factor;
        double ohms;
    } cases[] = {
        {"4.7", 1000, 4.7 * 1000},
        {"4.7", 1000000, 4.7 * 1000000},
        {"2.01", 1000000, 2.01 * 1000000},  // a number is scaled as a double, as before
        {"5%", 1000, 5000},                 // whatever text-to-number reads
        {"abc", 1, 0},
        {"4K7", 1, 4700},
        {"4K7", 1000, 4700},
        {"4K7", 1000000, 4700},
        {"2M01", 1000, 2010000},
        {"R47", 1000000, 0.47},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typed_ohms(c.text, c.unit_factor), c.ohms) << c.text << " × " << c.unit_factor;
    for (const char* text : {"4.7K2", "K", "47Ω", "1m5"})
        EXPECT_TRUE(std::isnan(typed_ohms(text, 1000))) << text;
}

// Each code is entered under all three units and must paint the same bands, tolerance included.
// For example, R47 is 0.47 Ω, which is 47 × 10^-2: yellow, purple, silver, gold.
TEST(ResistanceKeyDown, TheCodeIsInOhmsWhateverTheUnit)
{
    using namespace row;
    const struct {
        const char* text;
        int band_count_index;
        std::vector<int> bands;
    } cases[] = {
        {"4K7", 0, {yellow, purple, red, gold}},          {"R47", 0, {yellow, purple, silver, gold}},
        {"R1", 0, {brown, black, silver, gold}},          {"1M5", 1, {brown, green, black, yellow, gold}},
        {"999M", 1, {white, white, white, blue, gold}},   {"99M", 0, {white, white, blue, gold}},
        {"4k99", 1, {yellow, white, white, brown, gold}},
    };
    for (const auto& c : cases)
        for (int unit_index : {0, 1, 2}) {
            SCOPED_TRACE(std::string(c.text) + " unit " + std::to_string(unit_index));
            AppState state;
            FakeControls controls;
            controls.resistance_text = c.text;
            controls.unit_index = unit_index;
            controls.band_count_index = c.band_count_index;
            resistance_key_down(state, controls, enter_key);
            EXPECT_TRUE(controls.errors.empty());
            EXPECT_EQ(controls.band_rows(c.band_count_index == 0 ? 4 : 5), c.bands);
            EXPECT_EQ(state.typed_resistance, read_resistance_text(c.text).ohms);
        }
}

// Codes that can be read but lie out of range store their value, not NaN: 100M is above the 4-band
// highest, and R99 is below the 5-band lowest of 1 Ω. Codes that are incomplete or refused store
// NaN. Either way the invalid-value message is shown and nothing is written.
TEST(ResistanceKeyDown, TheCodeOutOfRangeOrIncompleteIsAnInvalidValue)
{
    const struct {
        const char* text;
        int band_count_index;
        bool stored_nan;
    } cases[] = {
        {"100M", 0, false}, {"R09", 0, false}, {"R99", 1, false}, {"1000M", 1, false},
        {"4.7K2", 0, true}, {"K", 1, true},    {"47Ω", 0, true},  {"1m5", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        AppState state;
        FakeControls controls;
        controls.resistance_text = c.text;
        controls.unit_index = 1;
        controls.band_count_index = c.band_count_index;
        resistance_key_down(state, controls, enter_key);
        EXPECT_EQ(controls.errors, std::vector<std::string>{std::string(invalid_resistance_message)});
        EXPECT_TRUE(controls.writes.empty());
        EXPECT_EQ(std::isnan(state.typed_resistance), c.stored_nan);
    }
}
