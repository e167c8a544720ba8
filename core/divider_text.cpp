/*
 * Turns a divider request's typed boxes into a DividerGoal, then turns the answers into the
 * reply's text. read_request reads only the boxes the mode uses, through read_box and
 * scaled_decimal, as whole microvolts, nanoamps, 10^-9 steps, centiohms or hundredths of a
 * percent. It stops at the first box with a message and then checks the boxes against each other.
 * divider_reply passes the goal to best_dividers and best_of and writes one line each for the
 * two-, three- and four-part answers, starring the best. It ends with the best divider's worst
 * case under the chosen resistor tolerance and, in feedback modes, the reference tolerance.
 */
#include "core/divider_text.h"

#include "core/number_text.h"
#include "core/resistance_text.h"
#include "core/value_text.h"

#include <algorithm>
#include <cstddef>

namespace {

// How a box is read: its name in messages, the decimals it keeps (its
// value is read as a whole number of 10^-decimals of its unit), the
// largest value, and whether empty or 0 stand for 0.
struct BoxReading {
    DividerBox box;
    std::string_view name;
    int decimals;
    // Compared with the scaled whole number, so it is in units of 10^-decimals: 9'999 for the
    // reference tolerance is 99.99 %.
    UInt128 largest;
    bool zero_allowed;
    std::string_view range;  // the message for a value out of range
};

// Each DividerBox needs a row here, because reading_of dereferences its search result unchecked
// and read_request indexes an array of this size by the enum's value. The pin current keeps three
// decimals of µA, so it is read in nanoamps; voltages keep six, so they are read in microvolts.
constexpr std::array<BoxReading, 9> box_readings = {{
    {DividerBox::InputVoltage, "输入电压", 6, largest_microvolts, false, "输入电压须大于 0 V 且不超过 10000 V"},
    {DividerBox::OutputVoltage, "输出电压", 6, largest_microvolts, false, "输出电压须大于 0 V 且不超过 10000 V"},
    {DividerBox::ReferenceVoltage, "参考电压", 6, largest_microvolts, false, "参考电压须大于 0 V 且不超过 10000 V"},
    {DividerBox::PinCurrent, "引脚电流", 3, largest_pin_nanoamps, true, "引脚电流须在 0 到 1000 µA 之间"},
    {DividerBox::Gain, "增益", 9, largest_wanted_ratio * largest_wanted_denominator, false, "增益须大于 0 且不超过 100000000"},
    {DividerBox::Ratio, "比值", 9, largest_wanted_ratio * largest_wanted_denominator, false, "比值须大于 0 且不超过 100000000"},
    {DividerBox::LowerLimit, "总阻值下限", 2, largest_limit, false, "总阻值下限须大于 0 Ω 且不超过 1000 MΩ"},
    {DividerBox::UpperLimit, "总阻值上限", 2, largest_limit, false, "总阻值上限须大于 0 Ω 且不超过 1000 MΩ"},
    {DividerBox::ReferenceTolerance, "参考电压误差", 2, 9'999, true, "参考电压误差须不小于 0% 且小于 100%"},
}};

// A box's value as a whole number of its smallest unit, or the message.
struct BoxValue {
    UInt128 value = 0;
    std::string message;
};

// The digits of a plain decimal (an optional sign, digits, at most one
// point) as a whole number of 10^-decimals; none when it has more decimals.
struct Scaled {
    enum Kind { Value, Unreadable, Negative, TooPrecise, TooLarge } kind;
    UInt128 value;
};

// The sign and leading and trailing zeros are stripped before the checks. So "-0" is 0,
// "1.5000000" passes with six decimals, and the 20-digit cap counts only significant digits, which
// keeps the value below 2^128 even after nine more places. Example with six decimals: "+02.50"
// gives whole "2" and fraction "5", then 2 followed by 5,0,0,0,0,0, which is 2500000.
Scaled scaled_decimal(std::string_view text, int decimals, UInt128 largest)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = std::min(text.find('.'), text.size());
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point < text.size() ? text.substr(point + 1) : std::string_view();
    // A bare sign or a bare point leaves both parts empty.
    if (whole.empty() && fraction.empty())
        return {Scaled::Unreadable, 0};
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    while (!whole.empty() && whole.front() == '0')
        whole.remove_prefix(1);
    if (int(fraction.size()) > decimals)
        return {Scaled::TooPrecise, 0};
    if (whole.size() > 20)
        return {Scaled::TooLarge, 0};
    UInt128 value = 0;
    for (const char digit : whole)
        value = value * 10 + UInt128(digit - '0');
    for (int place = 0; place < decimals; ++place)
        value = value * 10 + (std::size_t(place) < fraction.size() ? UInt128(fraction[std::size_t(place)] - '0') : 0);
    // Zero with a minus sign stays zero, so the zero rule in read_box judges it.
    if (negative && value != 0)
        return {Scaled::Negative, 0};
    return {value > largest ? Scaled::TooLarge : Scaled::Value, value};
}

// Reads a box's text: full-width forms made ASCII, blanks dropped; for the
// limits the resistor code of 编辑框1 too ("4K7"), in ohms.
BoxValue read_box(const BoxReading& reading, std::string_view typed)
{
    std::string text = normalise_typed_text(typed);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    const auto say = [&](std::string_view first, std::string_view second = {}) {
        return BoxValue{0, std::string(first) + std::string(second)};
    };
    // Empty text is 0 where the box allows zero; otherwise it is a request to fill the box in.
    if (text.empty())
        return reading.zero_allowed ? BoxValue{} : say("请输入", reading.name);
    const bool limit = reading.box == DividerBox::LowerLimit || reading.box == DividerBox::UpperLimit;
    // A limit's text is first rewritten as ohms and then read with two decimals, so 4700 Ω becomes
    // 470000 centiohms.
    if (limit) {
        const std::optional<std::string> ohms = typed_ohms_text(text, 0);
        if (!ohms)
            return say("无法识别的", reading.name);
        text = *ohms;
    } else if (!is_plain_decimal(text)) {
        return say("无法识别的", reading.name);
    }
    const Scaled scaled = scaled_decimal(text, reading.decimals, reading.largest);
    switch (scaled.kind) {
    case Scaled::Unreadable: return say("无法识别的", reading.name);
    case Scaled::TooPrecise:
        // The message names the box's own count of decimals.
        return say(reading.name, "最多 " + std::to_string(reading.decimals) + " 位小数");
    case Scaled::Negative:
    // A negative value and one above largest both get the box's range message.
    case Scaled::TooLarge: return say(reading.range);
    case Scaled::Value: break;
    }
    // This is reached only for a Value. A zero here fails the boxes whose range message asks for
    // more than 0.
    if (scaled.value == 0 && !reading.zero_allowed)
        return say(reading.range);
    return {scaled.value, {}};
}

// Assumes the box has a row; without one the table's end would be dereferenced.
const BoxReading& reading_of(DividerBox box)
{
    return *std::find_if(box_readings.begin(), box_readings.end(),
                         [&](const BoxReading& reading) { return reading.box == box; });
}

struct Scale {
    std::string_view sign;
    double factor;
};

// A value in the unit of its scale that puts its number at 1 or above (the
// smallest unit below that), to six significant figures: "3.3 V", "116.279 µA".
std::string with_unit(double value, std::span<const Scale> scales)
{
    const double figures = rounded_to_figures(value, 6);
    const Scale* chosen = &scales.front();
    for (const Scale& scale : scales)
        if (figures >= scale.factor)
            chosen = &scale;
    return number_to_text(rounded_to_figures(figures / chosen->factor, 6)) + " " + std::string(chosen->sign);
}

constexpr std::array<Scale, 3> volts = {{{"µV", 1e-6}, {"mV", 1e-3}, {"V", 1}}};
constexpr std::array<Scale, 4> amperes = {{{"nA", 1e-9}, {"µA", 1e-6}, {"mA", 1e-3}, {"A", 1}}};

bool makes_a_voltage(DividerMode mode)
{
    return mode == DividerMode::Divider || mode == DividerMode::FeedbackAcrossR2 ||
           mode == DividerMode::FeedbackAcrossR1;
}

// The mode's quantity in its unit: "3.3 V", "增益 2.5", "比值 0.47".
std::string quantity_text(DividerMode mode, double value)
{
    // Voltage modes pass microvolts, which are turned into volts here. Gains and ratios are
    // written as plain numbers.
    if (makes_a_voltage(mode))
        return "输出 " + with_unit(value * 1e-6, volts);
    const std::string number = number_to_text(rounded_to_figures(value, 6));
    return (mode == DividerMode::Ratio ? "比值 " : "增益 ") + number;
}

std::string leg_text(const Leg& leg)
{
    // Parts are in centiohms, so each is written as a decimal with exponent -2.
    const auto part = [&](std::size_t i) { return value_text({leg.parts[i], -2}, SmallestUnit::Ohm); };
    const Fraction value = leg_value(leg);
    const double ohms = to_double(value.numerator) / double(value.denominator) / 100;
    // The parenthesised total is shown only for two-part legs.
    const std::string total = "（" + value_text(decimal_rounded(ohms, 6), SmallestUnit::Ohm) + "）";
    switch (leg.joint) {
    case Joint::Single: return part(0);
    case Joint::Series: return part(0) + " + " + part(1) + total;
    case Joint::Parallel: return part(0) + " ∥ " + part(1) + total;
    }
    // Reached only for a joint value outside the three cases.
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
        // Rounded to three significant figures. A plus sign is added only above zero, since
        // negatives carry their own sign.
        const double percent = rounded_to_figures(relative_error(divider, goal) * 100, 3);
        line += (percent > 0 ? "+" : "") + number_to_text(percent) + "%";
    }
    if (makes_a_voltage(goal.mode)) {
        // The current down the divider: the voltage at its top over R1 + R2.
        const Fraction r1 = leg_value(divider.r1);
        const Fraction r2 = leg_value(divider.r2);
        const double ohms = (to_double(r1.numerator) / double(r1.denominator) +
                             to_double(r2.numerator) / double(r2.denominator)) / 100;
        // The top of the divider is the input in Divider mode and the made output in the feedback
        // modes. The sum of the legs is in centiohms and is divided by 100 to get ohms.
        const double top = goal.mode == DividerMode::Divider ? double(goal.input_microvolts) : made_value(divider, goal);
        line += "，电流 " + with_unit(top * 1e-6 / ohms, amperes);
    }
    return line;
}

