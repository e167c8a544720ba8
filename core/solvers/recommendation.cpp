#include "core/solvers/recommendation.h"

#include <array>
#include <utility>

bool within_a_tenth_of_tolerance(double error, int tolerance)
{
    // A tenth of hundredths of a percent: 10^-5 each. The slack of a few
    // units in the last place keeps an error written exactly at the bound
    // (0.05 % of ±0.5 %) within it.
    return error <= tolerance * 1e-5 * (1 + 1e-12);
}

bool fits_the_rule(const AnswerFit& fit, int tolerance)
{
    return fit.usable && within_a_tenth_of_tolerance(fit.error, tolerance);
}

std::optional<std::size_t> recommended_answer(std::span<const AnswerFit> answers, int tolerance,
                                              std::size_t best_of_all)
{
    if (answers.empty())
        return std::nullopt;
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const AnswerFit& fit = answers[i];
        if (!fits_the_rule(fit, tolerance))
            continue;
        if (!chosen || fit.parts < answers[*chosen].parts ||
            (fit.parts == answers[*chosen].parts && fit.error < answers[*chosen].error))
            chosen = i;
    }
    return chosen ? *chosen : best_of_all;
}

std::optional<int> usual_series_tolerance(std::string_view series_name)
{
    static constexpr std::array<std::pair<std::string_view, int>, 7> usual = {{
        {"E3", 2000},
        {"E6", 2000},
        {"E12", 1000},
        {"E24", 500},
        {"E48", 200},
        {"E96", 100},
        {"E192", 50},
    }};
    for (const auto& [name, tolerance] : usual)
        if (name == series_name)
            return tolerance;
    return std::nullopt;
}
