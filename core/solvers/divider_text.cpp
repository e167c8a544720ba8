#include "core/solvers/divider_text.h"

#include "core/solvers/combination_text.h"
#include "core/solvers/divider_loads.h"
#include "core/solvers/divider_reading.h"
#include "core/solvers/recommendation.h"
#include "core/values/number_text.h"
#include "core/values/value_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Every value is written to six significant figures, a no-break space
// between the number and its unit so that no line wraps them apart.
constexpr int figures = 6;
constexpr std::string_view no_break_space = "\u00A0";

// A voltage, current or power in the unit that puts its number at 1 or
// above: "3.3 V", "116.279 µA".
std::string with_unit(double value, std::span<const ValueUnit> units)
{
    return value_text(decimal_rounded(value, figures), units, UnitSpace::NoBreak);
}

std::string ohms_text(double ohms)
{
    return tool_ohms_text(decimal_rounded(ohms, figures));
}

std::string plain_number(double value)
{
    return number_to_text(rounded_to_figures(value, figures));
}

bool makes_a_voltage(DividerMode mode)
{
    return mode == DividerMode::Divider || mode == DividerMode::FeedbackAcrossR2 ||
           mode == DividerMode::FeedbackAcrossR1;
}

bool is_gain(DividerMode mode)
{
    return mode == DividerMode::NonInvertingGain || mode == DividerMode::InvertingGain;
}

// The mode's quantity in its unit: "3.3 V", "11", "0.47".
std::string quantity_text(DividerMode mode, double value)
{
    return makes_a_voltage(mode) ? with_unit(value * 1e-6, volt_units) : plain_number(value);
}

std::string quantity_name(DividerMode mode)
{
    return makes_a_voltage(mode) ? "输出 " : mode == DividerMode::Ratio ? "比值 " : "增益 ";
}

double ohms_of(const Leg& leg)
{
    const Fraction value = leg_value(leg);
    return to_double(value.numerator) / double(value.denominator) / 100;
}

std::string leg_text(const Leg& leg)
{
    const auto part = [&](std::size_t i) { return tool_ohms_text({leg.parts[i], -2}); };
    const std::string total = "（" + ohms_text(ohms_of(leg)) + "）";
    switch (leg.joint) {
    case Joint::Single: return part(0);
    case Joint::Series: return part(0) + " + " + part(1) + total;
    case Joint::Parallel: return part(0) + " ∥ " + part(1) + total;
    }
    return part(0);
}

// "P1 = 172.8 mW + 115.2 mW，P2 = 1.2 mW": each part's power, joined as
// its leg's parts are.
std::string powers_text(const Divider& divider, const std::array<std::vector<double>, 2>& powers)
{
    std::string text;
    for (std::size_t leg = 0; leg < 2; ++leg) {
        const Joint joint = (leg == 0 ? divider.r1 : divider.r2).joint;
        text += leg == 0 ? "P1 = " : "，P2 = ";
        for (std::size_t part = 0; part < powers[leg].size(); ++part)
            text += (part == 0                  ? ""
                     : joint == Joint::Parallel ? " ∥ "
                                                : " + ") +
                    with_unit(powers[leg][part], watt_units);
    }
    return text;
}

std::string percent_text(int hundredths)
{
    return "±" + number_to_text(hundredths / 100.0) + "%";
}

struct LineContext {
    const DividerGoal& goal;
    LegDrive drive;
    int tolerance;
    int reference_tolerance;
    PowerRating rating;
    std::uint64_t minimum_load_microamps;  // the ADJ mode's, else 0
    int input_tolerance;                   // the divider's and the gains', else 0
    std::uint64_t signal_microvolts;       // the gains' input voltage, 0 when not given
};

// "负载 100 KΩ", "负载 2 mA".
std::string load_text(const OutputLoad& load)
{
    return "负载 " + (load.ohms > 0 ? ohms_text(load.ohms) : with_unit(load.amps, ampere_units));
}

std::string signed_percent(double fraction)
{
    const double percent = rounded_to_figures(fraction * 100, 3);
    return (percent > 0 ? "+" : "") + number_to_text(percent) + "%";
}

