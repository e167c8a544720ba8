// Which answer a design tool marks with ★: the one to fit. Precision beyond
// what the parts hold buys nothing, so the answer with the fewest parts whose
// error is at most a tenth of the parts' tolerance is recommended, among
// those the tool can use (分压's: every part within its power rating); where
// none is, the best of all. 分压 and 阻值组合 both mark ★ so.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// One answer as the rule sees it: how many parts it uses and its error,
// |made − wanted| / wanted.
struct AnswerFit {
    int parts;
    double error;
    bool usable = true;  // false: the tool warns of it (a part above its rating), never ★ by the rule
};

// Whether an error is at most a tenth of the tolerance (in hundredths of a
// percent: ±5 % is 500, and a tenth of it 0.05 %, an error of 0.0005).
bool within_a_tenth_of_tolerance(double error, int tolerance);

// Whether an answer meets the rule: usable and within a tenth of the tolerance.
bool fits_the_rule(const AnswerFit& fit, int tolerance);

// The index of the answer to recommend among `answers`: of those that meet the rule, the one with the fewest parts, the
// smaller error among equal counts, the first among equal errors; else `best_of_all`, the best by the tool's own order.
// None for no answers.
std::optional<std::size_t> recommended_answer(std::span<const AnswerFit> answers, int tolerance,
                                              std::size_t best_of_all);

// The usual tolerance of a standard series by its name, in hundredths of a
// percent: E3 and E6 ±20 %, E12 ±10 %, E24 ±5 %, E48 ±2 %, E96 ±1 %,
// E192 ±0.5 %; none for another name.
std::optional<int> usual_series_tolerance(std::string_view series_name);
