// A 元件盒 for the benchmarks: `count` different values of E192 spread over
// 1 Ω … 10 MΩ, seeded, with quantities of 1 to 5 or unknown, as a user's
// box of samples might hold; or, with `one_each`, a single part of each
// value, where the quantities forbid the most.
#pragma once

#include "core/solvers/combination.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

inline std::vector<StockValue> part_box_sample(std::size_t count, std::span<const Centiohms> series_values,
                                               bool one_each = false)
{
    std::mt19937_64 random(2026);
    std::vector<Centiohms> values(series_values.begin(), series_values.end());
    std::shuffle(values.begin(), values.end(), random);
    values.resize(std::min(count, values.size()));
    std::sort(values.begin(), values.end());
    std::vector<StockValue> box;
    for (const Centiohms value : values) {
        const auto quantity = one_each ? 1 : std::int64_t(random() % 6);
        box.push_back({value, quantity == 0 ? std::nullopt : std::optional<std::int64_t>(quantity)});
    }
    return box;
}

// A 元件盒 larger than any series holds: `count` different values spread
// evenly on a logarithmic scale over 1 Ω … 10 MΩ (any whole centiohms),
// a part of each; to measure where the design tools stop being quick.
inline std::vector<StockValue> large_box_sample(std::size_t count)
{
    std::vector<StockValue> box;
    Centiohms last = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto value = Centiohms(100.0 * std::pow(10.0, 7.0 * double(i) / double(count)));
        last = std::max(value, last + 1);
        box.push_back({last, 1});
    }
    return box;
}