DividerLine divider_line(std::string_view label, const Divider& divider, const LineContext& context)
{
    const DividerGoal& goal = context.goal;
    DividerLine line;
    line.label = label;
    line.divider = divider;
    line.r1 = leg_text(divider.r1);
    line.r2 = leg_text(divider.r2);
    line.made = quantity_name(goal.mode) + quantity_text(goal.mode, made_value(divider, goal));
    line.error = is_exact(divider, goal) ? "精确" : signed_percent(relative_error(divider, goal));
    std::vector<std::string> warnings;
    const OutputLoad& load = context.drive.load;
    const bool loaded = load.ohms > 0 || load.amps > 0;
    const double r1 = ohms_of(divider.r1), r2 = ohms_of(divider.r2);
    if (loaded && goal.mode == DividerMode::Divider) {
        // What the output is with the load, against the value wanted.
        const double wanted = to_double(goal.wanted_numerator) * 1e-6;
        const double unloaded = made_value(divider, goal) * 1e-6;
        const double out = loaded_output(context.drive.input, r1, r2, load);
        line.loaded = "带负载 " + with_unit(out, volt_units) + "，" + signed_percent((out - wanted) / wanted);
        const double moved = (out - unloaded) / unloaded;
        if (std::fabs(moved) > context.tolerance * 1e-4) {
            line.load_moves = true;
            warnings.push_back("负载使输出变化 " + signed_percent(moved) + "，超过电阻误差 " +
                               percent_text(context.tolerance));
        }
    }
    if (const auto at = part_loads(goal.mode, context.drive, divider)) {
        line.currents = "I1 = " + with_unit(at->legs.current1, ampere_units) +
                        "，I2 = " + with_unit(at->legs.current2, ampere_units);
        line.powers = powers_text(divider, at->powers);
        const double rated = double(context.rating.microwatts) * 1e-6;
        const std::string rating =
            std::string(context.rating.text).replace(context.rating.text.find(' '), 1, no_break_space);
        for (std::size_t leg = 0; leg < 2; ++leg) {
            const Leg& of = leg == 0 ? divider.r1 : divider.r2;
            std::string over;
            for (std::size_t part = 0; part < at->powers[leg].size(); ++part)
                if (at->powers[leg][part] > rated)
                    over += (over.empty() ? "" : "、") + tool_ohms_text({of.parts[part], -2});
            if (over.empty())
                continue;
            line.over_rating = true;
            // A leg of one part is named by its leg alone; else the parts that burn.
            const std::string name = leg == 0 ? "R1" : "R2";
            warnings.push_back((of.joint == Joint::Single ? name : name + " 的 " + over) + " 超过额定功率 " + rating);
        }
        // The load's own current counts toward the minimum load.
        const double load_amps = goal.mode == DividerMode::Divider ? 0
                                 : load.ohms > 0                   ? made_value(divider, goal) * 1e-6 / load.ohms
                                                                   : load.amps;
        if (context.minimum_load_microamps != 0 &&
            at->legs.current1 + load_amps < double(context.minimum_load_microamps) * 1e-6 * (1 - 1e-12)) {
            line.under_load = true;
            warnings.push_back("R1 电流低于最小负载电流");
        }
    }
    for (const std::string& warning : warnings)
        line.warning += (line.warning.empty() ? "" : "，") + warning;

    WorstCase worst = worst_case(divider, goal, context.tolerance, context.reference_tolerance);
    std::string tolerances = "电阻 " + percent_text(context.tolerance);
    if (uses_box(goal.mode, DividerBox::ReferenceTolerance))
        tolerances += "，参考 " + percent_text(context.reference_tolerance);
    if (context.input_tolerance != 0)
        tolerances += "，输入 " + percent_text(context.input_tolerance);
    if (loaded && goal.mode == DividerMode::Divider)
        tolerances += "，" + load_text(load);
    if (goal.mode == DividerMode::Divider && (loaded || context.input_tolerance != 0)) {
        const OutputRange range =
            loaded_output_range(context.drive, r1, r2, context.tolerance, context.input_tolerance);
        worst = {range.lowest * 1e6, range.highest * 1e6};
    }
    line.worst_case = "最坏情况（" + tolerances + "）：" + quantity_text(goal.mode, worst.lowest) + " … " +
                      quantity_text(goal.mode, worst.highest);
    // A gain's output from its input within the input's tolerance.
    if (is_gain(goal.mode) && context.signal_microvolts != 0) {
        const double in = double(context.signal_microvolts) * 1e-6;
        const double spread = context.input_tolerance * 1e-4;
        line.worst_case += "，输出 " + with_unit(worst.lowest * in * (1 - spread), volt_units) + " … " +
                           with_unit(worst.highest * in * (1 + spread), volt_units);
    }
    if (const auto highest = highest_part_powers(goal.mode, context.drive, divider, context.tolerance,
                                                 context.reference_tolerance, context.input_tolerance))
        line.worst_case += "；功率最高 " + powers_text(divider, *highest);
    return line;
}

