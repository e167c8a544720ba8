// The series resistor of LEDs, for the tool LED 限流: R = (Vs − n·Vf) / I
// exactly, the nearest value of a standard series or a 元件盒 above it (the
// safe choice, ★) and the nearest either way, each with the current it lets
// through over the supply's tolerance and the spread of the forward
// voltage, its power, the smallest common rating that takes twice the most
// of it and the packages that carry that rating. Strings of LEDs in
// parallel each have a resistor of their own.
//
// Voltages are counted in 10^-10 V (µV times 10^4, so that a supply's
// tolerance in hundredths of a percent stays whole), currents in nA,
// resistances in centiohms; values are compared as exact fractions.
#pragma once

#include "core/solvers/combination.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The colours of LED whose typical forward voltage the page offers.
struct LedColour {
    std::string_view name;
    std::string_view volts;
};
inline constexpr std::array<LedColour, 6> led_colours = {{
    {"红", "2.0"},
    {"黄", "2.1"},
    {"绿", "3.0"},
    {"蓝", "3.1"},
    {"白", "3.1"},
    {"红外", "1.3"},
}};

// The boxes and selectors of the page, as typed and chosen.
struct LedRequest {
    std::string supply;            // 电源电压, V
    std::string supply_tolerance;  // 电源误差, ±%; empty is 0
    std::string forward;           // 正向电压, V
    std::string forward_spread;    // 正向电压偏差, ±V; empty is 0
    std::string current;           // 正向电流, mA
    std::string in_series = "1";   // 每串 LED 数
    std::string strings = "1";     // 串数
    int series = 3;                // index into standard_series, when no 元件盒 is chosen
    std::optional<StockChoice> box;
    int rating = 3;  // index into common_ratings: the rating of the resistors at hand

    friend bool operator==(const LedRequest&, const LedRequest&) = default;
};

// One resistance of the answer, its columns written out.
struct LedRow {
    std::string label;  // "精确", "★向上最近", "最接近"; "★向上最近（也最接近）" for one value
    std::string resistance;  // "100 Ω"
    std::string current;     // "19 mA", or "19 mA（17.1–20.9 mA）" over the spreads
    std::string power;       // the resistor's, at the nominal voltages: "36.1 mW"
    std::string rating;      // the smallest common rating taking twice its most: "1/8 W"
    std::string packages;    // "0805 · MELF 0204 · 轴向 1/8 W"
};

inline constexpr std::string_view supply_too_low_start = "电源电压不足以点亮";
inline constexpr std::string_view wide_spread_start = "电流变化超过 ±20%";

struct LedReply {
    std::string refusal;   // why there is no answer; empty when answered
    std::string question;  // "LED 限流 12 V · 3 × 2 V · 20 mA · E24"
    std::vector<LedRow> rows;
    std::vector<std::string> notes;

    bool answered() const { return refusal.empty(); }
    // The rows and the notes, a line each: "★向上最近：100 Ω，19 mA，36.1 mW，1/8 W（0805 · …）".
    std::string text() const;
};

LedReply led_reply(const LedRequest& request);
