#include "core/solvers/divider_text.h"

#include "core/solvers/divider_reading.h"
#include "core/values/number_text.h"
#include "core/values/value_text.h"

#include <algorithm>
#include <cstddef>

namespace {

// A voltage or current in the unit that puts its number at 1 or above, to
// six significant figures: "3.3 V", "116.279 µA".
std::string with_unit(double value, std::span<const ValueUnit> units)
{
    return value_text(decimal_rounded(value, 6), units);
}

bool makes_a_voltage(DividerMode mode)
{
    return mode == DividerMode::Divider || mode == DividerMode::FeedbackAcrossR2 ||
           mode == DividerMode::FeedbackAcrossR1;
}

// The mode's quantity in its unit: "3.3 V", "增益 2.5", "比值 0.47".
std::string quantity_text(DividerMode mode, double value)
{
    if (makes_a_voltage(mode))
        return "输出 " + with_unit(value * 1e-6, volt_units);
    const std::string number = number_to_text(rounded_to_figures(value, 6));
    return (mode == DividerMode::Ratio ? "比值 " : "增益 ") + number;
}

std::string leg_text(const Leg& leg)
{
    const auto part = [&](std::size_t i) { return value_text({leg.parts[i], -2}, SmallestUnit::Ohm); };
    const Fraction value = leg_value(leg);
    const double ohms = to_double(value.numerator) / double(value.denominator) / 100;
    const std::string total = "（" + value_text(decimal_rounded(ohms, 6), SmallestUnit::Ohm) + "）";
    switch (leg.joint) {
    case Joint::Single: return part(0);
    case Joint::Series: return part(0) + " + " + part(1) + total;
    case Joint::Parallel: return part(0) + " ∥ " + part(1) + total;
    }
    return part(0);
}

// One answer: "两个：R1 = 33 KΩ，R2 = 10 KΩ；输出 3.25581 V，-1.34%，116.279 µA".
std::string divider_line(std::string_view label, const Divider& divider, const DividerGoal& goal)
{
    std::string line = std::string(label) + "：R1 = " + leg_text(divider.r1) + "，R2 = " + leg_text(divider.r2) +
                       "；" + quantity_text(goal.mode, made_value(divider, goal)) + "，";
    if (is_exact(divider, goal)) {
        line += "精确";
    } else {
        const double percent = rounded_to_figures(relative_error(divider, goal) * 100, 3);
        line += (percent > 0 ? "+" : "") + number_to_text(percent) + "%";
    }
    if (makes_a_voltage(goal.mode)) {
        // The current down the divider: the voltage at its top over R1 + R2.
        const Fraction r1 = leg_value(divider.r1);
        const Fraction r2 = leg_value(divider.r2);
        const double ohms = (to_double(r1.numerator) / double(r1.denominator) +
                             to_double(r2.numerator) / double(r2.denominator)) / 100;
        const double top = goal.mode == DividerMode::Divider ? double(goal.input_microvolts) : made_value(divider, goal);
        line += "，电流 " + with_unit(top * 1e-6 / ohms, ampere_units);
    }
    return line;
}

std::string percent_text(int hundredths)
{
    return "±" + number_to_text(hundredths / 100.0) + "%";
}

}  // namespace

bool uses_box(DividerMode mode, DividerBox box)
{
    const bool feedback = mode == DividerMode::FeedbackAcrossR2 || mode == DividerMode::FeedbackAcrossR1;
    switch (box) {
    case DividerBox::InputVoltage: return mode == DividerMode::Divider;
    case DividerBox::OutputVoltage: return makes_a_voltage(mode);
    case DividerBox::ReferenceVoltage:
    case DividerBox::PinCurrent:
    case DividerBox::ReferenceTolerance: return feedback;
    case DividerBox::Gain: return mode == DividerMode::NonInvertingGain || mode == DividerMode::InvertingGain;
    case DividerBox::Ratio: return mode == DividerMode::Ratio;
    case DividerBox::LowerLimit:
    case DividerBox::UpperLimit: return true;
    }
    return false;
}

int usual_tolerance(int series)
{
    // E3, E6, E12, E24, E48, E96, E192, E24+E96.
    static constexpr std::array<int, divider_series_names.size()> usual = {2000, 2000, 1000, 500, 200, 100, 50, 100};
    return usual.at(std::size_t(series));
}

int chosen_tolerance(int series, int choice)
{
    return choice == 0 ? usual_tolerance(series) : band_tolerances.at(std::size_t(choice - 1));
}

std::string tolerance_choice_text(int series, int choice)
{
    const std::string tolerance = percent_text(chosen_tolerance(series, choice));
    return choice == 0 ? "系列常用（" + tolerance + "）" : tolerance;
}

std::string DividerReply::text() const
{
    if (!answered())
        return message;
    return lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n" + worst_case;
}

DividerReply divider_reply(const DividerRequest& request)
{
    DividerReading read = read_divider_request(request);
    DividerReply reply;
    if (!read.message.empty()) {
        reply.message = std::move(read.message);
        reply.box = read.box;
        return reply;
    }
    const DividerGoal& goal = read.goal;
    const DividerAnswer answer = best_dividers(request.series, goal);
    const std::optional<Divider> best = best_of(answer, goal);
    const struct {
        const char* label;
        const std::optional<Divider>& divider;
    } counts[] = {{"两个", answer.two}, {"三个", answer.three}, {"四个", answer.four}};
    for (std::size_t i = 0; i < reply.lines.size(); ++i) {
        const auto& [label, divider] = counts[i];
        if (!divider) {
            reply.lines.at(i) = std::string(label) + "：总阻值限值内没有合适的组合";
            continue;
        }
        const std::string marked = divider == best ? std::string("★") + label : std::string(label);
        reply.lines.at(i) = divider_line(marked, *divider, goal);
    }
    const int tolerance = chosen_tolerance(request.series, request.tolerance);
    if (!best) {
        reply.worst_case = "最坏情况：无";
        return reply;
    }
    const bool feedback = uses_box(goal.mode, DividerBox::ReferenceVoltage);
    const WorstCase worst = worst_case(*best, goal, tolerance, feedback ? read.reference_tolerance : 0);
    std::string tolerances = "电阻 " + percent_text(tolerance);
    if (feedback)
        tolerances += "，参考 " + percent_text(read.reference_tolerance);
    const auto quantity = [&](double value) {
        return makes_a_voltage(goal.mode) ? with_unit(value * 1e-6, volt_units) : number_to_text(rounded_to_figures(value, 6));
    };
    reply.worst_case = "最坏情况（" + tolerances + "）：" + quantity(worst.lowest) + " … " + quantity(worst.highest);
    reply.drawing = DividerDrawing{goal.mode, *best, tolerance};
    return reply;
}
