/*
 * Estimates a quantity's spread by Monte Carlo sampling. Each sample draws every part
 * independently and uniformly within ±tolerance of its nominal value, then evaluates the caller's
 * quantity and keeps the result. The samples are then sorted for quantile lookups, reduced to a
 * mean and a population sigma, and counted into equal bins between the lowest and highest sample.
 * quantile reads the sorted vector filled here, so on a default Spread it gives 0.
 */
#include "core/solvers/divider_spread.h"

#include <algorithm>
#include <cmath>
#include <random>

double Spread::quantile(double fraction) const
{
    if (sorted.empty())
        return 0;
    // Interpolates linearly between neighbouring sorted samples. With 5 samples and fraction 0.3,
    // at = 1.2, giving sorted[1] + 0.2·(sorted[2] − sorted[1]). Fractions outside 0…1 are clamped
    // to the ends.
    const double at = std::clamp(fraction, 0.0, 1.0) * double(sorted.size() - 1);
    const auto below = std::size_t(at);
    // At fraction 1, below is already the last index, so above is capped there and the weight at −
    // below is 0.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - double(below));
}

Spread spread_over_tolerances(const std::function<double(std::span<const double>)>& made,
                              std::span<const double> nominal, int tolerance)
{
    // A fixed seed: the same answer, the same picture.
    std::mt19937_64 random(20'251'214);
    std::uniform_real_distribution<double> off(-1.0, 1.0);
    // The tolerance is in hundredths of a percent, so 500 (±5 %) becomes 0.05.
    const double spread = tolerance * 1e-4;
    std::vector<double> parts(nominal.begin(), nominal.end());
    Spread result;
    result.sorted.reserve(spread_samples);
    double sum = 0, squares = 0;
    for (std::size_t sample = 0; sample < spread_samples; ++sample) {
        for (std::size_t i = 0; i < parts.size(); ++i)
            parts[i] = nominal[i] * (1 + spread * off(random));
        const double value = made(parts);
        result.sorted.push_back(value);
        sum += value;
        squares += value * value;
    }
    std::sort(result.sorted.begin(), result.sorted.end());
    const auto count = double(spread_samples);
    result.mean = sum / count;
    // Population variance as E[x²] − mean². Rounding can leave it slightly negative when every
    // sample is equal, hence the clamp at 0.
    result.sigma = std::sqrt(std::max(0.0, squares / count - result.mean * result.mean));
    result.low = result.sorted.front();
    result.high = result.sorted.back();
    result.counts.assign(spread_bins, 0);
    const double width = (result.high - result.low) / double(spread_bins);
    for (const double value : result.sorted) {
        // When all samples are equal, width is 0 and every sample goes in bin 0. The highest
        // sample computes to exactly spread_bins and is folded into the last bin.
        const auto bin = width > 0 ? std::size_t((value - result.low) / width) : 0;
        ++result.counts[std::min(bin, spread_bins - 1)];
    }
    return result;
}
