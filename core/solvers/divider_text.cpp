/*
 * Turns a divider request into a reply made of answer lines, notes and a worst-case text.
 * divider_reply reads the request and builds a LineContext: the goal, the drive with its load, the
 * tolerances, the power rating and the minimum load. It then either checks or completes given
 * R1/R2 networks through given_legs_lines and network_line, or lays out the searched two-, three-
 * and four-part dividers through divider_line. Each line carries its made value, error, load and
 * power warnings, worst case and Monte Carlo spread drawing. mark_recommended then stars the line
 * the recommendation rule picks, adding a note when the star falls back to the best line.
 */
#include "core/solvers/divider_text.h"

#include "core/solvers/combination_text.h"
#include "core/solvers/divider_fixed.h"
#include "core/solvers/divider_loads.h"
#include "core/solvers/divider_spread.h"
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
// The UTF-8 form of U+00A0, swapped for the first space of a power rating's text.
constexpr std::string_view no_break_space = "\u00A0";

// A voltage, current or power in the unit that puts its number at 1 or
// above: "3.3 V", "116.279 µA".
std::string with_unit(double value, std::span<const ValueUnit> units)
{
    return tool_value_text(value, units);
}

std::string ohms_text(double ohms)
{
    return tool_ohms_text(ohms);
}

std::string plain_number(double value)
{
    // Rounded to six significant figures before formatting, so a computed 11.0000000001 prints as
    // 11.
    return number_to_text(rounded_to_figures(value, figures));
}

bool makes_a_voltage(DividerMode mode)
{
    // These three modes make a voltage, carried in microvolts wherever quantity_text receives it.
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
    // Voltage quantities arrive in microvolts and are scaled to volts; gains and ratios print as
    // bare numbers.
    return makes_a_voltage(mode) ? with_unit(value * 1e-6, volt_units) : plain_number(value);
}

std::string quantity_name(DividerMode mode)
{
    // The label prefix, trailing space included, for a voltage, a ratio or a gain.
    return makes_a_voltage(mode) ? "输出 " : mode == DividerMode::Ratio ? "比值 " : "增益 ";
}

double ohms_of(const Leg& leg)
{
    const Fraction value = leg_value(leg);
    // The leg's fraction is in centiohms, so dividing by 100 gives ohms: 470000 centiohms is 4700
    // Ω.
    return to_double(value.numerator) / double(value.denominator) / 100;
}

std::string leg_text(const Leg& leg)
{
    // Each part goes to tool_ohms_text as whole centiohms with exponent −2.
    const auto part = [&](std::size_t i) { return tool_ohms_text({leg.parts[i], -2}); };
    // The bracketed total is appended only to two-part legs; a single part shows just its own
    // value.
    const std::string total = "（" + ohms_text(ohms_of(leg)) + "）";
    switch (leg.joint) {
    case Joint::Single: return part(0);
    case Joint::Series: return part(0) + " + " + part(1) + total;
    case Joint::Parallel: return part(0) + " ∥ " + part(1) + total;
    }
    // Reached only by a joint value outside the enum's three cases.
    return part(0);
}