// "分压 12 V → 5 V · E24 · 1 KΩ–1 MΩ", "同相增益 11 · E96 · 1 KΩ–1 MΩ":
// the question as read, in the answer's units.
std::string question_line(const DividerRequest& request, const DividerGoal& goal)
{
    const auto volts = [](std::uint64_t microvolts) { return with_unit(double(microvolts) * 1e-6, volt_units); };
    const double wanted = to_double(goal.wanted_numerator) / to_double(goal.wanted_denominator);
    std::string line;
    switch (goal.mode) {
    case DividerMode::Divider:
        line = "分压 " + volts(goal.input_microvolts) + " → " + quantity_text(goal.mode, wanted);
        break;
    case DividerMode::FeedbackAcrossR2:
        line = "反馈分压 Vref " + volts(goal.reference_microvolts) + " → " + quantity_text(goal.mode, wanted);
        break;
    case DividerMode::FeedbackAcrossR1:
        line = "可调稳压 Vref " + volts(goal.reference_microvolts) + " → " + quantity_text(goal.mode, wanted);
        break;
    case DividerMode::NonInvertingGain: line = "同相增益 " + plain_number(wanted); break;
    case DividerMode::InvertingGain: line = "反相增益 " + plain_number(wanted); break;
    case DividerMode::Ratio: line = "比值 " + plain_number(wanted); break;
    }
    const std::string parts = request.box ? std::string(stock_choice_prefix) + request.box->name
                                          : std::string(divider_series_names.at(std::size_t(request.series)));
    return line + " · " + parts + " · " + ohms_text(double(goal.lower) / 100) + "–" +
           ohms_text(double(goal.upper) / 100);
}

// The line that says why ★ stands on the best answer: none is close enough,
// or each close enough one has a part above its rating or misses the
// minimum load.
std::string star_on_the_best(const std::vector<DividerLine>& lines, const std::vector<AnswerFit>& fits, int tolerance)
{
    const std::string tenth = "±" + number_to_text(tolerance / 1000.0) + "%";
    bool close = false, burns = false, starves = false, moves = false;
    for (std::size_t line = 0; line < lines.size(); ++line)
        if (within_a_tenth_of_tolerance(fits[line].error, tolerance)) {
            close = true;
            burns = burns || lines[line].over_rating;
            starves = starves || lines[line].under_load;
            moves = moves || lines[line].load_moves;
        }
    if (!close)
        return "★ 标在误差最小的答案上：没有误差在 " + tenth + " 以内（电阻误差的十分之一）的答案";
    std::string why;
    for (const auto& [holds, reason] :
         {std::pair{burns, "有电阻超过额定功率"}, std::pair{starves, "R1 电流低于最小负载电流"},
          std::pair{moves, "负载使输出变化超过电阻误差"}})
        if (holds)
            why += (why.empty() ? "" : "、") + std::string(reason);
    return "★ 标在误差最小的答案上：误差在 " + tenth + " 以内的答案都不合用：" + why;
}

}  // namespace

std::string_view default_box_text(DividerMode mode, DividerBox box)
{
    switch (box) {
    case DividerBox::LowerLimit:
        return mode == DividerMode::FeedbackAcrossR1 ? default_adjustable_lower_limit : default_lower_limit;
    case DividerBox::UpperLimit: return default_upper_limit;
    case DividerBox::MinimumLoad: return default_minimum_load;
    default: return {};
    }
}

