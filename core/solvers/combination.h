// The best one, two, three or four standard resistors for a resistance the
// series does not hold, found exactly. Every value is held in hundredths of an ohm
// (centiohms), where every value of E3 to E192 is a whole number: 4.7 KΩ is
// 470000, 1.02 Ω is 102. Sums stay whole numbers; parallel results are exact
// fractions; errors are compared by cross-multiplying, never in doubles, so
// that "exact" and "best" mean what they say.
#pragma once

#include "core/solvers/exact_arithmetic.h"
#include "core/values/centiohms.h"
#include "core/values/standard_series.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A resistance made of parts: numerator / denominator centiohms, both above 0.
struct Fraction {
    UInt128 numerator;
    UInt128 denominator;
};

// The resistance asked for: numerator / denominator centiohms, both above 0.
struct Target {
    UInt128 numerator;
    UInt128 denominator;
};

// How the parts are joined: every network of up to four parts made by
// series and parallel joins. R1 is the lone part of the mixed forms.
enum class Form {
    Single,
    Series,                    // R1 + R2
    Parallel,                  // R1 ∥ R2
    Series3,                   // R1 + R2 + R3
    Parallel3,                 // R1 ∥ R2 ∥ R3
    SeriesOfParallel,          // R1 + (R2 ∥ R3)
    ParallelOfSeries,          // R1 ∥ (R2 + R3)
    Series4,                   // R1 + R2 + R3 + R4
    Parallel4,                 // R1 ∥ R2 ∥ R3 ∥ R4
    SeriesOfParallelPairs,     // (R1 ∥ R2) + (R3 ∥ R4)
    ParallelOfSeriesPairs,     // (R1 + R2) ∥ (R3 + R4)
    SeriesWithParallelPair,    // R1 + R2 + (R3 ∥ R4)
    ParallelWithSeriesPair,    // R1 ∥ R2 ∥ (R3 + R4)
    SeriesOfParallel3,         // R1 + (R2 ∥ R3 ∥ R4)
    ParallelOfSeries3,         // R1 ∥ (R2 + R3 + R4)
    SeriesOfParallelSeries,    // R1 + (R2 ∥ (R3 + R4))
    ParallelOfSeriesParallel,  // R1 ∥ (R2 + (R3 ∥ R4))
};

int part_count(Form form);

struct Combination {
    Form form;
    // The parts, as many as the form joins, the rest 0: parts joined alike
    // largest first; the lone parts of a mixed form (R1, and R2 in
    // R1 + (R2 ∥ (R3 + R4))) where the form has them; of two joined pairs
    // the one with the larger parts first.
    std::array<Centiohms, 4> parts;
    Fraction value;
};

// The combination of these parts in this form, its parts put in order.
Combination make_combination(Form form, Centiohms r1, Centiohms r2 = 0, Centiohms r3 = 0, Centiohms r4 = 0);

// Whether a is better than b for the target: the smaller error; for equal
// errors fewer parts, then the smaller largest part, then the smaller next
// parts, then the form listed first above. Two different combinations are
// never equally good, so the best is always one and the same.
bool better(const Combination& a, const Combination& b, const Target& target);

// Whether a comes before b among combinations of equal error: fewer parts,
// then the smaller largest part, and so on as `better` says.
bool first_among_equals(const Combination& a, const Combination& b);

// −1, 0 or 1 as |a − target| is smaller than, equal to or larger than |b − target|.
int compare_errors(const Fraction& a, const Fraction& b, const Target& target);

// Whether the value is the target exactly.
bool is_exact(const Fraction& value, const Target& target);

// (value − target) / target, as the double nearest it.
double relative_error(const Fraction& value, const Target& target);

// The parts that a series offers: every value of its seven decades from 1 Ω
// up to 10 MΩ (1 Ω … 9.1 MΩ in E24), and 10 MΩ itself, ascending.
std::span<const Centiohms> series_parts(const StandardSeries& series);

// The target's largest value: three 10 MΩ parts in series.
inline constexpr Centiohms largest_target = 3'000'000'000;

// Which parts of a series may be used: one flag a part, in the order of
// series_parts; a part is left out when its value is one of `left_out`.
std::vector<char> usable_parts(const StandardSeries& series, std::span<const Centiohms> left_out);

// The best combination of each count: one part; two in series and two in
// parallel; three in any of the four forms; four in any of the ten. The
// target lies above 0 and at most at largest_target; no part whose value is
// one of `left_out` is used, and at least one part of the series is not.
struct CombinationAnswer {
    Combination single;
    Combination series;
    Combination parallel;
    Combination three;
    Combination four;
};
CombinationAnswer best_combinations(const StandardSeries& series, const Target& target,
                                    std::span<const Centiohms> left_out = {});

// The best of the five, by `better` (fewer parts first among equal errors).
const Combination& best_of(const CombinationAnswer& answer, const Target& target);

// How many times one combination may use a part: at most 4 counts, as no
// combination has more parts.
using Allowed = std::uint8_t;
inline constexpr Allowed any_number = 4;

// The parts a 元件盒 offers the search: its values the search can hold, each
// with how many of it one combination may use.
struct PartStock {
    std::vector<Centiohms> parts;  // ascending, each once, every one allowed at least once
    std::vector<Allowed> allowed;  // one a part: 1 … any_number
};

// The values of a 元件盒 that the search can hold: 0.01 Ω (a part of one
// centiohm) to 10 MΩ, the largest of the series, which keeps every product
// of the exact search within its 128 and 256 bits.
inline constexpr Centiohms largest_stock_part = 1'000'000'000;

// One value of a 元件盒 and its quantity, none when unknown (no limit).
struct StockValue {
    Centiohms value;
    std::optional<std::int64_t> quantity;
    friend bool operator==(const StockValue&, const StockValue&) = default;
};
// A 元件盒 chosen in place of a series: its name and its values.
struct StockChoice {
    std::string name;
    std::vector<StockValue> values;
    friend bool operator==(const StockChoice&, const StockChoice&) = default;
};
// The choice's name in the list of series: "我的：" and the box's name.
inline constexpr std::string_view stock_choice_prefix = "我的：";
// The most values a 元件盒 may hold for 阻值组合 and 分压 to search it: their
// tables of pairs grow with the square of its size, about 0.4 s and 110 MB
// here, seconds and hundreds of MB soon beyond (BENCHMARKS.md).
inline constexpr std::size_t largest_box_for_tools = 2000;
// The stock that these values offer, ascending as given: a value whose
// quantity is 0, or that is one of `left_out`, is not in it; one below
// `smallest` or above largest_stock_part neither, and is put in `beyond`
// when given.
PartStock part_stock(std::span<const StockValue> values, std::span<const Centiohms> left_out = {},
                     std::vector<Centiohms>* beyond = nullptr, Centiohms smallest = 1);

// The best combination of each count from the stock, none for a count the
// stock cannot make (too few parts, counting quantities). As for a series:
// the same forms, errors and tie rule; a combination uses each part at most
// as many times as the stock allows.
struct StockCombinationAnswer {
    std::optional<Combination> single;
    std::optional<Combination> series;
    std::optional<Combination> parallel;
    std::optional<Combination> three;
    std::optional<Combination> four;
};
StockCombinationAnswer best_combinations(const PartStock& stock, const Target& target);
