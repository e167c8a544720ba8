/*
 * Turns the typed network, tolerance and optional drive into an answer. network_answer reads the
 * three texts in that order and stops at the first refusal. It then writes the value and the range
 * over the tolerances. With a drive it adds the whole network's current or voltage and power, and
 * each part's load against the chosen rating. NetworkPartRow and NetworkAnswer join the pieces
 * into table cells or text lines.
 */
#include "core/solvers/network_answer.h"

#include "core/solvers/divider_text.h"
#include "core/values/blanks.h"
#include "core/values/number_text.h"
#include "core/values/typed_value.h"
#include "core/values/value_text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view network_box = "网络";
constexpr std::string_view tolerance_box = "误差";
constexpr std::string_view drive_box = "电压或电流";
constexpr std::string_view drive_example = "如 12V 或 20mA";
constexpr std::string_view plus_minus = "±";

// A voltage across the network or a current through it.
struct Drive {
    Quantity quantity;  // Voltage or Current
    double value;       // V or A
};

struct Read {
    std::optional<double> value;
    std::string refusal;
};

// The network's tolerance: "±5%", "5%", "5", more than 0 and less than 100.
Read read_tolerance(std::string_view typed)
{
    std::string_view text = trimmed(typed);
    if (text.starts_with(plus_minus))
        text.remove_prefix(plus_minus.size());
    const TypedValue read = read_typed_value(text, {tolerance_box, Quantity::Percent}, 0, 0);
    if (!read.decimal)
        return {std::nullopt, read.refusal};
    const double percent = text_to_number(*read.decimal);
    // Both bounds are exclusive: 0% and 100% themselves are refused.
    if (percent <= 0 || percent >= 100)
        return {std::nullopt, "误差须大于 0% 且小于 100%"};
    return {percent, {}};
}

// The drive is a voltage or a current by its unit: a number without one
// could be either, and is refused rather than guessed.
struct DriveReading {
    std::optional<Drive> drive;
    std::string refusal;
};
DriveReading read_drive(std::string_view typed)
{
    // An empty box means no drive and is not a refusal.
    if (trimmed(typed).empty())
        return {};
    const TypedValue volts = read_typed_value(typed, {drive_box, Quantity::Voltage}, 0, 0);
    const TypedValue amperes = read_typed_value(typed, {drive_box, Quantity::Current}, 0, 0);
    // A plain number such as "12" reads as both a voltage and a current, and is refused rather
    // than guessed.
    if (volts.decimal && amperes.decimal)
        return {std::nullopt, "请写明" + std::string(drive_box) + "的单位，" + std::string(drive_example)};
    if (!volts.decimal && !amperes.decimal)
        return {std::nullopt, "无法识别的" + std::string(drive_box) + "“" + std::string(trimmed(typed)) + "”：请填" +
                                  std::string(drive_example)};
    const bool is_voltage = volts.decimal.has_value();
    const double value = text_to_number(is_voltage ? *volts.decimal : *amperes.decimal);
    // Written as a negation so that a value that is not a number is refused too.
    if (!(value > 0))
        return {std::nullopt, std::string(drive_box) + "须大于 0"};
    return {Drive{is_voltage ? Quantity::Voltage : Quantity::Current, value}, {}};
}

std::string rating_text(const CommonRating& rating)
{
    std::string text(rating.text);
    // The space in a rating such as "1/8 W" becomes a no-break space, so the rating stays on one
    // line.
    return text.replace(text.find(' '), 1, "\u00A0");
}

// "-5%": a relative change, signed, to three figures.
std::string change_text(double ratio)
{
    // A ratio of 0.95 gives "-5%", 1.05 gives "+5%", 1 gives "0%".
    const double percent = rounded_to_figures((ratio - 1) * 100, 3);
    return (percent > 0 ? "+" : "") + number_to_text(percent) + "%";
}

std::string range_line(const Network& network, double ohms, double tolerance_percent)
{
    const OhmsRange range = network_range(network, tolerance_percent);
    std::string line = "范围 " + tool_ohms_text(range.low) + " … " + tool_ohms_text(range.high);
    // A 0 Ω network has no relative change to show, so only the bounds are written.
    if (ohms > 0)
        line += "（" + change_text(range.low / ohms) + " … " + change_text(range.high / ohms) + "）";
    return line;
}

}  // namespace

std::string part_name(std::size_t index)
{
    return "R" + std::to_string(index + 1);
}

double part_tolerance(const NetworkPart& part, double network_tolerance_percent)
{
    return part.tolerance_percent.value_or(network_tolerance_percent);
}

