/*
 * Turns what the user typed into the reply of the combination page. read_question reads the target
 * as an exact fraction of centiohms and reads the left-out values; any problem becomes a refusal
 * that is returned before any search runs. Each combination_reply overload then asks
 * best_combinations for a series or for a 元件盒's stock. reply_lines turns the five answers into
 * rows, stars at most one of them, and joins the rows into text. combination_row, combination_line
 * and error_text format one row each, and callers can also use them on their own.
 */
#include "core/solvers/combination_text.h"

#include "core/markings/choices.h"
#include "core/solvers/combination_left_out.h"
#include "core/solvers/recommendation.h"
#include "core/values/number_text.h"
#include "core/values/typed_value.h"
#include "core/values/value_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>
#include <cstddef>

namespace {

constexpr ValueBox target_box{"目标阻值", Quantity::Resistance};
// 24 figures keep `figures` below 10^24, well within UInt128.
constexpr std::size_t most_significant_figures = 24;
// Since exponent = 2 − decimals, 32 decimals in ohms leave a denominator of at most 10^30.
constexpr int most_decimal_places = 32;  // in ohms: 30 in centiohms

// 10^exponent for exponent ≥ 0, and 1 for 0 or below. It is called with at most 30 here, which
// fits UInt128.
UInt128 power_of_ten(int exponent)
{
    UInt128 power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// How the parts of a form are written, R1 first: "%1 + (%2 ∥ %3)".
std::string expression(const Combination& combination)
{
    // Each part is centiohms, so it is written as value × 10^-2 Ω.
    const auto part = [&](std::size_t i) { return tool_ohms_text({combination.parts[i], -2}); };
    switch (combination.form) {
    case Form::Single: return part(0);
    case Form::Series: return part(0) + " + " + part(1);
    case Form::Parallel: return part(0) + " ∥ " + part(1);
    case Form::Series3: return part(0) + " + " + part(1) + " + " + part(2);
    case Form::Parallel3: return part(0) + " ∥ " + part(1) + " ∥ " + part(2);
    case Form::SeriesOfParallel: return part(0) + " + (" + part(1) + " ∥ " + part(2) + ")";
    case Form::ParallelOfSeries: return part(0) + " ∥ (" + part(1) + " + " + part(2) + ")";
    case Form::Series4: return part(0) + " + " + part(1) + " + " + part(2) + " + " + part(3);
    case Form::Parallel4: return part(0) + " ∥ " + part(1) + " ∥ " + part(2) + " ∥ " + part(3);
    case Form::SeriesOfParallelPairs:
        return "(" + part(0) + " ∥ " + part(1) + ") + (" + part(2) + " ∥ " + part(3) + ")";
    case Form::ParallelOfSeriesPairs:
        return "(" + part(0) + " + " + part(1) + ") ∥ (" + part(2) + " + " + part(3) + ")";
    case Form::SeriesWithParallelPair: return part(0) + " + " + part(1) + " + (" + part(2) + " ∥ " + part(3) + ")";
    case Form::ParallelWithSeriesPair: return part(0) + " ∥ " + part(1) + " ∥ (" + part(2) + " + " + part(3) + ")";
    case Form::SeriesOfParallel3: return part(0) + " + (" + part(1) + " ∥ " + part(2) + " ∥ " + part(3) + ")";
    case Form::ParallelOfSeries3: return part(0) + " ∥ (" + part(1) + " + " + part(2) + " + " + part(3) + ")";
    case Form::SeriesOfParallelSeries: return part(0) + " + (" + part(1) + " ∥ (" + part(2) + " + " + part(3) + "))";
    case Form::ParallelOfSeriesParallel: return part(0) + " ∥ (" + part(1) + " + (" + part(2) + " ∥ " + part(3) + "))";
    }
    // Reached only by a form not named above; such a form gets an empty text.
    return {};
}

}  // namespace

// Worked example: "4.70" gives digits "470" with 2 decimals, the trailing zero trims this to "47"
// with 1, exponent = 1, so the target is 470/1 centiohms. ".005" gives "5" with 3 decimals,
// exponent −1, so the target is 5/10 centiohm. "4700" gives "47" with −2 decimals, exponent 4, so
// 470000 centiohms.
TargetReading target_from_ohms_text(std::string_view ohms)
{
    bool negative = false;
    // Only one sign is taken. A '-' is remembered and refused later as out of range, so "-0" gets
    // the range message too.
    if (!ohms.empty() && (ohms.front() == '+' || ohms.front() == '-')) {
        negative = ohms.front() == '-';
        ohms.remove_prefix(1);
    }
    // The digits without the point, and how many of them follow the point.
    std::string digits;
    int decimals = 0;
    bool after_point = false;
    for (const char character : ohms) {
        // A second point falls through to the else branch and makes the text unreadable.
        if (character == '.' && !after_point) {
            after_point = true;
        } else if (character >= '0' && character <= '9') {
            digits += character;
            decimals += after_point ? 1 : 0;
        } else {
            return {std::nullopt, unreadable_target_message};
        }
    }
    // The min makes an all-zero string erase completely, because find_first_not_of then returns
    // npos.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    // Dropping trailing zeros may make `decimals` negative, which moves them into the exponent.
    for (; !digits.empty() && digits.back() == '0'; digits.pop_back())
        --decimals;
    // digits × 10^exponent centiohms.
    const int exponent = 2 - decimals;
    // digits.size() + exponent is how many integer figures the value has in centiohms. More than
    // 10 figures means 10^10 centiohms (10^8 Ω) or more.
    if (digits.empty() || negative || int(digits.size()) + exponent > 10)  // 0, below 0, 10^10 or more
        return {std::nullopt, target_range_message};
    // Checked only after the range test, so a value that is out of range gets the range message
    // even when it also has too many digits.
    if (digits.size() > most_significant_figures || decimals > most_decimal_places)
        return {std::nullopt, target_digits_message};
    UInt128 figures = 0;
    for (const char digit : digits)
        figures = figures * 10 + UInt128(digit - '0');
    // The fraction is not reduced, so its denominator is always a power of ten.
    const Target target =
        exponent >= 0 ? Target{figures * power_of_ten(exponent), 1} : Target{figures, power_of_ten(-exponent)};
    // Above three 10 MΩ in series? Below 10^24 / 10^15 a target with a larger
    // denominator cannot be.
    if (target.denominator <= power_of_ten(14) && target.numerator > UInt128(largest_target) * target.denominator)
        return {std::nullopt, target_range_message};
    return {target, {}};
}

namespace {

// The question read: the target and the values left out, or the reply that
// says why there is no answer.
struct Question {
    // When `refusal` is set, `target` and `left_out` hold their defaults and are not used.
    std::optional<CombinationReply> refusal;
    Target target{1, 1};
    std::vector<Centiohms> left_out;
};

// "目标 3.3 KΩ · E24 · 不用 4.7 KΩ、10 KΩ": what was read, as the answer writes values.
std::string question_line(const Question& question, std::string_view parts)
{
    // Converts centiohms to ohms in doubles; this is only for display.
    const double ohms = to_double(question.target.numerator) / to_double(question.target.denominator) / 100;
    std::string line = "目标 " + tool_ohms_text(decimal_rounded(ohms, 15)) + " · " + std::string(parts);
    if (!question.left_out.empty())
        line += " · 不用 " + values_list_text(question.left_out);
    return line;
}

// The checks run in order: empty text, no unit, unreadable value, bad target, then unreadable
// left-out values. The first one that fails becomes the refusal. The unit's exponent applies to
// both boxes.
Question read_question(std::string_view typed, std::optional<Unit> unit, std::string_view left_out)
{
    const auto refused = [](std::string_view message) {
        return Question{CombinationReply{false, std::string(message), {}, {}, {}}, {1, 1}, {}};
    };
    if (typed.empty())
        return refused(empty_target_message);
    if (!unit)
        return refused(no_unit_message);
    const TypedValue read = read_typed_value(typed, target_box, unit->exponent, 0);
    if (!read.decimal)
        return refused(read.refusal);
    const TargetReading reading = target_from_ohms_text(*read.decimal);
    if (!reading.target)
        return refused(reading.message);
    LeftOutReading left = read_left_out(left_out, unit->exponent);
    if (!left.message.empty())
        return refused(left.message);
    return {std::nullopt, *reading.target, std::move(left.values)};
}

// Indexed by count − 1, for counts 1 to 4.
const char* const count_words[] = {"一", "两", "三", "四"};

// The five lines, ★ by the rule of core/solvers/recommendation.h with the
// parts' usual tolerance (0 when unknown: then the best of all). A count the
// parts cannot make says so on its line.
CombinationReply reply_lines(const std::array<std::optional<Combination>, 5>& answers, const Target& target,
                             int tolerance)
{
    // In the same order as `answers`: single, series, parallel, three, four.
    const char* const labels[] = {"一个", "两个串联", "两个并联", "三个", "四个"};
    const Combination* best = nullptr;
    // An earlier answer stays the best unless a later one is better by `better`.
    for (const std::optional<Combination>& answer : answers)
        if (answer && (!best || better(*answer, *best, target)))
            best = &*answer;
    // `fits` holds only the answers that are present. `lines_of_fits` maps each fit back to its
    // line, and `best_fit` is the place of the best answer among the fits.
    std::vector<AnswerFit> fits;
    std::vector<std::size_t> lines_of_fits;
    std::size_t best_fit = 0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (!answers[i])
            continue;
        if (&*answers[i] == best)
            best_fit = fits.size();
        fits.push_back({part_count(answers[i]->form), std::fabs(relative_error(answers[i]->value, target))});
        lines_of_fits.push_back(i);
    }
    const std::optional<std::size_t> recommended = recommended_answer(fits, tolerance, best_fit);
    CombinationReply reply{true, {}, {}, {}, {}};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // `recommended` is a place among the fits, so it is mapped back to a line before comparing
        // with i.
        const bool starred = recommended && lines_of_fits[*recommended] == i;
        const std::string label = starred ? std::string("★") + labels[i] : labels[i];
        if (answers[i]) {
            reply.rows.push_back(combination_row(label, *answers[i], target));
        } else {
            // The line's index gives its count: 0 → 1, 1 and 2 → 2, 3 → 3, 4 → 4.
            const int count = i == 0 ? 1 : i <= 2 ? 2 : int(i);
            reply.rows.push_back({label, std::string(too_few_parts_message) + count_words[count - 1] + "个", {}, {}});
        }
        reply.text += combination_line(reply.rows.back()) + "\n";
    }
    // Removes the newline after the fifth line. There are always five rows, so the text is never
    // empty here.
    reply.text.pop_back();
    return reply;
}

}  // namespace

