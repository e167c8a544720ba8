// What the page 电阻网络 shows for a network typed as "4K7 + 10K ∥ 10K":
// its value, its range over every part's tolerance (the part's own, as
// "10K/1%", or the network's), and with a voltage across it or a current
// through it each part's voltage, current and power against a power
// rating. The page hands over the texts as typed and the rating's index;
// every word of the answer is made here, for the page and for a command
// line alike.
#pragma once

#include "core/values/network.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The network's tolerances the page offers, in percent; any other may be typed.
inline constexpr std::array<double, 7> network_tolerances = {0.1, 0.25, 0.5, 1, 2, 5, 10};
inline constexpr std::size_t default_network_tolerance = 5;  // ±5%

// The inputs as the page holds them.
struct NetworkQuestion {
    std::string network;    // "4K7 + 10K ∥ 10K", a pasted line of an answer, a value alone
    std::string tolerance;  // for parts that name none: "±5%", "1", "0.5%"
    std::string drive;      // a voltage across the network or a current through it: "12V", "20mA"; empty: none
    int power_rating = 0;   // index into power_ratings (core/solvers/divider_text.h)
};

// A part of the network, in the order written, as a row of the table.
struct NetworkPartRow {
    std::string name;       // "R1"
    std::string value;      // "4.7 KΩ"
    std::string tolerance;  // "±5%"
    std::string volts;      // "2.35 V"; this and the next three empty without a drive
    std::string amperes;    // "500 µA"
    std::string watts;      // "1.175 mW"
    std::string rating;     // "在额定内", "超过额定"
    bool over_rating = false;

    // The cells in the order of network_columns.
    std::vector<std::string> cells() const;
    // "R1 4.7 KΩ ±5%：2.35 V，500 µA，1.175 mW，在额定内".
    std::string text() const;
};

// The table's headers; the last four stand only with a drive.
inline constexpr std::array<std::string_view, 7> network_columns = {"元件", "阻值", "误差",    "电压",
                                                                    "电流", "功率", "额定功率"};
inline constexpr std::size_t network_columns_without_drive = 3;

struct NetworkAnswer {
    // Why there is no answer, naming the box; empty when answered.
    std::string refusal;
    // The question in one line, which opens the answer and its copy:
    // "电阻网络 4.7 KΩ + (10 KΩ ∥ 10 KΩ) · ±5% · 12 V · 1/8 W".
    std::string question;
    // "阻值 9.7 KΩ", "范围 9.215 KΩ … 10.185 KΩ（-5% … +5%）", and with a
    // drive what the whole network carries.
    std::vector<std::string> summary;
    std::vector<NetworkPartRow> parts;
    bool driven = false;
    // A line for each part over the rating, or one saying every part is within it.
    std::vector<std::string> rating_lines;
    // What the drawing shows: the network read, and the tolerance of parts
    // that name none, in percent.
    std::optional<Network> network;
    double tolerance_percent = 0;

    bool answered() const { return refusal.empty(); }
    // The summary, a line a part and the rating's lines.
    std::string lines() const;
    // The question, then the lines; the refusal alone when there is no answer.
    std::string text() const;
};

NetworkAnswer network_answer(const NetworkQuestion& question);

// The name of the part at `index` of Network::parts, as the table and the drawing write it: "R1".
std::string part_name(std::size_t index);

// The tolerance of a part as drawn: its own, or the network's.
double part_tolerance(const NetworkPart& part, double network_tolerance_percent);
