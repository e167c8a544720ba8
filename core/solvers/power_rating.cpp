/*
 * Checks a resistor's load against each package in resistor_packages at an ambient temperature,
 * with exact fractions. power_reply reads the boxes as whole counts and builds the load's power,
 * voltage and current as fractions. package_row compares those with each package's derated power
 * and working voltage. at_most makes every comparison by cross-multiplying into 256 bits, so
 * doubles only shape the text. rating_with_margin and packages_carrying also serve the LED solver.
 */
#include "core/solvers/power_rating.h"

#include "core/solvers/typed_amount.h"
#include "core/values/number_text.h"
#include "core/values/value_text.h"

#include <algorithm>
#include <array>

namespace {

constexpr UInt128 power_of_ten(int exponent)
{
    UInt128 value = 1;
    for (int step = 0; step < exponent; ++step)
        value *= 10;
    return value;
}

// The largest counts the boxes accept: 1 GΩ in centiohms, 10 kV in µV, 100 A in nA.
constexpr UInt128 largest_centiohms = 100'000'000'000;  // 1 GΩ
constexpr UInt128 largest_microvolts = 10'000'000'000;  // 10 kV
constexpr UInt128 largest_nanoamps = 100'000'000'000;   // 100 A
constexpr int coldest_decidegrees = -550;

// Two decimals make the resistance a count of centiohms. The voltage box's six make µV, and the
// current's mA with six decimals make nA.
constexpr AmountBox resistance_box{"阻值", Quantity::Resistance,          0, 2, largest_centiohms, false, false,
                                   false,  "阻值须大于 0 Ω 且不超过 1 GΩ"};
constexpr AmountBox voltage_box{
    "电压", Quantity::Voltage, 0, 6, largest_microvolts, true, false, false, "电压须大于 0 V 且不超过 10000 V"};
constexpr AmountBox current_box{
    "电流", Quantity::Current, -3, 6, largest_nanoamps, true, false, false, "电流须大于 0 mA 且不超过 100 A"};
constexpr AmountBox ambient_box{"环境温度", Quantity::Temperature, 0, 1, no_power_decidegrees, false, true,
                                true,       ambient_range_message};

// The part's load, exactly: the power in it, the voltage across it and the
// current through it.
struct Load {
    Exact watts;
    Exact volts;
    Exact amperes;
};

std::string degrees_text(int decidegrees)
{
    return number_to_text(decidegrees / 10.0) + "\u00A0°C";
}

std::string margin_text(double margin)
{
    return "×" + number_to_text(rounded_to_figures(margin, 3));
}

std::string watts_text(const Exact& watts)
{
    // Derated power can be exactly zero at high temperature, and is written as "0 W" directly.
    return watts.numerator == 0 ? "0\u00A0W" : tool_value_text(to_double(watts), watt_units);
}

PackageRow package_row(const ResistorPackage& package, const Load& load, int decidegrees)
{
    const Exact rated = rated_watts(package, decidegrees);
    const Exact working{UInt128(package.working_volts), 1};
    // A package is usable only when both power and voltage are within its limits.
    const bool power_within = at_most(load.watts, rated);
    const bool voltage_within = at_most(load.volts, working);
    PackageRow row;
    row.package = std::string(package.name);
    row.rated = watts_text(rated);
    row.volts = std::to_string(package.working_volts) + "\u00A0V";
    row.safe = power_within && voltage_within;
    row.within = row.safe                           ? "可用"
                 : !power_within && !voltage_within ? "超功率、超电压"
                 : !power_within                    ? "超功率"
                                                    : "超电压";
    // The margin is the tighter of the two ratios: a 0.25 W, 200 V part carrying 0.125 W at 50 V
    // shows ×2.
    row.margin = margin_text(
        std::min(to_double(rated) / to_double(load.watts), double(package.working_volts) / to_double(load.volts)));
    return row;
}

}  // namespace

bool at_most(const Exact& a, const Exact& b)
{
    // With positive denominators, a.n/a.d ≤ b.n/b.d exactly when a.n × b.d ≤ b.n × a.d. Each
    // product of two 128-bit values fits in 256 bits.
    return multiply(UInt256(a.numerator), b.denominator) <= multiply(UInt256(b.numerator), a.denominator);
}

double to_double(const Exact& value)
{
    return to_double(value.numerator) / to_double(value.denominator);
}

Exact rated_watts(const ResistorPackage& package, int decidegrees)
{
    const DeratedPower derated = derated_power(package, decidegrees);
    // Derated power is in µW, hence the extra 10^6 in the denominator.
    return {UInt128(derated.numerator), UInt128(derated.denominator) * 1'000'000};
}