// Tolerances are hundredths of a percent, so 500 is written as ±5 followed by a percent sign.
std::string percent_text(int hundredths)
{
    return "±" + number_to_text(hundredths / 100.0) + "%";
}

// The request's boxes read, or the message for the first box that is wrong.
struct ReadRequest {
    DividerGoal goal;
    // In hundredths of a percent.
    int reference_tolerance = 0;
    // Empty when every box was read and passed its checks; box then stays empty too.
    std::string message;
    std::optional<DividerBox> box;
};

// The ratio R1/R2 the wanted quantity asks for, leaving the pin current out,
// as numerator and denominator.
std::pair<UInt128, UInt128> asked_ratio(const DividerGoal& goal)
{
    // Voltages are in microvolts, so the units cancel. Example: Divider mode with 5 V in and 3.3 V
    // out asks for (5000000 − 3300000) / 3300000, about 0.515. The unsigned differences rely on
    // read_request having already refused an output at or above the input, an output at or below
    // the reference, and a non-inverting gain below the denominator.
    const UInt128 in = goal.input_microvolts, out = goal.wanted_numerator, reference = goal.reference_microvolts;
    switch (goal.mode) {
    case DividerMode::Divider: return {in - out, out};
    case DividerMode::FeedbackAcrossR2: return {out - reference, reference};
    case DividerMode::FeedbackAcrossR1: return {reference, out - reference};
    case DividerMode::NonInvertingGain: return {goal.wanted_numerator - goal.wanted_denominator, goal.wanted_denominator};
    case DividerMode::InvertingGain:
    case DividerMode::Ratio: break;
    }
    return {goal.wanted_numerator, goal.wanted_denominator};
}