bool uses_box(DividerMode mode, DividerBox box)
{
    const bool feedback = mode == DividerMode::FeedbackAcrossR2 || mode == DividerMode::FeedbackAcrossR1;
    switch (box) {
    case DividerBox::InputVoltage: return mode == DividerMode::Divider || is_gain(mode);
    case DividerBox::OutputVoltage: return makes_a_voltage(mode);
    case DividerBox::ReferenceVoltage:
    case DividerBox::PinCurrent:
    case DividerBox::ReferenceTolerance: return feedback;
    case DividerBox::Gain: return is_gain(mode);
    case DividerBox::Ratio: return mode == DividerMode::Ratio;
    case DividerBox::LowerLimit: return true;
    case DividerBox::UpperLimit: return mode != DividerMode::FeedbackAcrossR1;
    case DividerBox::MinimumLoad: return mode == DividerMode::FeedbackAcrossR1;
    case DividerBox::InputTolerance: return mode == DividerMode::Divider || is_gain(mode);
    case DividerBox::Load: return mode == DividerMode::Divider || mode == DividerMode::FeedbackAcrossR1;
    }
    return false;
}

int usual_tolerance(int series)
{
    if (std::size_t(series) >= divider_series_names.size())
        return box_tolerance;
    // E24+E96 as E96: its E24 values come as ±1 % parts too.
    const std::string_view name = divider_series_names.at(std::size_t(series));
    return *usual_series_tolerance(name == "E24+E96" ? "E96" : name);
}

int chosen_tolerance(int series, int choice)
{
    return choice == 0 ? usual_tolerance(series) : band_tolerances.at(std::size_t(choice - 1));
}

std::string tolerance_choice_text(int series, int choice)
{
    const std::string tolerance = percent_text(chosen_tolerance(series, choice));
    if (choice != 0)
        return tolerance;
    return std::size_t(series) >= divider_series_names.size() ? "元件盒按 " + tolerance
                                                              : "系列常用（" + tolerance + "）";
}

std::string DividerLine::text() const
{
    std::string line = (recommended ? "★" : "") + label + "：R1 = " + r1 + "，R2 = " + r2 + "；" + made + "，" + error;
    for (const std::string* part : {&loaded, &currents, &powers, &warning})
        if (!part->empty())
            line += "；" + *part;
    return line;
}

DividerDrawing DividerReply::drawing(std::size_t line) const
{
    return {mode, lines.at(line).divider, tolerance};
}

std::optional<std::size_t> DividerReply::shown_line(std::optional<std::size_t> chosen) const
{
    return chosen && *chosen < lines.size() ? chosen : recommended;
}

std::string DividerReply::worst_case(std::optional<std::size_t> chosen) const
{
    const std::optional<std::size_t> shown = shown_line(chosen);
    return shown ? lines.at(*shown).worst_case : "最坏情况：无";
}

std::string DividerReply::text(std::optional<std::size_t> chosen) const
{
    if (!answered())
        return message;
    std::string text;
    for (const DividerLine& line : lines)
        text += line.text() + "\n";
    for (const std::string& note : notes)
        text += note + "\n";
    return text + worst_case(chosen);
}