CombinationReply combination_reply(std::string_view typed, std::optional<Unit> unit, const StandardSeries& series,
                                   std::string_view left_out)
{
    const Question question = read_question(typed, unit, left_out);
    if (question.refusal)
        return *question.refusal;
    // The search is refused before it starts when no part of the series is marked usable (1).
    const std::vector<char> usable = usable_parts(series, question.left_out);
    if (std::find(usable.begin(), usable.end(), 1) == usable.end())
        return {false, std::string(everything_left_out_message), {}, {}, {}};
    const CombinationAnswer answer = best_combinations(series, question.target, question.left_out);
    CombinationReply reply = reply_lines({answer.single, answer.series, answer.parallel, answer.three, answer.four},
                                         question.target, usual_series_tolerance(series.name).value_or(0));
    reply.question = question_line(question, series.name);
    return reply;
}

CombinationReply combination_reply(std::string_view typed, std::optional<Unit> unit, const StockChoice& box,
                                   std::string_view left_out)
{
    const Question question = read_question(typed, unit, left_out);
    if (question.refusal)
        return *question.refusal;
    std::vector<Centiohms> too_large;
    // Values of the box that part_stock puts into `too_large` are listed afterwards in the reply's
    // note.
    const PartStock stock = part_stock(box.values, question.left_out, &too_large);
    if (stock.parts.empty())
        return {false, std::string(nothing_in_stock_message), {}, {}, {}};
    const StockCombinationAnswer answer = best_combinations(stock, question.target);
    CombinationReply reply =
        reply_lines({answer.single, answer.series, answer.parallel, answer.three, answer.four}, question.target, 0);
    reply.question = question_line(question, std::string(stock_choice_prefix) + box.name);
    if (!too_large.empty()) {
        reply.note = std::string(too_large_left_out_message) + values_list_text(too_large);
    }
    return reply;
}

