// The spread of a divider's quantity over its parts' tolerances, drawn as a
// small histogram beside the worst case: every part uniform within its
// tolerance, on its own, 10^5 samples from a fixed seed, so that the same
// answer draws the same histogram every time. Doubles: a picture and its
// figures, never compared exactly.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

inline constexpr std::size_t spread_samples = 100'000;
inline constexpr std::size_t spread_bins = 40;

struct Spread {
    std::vector<std::size_t> counts;  // spread_bins of them, from `low` to `high`
    double low = 0, high = 0;         // the ends of the bins: the lowest and highest sample
    double mean = 0, sigma = 0;
    std::vector<double> sorted;  // every sample, ascending, for the quantiles

    // The value below which a `fraction` of the samples lie.
    double quantile(double fraction) const;
};

// The spread of `made` (the quantity from the parts' values) with each of
// `nominal` uniform within ±tolerance (hundredths of a percent).
Spread spread_over_tolerances(const std::function<double(std::span<const double>)>& made,
                              std::span<const double> nominal, int tolerance);
