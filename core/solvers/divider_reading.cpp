#include "core/solvers/divider_reading.h"

#include "core/solvers/typed_amount.h"
#include "core/values/typed_value.h"
#include "core/values/value_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace {

// How a box is read: its name in messages, the decimals it keeps (its
// value is read as a whole number of 10^-decimals of its unit), the
// largest value, and whether empty or 0 stand for 0.
struct BoxReading {
    DividerBox box;
    std::string_view name;
    int decimals;
    UInt128 largest;
    bool zero_allowed;
    std::string_view range;  // the message for a value out of range
};

constexpr std::array<BoxReading, 12> box_readings = {{
    {DividerBox::InputVoltage, "输入电压", 6, largest_microvolts, false, "输入电压须大于 0 V 且不超过 10000 V"},
    {DividerBox::OutputVoltage, "输出电压", 6, largest_microvolts, false, "输出电压须大于 0 V 且不超过 10000 V"},
    {DividerBox::ReferenceVoltage, "参考电压", 6, largest_microvolts, false, "参考电压须大于 0 V 且不超过 10000 V"},
    {DividerBox::PinCurrent, "引脚电流", 3, largest_pin_nanoamps, true, "引脚电流须在 0 到 1000 µA 之间"},
    {DividerBox::Gain, "增益", 9, largest_wanted_ratio* largest_wanted_denominator, false,
     "增益须大于 0 且不超过 100000000"},
    {DividerBox::Ratio, "比值", 9, largest_wanted_ratio* largest_wanted_denominator, false,
     "比值须大于 0 且不超过 100000000"},
    {DividerBox::LowerLimit, "总阻值下限", 2, largest_limit, false, "总阻值下限须大于 0 Ω 且不超过 1000 MΩ"},
    {DividerBox::UpperLimit, "总阻值上限", 2, largest_limit, false, "总阻值上限须大于 0 Ω 且不超过 1000 MΩ"},
    {DividerBox::ReferenceTolerance, "参考电压误差", 2, 9'999, true, "参考电压误差须不小于 0% 且小于 100%"},
    {DividerBox::MinimumLoad, "最小负载电流", 3, 1'000'000, false, "最小负载电流须大于 0 mA 且不超过 1000 mA"},
    {DividerBox::InputTolerance, "输入电压误差", 2, 9'999, true, "输入电压误差须不小于 0% 且小于 100%"},
    // A resistance in centiohms, 1 Ω to 1 GΩ; a current is read by load_box.
    {DividerBox::Load, "负载", 2, largest_limit, true, "负载电阻须在 1 Ω 到 1 GΩ 之间，负载电流在 1 nA 到 10 A 之间"},
}};

// A box's value as a whole number of its smallest unit, or the message.
struct BoxValue {
    UInt128 value = 0;
    std::string message;
};

// What a box holds, and the unit of its number: volts, microamperes for
// the pin current, milliamperes for the minimum load, percent, the limits'
// selector's unit.
struct BoxUnit {
    Quantity quantity;
    int exponent;
};

BoxUnit box_unit(DividerBox box, int limit_exponent)
{
    switch (box) {
    case DividerBox::PinCurrent: return {Quantity::Current, -6};
    case DividerBox::MinimumLoad: return {Quantity::Current, -3};
    case DividerBox::Gain:
    case DividerBox::Ratio: return {Quantity::Number, 0};
    case DividerBox::ReferenceTolerance:
    case DividerBox::InputTolerance: return {Quantity::Percent, 0};
    case DividerBox::LowerLimit:
    case DividerBox::UpperLimit: return {Quantity::Resistance, limit_exponent};
    case DividerBox::Load: return {Quantity::Resistance, 0};
    default: return {Quantity::Voltage, 0};
    }
}

// Reads a box's text through the one reader of typed values; the limits in
// ohms, every other box in its own unit.
BoxValue read_box(const BoxReading& reading, std::string_view typed, int limit_exponent, bool signed_gain)
{
    const auto say = [&](std::string_view first, std::string_view second = {}) {
        return BoxValue{0, std::string(first) + std::string(second)};
    };
    const BoxUnit unit = box_unit(reading.box, limit_exponent);
    const bool limit = reading.box == DividerBox::LowerLimit || reading.box == DividerBox::UpperLimit ||
                       reading.box == DividerBox::Load;
    const TypedValue read =
        read_typed_value(typed, {reading.name, unit.quantity}, unit.exponent, limit ? 0 : unit.exponent);
    if (read.empty)
        return reading.zero_allowed ? BoxValue{} : say(read.refusal);
    if (!read.decimal)
        return say(read.refusal);
    std::string text = *read.decimal;
    // An inverting gain is negative; its sign is the circuit's, so it is read away.
    if (signed_gain && text.starts_with('-'))
        text.erase(0, 1);
    const ScaledDecimal scaled = scaled_decimal(text, reading.decimals, reading.largest);
    switch (scaled.kind) {
    case ScaledDecimal::Unreadable: return say("无法识别的", reading.name);  // the reader gives digits: never
    case ScaledDecimal::TooPrecise: return say(reading.name, "最多 " + std::to_string(reading.decimals) + " 位小数");
    case ScaledDecimal::Negative:
    case ScaledDecimal::TooLarge: return say(reading.range);
    case ScaledDecimal::Value: break;
    }
    if (scaled.value == 0 && !reading.zero_allowed)
        return say(reading.range);
    return {scaled.value, {}};
}

// The load: a current when written with its unit ("2mA", "0.5 A"), in
// nanoamperes; else a resistance, a plain number in ohms ("100K", "4K7").
struct LoadValue {
    Centiohms centiohms = 0;
    std::uint64_t nanoamps = 0;
    std::string message;
};

LoadValue read_load(const BoxReading& reading, std::string_view typed)
{
    if (typed.find('A') == std::string_view::npos && typed.find('a') == std::string_view::npos) {
        const BoxValue ohms = read_box(reading, typed, 0, false);
        if (!ohms.message.empty())
            return {0, 0, ohms.message};
        if (ohms.value != 0 && ohms.value < 100)
            return {0, 0, std::string(reading.range)};
        return {Centiohms(ohms.value), 0, {}};
    }
    const TypedValue read = read_typed_value(typed, {reading.name, Quantity::Current}, 0, -9);
    if (!read.decimal)
        return {0, 0, read.refusal};
    const ScaledDecimal scaled = scaled_decimal(*read.decimal, 0, 10'000'000'000);
    if (scaled.kind == ScaledDecimal::TooPrecise)
        return {0, 0, std::string(reading.name) + "的电流最小到 1 nA"};
    if (scaled.kind != ScaledDecimal::Value || scaled.value == 0)
        return {0, 0, std::string(reading.range)};
    return {0, std::uint64_t(scaled.value), {}};
}

const BoxReading& reading_of(DividerBox box)
{
    return *std::find_if(box_readings.begin(), box_readings.end(),
                         [&](const BoxReading& reading) { return reading.box == box; });
}

// The ratio R1/R2 the wanted quantity asks for, leaving the pin current out,
// as numerator and denominator.
std::pair<UInt128, UInt128> asked_ratio(const DividerGoal& goal)
{
    const UInt128 in = goal.input_microvolts, out = goal.wanted_numerator, reference = goal.reference_microvolts;
    switch (goal.mode) {
    case DividerMode::Divider: return {in - out, out};
    case DividerMode::FeedbackAcrossR2: return {out - reference, reference};
    case DividerMode::FeedbackAcrossR1: return {reference, out - reference};
    case DividerMode::NonInvertingGain:
        return {goal.wanted_numerator - goal.wanted_denominator, goal.wanted_denominator};
    case DividerMode::InvertingGain:
    case DividerMode::Ratio: break;
    }
    return {goal.wanted_numerator, goal.wanted_denominator};
}

}  // namespace

DividerReading read_divider_request(const DividerRequest& request)
{
    DividerReading read;
    DividerGoal& goal = read.goal;
    goal.mode = request.mode;
    const struct {
        DividerBox box;
        const std::string& text;
    } boxes[] = {
        {DividerBox::InputVoltage, request.input_voltage},
        {DividerBox::OutputVoltage, request.output_voltage},
        {DividerBox::ReferenceVoltage, request.reference_voltage},
        {DividerBox::PinCurrent, request.pin_current},
        {DividerBox::ReferenceTolerance, request.reference_tolerance},
        {DividerBox::Gain, request.gain},
        {DividerBox::Ratio, request.ratio},
        {DividerBox::LowerLimit, request.lower_limit},
        {DividerBox::UpperLimit, request.upper_limit},
        {DividerBox::MinimumLoad, request.minimum_load},
        {DividerBox::InputTolerance, request.input_tolerance},
        {DividerBox::Load, request.load},
    };
    std::array<UInt128, box_readings.size()> values{};
    for (const auto& [box, text] : boxes) {
        if (!uses_box(request.mode, box))
            continue;
        BoxReading reading = reading_of(box);
        // The gains' input voltage is only for the currents: empty is none.
        if (box == DividerBox::InputVoltage && goal.mode != DividerMode::Divider)
            reading.zero_allowed = true;
        const int exponent =
            limit_units.at(std::size_t(std::clamp(request.limit_unit, 0, int(limit_units.size()) - 1))).exponent;
        if (box == DividerBox::Load) {
            LoadValue load = read_load(reading, text);
            if (!load.message.empty()) {
                read.message = std::move(load.message);
                read.box = box;
                return read;
            }
            read.load_centiohms = load.centiohms;
            read.load_nanoamps = load.nanoamps;
            continue;
        }
        BoxValue value =
            read_box(reading, text, exponent, box == DividerBox::Gain && goal.mode == DividerMode::InvertingGain);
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
    if (goal.mode == DividerMode::Divider)
        goal.input_microvolts = std::uint64_t(value(DividerBox::InputVoltage));
    else
        read.signal_microvolts = std::uint64_t(value(DividerBox::InputVoltage));
    goal.reference_microvolts = std::uint64_t(value(DividerBox::ReferenceVoltage));
    goal.pin_nanoamps = std::uint64_t(value(DividerBox::PinCurrent));
    goal.lower = Centiohms(value(DividerBox::LowerLimit));
    goal.upper = Centiohms(value(DividerBox::UpperLimit));
    read.reference_tolerance = int(value(DividerBox::ReferenceTolerance));
    read.input_tolerance = int(value(DividerBox::InputTolerance));
    DividerBox wanted_box = DividerBox::OutputVoltage;
    if (uses_box(goal.mode, DividerBox::OutputVoltage)) {
        goal.wanted_numerator = value(DividerBox::OutputVoltage);
    } else {
        wanted_box = goal.mode == DividerMode::Ratio ? DividerBox::Ratio : DividerBox::Gain;
        goal.wanted_numerator = value(wanted_box);
        goal.wanted_denominator = largest_wanted_denominator;
    }

    const bool feedback = uses_box(goal.mode, DividerBox::ReferenceVoltage);
    if (goal.mode == DividerMode::Divider && goal.wanted_numerator == goal.input_microvolts)
        return refuse(DividerBox::OutputVoltage, "输出电压等于输入电压：不需要分压，输出直接接输入");
    if (goal.mode == DividerMode::Divider && goal.wanted_numerator > goal.input_microvolts)
        return refuse(DividerBox::OutputVoltage, "输出电压须低于输入电压");
    if (feedback && goal.wanted_numerator == goal.reference_microvolts)
        return refuse(DividerBox::OutputVoltage, "输出电压等于参考电压：输出直接接反馈脚，不需要分压电阻");
    if (feedback && goal.wanted_numerator < goal.reference_microvolts)
        return refuse(DividerBox::OutputVoltage, "输出电压须高于参考电压");
    if (goal.mode == DividerMode::NonInvertingGain && goal.wanted_numerator == goal.wanted_denominator)
        return refuse(DividerBox::Gain, "增益为 1：电压跟随器，输出直接接反相输入，不需要电阻");
    if (goal.mode == DividerMode::NonInvertingGain && goal.wanted_numerator < goal.wanted_denominator)
        return refuse(DividerBox::Gain, "同相增益不能低于 1");
    // R1/R2 lies between the smallest leg over the largest and the reverse.
    const auto [numerator, denominator] = asked_ratio(goal);
    constexpr UInt128 widest = largest_leg / smallest_leg;
    if (numerator * widest < denominator || numerator > denominator * widest)
        return refuse(wanted_box, std::string(reading_of(wanted_box).name) + "超出电阻能组成的范围");
    if (uses_box(goal.mode, DividerBox::MinimumLoad)) {
        // R1 carries Vref/R1 = (Vout − I R2)/(R1 + R2) at most Vout/(R1 + R2):
        // the total at most Vout over the minimum load (µV/µA in ohms).
        read.minimum_load_microamps = std::uint64_t(value(DividerBox::MinimumLoad));
        // The load's own current counts toward the minimum: R1 carries the rest.
        UInt128 load_nanoamps = read.load_nanoamps;
        if (read.load_centiohms != 0)
            load_nanoamps = goal.wanted_numerator * 100'000 / UInt128(read.load_centiohms);
        const UInt128 needed_nanoamps = UInt128(read.minimum_load_microamps) * 1000;
        goal.upper = load_nanoamps >= needed_nanoamps
                         ? largest_limit
                         : Centiohms(std::min<UInt128>(
                               goal.wanted_numerator * 100'000 / (needed_nanoamps - load_nanoamps), largest_limit));
        if (goal.lower > goal.upper) {
            const std::string most = tool_ohms_text(decimal_rounded(double(goal.upper) / 100, 6));
            return refuse(DividerBox::LowerLimit, "最小负载电流要求 R1 + R2 不超过 " + most + "，请调低总阻值下限");
        }
    }
    if (goal.lower > goal.upper)
        return refuse(DividerBox::LowerLimit, "总阻值下限不能高于上限");
    if (goal.lower > 2 * largest_leg)
        return refuse(DividerBox::LowerLimit, "总阻值下限超出电阻能组成的范围");
    if (goal.upper < 2 * smallest_leg)
        return refuse(DividerBox::UpperLimit, "总阻值上限低于电阻能组成的最小值");
    return read;
}
