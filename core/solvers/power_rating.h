// What a resistor and its package can take, for the tool 功率与封装 and the
// ratings of LED 限流: the power in the part, held exactly as a fraction of
// a watt, against each common package's rating at the ambient temperature
// (core/values/resistor_packages.h) and its maximum working voltage.
// Comparisons are made on whole numbers; the texts round to six figures.
#pragma once

#include "core/solvers/exact_arithmetic.h"
#include "core/values/resistor_packages.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// numerator / denominator watts (or volts, for a voltage), denominator above 0.
struct Exact {
    UInt128 numerator;
    UInt128 denominator;
};
bool at_most(const Exact& a, const Exact& b);
double to_double(const Exact& value);

// The package's rated power at an ambient of `decidegrees` tenths of a degree.
Exact rated_watts(const ResistorPackage& package, int decidegrees);

// The smallest common rating that takes twice `watts`, none above 2 W.
std::optional<CommonRating> rating_with_margin(const Exact& watts);

// The smallest package of each family whose rating at 70 °C is at least
// `rating` and whose working voltage holds `volts`: "1206 · MELF 0204 ·
// 轴向 1/4 W"; "—" for none.
std::string packages_carrying(const CommonRating& rating, const Exact& volts);

// The boxes of the page, as typed.
struct PowerRequest {
    std::string resistance;      // Ω, or the code: 4K7
    std::string voltage;         // V across the part; empty when the current is given
    std::string current;         // mA through it; empty when the voltage is given
    std::string ambient = "25";  // °C

    friend bool operator==(const PowerRequest&, const PowerRequest&) = default;
};

// One package: "0603", its rating at the ambient, its working voltage,
// whether the part is within both, and the margin (the smaller of rated
// power over power and working voltage over voltage, "×3.47").
struct PackageRow {
    std::string package;  // "★0201" for the smallest within both
    std::string rated;    // "50 mW"
    std::string volts;    // "25 V"
    std::string within;   // "可用", "超功率", "超电压", "超功率、超电压"
    std::string margin;   // "×3.47"
    bool safe = false;
    bool recommended = false;  // ★
};

inline constexpr std::string_view both_given_message = "电压与电流只填一个";
inline constexpr std::string_view neither_given_message = "请输入电压或电流";
inline constexpr std::string_view ambient_range_message = "环境温度须在 -55 °C 到 155 °C 之间";
inline constexpr std::string_view none_safe_message = "没有一种常见封装承受得了：请换大功率电阻，或用几个电阻分担";

struct PowerReply {
    std::string refusal;           // why there is no answer; empty when answered
    std::string question;          // "功率 10 KΩ · 12 V · 25 °C"
    std::string load;              // "功率 14.4 mW，电压 12 V，电流 1.2 mA"
    std::vector<PackageRow> rows;  // one a package, in the table's order
    std::vector<std::string> notes;

    bool answered() const { return refusal.empty(); }
    // The load, the rows and the notes, a line each: "★0201：50 mW，25 V，可用，×3.47".
    std::string text() const;
};

PowerReply power_reply(const PowerRequest& request);