std::string too_large_box_refusal(const StockChoice& box)
{
    // An empty string means the box is small enough to search.
    if (box.values.size() <= largest_box_for_tools)
        return {};
    return "元件盒“" + box.name + "”有 " + std::to_string(box.values.size()) + " 个阻值，多于本工具能搜索的 " +
           std::to_string(largest_box_for_tools) + " 个：请分成较小的元件盒";
}

std::string values_list_text(std::span<const Centiohms> values)
{
    std::string text;
    for (const Centiohms value : values)
        text += (text.empty() ? "" : "、") + tool_ohms_text({value, -2});
    return text;
}

CombinationRow combination_row(std::string_view label, const Combination& combination, const Target& target)
{
    CombinationRow row{std::string(label), expression(combination), {}, error_text(combination.value, target)};
    // A single part's made value is the part itself, so `made` stays empty and the line shows no "
    // = ".
    if (combination.form != Form::Single) {
        const double made = to_double(combination.value.numerator) / to_double(combination.value.denominator) / 100;
        row.made = tool_ohms_text(decimal_rounded(made, 6));
    }
    return row;
}

std::string combination_line(const CombinationRow& row)
{
    // Written as "label：parts = made，error", where an empty `made` or `error` drops its piece.
    return row.label + "：" + row.parts + (row.made.empty() ? "" : " = " + row.made) +
           (row.error.empty() ? "" : "，" + row.error);
}

std::string combination_line(std::string_view label, const Combination& combination, const Target& target)
{
    return combination_line(combination_row(label, combination, target));
}

std::string error_text(const Fraction& made, const Target& target)
{
    if (is_exact(made, target))
        return "精确";
    // The relative error is turned into a percentage rounded to three significant figures. Only a
    // positive value gets a '+'. A value that is not exact but rounds to 0 is written with no
    // sign.
    const double percent = rounded_to_figures(relative_error(made, target) * 100, 3);
    return (percent > 0 ? "+" : "") + number_to_text(percent) + "%";
}