DividerReply divider_reply(const DividerRequest& request)
{
    DividerReading read = read_divider_request(request);
    DividerReply reply;
    reply.mode = request.mode;
    if (!read.message.empty()) {
        reply.message = std::move(read.message);
        reply.box = read.box;
        return reply;
    }
    const DividerGoal& goal = read.goal;
    reply.tolerance = chosen_tolerance(request.series, request.tolerance);
    LineContext context{goal,
                        leg_drive(goal, read.signal_microvolts),
                        reply.tolerance,
                        uses_box(goal.mode, DividerBox::ReferenceTolerance) ? read.reference_tolerance : 0,
                        power_ratings.at(std::size_t(request.power_rating)),
                        read.minimum_load_microamps,
                        read.input_tolerance,
                        read.signal_microvolts};
    context.drive.load = {double(read.load_centiohms) / 100, double(read.load_nanoamps) * 1e-9};
    std::vector<Centiohms> beyond;
    std::optional<PartStock> stock;
    if (request.box) {
        stock = part_stock(request.box->values, {}, &beyond, divider_stock_smallest_part);
        if (stock->parts.empty()) {
            reply.message = std::string(nothing_in_stock_message);
            return reply;
        }
    }
    reply.question = question_line(request, goal);
    const DividerAnswer answer = stock ? best_dividers(*stock, goal) : best_dividers(request.series, goal);
    const struct {
        const char* label;
        const std::optional<Divider>& divider;
    } counts[] = {{"两个", answer.two}, {"三个", answer.three}, {"四个", answer.four}};
    // Counts left out: none within the limits, or no smaller error than a
    // line with fewer parts (that line's label, and whether it is exact).
    std::vector<std::string> none_fits;
    std::vector<std::pair<std::string, std::size_t>> repeating;
    for (const auto& count : counts) {
        const auto& [label, divider] = count;
        if (!divider) {
            none_fits.push_back(label);
            continue;
        }
        const Divider& found = *divider;  // clang 14 cannot capture a structured binding
        const auto fewer = std::find_if(reply.lines.begin(), reply.lines.end(),
                                        [&](const DividerLine& line) { return better(line.divider, found, goal); });
        if (fewer != reply.lines.end()) {
            repeating.emplace_back(label, std::size_t(fewer - reply.lines.begin()));
            continue;
        }
        reply.lines.push_back(divider_line(label, *divider, context));
    }
    const auto joined = [](const std::vector<std::string>& labels) {
        std::string text;
        for (const std::string& label : labels)
            text += (text.empty() ? "" : "、") + label;
        return text;
    };
    for (std::size_t line = 0; line < reply.lines.size(); ++line) {
        std::vector<std::string> labels;
        for (const auto& [label, by] : repeating)
            if (by == line)
                labels.push_back(label);
        if (labels.empty())
            continue;
        const DividerLine& fewer = reply.lines[line];
        reply.notes.push_back(joined(labels) + "：" + fewer.label +
                              (is_exact(fewer.divider, goal) ? "已精确" : "的误差已不比它们大，不再列出"));
    }
    if (!none_fits.empty())
        reply.notes.push_back(joined(none_fits) + (stock ? "：总阻值限值内、元件盒的数量下没有合适的组合"
                                                         : "：总阻值限值内没有合适的组合"));
    if (!beyond.empty())
        reply.notes.push_back(std::string(box_beyond_divider_message) + values_list_text(beyond));
    if (read.minimum_load_microamps != 0) {
        const std::string least = "最小负载电流 " + with_unit(double(read.minimum_load_microamps) * 1e-6, ampere_units);
        const bool load_given = read.load_centiohms != 0 || read.load_nanoamps != 0;
        if (goal.upper == largest_limit && load_given)
            reply.notes.push_back(least + "：负载已取走它，R1 + R2 不受它限制");
        else
            reply.notes.push_back(
                least +
                (load_given ? "：负载取走一部分，R1 上的电流 Vref/R1 须补足其余" : "：R1 上的电流 Vref/R1 须不低于它") +
                "，故 R1 + R2 不超过 " + ohms_text(double(goal.upper) / 100));
    }

    std::vector<AnswerFit> fits;
    std::size_t best = 0;
    for (std::size_t line = 0; line < reply.lines.size(); ++line) {
        const Divider& divider = reply.lines[line].divider;
        const DividerLine& of = reply.lines[line];
        fits.push_back({part_count(divider), std::fabs(relative_error(divider, goal)),
                        !of.over_rating && !of.under_load && !of.load_moves});
        if (better(divider, reply.lines[best].divider, goal))
            best = line;
    }
    reply.recommended = recommended_answer(fits, reply.tolerance, best);
    if (reply.recommended) {
        reply.lines[*reply.recommended].recommended = true;
        if (!fits_the_rule(fits[*reply.recommended], reply.tolerance))
            reply.notes.push_back(star_on_the_best(reply.lines, fits, reply.tolerance));
    }
    return reply;
}