ReadRequest read_request(const DividerRequest& request)
{
    ReadRequest read;
    DividerGoal& goal = read.goal;
    goal.mode = request.mode;
    const struct {
        DividerBox box;
        const std::string& text;
    } boxes[] = {
        {DividerBox::InputVoltage, request.input_voltage},   {DividerBox::OutputVoltage, request.output_voltage},
        {DividerBox::ReferenceVoltage, request.reference_voltage}, {DividerBox::PinCurrent, request.pin_current},
        {DividerBox::ReferenceTolerance, request.reference_tolerance}, {DividerBox::Gain, request.gain},
        {DividerBox::Ratio, request.ratio},                  {DividerBox::LowerLimit, request.lower_limit},
        {DividerBox::UpperLimit, request.upper_limit},
    };
    // Indexed by the enum's value; boxes the mode does not use stay 0.
    std::array<UInt128, box_readings.size()> values{};
    // Boxes are read in this listed order, so the first failing box in this order is the one
    // reported.
    for (const auto& [box, text] : boxes) {
        if (!uses_box(request.mode, box))
            continue;
        BoxValue value = read_box(reading_of(box), text);
        if (!value.message.empty()) {
            read.message = std::move(value.message);
            read.box = box;
            return read;
        }
        values.at(std::size_t(box)) = value.value;
    }
    const auto value = [&](DividerBox box) { return values.at(std::size_t(box)); };
    const auto refuse = [&](DividerBox box, std::string_view message) {
        read.message = message;
        read.box = box;
        return read;
    };
    goal.input_microvolts = std::uint64_t(value(DividerBox::InputVoltage));
    goal.reference_microvolts = std::uint64_t(value(DividerBox::ReferenceVoltage));
    goal.pin_nanoamps = std::uint64_t(value(DividerBox::PinCurrent));
    goal.lower = Centiohms(value(DividerBox::LowerLimit));
    goal.upper = Centiohms(value(DividerBox::UpperLimit));
    read.reference_tolerance = int(value(DividerBox::ReferenceTolerance));
    DividerBox wanted_box = DividerBox::OutputVoltage;
    // Gains and ratios become a fraction over largest_wanted_denominator; voltages keep the goal's
    // own denominator.
    if (makes_a_voltage(goal.mode)) {
        goal.wanted_numerator = value(DividerBox::OutputVoltage);
    } else {
        wanted_box = goal.mode == DividerMode::Ratio ? DividerBox::Ratio : DividerBox::Gain;
        goal.wanted_numerator = value(wanted_box);
        goal.wanted_denominator = largest_wanted_denominator;
    }

    // These three checks run before asked_ratio, so its unsigned differences cannot wrap.
    if (goal.mode == DividerMode::Divider && goal.wanted_numerator >= goal.input_microvolts)
        return refuse(DividerBox::OutputVoltage, "输出电压须低于输入电压");
    if (makes_a_voltage(goal.mode) && goal.mode != DividerMode::Divider &&
        goal.wanted_numerator <= goal.reference_microvolts)
        return refuse(DividerBox::OutputVoltage, "输出电压须高于参考电压");
    if (goal.mode == DividerMode::NonInvertingGain && goal.wanted_numerator < goal.wanted_denominator)
        return refuse(DividerBox::Gain, "同相增益不能低于 1");
    // R1/R2 lies between the smallest leg over the largest and the reverse.
    const auto [numerator, denominator] = asked_ratio(goal);
    // Integer division. The check below cross-multiplies, so the ratio is held between 1/widest
    // and widest without dividing.
    constexpr UInt128 widest = largest_leg / smallest_leg;
    if (numerator * widest < denominator || numerator > denominator * widest)
        return refuse(wanted_box, std::string(reading_of(wanted_box).name) + "超出电阻能组成的范围");
    if (goal.lower > goal.upper)
        return refuse(DividerBox::LowerLimit, "总阻值下限不能高于上限");
    // Two legs can total at most twice the largest leg and no less than twice the smallest.
    if (goal.lower > 2 * largest_leg)
        return refuse(DividerBox::LowerLimit, "总阻值下限超出电阻能组成的范围");
    if (goal.upper < 2 * smallest_leg)
        return refuse(DividerBox::UpperLimit, "总阻值上限低于电阻能组成的最小值");
    return read;
}

}  // namespace

