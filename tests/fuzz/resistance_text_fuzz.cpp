// The reader of the resistance box on any bytes: an accepted code is a value
// of at least 0, the one a plain multiplication nearly gives; the box's verdict
// and what Enter reads agree, and so does the exact reading of 阻值组合; and
// whatever the box holds, deleting a character leaves a text it still holds,
// so Backspace can always empty it.
#include "tests/fuzz/fuzz_checks.h"
#include "core/values/number_text.h"
#include "core/values/resistance_text.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr double unit_factors[] = {1, 1000, 1000000};

bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The value of a complete code computed another way: the letter made a point
// (or dropped after a point, or at the end), the Ω dropped, and the number
// multiplied as doubles; within two units in the last place of the value.
void check_value(const std::string& code, double ohms)
{
    std::string text = code;
    if (text.ends_with("\u03A9"))
        text.resize(text.size() - 2);
    const std::size_t letter = text.find_first_of("RKMrk");
    const char name = text[letter];
    const double multiplier = name == 'M' ? 1e6 : name == 'K' || name == 'k' ? 1e3 : 1;
    text[letter] = '.';
    if (text.find('.') != letter || letter + 1 == text.size())
        text.erase(letter, 1);
    const double product = text_to_number(text) * multiplier;
    FUZZ_CHECK(ohms == product || std::fabs(ohms - product) <= std::fabs(ohms) * 4.5e-16 ||
               std::fabs(ohms - product) < 1e-300 ||  // subnormal products lose digits
               (std::isinf(ohms) && product > 1.79e308));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ResistanceText read = read_resistance_text(text);
    const BoxVerdict verdict = resistance_box_verdict(text);
    const std::string normalised = normalise_typed_text(text);

    // Normalising twice changes nothing, and the reader reads the normalised text alike.
    FUZZ_CHECK(normalise_typed_text(normalised) == normalised);
    const ResistanceText again = read_resistance_text(normalised);
    FUZZ_CHECK(again.kind == read.kind && same(again.ohms, read.ohms));

    if (read.kind == ResistanceText::Ohms) {
        FUZZ_CHECK(read.ohms >= 0);
        FUZZ_CHECK(std::isfinite(read.ohms) || normalised.size() > 300);  // only hundreds of digits overflow
        check_value(normalised, read.ohms);
    }

    // What the box takes, Enter reads: a value for a text it takes, in ohms
    // whatever the unit for the code; an invalid value for a text on its way.
    for (double unit_factor : unit_factors) {
        const double ohms = typed_ohms(text, unit_factor);
        if (read.kind == ResistanceText::Ohms)
            FUZZ_CHECK(same(ohms, read.ohms));
        else if (read.kind == ResistanceText::Number)
            FUZZ_CHECK(same(ohms, text_to_number(text) * unit_factor));
        else
            FUZZ_CHECK(std::isnan(ohms));
        if (verdict == BoxVerdict::Value)
            FUZZ_CHECK(!std::isnan(ohms));
    }
    // The exact reading of the page 阻值组合 is the same value written out:
    // for every value the box takes, within a unit in the last place.
    for (int exponent : {0, 3, 6}) {
        const std::optional<std::string> exact = typed_ohms_text(normalised, exponent);
        FUZZ_CHECK(exact.has_value() == (verdict == BoxVerdict::Value));
        const double ohms = typed_ohms(normalised, std::pow(10.0, exponent));
        if (exact && std::isfinite(ohms) && std::fabs(ohms) > 1e-300)
            FUZZ_CHECK(std::fabs(text_to_number(*exact) - ohms) <= std::fabs(ohms) * 4.5e-16);
    }
    FUZZ_CHECK((verdict == BoxVerdict::OnTheWay) == (read.kind == ResistanceText::Incomplete));
    FUZZ_CHECK(verdict != BoxVerdict::Value || read.kind == ResistanceText::Ohms || is_plain_decimal(normalised));

    // Deleting any one character (all bytes of it) of a text the box holds.
    if (verdict != BoxVerdict::Refused)
        for (std::size_t i = 0; i < normalised.size();) {
            std::size_t length = 1;
            while (i + length < normalised.size() &&
                   (static_cast<unsigned char>(normalised[i + length]) & 0xC0) == 0x80)
                ++length;
            const std::string shorter = normalised.substr(0, i) + normalised.substr(i + length);
            FUZZ_CHECK(resistance_box_verdict(shorter) != BoxVerdict::Refused);
            i += length;
        }
    return 0;
}
