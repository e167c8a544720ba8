#include "core/values/resistor_code.h"

#include <array>
#include <string_view>

namespace {

struct CodeLetter {
    char letter;
    std::int64_t centiohms;  // what 1 of the letter is
};
// Largest first: the first that the value reaches writes it.
constexpr std::array<CodeLetter, 3> letters = {{{'M', 100'000'000}, {'K', 100'000}, {'R', 100}}};

}  // namespace

std::string resistor_code(Centiohms centiohms)
{
    const CodeLetter* unit = &letters.back();
    for (const CodeLetter& letter : letters)
        if (centiohms >= letter.centiohms) {
            unit = &letter;
            break;
        }
    const std::int64_t whole = centiohms / unit->centiohms;
    std::string fraction = std::to_string(centiohms % unit->centiohms + unit->centiohms).substr(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    // Below 1 Ω the code starts with its letter: R47, not 0R47.
    return (whole > 0 ? std::to_string(whole) : std::string()) + unit->letter + fraction;
}