// The limits are read in every mode. The reference voltage, pin current and reference tolerance
// are read only in the two feedback modes.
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

// Tolerances are in hundredths of a percent, so 2000 is 20 %.
int usual_tolerance(int series)
{
    // E3, E6, E12, E24, E48, E96, E192, E24+E96.
    static constexpr std::array<int, divider_series_names.size()> usual = {2000, 2000, 1000, 500, 200, 100, 50, 100};
    return usual.at(std::size_t(series));
}

int chosen_tolerance(int series, int choice)
{
    // Choice 0 is the series' usual tolerance; choice n is entry n − 1 of band_tolerances.
    return choice == 0 ? usual_tolerance(series) : band_tolerances.at(std::size_t(choice - 1));
}

std::string tolerance_choice_text(int series, int choice)
{
    const std::string tolerance = percent_text(chosen_tolerance(series, choice));
    return choice == 0 ? "系列常用（" + tolerance + "）" : tolerance;
}

std::string DividerReply::text() const
{
    // An answered reply is four lines: the two-, three- and four-part answers, then the worst
    // case.
    if (!answered())
        return message;
    return lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n" + worst_case;
}

DividerReply divider_reply(const DividerRequest& request)
{
    ReadRequest read = read_request(request);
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
        // A line is starred whenever its divider compares equal to the best one.
        const std::string marked = divider == best ? std::string("★") + label : std::string(label);
        reply.lines.at(i) = divider_line(marked, *divider, goal);
    }
    const int tolerance = chosen_tolerance(request.series, request.tolerance);
    // Without a best divider, no worst case is worked out and no drawing is set.
    if (!best) {
        reply.worst_case = "最坏情况：无";
        return reply;
    }
    // The reference tolerance counts only in modes that read a reference voltage; other modes pass
    // 0.
    const bool feedback = uses_box(goal.mode, DividerBox::ReferenceVoltage);
    const WorstCase worst = worst_case(*best, goal, tolerance, feedback ? read.reference_tolerance : 0);
    std::string tolerances = "电阻 " + percent_text(tolerance);
    if (feedback)
        tolerances += "，参考 " + percent_text(read.reference_tolerance);
    const auto quantity = [&](double value) {
        // Voltages arrive in microvolts; other quantities are plain numbers.
        return makes_a_voltage(goal.mode) ? with_unit(value * 1e-6, volts) : number_to_text(rounded_to_figures(value, 6));
    };
    reply.worst_case = "最坏情况（" + tolerances + "）：" + quantity(worst.lowest) + " … " + quantity(worst.highest);
    reply.drawing = DividerDrawing{goal.mode, *best, tolerance};
    return reply;
}
