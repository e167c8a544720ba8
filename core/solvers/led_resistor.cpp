/*
 * Reads the LED page's seven boxes as whole counts, works out the exact series resistance as a
 * fraction of centiohms, and picks from a series or a 元件盒 the nearest value at or above it (★) and
 * the nearest either way. led_reply reads the boxes and chooses the values. led_row turns each
 * resistance into a row, using LedQuestion's nominal, least and most voltage across the resistor,
 * and the exact most power to pick a rating and packages. Notes about the whole answer follow the
 * rows.
 */
#include "core/solvers/led_resistor.h"

#include "core/solvers/power_rating.h"
#include "core/solvers/typed_amount.h"
#include "core/values/number_text.h"
#include "core/values/resistor_packages.h"
#include "core/values/standard_series.h"
#include "core/values/value_text.h"

#include <algorithm>
#include <cstdint>

namespace {

// The supply, forward voltage and spread come back as µV counts, so 1'000'000'000 here is 1000 V;
// led_reply scales them to 10^-10 V.
constexpr AmountBox supply_box{
    "电源电压", Quantity::Voltage, 0, 6, 1'000'000'000, false, false, false, "电源电压须大于 0 V 且不超过 1000 V"};
constexpr AmountBox supply_tolerance_box{
    "电源误差", Quantity::Percent, 0, 2, 9'999, true, true, false, "电源误差须不小于 0% 且小于 100%"};
constexpr AmountBox forward_box{
    "正向电压", Quantity::Voltage, 0, 6, 100'000'000, false, false, false, "正向电压须大于 0 V 且不超过 100 V"};
constexpr AmountBox forward_spread_box{
    "正向电压偏差", Quantity::Voltage, 0, 6, 100'000'000, true, true, false, "正向电压偏差须不小于 0 V 且小于正向电压"};
constexpr AmountBox current_box{
    "正向电流", Quantity::Current, -3, 6, 10'000'000'000, false, false, false, "正向电流须大于 0 mA 且不超过 10 A"};
constexpr AmountBox in_series_box{"每串 LED 数", Quantity::Number,           0, 0, 1'000, false, false,
                                  false,         "每串 LED 数须为 1 到 1000"};
constexpr AmountBox strings_box{"串数", Quantity::Number, 0, 0, 1'000, false, false, false, "串数须为 1 到 1000"};

// 10^-10 V in a volt, and in a microvolt.
constexpr std::int64_t per_volt = 10'000'000'000;
constexpr std::int64_t per_microvolt = 10'000;

// What was read, in whole units: voltages in 10^-10 V, the supply's
// tolerance in hundredths of a percent, the current in nA.
struct LedQuestion {
    std::int64_t supply, tolerance, forward, spread, nanoamps, in_series, strings;

    // The voltage left across the resistor: nominal, least and most.
    std::int64_t across() const { return supply - in_series * forward; }
    // supply is a µV count times 10^4, so dividing by 10'000 is exact, and multiplying by (10'000
    // − tolerance) stays whole: 12 V at ±5% is 1.2e11 / 10^4 × 9500 = 1.14e11, 11.4 V. The result
    // pairs this lowest supply with the highest forward voltage and can be zero or negative.
    std::int64_t least_across() const
    {
        return supply / 10'000 * (10'000 - tolerance) - in_series * (forward + spread);
    }
    // Tolerance and spread are not negative, so this is never below across().
    std::int64_t most_across() const { return supply / 10'000 * (10'000 + tolerance) - in_series * (forward - spread); }
    bool spreads() const { return tolerance != 0 || spread != 0; }
};

double volts(std::int64_t counted)
{
    return double(counted) / double(per_volt);
}

std::string volts_text(std::int64_t counted)
{
    return tool_value_text(volts(counted), volt_units);
}

// One resistance, numerator / denominator centiohms, as a row.
LedRow led_row(std::string label, const Fraction& ohms, const LedQuestion& asked)
{
    const double resistance = to_double(ohms.numerator) / to_double(ohms.denominator) / 100;
    // A negative voltage across, from the least case, counts as no current.
    const auto amperes = [&](std::int64_t across) { return volts(std::max<std::int64_t>(across, 0)) / resistance; };
    LedRow row{std::move(label),
               tool_ohms_text(resistance),
               tool_value_text(amperes(asked.across()), ampere_units),
               tool_value_text(volts(asked.across()) * volts(asked.across()) / resistance, watt_units),
               "",
               ""};
    if (asked.spreads())
        row.current += "（" + tool_value_text(amperes(asked.least_across()), ampere_units) + "–" +
                       tool_value_text(amperes(asked.most_across()), ampere_units) + "）";
    // The most power, at the highest supply and the lowest forward voltage,
    // exactly: across² / R watts.
    const auto most = UInt128(asked.most_across());
    // With V = most / 10^10 V and R = numerator / (100 × denominator) Ω, V² / R is most² ×
    // denominator / (numerator × 10^20 / 100), and 10^20 divides by 100 exactly.
    const Exact most_watts{most * most * ohms.denominator,
                           ohms.numerator * UInt128(per_volt) * UInt128(per_volt) / 100};
    const std::optional<CommonRating> rating = rating_with_margin(most_watts);
    // With no common rating taking twice the most power, the row names no rating and no packages.
    row.rating = rating ? std::string(rating->text) : "超过 2 W";
    row.packages = rating ? packages_carrying(*rating, {most, UInt128(per_volt)}) : "—";
    return row;
}

// The values to choose from: a 元件盒's or a series's, ascending, in centiohms.
std::vector<Centiohms> values_to_choose(const LedRequest& request)
{
    if (request.box)
        return part_stock(request.box->values).parts;
    // An out-of-range series index is clamped to the first or last series, the same clamp
    // led_reply uses to name it.
    const auto index = std::size_t(std::clamp(request.series, 0, int(standard_series.size()) - 1));
    return series_values_between(standard_series.at(index), 1, 100'000'000'000);
}

std::string percent_text(double fraction)
{
    const double percent = rounded_to_figures(fraction * 100, 3);
    return (percent > 0 ? "+" : "") + number_to_text(percent) + "%";
}

}  // namespace

std::string LedReply::text() const
{
    if (!answered())
        return refusal;
    std::string lines;
    for (const LedRow& row : rows)
        lines += (lines.empty() ? "" : "\n") + row.label + "：" + row.resistance + "，" + row.current + "，" +
                 row.power + "，" + row.rating + "（" + row.packages + "）";
    for (const std::string& note : notes)
        lines += "\n" + note;
    return lines;
}

LedReply led_reply(const LedRequest& request)
{
    LedReply reply;
    // Each typed text is paired with its box; the order must match the LedQuestion built from
    // counts below, index by index.
    const struct {
        const std::string& text;
        const AmountBox& box;
    } boxes[] = {
        {request.supply, supply_box},   {request.supply_tolerance, supply_tolerance_box},
        {request.forward, forward_box}, {request.forward_spread, forward_spread_box},
        {request.current, current_box}, {request.in_series, in_series_box},
        {request.strings, strings_box},
    };
    std::array<std::int64_t, std::size(boxes)> counts{};
    for (std::size_t at = 0; at < std::size(boxes); ++at) {
        const Amount read = read_amount(boxes[at].text, boxes[at].box);
        if (!read.refusal.empty()) {
            reply.refusal = read.refusal;
            return reply;
        }
        counts[at] = std::int64_t(read.count);
    }
    // The three voltages' µV counts become 10^-10 V here; the other counts stay as read.
    const LedQuestion asked{counts[0] * per_microvolt,
                            counts[1],
                            counts[2] * per_microvolt,
                            counts[3] * per_microvolt,
                            counts[4],
                            counts[5],
                            counts[6]};
    // A box cannot compare itself with another, so this check is made here, with the spread box's
    // message; it keeps the lowest forward voltage positive.
    if (asked.spread >= asked.forward) {
        reply.refusal = forward_spread_box.range;
        return reply;
    }
    const std::string each_string = "每串 " + std::to_string(asked.in_series) + " 只 " + volts_text(asked.forward);
    // With nothing left across the resistor, no resistance can set the current, so the answer is
    // refused.
    if (asked.across() <= 0) {
        reply.refusal = std::string(supply_too_low_start) + each_string + " 的 LED：电源须高于 " +
                        volts_text(asked.in_series * asked.forward);
        return reply;
    }
    const std::string chosen =
        request.box
            ? std::string(stock_choice_prefix) + request.box->name
            : std::string(
                  standard_series.at(std::size_t(std::clamp(request.series, 0, int(standard_series.size()) - 1))).name);
    const CommonRating& at_hand = common_ratings.at(std::size_t(std::clamp(request.rating, 0, 6)));
    reply.question = "LED 限流 " + volts_text(asked.supply) +
                     (asked.tolerance ? " ±" + number_to_text(double(asked.tolerance) / 100) + "%" : "") + " · " +
                     std::to_string(asked.in_series) + " × " + volts_text(asked.forward) +
                     (asked.spread ? " ±" + volts_text(asked.spread) : "") + " · " +
                     tool_value_text(double(asked.nanoamps) * 1e-9, ampere_units) +
                     (asked.strings > 1 ? " · " + std::to_string(asked.strings) + " 串" : "") + " · " + chosen + " · " +
                     std::string(at_hand.text);

    // R = across / I: across in 10^-10 V over nA is a tenth of an ohm, ten centiohms.
    const Target exact{UInt128(asked.across()) * 10, UInt128(asked.nanoamps)};
    // Example: 12 V, 3 × 2 V, 20 mA give across 6e10 and 2e7 nA, so exact is 6e11 / 2e7 = 30000
    // centiohms, 300 Ω. This row is pushed first, so rows.front() is the exact one.
    reply.rows.push_back(led_row("精确", {exact.numerator, exact.denominator}, asked));
    const std::vector<Centiohms> values = values_to_choose(request);
    // Cross-multiplying keeps the test exact: in ascending values, the first with value ×
    // denominator ≥ numerator is the smallest at or above the exact resistance.
    const auto above = std::find_if(values.begin(), values.end(), [&](Centiohms value) {
        return UInt128(value) * exact.denominator >= exact.numerator;
    });
    std::optional<Centiohms> safe;
    if (above != values.end()) {
        safe = *above;
        reply.rows.push_back(led_row("★向上最近", {UInt128(*above), 1}, asked));
    } else {
        reply.notes.push_back(chosen + " 中没有不小于 " + reply.rows.front().resistance + " 的阻值");
    }
    std::optional<Centiohms> nearest = safe;
    // When ★ is the first value nothing lies below it. Without ★, prev of the end is the largest
    // value, which becomes the nearest.
    if (above != values.begin() && !values.empty()) {
        const Centiohms below = *std::prev(above);
        // Only a strictly smaller error replaces ★, so a tie keeps the safe value.
        if (!nearest || compare_errors({UInt128(below), 1}, {UInt128(*nearest), 1}, exact) < 0)
            nearest = below;
    }
    // When ★ is also the nearest, the ★ row, the last pushed, is relabelled rather than repeated.
    if (nearest && nearest == safe)
        reply.rows.back().label += "（也最接近）";
    else if (nearest)
        reply.rows.push_back(led_row("最接近", {UInt128(*nearest), 1}, asked));

    if (asked.strings > 1)
        reply.notes.push_back("每串一个电阻：" + std::to_string(asked.strings) + " 串共 " +
                              std::to_string(asked.strings) + " 个电阻");
    // The LEDs' power at ★'s current, else at the current asked.
    const double amperes = safe ? volts(asked.across()) / (double(*safe) / 100) : double(asked.nanoamps) * 1e-9;
    const double strings = double(asked.strings);
    reply.notes.push_back(
        "LED 功率 " + tool_value_text(strings * double(asked.in_series) * volts(asked.forward) * amperes, watt_units) +
        (safe ? "（★ 时）" : "") + "，电源供 " + tool_value_text(strings * volts(asked.supply) * amperes, watt_units) +
        "，总电流 " + tool_value_text(strings * amperes, ampere_units) + "，效率 " +
        number_to_text(rounded_to_figures(100 * double(asked.in_series * asked.forward) / double(asked.supply), 3)) +
        "%");
    if (safe) {
        // With ★ found, the rows are exact, ★ and maybe nearest, so index 1 is ★.
        const LedRow& star = reply.rows.at(1);
        const auto needed = std::find_if(common_ratings.begin(), common_ratings.end(),
                                         [&](const CommonRating& rating) { return rating.text == star.rating; });
        // "超过 2 W" matches no common rating, which also counts as beyond the rating at hand.
        if (needed == common_ratings.end() || needed->microwatts > at_hand.microwatts)
            reply.notes.push_back("额定功率 " + std::string(at_hand.text) + " 不够 ★ " + star.resistance + "：需 " +
                                  star.rating + "（按最大功率的两倍）");
    }
    if (asked.least_across() <= 0)
        reply.notes.push_back("电源偏低、正向电压偏高时 LED 可能不亮：电源最低 " +
                              volts_text(asked.supply / 10'000 * (10'000 - asked.tolerance)) + "，每串最高需 " +
                              volts_text(asked.in_series * (asked.forward + asked.spread)));
    // Current through a fixed resistor follows the voltage across it. Comparing in integers, ×10
    // against ×12 and ×8, flags a spread beyond ±20% without division; exactly +20% gives no note.
    if (asked.most_across() * 10 > asked.across() * 12 || asked.least_across() * 10 < asked.across() * 8)
        reply.notes.push_back(std::string(wide_spread_start) + "：" +
                              percent_text(double(asked.least_across()) / double(asked.across()) - 1) + " 到 " +
                              percent_text(double(asked.most_across()) / double(asked.across()) - 1) +
                              "；请留出更多电压余量，或用恒流驱动");
    return reply;
}
