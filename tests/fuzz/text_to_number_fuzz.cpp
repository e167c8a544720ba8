// Text to number on any bytes: never NaN, and a finite result survives the
// trip through number_to_text to 15 significant digits.
#include "tests/fuzz/fuzz_checks.h"
#include "core/values/number_text.h"

#include <cmath>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = text_to_number(text);
    FUZZ_CHECK(!std::isnan(value));
    if (std::isfinite(value)) {
        const double again = text_to_number(number_to_text(value));
        FUZZ_CHECK(std::fabs(again - value) <= std::fabs(value) * 1e-14);
        FUZZ_CHECK(number_to_text(value).find_first_of("eE") == std::string::npos);
    }
    return 0;
}
