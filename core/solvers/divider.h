// The best pair of resistances R1 (upper) and R2 (lower) for a ratio, made
// of standard parts, found exactly: a voltage divider, a regulator's
// feedback divider, an amplifier's gain or a plain ratio. Each leg is one
// part or two (in series or in parallel); the answers are the best with two,
// three and four parts whose total R1 + R2 lies within the user's limits.
//
// Units: resistances in centiohms (as on the page 阻值组合), voltages in
// microvolts, the pin current in nanoamperes, gains and ratios as exact
// fractions, tolerances in hundredths of a percent (±5 % is 500). Every
// choice between answers is made on exact integers, never on doubles.
#pragma once

#include "core/solvers/combination.h"
#include "core/solvers/exact_arithmetic.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// What is asked. R1 is always the upper resistor, R2 the lower one.
enum class DividerMode {
    Divider,           // Vout = Vin × R2 / (R1 + R2)
    FeedbackAcrossR2,  // Vout = Vref × (1 + R1/R2) + I × R1, the reference across R2
    FeedbackAcrossR1,  // Vout = Vref × (1 + R2/R1) + I × R2, the reference across R1
    NonInvertingGain,  // 1 + R1/R2
    InvertingGain,     // R1/R2
    Ratio,             // R1/R2
};

// The part choices, in the order the page lists them: the seven series, then
// E24 and E96 together (every value of either).
inline constexpr std::array<std::string_view, 8> divider_series_names = {
    "E3", "E6", "E12", "E24", "E48", "E96", "E192", "E24+E96",
};
inline constexpr int default_divider_series = 3;  // E24

// The parts of a choice (an index into divider_series_names), from 1 Ω to
// 10 MΩ, ascending.
std::span<const Centiohms> divider_parts(int series);

// Builds the sorted tables of a choice, which the first answer for it would
// otherwise build (0.1 to 0.3 s for E192, with its combination tables); safe
// to call from any thread, and again.
void prepare_divider_tables(int series);

// How a leg's parts are joined.
enum class Joint { Single, Series, Parallel };

// One leg: one part, or two joined; parts[1] is 0 for a single part, else
// at most parts[0].
struct Leg {
    Joint joint;
    std::array<Centiohms, 2> parts;

    friend bool operator==(const Leg&, const Leg&) = default;
};

// The leg's resistance: a fraction of centiohms.
Fraction leg_value(const Leg& leg);
int part_count(const Leg& leg);

struct Divider {
    Leg r1;  // upper
    Leg r2;  // lower

    friend bool operator==(const Divider&, const Divider&) = default;
};

int part_count(const Divider& divider);

// The largest and smallest leg values any choice makes: two 10 MΩ parts in
// series, two 1 Ω parts in parallel.
inline constexpr Centiohms largest_leg = 2'000'000'000;
inline constexpr Centiohms smallest_leg = 50;

// What is wanted, exactly. Voltages and the current are whole numbers of
// their units; the quantity the mode makes is compared with `wanted`.
struct DividerGoal {
    DividerMode mode = DividerMode::Divider;
    // The wanted quantity: Vout in µV (denominator 1) for the divider and the
    // feedback modes, the gain or the ratio as a fraction otherwise.
    UInt128 wanted_numerator = 0;
    UInt128 wanted_denominator = 1;
    std::uint64_t input_microvolts = 0;      // Vin, for the divider
    std::uint64_t reference_microvolts = 0;  // Vref, for the feedback modes
    std::uint64_t pin_nanoamps = 0;          // I, for the feedback modes
    // R1 + R2 must lie within [lower, upper], both in centiohms, inclusive.
    Centiohms lower = 0;
    Centiohms upper = 0;
};

// The bounds that keep every exact comparison within 256 bits; the reader
// of the page's boxes refuses what lies beyond them.
inline constexpr std::uint64_t largest_microvolts = 10'000'000'000;  // 10 kV
inline constexpr std::uint64_t largest_pin_nanoamps = 1'000'000;     // 1000 µA
inline constexpr UInt128 largest_wanted_denominator = 1'000'000'000;
inline constexpr UInt128 largest_wanted_ratio = 100'000'000;  // a gain or ratio at most 10^8
inline constexpr Centiohms largest_limit = 100'000'000'000;   // 1 GΩ

// The quantity a divider makes, exactly: numerator / denominator in the
// units of the goal's wanted quantity.
struct Made {
    UInt256 numerator;
    UInt128 denominator;
};
Made made_by(const Divider& divider, const DividerGoal& goal);

// The made quantity in the units of the wanted one (µV, or the gain or the
// ratio itself), within a few units of the double's last place.
double made_value(const Divider& divider, const DividerGoal& goal);

// Whether the divider makes the wanted quantity exactly.
bool is_exact(const Divider& divider, const DividerGoal& goal);

// (made − wanted) / wanted, as the double nearest it.
double relative_error(const Divider& divider, const DividerGoal& goal);

// Whether R1 + R2 lies within the goal's limits.
bool within_limits(const Divider& divider, const DividerGoal& goal);

// Whether a is a better answer than b: the smaller error on the mode's
// quantity; then fewer parts; then the total R1 + R2 nearer the geometric
// mean of the limits on a logarithmic scale; then the smaller R1, the
// smaller R2; then, for legs of equal value, a single part before a series
// pair before a parallel pair, the smaller larger part first. Two different
// dividers are never equally good, so the best is one and the same every time.
bool better(const Divider& a, const Divider& b, const DividerGoal& goal);
// The same with the made quantities already worked out, as the search keeps them.
bool better(const Divider& a, const Made& a_made, const Divider& b, const Made& b_made, const DividerGoal& goal);

// The best divider of each count within the limits, none where no divider
// of that count fits them.
struct DividerAnswer {
    std::optional<Divider> two;    // one part each
    std::optional<Divider> three;  // one leg of two parts
    std::optional<Divider> four;   // both legs of two parts
};
DividerAnswer best_dividers(int series, const DividerGoal& goal);
// The same from a 元件盒's parts: R1 and R2 together use each part at most
// as many times as the stock allows. Its parts must lie within 1 Ω … 10 MΩ,
// as a series' do (divider_stock_smallest_part).
DividerAnswer best_dividers(const PartStock& stock, const DividerGoal& goal);
inline constexpr Centiohms divider_stock_smallest_part = 100;

// The best of the three by `better`, none when none fits.
std::optional<Divider> best_of(const DividerAnswer& answer, const DividerGoal& goal);

// The lowest and highest output in µV (or gain, or ratio) when every part lies
// anywhere within ±tolerance of its value and Vref within ±reference
// tolerance; both tolerances in hundredths of a percent, the reference's
// below 10000 (100 %). Found at the corners of the tolerances, each corner
// computed exactly, then written as doubles within a few units of the last place.
struct WorstCase {
    double lowest;
    double highest;
};
WorstCase worst_case(const Divider& divider, const DividerGoal& goal, int tolerance, int reference_tolerance);