std::optional<CommonRating> rating_with_margin(const Exact& watts)
{
    // Doubling the numerator doubles the power exactly. The first rating in common_ratings that
    // takes it is returned, or none.
    const Exact twice{watts.numerator * 2, watts.denominator};
    for (const CommonRating& rating : common_ratings)
        if (at_most(twice, {UInt128(rating.microwatts), 1'000'000}))
            return rating;
    return std::nullopt;
}

std::string packages_carrying(const CommonRating& rating, const Exact& volts)
{
    std::string names;
    // At most one package per family, in the order chip, MELF, axial: the first in
    // resistor_packages with enough rated power and working voltage.
    for (const PackageFamily family : {PackageFamily::Chip, PackageFamily::Melf, PackageFamily::Axial}) {
        const auto* found = std::find_if(resistor_packages.begin(), resistor_packages.end(), [&](const auto& package) {
            return package.family == family && package.rated_microwatts >= rating.microwatts &&
                   at_most(volts, {UInt128(package.working_volts), 1});
        });
        if (found != resistor_packages.end())
            names += (names.empty() ? "" : " · ") + std::string(found->name);
    }
    return names.empty() ? "—" : names;
}

std::string PowerReply::text() const
{
    if (!answered())
        return refusal;
    std::string lines = load;
    for (const PackageRow& row : rows)
        lines += "\n" + row.package + "：" + row.rated + "，" + row.volts + "，" + row.within + "，" + row.margin;
    for (const std::string& note : notes)
        lines += "\n" + note;
    return lines;
}

PowerReply power_reply(const PowerRequest& request)
{
    PowerReply reply;
    const Amount ohms = read_amount(request.resistance, resistance_box);
    const Amount volts = read_amount(request.voltage, voltage_box);
    const Amount amps = read_amount(request.current, current_box);
    const Amount ambient = read_amount(request.ambient, ambient_box);
    // All four boxes are read first. The first refusal in the order resistance, voltage, current,
    // temperature is the one shown.
    for (const Amount* read : {&ohms, &volts, &amps, &ambient})
        if (!read->refusal.empty()) {
            reply.refusal = read->refusal;
            return reply;
        }
    if (volts.given == amps.given) {
        reply.refusal = volts.given ? both_given_message : neither_given_message;
        return reply;
    }
    // The count is a magnitude with a separate sign, so the lower bound is checked here on the
    // signed value.
    const int decidegrees = int(ambient.count) * (ambient.negative ? -1 : 1);
    if (decidegrees < coldest_decidegrees) {
        reply.refusal = ambient_range_message;
        return reply;
    }

    // Volts are counted in µV, amperes in nA, ohms in centiohms.
    const UInt128 centiohms = ohms.count;
    // From µV: P = µV² / (10^10 × centiohms) W and I = µV / (10^4 × centiohms) A. From nA: P = nA²
    // × centiohms / 10^20 W and V = nA × centiohms / 10^11 V. For example, 12 V across 100 Ω gives
    // 1.44e14 / 1e14 = 1.44 W.
    const Load load = volts.given ? Load{{volts.count * volts.count, centiohms * power_of_ten(10)},
                                         {volts.count, power_of_ten(6)},
                                         {volts.count, centiohms * power_of_ten(4)}}
                                  : Load{{amps.count * amps.count * centiohms, power_of_ten(20)},
                                         {amps.count * centiohms, power_of_ten(11)},
                                         {amps.count, power_of_ten(9)}};
    const std::string ohms_text = tool_ohms_text(to_double(centiohms) / 100);
    reply.question = "功率 " + ohms_text + " · " +
                     (volts.given ? tool_value_text(to_double(load.volts), volt_units)
                                  : tool_value_text(to_double(load.amperes), ampere_units)) +
                     " · " + degrees_text(decidegrees);
    reply.load = "功率 " + watts_text(load.watts) + "，电压 " + tool_value_text(to_double(load.volts), volt_units) +
                 "，电流 " + tool_value_text(to_double(load.amperes), ampere_units);

    const ResistorPackage* smallest = nullptr;
    std::size_t smallest_row = 0;
    for (const ResistorPackage& package : resistor_packages) {
        reply.rows.push_back(package_row(package, load, decidegrees));
        // ★ goes to the usable package with the least rated power; a tie keeps the earlier one.
        if (reply.rows.back().safe && (!smallest || package.rated_microwatts < smallest->rated_microwatts)) {
            smallest = &package;
            smallest_row = reply.rows.size() - 1;
        }
    }
    if (smallest) {
        reply.rows[smallest_row].package.insert(0, "★");
        reply.rows[smallest_row].recommended = true;
        reply.notes.push_back("★ 最小的可用封装：" + std::string(smallest->name));
    } else {
        reply.notes.emplace_back(none_safe_message);
    }
    if (decidegrees > full_power_decidegrees)
        reply.notes.push_back("额定功率在 70\u00A0°C 以上按线性降额，155\u00A0°C 时为零");
    return reply;
}