std::vector<std::string> NetworkPartRow::cells() const
{
    return {name, value, tolerance, volts, amperes, watts, rating};
}

std::string NetworkPartRow::text() const
{
    std::string line = name + " " + value + " " + tolerance;
    if (!volts.empty())
        line += "：" + volts + "，" + amperes + "，" + watts + "，" + rating;
    return line;
}

std::string NetworkAnswer::lines() const
{
    std::vector<std::string> all = summary;
    for (const NetworkPartRow& part : parts)
        all.push_back(part.text());
    all.insert(all.end(), rating_lines.begin(), rating_lines.end());
    std::string text;
    for (const std::string& line : all)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

std::string NetworkAnswer::text() const
{
    return answered() ? question + "\n" + lines() : refusal;
}

NetworkAnswer network_answer(const NetworkQuestion& question)
{
    NetworkAnswer answer;
    const NetworkReading reading = read_network(question.network, network_box);
    // The reading order, network, tolerance, drive, decides which refusal shows when several boxes
    // are wrong.
    if (!reading.network) {
        answer.refusal = reading.refusal;
        return answer;
    }
    const Read tolerance = read_tolerance(question.tolerance);
    if (!tolerance.value) {
        answer.refusal = tolerance.refusal;
        return answer;
    }
    const DriveReading drive = read_drive(question.drive);
    if (!drive.refusal.empty()) {
        answer.refusal = drive.refusal;
        return answer;
    }
    const Network& network = *reading.network;
    const double ohms = network_ohms(network);
    // A voltage across 0 Ω has no finite current, so it is refused. A current through 0 Ω is
    // allowed and gives 0 V.
    if (drive.drive && drive.drive->quantity == Quantity::Voltage && ohms == 0) {
        answer.refusal = "0 Ω 的网络两端不能加电压";
        return answer;
    }
    const CommonRating& rating =
        power_ratings[std::size_t(std::clamp(question.power_rating, 0, int(power_ratings.size()) - 1))];

    answer.network = network;
    answer.tolerance_percent = *tolerance.value;
    answer.driven = drive.drive.has_value();
    answer.question = "电阻网络 " + network_text(network) + " · " + tolerance_text(*tolerance.value);
    answer.summary = {"阻值 " + tool_ohms_text(ohms), range_line(network, ohms, *tolerance.value)};

    std::vector<PartLoad> loads;
    if (drive.drive) {
        const bool voltage = drive.drive->quantity == Quantity::Voltage;
        // A voltage becomes the current through the whole network, so part_loads always starts
        // from a current: 12 V across 9.7 kΩ is about 1.24 mA.
        const double amperes = voltage ? drive.drive->value / ohms : drive.drive->value;
        const std::string driven = voltage ? tool_value_text(drive.drive->value, volt_units)
                                           : tool_value_text(drive.drive->value, ampere_units);
        answer.question += " · " + driven + " · " + rating_text(rating);
        answer.summary.push_back((voltage ? driven + " 两端：电流 " + tool_value_text(amperes, ampere_units)
                                          : driven + " 流过：电压 " + tool_value_text(amperes * ohms, volt_units)) +
                                 "，总功率 " + tool_value_text(amperes * amperes * ohms, watt_units));
        loads = part_loads(network, amperes);
    }

    const double rated_watts = double(rating.microwatts) * 1e-6;
    for (std::size_t i = 0; i < network.parts.size(); ++i) {
        const NetworkPart& part = network.parts[i];
        NetworkPartRow row;
        row.name = part_name(i);
        row.value = tool_ohms_text(part.value);
        row.tolerance = tolerance_text(part_tolerance(part, *tolerance.value));
        if (!loads.empty()) {
            // Loads are taken by the same index as the parts, so loads[i] belongs to part i.
            const PartLoad& load = loads[i];
            row.volts = tool_value_text(load.volts, volt_units);
            row.amperes = tool_value_text(load.amperes, ampere_units);
            row.watts = tool_value_text(load.watts, watt_units);
            // A part exactly at the rating counts as within it.
            row.over_rating = load.watts > rated_watts;
            row.rating = row.over_rating ? "超过额定" : "在额定内";
            if (row.over_rating)
                answer.rating_lines.push_back(row.name + " " + row.value + " 功率 " + row.watts + " 超过额定功率 " +
                                              rating_text(rating));
        }
        answer.parts.push_back(std::move(row));
    }
    // Without a drive there are no rating lines. With a drive and no part over the rating, one
    // line says every part is within it.
    if (answer.driven && answer.rating_lines.empty())
        answer.rating_lines.push_back("每个电阻都在额定功率 " + rating_text(rating) + " 内");
    return answer;
}