// "P1 = 172.8 mW + 115.2 mW，P2 = 1.2 mW": each part's power, joined as
// its leg's parts are.
std::string powers_text(const Divider& divider, const std::array<std::vector<double>, 2>& powers)
{
    std::string text;
    for (std::size_t leg = 0; leg < 2; ++leg) {
        // Parallel parts are joined with the parallel sign and series parts with a plus, so the
        // text reads like the leg it describes.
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
    // Tolerances are held in hundredths of a percent, so 500 prints as 5.
    return tolerance_text(hundredths / 100.0);
}

// The inputs shared by every line of one reply. goal is a reference, so the context must not
// outlive the reading it points into.
struct LineContext {
    const DividerGoal& goal;
    LegDrive drive;
    int tolerance;
    int reference_tolerance;
    CommonRating rating;
    std::uint64_t minimum_load_microamps;  // the ADJ mode's, else 0
    int input_tolerance;                   // the divider's and the gains', else 0
    std::uint64_t signal_microvolts;       // the gains' input voltage, 0 when not given
};

// Declared ahead because divider_line uses both before their definitions.
Network leg_network(const Leg& leg);
SpreadDrawing spread_of(const Network& r1, const Network& r2, const LineContext& context, double target,
                        double worst_low, double worst_high);

// "负载 100 KΩ", "负载 2 mA".
std::string load_text(const OutputLoad& load)
{
    // A resistive load prints as ohms; otherwise the load prints as a current.
    return "负载 " + (load.ohms > 0 ? ohms_text(load.ohms) : with_unit(load.amps, ampere_units));
}

std::string signed_percent(double fraction)
{
    // Rounded to three significant figures. Above-zero values get an explicit plus, while zero and
    // negative values get none.
    const double percent = rounded_to_figures(fraction * 100, 3);
    return (percent > 0 ? "+" : "") + number_to_text(percent) + "%";
}

// The divider's output with the load ("带负载 4.2 V，-16%"), and the warning
// when the load moves it by more than the parts' tolerance.
void mark_load(DividerLine& line, std::vector<std::string>& warnings, const LineContext& context, double r1, double r2,
               double unloaded, double wanted)
{
    // The loaded output is compared with two things: the goal, for the line's text, and the
    // unloaded output, for the warning.
    const double out = loaded_output(context.drive.input, r1, r2, context.drive.load);
    line.loaded = "带负载 " + with_unit(out, volt_units) + "，" + signed_percent((out - wanted) / wanted);
    const double moved = (out - unloaded) / unloaded;
    // Warns only when the load moves the output by more than the resistor tolerance. At 500 (±5
    // %), a move of −16 % exceeds 0.05 and warns.
    if (std::fabs(moved) > context.tolerance * 1e-4) {
        line.load_moves = true;
        warnings.push_back("负载使输出变化 " + signed_percent(moved) + "，超过电阻误差 " +
                           percent_text(context.tolerance));
    }
}

// What the worst case counts: "电阻 ±5%，参考 ±1%，输入 ±2%，负载 100 KΩ".
std::string worst_case_tolerances(const LineContext& context, bool loaded)
{
    const DividerMode mode = context.goal.mode;
    std::string tolerances = "电阻 " + percent_text(context.tolerance);
    // The reference tolerance appears only where its box is used, the input tolerance only when
    // non-zero, and the load only for a plain divider that has one.
    if (uses_box(mode, DividerBox::ReferenceTolerance))
        tolerances += "，参考 " + percent_text(context.reference_tolerance);
    if (context.input_tolerance != 0)
        tolerances += "，输入 " + percent_text(context.input_tolerance);
    if (loaded && mode == DividerMode::Divider)
        tolerances += "，" + load_text(context.drive.load);
    return tolerances;
}

DividerLine divider_line(std::string_view label, const Divider& divider, const LineContext& context)
{
    const DividerGoal& goal = context.goal;
    DividerLine line;
    line.label = label;
    line.divider = divider;
    line.r1 = leg_text(divider.r1);
    line.r2 = leg_text(divider.r2);
    // made_value is in microvolts for the voltage modes; quantity_text converts it.
    line.made = quantity_name(goal.mode) + quantity_text(goal.mode, made_value(divider, goal));
    line.part_count = part_count(divider);
    line.relative_error = relative_error(divider, goal);
    // An exact answer is labelled as exact instead of showing a 0 % error.
    line.error = is_exact(divider, goal) ? "精确" : signed_percent(line.relative_error);
    std::vector<std::string> warnings;
    const OutputLoad& load = context.drive.load;
    // A load is given either as ohms or as amps; either one above zero counts as loaded.
    const bool loaded = load.ohms > 0 || load.amps > 0;
    const double r1 = ohms_of(divider.r1), r2 = ohms_of(divider.r2);
    // Only a plain divider shows a loaded output. made_value and the wanted numerator are in
    // microvolts and are passed on in volts.
    if (loaded && goal.mode == DividerMode::Divider)
        mark_load(line, warnings, context, r1, r2, made_value(divider, goal) * 1e-6,
                  to_double(goal.wanted_numerator) * 1e-6);
    // Currents, powers and the power and minimum-load checks are produced only when part_loads
    // gives a result.
    if (const auto at = part_loads(goal.mode, context.drive, divider)) {
        line.currents = "I1 = " + with_unit(at->legs.current1, ampere_units) +
                        "，I2 = " + with_unit(at->legs.current2, ampere_units);
        line.powers = powers_text(divider, at->powers);
        const double rated = double(context.rating.microwatts) * 1e-6;
        // The rating text, which must contain a space, has its first space replaced by a no-break
        // space.
        const std::string rating =
            std::string(context.rating.text).replace(context.rating.text.find(' '), 1, no_break_space);
        for (std::size_t leg = 0; leg < 2; ++leg) {
            const Leg& of = leg == 0 ? divider.r1 : divider.r2;
            std::string over;
            // Collects every part of this leg that dissipates more than the rating, joined by the
            // enumeration comma.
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
        // The minimum is eased by a relative 1e-12, so a current that sits at the minimum but is
        // off only by rounding does not warn.
        if (context.minimum_load_microamps != 0 &&
            at->legs.current1 + load_amps < double(context.minimum_load_microamps) * 1e-6 * (1 - 1e-12)) {
            line.under_load = true;
            warnings.push_back("R1 电流低于最小负载电流");
        }
    }
    // All warnings are joined into one text with full-width commas.
    for (const std::string& warning : warnings)
        line.warning += (line.warning.empty() ? "" : "，") + warning;

    // Starts from the worst case over resistor and reference tolerance, in microvolts for voltage
    // modes. A plain divider with a load or an input tolerance replaces it with
    // loaded_output_range, which counts both.
    WorstCase worst = worst_case(divider, goal, context.tolerance, context.reference_tolerance);
    const std::string tolerances = worst_case_tolerances(context, loaded);
    if (goal.mode == DividerMode::Divider && (loaded || context.input_tolerance != 0)) {
        const OutputRange range =
            loaded_output_range(context.drive, r1, r2, context.tolerance, context.input_tolerance);
        // loaded_output_range gives volts; the worst case is kept in microvolts to match
        // made_value.
        worst = {range.lowest * 1e6, range.highest * 1e6};
    }
    line.worst_case = "最坏情况（" + tolerances + "）：" + quantity_text(goal.mode, worst.lowest) + " … " +
                      quantity_text(goal.mode, worst.highest);
    // A gain's output from its input within the input's tolerance.
    if (is_gain(goal.mode) && context.signal_microvolts != 0) {
        // The gain's worst ends times the input, each widened by the input tolerance. Gain 10.9 …
        // 11.1 with 0.1 V at 200 (±2 %) gives 1.0682 … 1.1322 V.
        const double in = double(context.signal_microvolts) * 1e-6;
        const double spread = context.input_tolerance * 1e-4;
        line.worst_case += "，输出 " + with_unit(worst.lowest * in * (1 - spread), volt_units) + " … " +
                           with_unit(worst.highest * in * (1 + spread), volt_units);
    }
    // The highest per-part powers over the tolerance extremes, appended only when the function
    // gives them.
    if (const auto highest = highest_part_powers(goal.mode, context.drive, divider, context.tolerance,
                                                 context.reference_tolerance, context.input_tolerance))
        line.worst_case += "；功率最高 " + powers_text(divider, *highest);
    // The target and worst ends are passed to spread_of in volts for voltage modes and as plain
    // numbers otherwise, the unit its samples come in.
    const double unit = makes_a_voltage(goal.mode) ? 1e6 : 1;
    line.spread = spread_of(leg_network(divider.r1), leg_network(divider.r2), context,
                            to_double(goal.wanted_numerator) / to_double(goal.wanted_denominator) / unit,
                            worst.lowest / unit, worst.highest / unit);
    return line;
}

// "分压 12 V → 5 V · E24 · 1 KΩ–1 MΩ", "同相增益 11 · E96 · 1 KΩ–1 MΩ":
// the question as read, in the answer's units.
std::string question_line(const DividerRequest& request, const DividerGoal& goal)
{
    // Formats microvolts as volts with a unit.
    const auto volts = [](std::uint64_t microvolts) { return with_unit(double(microvolts) * 1e-6, volt_units); };
    // The wanted quotient: microvolts for the voltage modes, which is what quantity_text expects.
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
    // A box is named by the stock prefix plus its name. Otherwise the series name is looked up by
    // index, and at throws when the index is out of range.
    const std::string parts = request.box ? std::string(stock_choice_prefix) + request.box->name
                                          : std::string(divider_series_names.at(std::size_t(request.series)));
    // The limits are in centiohms, hence the division by 100.
    return line + " · " + parts + " · " + ohms_text(double(goal.lower) / 100) + "–" +
           ohms_text(double(goal.upper) / 100);
}

// The line that says why ★ stands on the best answer: none is close enough,
// or each close enough one has a part above its rating or misses the
// minimum load.
std::string star_on_the_best(const std::vector<DividerLine>& lines, const std::vector<AnswerFit>& fits, int tolerance)
{
    // A tenth of the tolerance: 500 hundredths gives 500/1000 = 0.5, shown as ±0.5%.
    const std::string tenth = "±" + number_to_text(tolerance / 1000.0) + "%";
    bool close = false, burns = false, starves = false, moves = false;
    for (std::size_t line = 0; line < lines.size(); ++line)
        if (within_a_tenth_of_tolerance(fits[line].error, tolerance)) {
            close = true;
            burns = burns || lines[line].over_rating;
            starves = starves || lines[line].under_load;
            moves = moves || lines[line].load_moves;
        }
    // With no line close enough, the star sits on the least-error line for that reason alone.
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

// A leg as a network: one part, or two joined.
Network leg_network(const Leg& leg)
{
    Network network;
    // Each part's written value is rounded to whole centiohms, while ohms keeps the exact double
    // used for computing.
    for (const double ohms : part_ohms(leg))
        network.parts.push_back({{Centiohms(std::llround(ohms * 100)), -2}, ohms, std::nullopt});
    using NodeJoint = NetworkNode::Joint;
    // The root refers to parts by index: part 0 alone, or parts 0 and 1 under a series or parallel
    // node.
    if (leg.joint == Joint::Single)
        network.root = {NodeJoint::Part, 0, {}};
    else
        network.root = {leg.joint == Joint::Series ? NodeJoint::Series : NodeJoint::Parallel,
                        0,
                        {{NodeJoint::Part, 0, {}}, {NodeJoint::Part, 1, {}}}};
    return network;
}

// The spread of the quantity two legs make over their parts' tolerances,
// with the target and the worst case's ends marked.
SpreadDrawing spread_of(const Network& r1, const Network& r2, const LineContext& context, double target,
                        double worst_low, double worst_high)
{
    const DividerMode mode = context.goal.mode;
    std::vector<double> nominal;
    // The nominals are laid out as R1's parts and then R2's; made reads them back in the same
    // order.
    for (const Network* leg : {&r1, &r2})
        for (const NetworkPart& part : leg->parts)
            nominal.push_back(part.ohms);
    // Copies that made overwrites on every sample, so the caller's networks stay untouched.
    Network a = r1, b = r2;
    const auto made = [&](std::span<const double> parts) {
        for (std::size_t i = 0; i < a.parts.size(); ++i)
            a.parts[i].ohms = parts[i];
        for (std::size_t i = 0; i < b.parts.size(); ++i)
            b.parts[i].ohms = parts[a.parts.size() + i];
        // Evaluates the quantity under the context's drive, load included.
        return made_by_legs(mode, context.drive, network_ohms(a), network_ohms(b));
    };
    const Spread spread = spread_over_tolerances(made, nominal, context.tolerance);
    // The histogram and its figures come from the spread; the target and the worst ends come from
    // the caller, in the unit of the samples.
    SpreadDrawing drawing{spread.counts, spread.low, spread.high, spread.mean, spread.sigma,
                          target,        worst_low,  worst_high,  {}};
    const double unit = makes_a_voltage(mode) ? 1e6 : 1;  // quantity_text takes µV
    const auto text = [&](double value) { return quantity_text(mode, value * unit); };
    drawing.words = std::string(makes_a_voltage(mode)        ? "输出"
                                : mode == DividerMode::Ratio ? "比值"
                                                             : "增益") +
                    "分布（各电阻在 " + percent_text(context.tolerance) + " 内均匀，10 万次）：平均 " +
                    text(spread.mean) + "，σ " + text(spread.sigma) + "，±3σ " + text(spread.mean - 3 * spread.sigma) +
                    " … " + text(spread.mean + 3 * spread.sigma) + "，目标 " + text(target);
    return drawing;
}

// Marks ★ by the rule (recommendation.h), `best` where no line meets it,
// with the line that says why.
void mark_recommended(DividerReply& reply, std::size_t best)
{
    std::vector<AnswerFit> fits;
    for (const DividerLine& line : reply.lines)
        fits.push_back({line.part_count, std::fabs(line.relative_error),
                        !line.over_rating && !line.under_load && !line.load_moves});
    // recommended_answer chooses by the rule, with best as the fallback. A note explaining the
    // star is added only when the chosen line does not itself fit the rule.
    reply.recommended = recommended_answer(fits, reply.tolerance, best);
    if (reply.recommended) {
        reply.lines[*reply.recommended].recommended = true;
        if (!fits_the_rule(fits[*reply.recommended], reply.tolerance))
            reply.notes.push_back(star_on_the_best(reply.lines, fits, reply.tolerance));
    }
}

// ---- One leg given, or both: the lines of networks, in doubles.

// "10 KΩ + 4.7 KΩ（14.7 KΩ）": a network of more than one part with its value.
std::string network_leg_text(const Network& network)
{
    const std::string text = network_text(network);
    // A single-part network shows no total; a network of more parts adds its total in brackets.
    return is_single_part(network) ? text : text + "（" + ohms_text(network_ohms(network)) + "）";
}

// The leg as the drawing takes it: one part, or two joined, of whole centiohms.
std::optional<Leg> drawn_leg(const Network& network)
{
    std::vector<Centiohms> parts;
    for (const NetworkPart& part : network.parts) {
        const double centiohms = part.ohms * 100;
        // Only parts of whole centiohms (within 1e-6) from 1 to largest_leg can be drawn. 4.7 KΩ
        // is 470000 centiohms and passes; 0.005 Ω is 0.5 centiohms and fails.
        if (centiohms < 1 || centiohms > double(largest_leg) || std::fabs(centiohms - std::round(centiohms)) > 1e-6)
            return std::nullopt;
        parts.push_back(Centiohms(std::llround(centiohms)));
    }
    if (parts.size() == 1)
        return Leg{Joint::Single, {parts[0], 0}};
    // A network of three or more parts cannot be drawn as one leg.
    if (parts.size() != 2)
        return std::nullopt;
    // Sorted descending so parts[0] is the larger part. Any root that is not a series node is
    // taken as parallel.
    std::sort(parts.begin(), parts.end(), std::greater<>());
    return Leg{network.root.joint == NetworkNode::Joint::Series ? Joint::Series : Joint::Parallel,
               {parts[0], parts[1]}};
}

// "P1 = 1 mW、2 mW，P2 = 3 mW": each part's power in the order written.
std::string network_powers_text(const std::array<std::vector<double>, 2>& powers)
{
    std::string text;
    for (std::size_t leg = 0; leg < 2; ++leg) {
        text += leg == 0 ? "P1 = " : "，P2 = ";
        // Parts are listed in the order written, joined by the enumeration comma whatever their
        // joint.
        for (std::size_t part = 0; part < powers[leg].size(); ++part)
            text += (part == 0 ? "" : "、") + with_unit(powers[leg][part], watt_units);
    }
    return text;
}

std::array<std::vector<double>, 2> network_powers(const std::array<const Network*, 2>& legs, double current1,
                                                  double current2, std::array<double, 2> scale = {1, 1})
{
    std::array<std::vector<double>, 2> powers;
    for (std::size_t leg = 0; leg < 2; ++leg)
        for (const PartLoad& load : part_loads(*legs[leg], leg == 0 ? current1 : current2))
            powers[leg].push_back(load.watts * scale[leg]);
    return powers;
}

// A line of two networks: what they make, with the load, the currents, each
// part's power, the warnings and the worst case.
DividerLine network_line(std::string_view label, const Network& r1, const Network& r2, const LineContext& context,
                         double wanted)
{
    const DividerGoal& goal = context.goal;
    const DividerMode mode = goal.mode;
    const bool volts = makes_a_voltage(mode);
    const double a = network_ohms(r1), b = network_ohms(r2);
    // The made value is computed without the load; mark_load then compares the loaded output
    // against it.
    LegDrive unloaded = context.drive;
    unloaded.load = {};
    DividerLine line;
    line.label = label;
    line.r1 = network_leg_text(r1);
    line.r2 = network_leg_text(r2);
    line.part_count = int(r1.parts.size() + r2.parts.size());
    const auto leg1 = drawn_leg(r1), leg2 = drawn_leg(r2);
    // Only two networks of one or two whole-centiohm parts each get a divider to draw; otherwise
    // divider keeps its default.
    line.drawn = leg1 && leg2;
    if (line.drawn)
        line.divider = {*leg1, *leg2};
    // Comes out in volts for voltage modes and as a plain number otherwise, so wanted must be in
    // the same unit.
    const double made = made_by_legs(mode, unloaded, a, b);
    line.made = quantity_name(mode) + quantity_text(mode, volts ? made * 1e6 : made);
    line.relative_error = (made - wanted) / wanted;
    // A relative error below 1e-12 counts as exact, since doubles are never compared exactly.
    line.error = std::fabs(line.relative_error) < 1e-12 ? "精确" : signed_percent(line.relative_error);
    std::vector<std::string> warnings;
    const OutputLoad& load = context.drive.load;
    const bool loaded = load.ohms > 0 || load.amps > 0;
    if (loaded && mode == DividerMode::Divider)
        mark_load(line, warnings, context, a, b, made, wanted);
    const std::array<const Network*, 2> legs = {&r1, &r2};
    if (const auto at = leg_loads(mode, context.drive, a, b)) {
        line.currents =
            "I1 = " + with_unit(at->current1, ampere_units) + "，I2 = " + with_unit(at->current2, ampere_units);
        const auto powers = network_powers(legs, at->current1, at->current2);
        line.powers = network_powers_text(powers);
        const double rated = double(context.rating.microwatts) * 1e-6;
        const std::string rating =
            std::string(context.rating.text).replace(context.rating.text.find(' '), 1, no_break_space);
        for (std::size_t leg = 0; leg < 2; ++leg) {
            std::string over;
            for (std::size_t part = 0; part < powers[leg].size(); ++part)
                if (powers[leg][part] > rated)
                    over += (over.empty() ? "" : "、") + tool_ohms_text(legs[leg]->parts[part].value);
            if (over.empty())
                continue;
            line.over_rating = true;
            const std::string name = leg == 0 ? "R1" : "R2";
            warnings.push_back((is_single_part(*legs[leg]) ? name : name + " 的 " + over) + " 超过额定功率 " + rating);
        }
        // The same minimum-load reckoning as divider_line, with made already in volts here.
        const double load_amps = mode == DividerMode::Divider ? 0 : load.ohms > 0 ? made / load.ohms : load.amps;
        if (context.minimum_load_microamps != 0 &&
            at->current1 + load_amps < double(context.minimum_load_microamps) * 1e-6 * (1 - 1e-12)) {
            line.under_load = true;
            warnings.push_back("R1 电流低于最小负载电流");
        }
    }
    for (const std::string& warning : warnings)
        line.warning += (line.warning.empty() ? "" : "，") + warning;

    // network_range takes a percent: 500 hundredths becomes 5.0.
    const double percent = context.tolerance / 100.0;
    const OhmsRange range1 = network_range(r1, percent), range2 = network_range(r2, percent);
    // The worst quantity over both legs' ohm ranges and the reference and input tolerances, in
    // volts or as a plain number.
    const QuantityRange worst =
        legs_quantity_range(mode, context.drive, range1, range2, context.reference_tolerance, context.input_tolerance);
    const std::string tolerances = worst_case_tolerances(context, loaded);
    const double unit = volts ? 1e6 : 1;
    line.worst_case = "最坏情况（" + tolerances + "）：" + quantity_text(mode, worst.lowest * unit) + " … " +
                      quantity_text(mode, worst.highest * unit);
    // wanted and the worst ends are already in the samples' unit, so no conversion is needed here.
    line.spread = spread_of(r1, r2, context, wanted, worst.lowest, worst.highest);
    // The highest powers at the legs' ends, the reference's and the input's.
    std::optional<std::array<std::vector<double>, 2>> highest;
    // Sixteen extremes: each leg at its low and high ohms, and the reference and the input each at
    // minus and plus their tolerance. Each part keeps the highest power seen, and extremes where
    // leg_loads gives nothing are skipped.
    for (const double x : {range1.low, range1.high})
        for (const double y : {range2.low, range2.high})
            for (const double fr : {-1, 1})
                for (const double fi : {-1, 1}) {
                    LegDrive off = context.drive;
                    off.reference *= 1 + fr * context.reference_tolerance * 1e-4;
                    off.input *= 1 + fi * context.input_tolerance * 1e-4;
                    const auto at = leg_loads(mode, off, x, y);
                    if (!at)
                        continue;
                    // Part powers at nominal resistance, scaled by the extreme over the nominal
                    // leg ohms.
                    const auto powers = network_powers(legs, at->current1, at->current2, {x / a, y / b});
                    // The first extreme that yields loads seeds the maxima that the loop below
                    // raises.
                    if (!highest)
                        highest = powers;
                    for (std::size_t leg = 0; leg < 2; ++leg)
                        for (std::size_t part = 0; part < powers[leg].size(); ++part)
                            (*highest)[leg][part] = std::max((*highest)[leg][part], powers[leg][part]);
                }
    // Appended only when at least one extreme gave loads.
    if (highest)
        line.worst_case += "；功率最高 " + network_powers_text(*highest);
    return line;
}

// The lines when R1 or R2 or both are given: the pair checked, or the best
// other leg of one, two and three parts within the limits.
void given_legs_lines(DividerReply& reply, const std::optional<Network>& r1, const std::optional<Network>& r2,
                      const LineContext& context, const DividerRequest& request, const std::optional<PartStock>& stock)
{
    const DividerGoal& goal = context.goal;
    // wanted in the unit network_line computes in: volts for the voltage modes, the plain quotient
    // otherwise.
    const double wanted = makes_a_voltage(goal.mode)
                              ? to_double(goal.wanted_numerator) * 1e-6
                              : to_double(goal.wanted_numerator) / to_double(goal.wanted_denominator);
    // With both legs given, there is a single checking line and no search.
    if (r1 && r2) {
        reply.lines.push_back(network_line("检查", *r1, *r2, context, wanted));
    } else {
        const bool given_is_r1 = r1.has_value();
        const Network& given = given_is_r1 ? *r1 : *r2;
        const double given_ohms = network_ohms(given);
        // The ideal ohms for the missing leg; no value means no leg can reach the goal with the
        // given one.
        const std::optional<double> other = wanted_other_leg(goal.mode, context.drive, wanted, given_ohms, given_is_r1);
        const std::string other_name = given_is_r1 ? "R2" : "R1";
        if (!other) {
            reply.notes.push_back("给定的电阻下没有 " + other_name + " 能做到");
            return;
        }
        // Searched from the box's stock when a box was given, otherwise from the series.
        const OtherLegs found = stock ? best_other_legs(*stock, *other) : best_other_legs(request.series, *other);
        std::vector<std::string> none_fits;
        for (const auto& [label, combination] :
             {std::pair{"一个", &found.one}, std::pair{"两个", &found.two}, std::pair{"三个", &found.three}}) {
            // A count with no combination, or whose total falls outside the limits, is gathered
            // for one note instead of a line.
            if (!*combination) {
                none_fits.push_back(label);
                continue;
            }
            const Network searched = combination_network(**combination);
            // The total in centiohms, checked against the limits with a relative 1e-12 slack for
            // rounding.
            const double total = (given_ohms + network_ohms(searched)) * 100;
            if (total < double(goal.lower) * (1 - 1e-12) || total > double(goal.upper) * (1 + 1e-12)) {
                none_fits.push_back(label);
                continue;
            }
            DividerLine line = given_is_r1 ? network_line(label, given, searched, context, wanted)
                                           : network_line(label, searched, given, context, wanted);
            // A line with more parts and no smaller error only repeats one with fewer.
            if (!reply.lines.empty() &&
                std::fabs(line.relative_error) >= std::fabs(reply.lines.back().relative_error) * (1 - 1e-9)) {
                reply.notes.push_back(std::string(label) + "：" + reply.lines.back().label +
                                      "的误差已不比它大，不再列出");
                continue;
            }
            reply.lines.push_back(std::move(line));
        }
        std::string labels;
        for (const std::string& label : none_fits)
            labels += (labels.empty() ? "" : "、") + label;
        if (!labels.empty())
            reply.notes.push_back(labels + "：总阻值限值内没有合适的 " + other_name);
        // This note is always added, naming the given leg and the ideal value the other was
        // searched near.
        reply.notes.push_back((given_is_r1 ? "R1" : "R2") + std::string(" 为给定值，") + other_name + " 取 " +
                              ohms_text(*other) + " 附近一到三个电阻的组合");
    }
    // The fallback for the star is the line with the smallest absolute error, the first one on
    // ties.
    std::size_t best = 0;
    for (std::size_t line = 0; line < reply.lines.size(); ++line)
        if (std::fabs(reply.lines[line].relative_error) < std::fabs(reply.lines[best].relative_error))
            best = line;
    mark_recommended(reply, best);
}

}  // namespace

std::string_view default_box_text(DividerMode mode, DividerBox box)
{
    switch (box) {
    case DividerBox::LowerLimit:
        // The FeedbackAcrossR1 mode has its own default lower limit.
        return mode == DividerMode::FeedbackAcrossR1 ? default_adjustable_lower_limit : default_lower_limit;
    case DividerBox::UpperLimit: return default_upper_limit;
    case DividerBox::MinimumLoad: return default_minimum_load;
    // The other boxes have no default text.
    default: return {};
    }
}

bool uses_box(DividerMode mode, DividerBox box)
{
    // The feedback modes share the reference voltage, pin current and reference tolerance boxes.
    // Only FeedbackAcrossR1 uses the minimum load, and it alone has no upper limit box.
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
    case DividerBox::R1:
    case DividerBox::R2: return true;
    }
    return false;
}

int usual_tolerance(int series)
{
    // Indices past the divider series are a box of parts, which uses box_tolerance.
    if (std::size_t(series) >= divider_series_names.size())
        return box_tolerance;
    // E24+E96 as E96: its E24 values come as ±1 % parts too.
    const std::string_view name = divider_series_names.at(std::size_t(series));
    return *usual_series_tolerance(name == "E24+E96" ? "E96" : name);
}

int chosen_tolerance(int series, int choice)
{
    // Choice 0 is the usual tolerance; choice k picks band_tolerances[k − 1], with at throwing
    // past the end.
    return choice == 0 ? usual_tolerance(series) : band_tolerances.at(std::size_t(choice - 1));
}

std::string tolerance_choice_text(int series, int choice)
{
    const std::string tolerance = percent_text(chosen_tolerance(series, choice));
    if (choice != 0)
        return tolerance;
    // For choice 0, the text says whether the tolerance came from the box or from the series.
    return std::size_t(series) >= divider_series_names.size() ? "元件盒按 " + tolerance
                                                              : "系列常用（" + tolerance + "）";
}

std::string DividerLine::text() const
{
    // The fixed fields always appear; loaded, currents, powers and warning follow in that order,
    // each only when non-empty.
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
    // A chosen index outside the lines falls back to the recommended line, which may itself be
    // absent.
    return chosen && *chosen < lines.size() ? chosen : recommended;
}

std::string DividerReply::worst_case(std::optional<std::size_t> chosen) const
{
    const std::optional<std::size_t> shown = shown_line(chosen);
    // When no line can be shown, the text says there is no worst case.
    return shown ? lines.at(*shown).worst_case : "最坏情况：无";
}

std::string DividerReply::text(std::optional<std::size_t> chosen) const
{
    // An unanswered reply shows only its message.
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
    // A reading failure returns only the message and the box it points at.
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
    // The reference tolerance counts only in modes that use its box; the power rating index is
    // clamped into the list of ratings.
    LineContext context{goal,
                        leg_drive(goal, read.signal_microvolts),
                        reply.tolerance,
                        uses_box(goal.mode, DividerBox::ReferenceTolerance) ? read.reference_tolerance : 0,
                        power_ratings[std::size_t(std::clamp(request.power_rating, 0, int(power_ratings.size()) - 1))],
                        read.minimum_load_microamps,
                        read.input_tolerance,
                        read.signal_microvolts};
    // Converts the load from centiohms to ohms and from nanoamps to amps.
    context.drive.load = {double(read.load_centiohms) / 100, double(read.load_nanoamps) * 1e-9};
    std::vector<Centiohms> beyond;
    std::optional<PartStock> stock;
    if (request.box) {
        // beyond collects box values the divider leaves out, reported in a note; a stock with no
        // usable parts ends the reply with a message.
        stock = part_stock(request.box->values, {}, &beyond, divider_stock_smallest_part);
        if (stock->parts.empty()) {
            reply.message = std::string(nothing_in_stock_message);
            return reply;
        }
    }
    reply.question = question_line(request, goal);
    // R1 or R2 given: a network each, read by the one reader of networks.
    std::array<std::optional<Network>, 2> given;
    // R1 and R2 are read in turn, and empty boxes are skipped. A refusal resets the whole reply,
    // the question line included, to the message and the offending box.
    for (const int index : {0, 1}) {
        const NetworkReading read_leg = read_network(index == 0 ? request.r1 : request.r2, index == 0 ? "R1" : "R2");
        if (read_leg.empty)
            continue;
        if (!read_leg.network) {
            reply = {};
            reply.mode = request.mode;
            reply.message = read_leg.refusal;
            reply.box = index == 0 ? DividerBox::R1 : DividerBox::R2;
            return reply;
        }
        given[std::size_t(index)] = read_leg.network;
    }
    // Any given leg takes the given-legs path instead of the search.
    if (given[0] || given[1]) {
        given_legs_lines(reply, given[0], given[1], context, request, stock);
        if (!beyond.empty())
            reply.notes.push_back(std::string(box_beyond_divider_message) + values_list_text(beyond));
        return reply;
    }
    const DividerAnswer answer = stock ? best_dividers(*stock, goal) : best_dividers(request.series, goal);
    // Each count's label is bound to its answer by reference; answer outlives the array.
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
        // A count is dropped when a line already kept is better by better's rule. Its index is
        // kept so a note can name that line; counts go two, three, four, so the kept line has
        // fewer parts.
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
    // Notes are grouped per kept line: all the counts it made redundant go in one note, which says
    // exact when that line is exact.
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
    // When the upper limit is largest_limit and a load is given, the note says the load covers the
    // minimum. Otherwise it explains how R1's current bounds R1 + R2.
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

    // The fallback for the star is the best line by better's rule across all lines.
    std::size_t best = 0;
    for (std::size_t line = 0; line < reply.lines.size(); ++line)
        if (better(reply.lines[line].divider, reply.lines[best].divider, goal))
            best = line;
    mark_recommended(reply, best);
    return reply;
}
