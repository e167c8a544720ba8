// The standard series of preferred resistances, E3 to E192, and exact
// decimal values to test against them.
#pragma once

#include "core/values/centiohms.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct StandardSeries {
    std::string_view name;        // "E24"
    int figures;                  // significant figures of its values: 2 or 3
    std::span<const int> values;  // the values of one decade, ascending: 10 .. 91, 100 .. 988
};

// E3, E6, E12, E24, E48, E96, E192, in this order.
extern const std::array<StandardSeries, 7> standard_series;

// The series of this name; it must be one of the seven.
const StandardSeries& series_named(std::string_view name);

// A resistance held exactly: figures × 10^exponent ohms, figures above 0.
// 4.7 KΩ is {47, 2}, or {470, 1}.
struct DecimalValue {
    std::int64_t figures;
    int exponent;
};

// Equal values, however written: {47, 2} equals {470, 1}.
bool operator==(DecimalValue a, DecimalValue b);

// The same value written with exactly `digits` significant figures, or none
// when it needs more or is not above 0: {4700, 0} with 3 is {470, 1}.
std::optional<DecimalValue> with_figures(DecimalValue value, int digits);

// The value as a number of a unit of 10^unit_exponent ohms (3 for KΩ), made
// from its exact digits in one rounding step, so that no noise of a chain of
// products shows: {47, 2} in KΩ is 4.7.
double value_in(DecimalValue value, int unit_exponent);

// Whether the value's significant figures are a value of the series. Decided
// on the decimal digits alone: 4.7 KΩ is in E3 to E24 and in E192 (470), 4.75
// KΩ only in E96 and E192, 4.71 KΩ in none.
bool in_series(const StandardSeries& series, DecimalValue value);

// The series' values next below and next above a value of at most three
// significant figures, into the decades around it: in E24, 95 Ω lies
// between 91 Ω and 100 Ω. A value of the series itself lies between its
// neighbours.
struct Neighbours {
    DecimalValue below;
    DecimalValue above;
};
Neighbours neighbours_in(const StandardSeries& series, DecimalValue value);

// Every value of the series from `low` to `high` centiohms, both included,
// ascending, that whole centiohms hold from 0.01 Ω to 1 GΩ: what a 元件盒
// takes, and, from the first whole decade on, what 标签 prints.
std::vector<Centiohms> series_values_between(const StandardSeries& series, Centiohms low, Centiohms high);
