// Seeded 元件盒 larger than any brute force can try every network of, for
// the searches' tests: values of three figures spread evenly on a
// logarithmic scale from 1 Ω to 10 MΩ, quantities unknown or 0 to 3 (a value
// of 0 leaves the stock) or, one box in three, one of each.
#pragma once

#include "core/solvers/combination.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <span>
#include <vector>

// The asan build runs the tests ten to twenty times slower: they try
// fewer goals on the large boxes, and the brute force only the smaller ones.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool sanitized = true;
inline constexpr int large_box_goals_scale = 6;
#else
inline constexpr bool sanitized = false;
inline constexpr int large_box_goals_scale = 1;
#endif

// The stock of `count` values: `given` and random ones added to it.
inline PartStock large_box(std::mt19937_64& random, std::size_t count, std::span<const Centiohms> given = {})
{
    std::vector<Centiohms> values(given.begin(), given.end());
    std::uniform_real_distribution<double> exponent(2, 9);
    while (values.size() < count) {
        const double value = std::pow(10.0, exponent(random));
        const double unit = std::pow(10.0, std::floor(std::log10(value)) - 2);
        values.push_back(Centiohms(std::round(value / unit) * unit));
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
    }
    const bool one_each = random() % 3 == 0;
    std::vector<StockValue> box;
    for (const Centiohms value : values) {
        const int quantity = one_each ? 1 : int(random() % 5) - 1;
        box.push_back({value, quantity < 0 ? std::nullopt : std::optional<std::int64_t>(quantity)});
    }
    return part_stock(box);
}
