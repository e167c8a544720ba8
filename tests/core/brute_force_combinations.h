// The reference the combination search is held to: every combination of
// every count and form tried one by one. A double pre-check skips a
// combination only when its error is larger than the best held by a margin
// a million times the rounding of doubles; everything it keeps is decided
// by `better`, exactly. Shared by the core tests and the benchmark.
#pragma once

#include "core/combination.h"

#include <cmath>
#include <optional>

namespace brute_force {

class Best {
public:
    explicit Best(const Target& target)
        : target_(target), wanted_(to_double(target.numerator) / to_double(target.denominator))
    {
    }

    // Offers the parts joined by `form`, whose value is about `approximate` centiohms.
    void offer(double approximate, Form form, Centiohms a, Centiohms b = 0, Centiohms c = 0)
    {
        const double error = std::fabs(approximate - wanted_);
        if (held_ && error > held_error_ + 1e-9 * (approximate + held_approximate_ + wanted_))
            return;
        const Combination candidate = make_combination(form, a, b, c);
        if (!held_ || better(candidate, *held_, target_)) {
            held_ = candidate;
            held_error_ = error;
            held_approximate_ = approximate;
        }
    }

    const Combination& held() const { return *held_; }

private:
    Target target_;
    double wanted_;
    std::optional<Combination> held_;
    double held_error_ = 0;
    double held_approximate_ = 0;
};

inline double parallel(double a, double b)
{
    return a * b / (a + b);
}

inline CombinationAnswer combinations(const StandardSeries& series, const Target& target)
{
    const std::span<const Centiohms> parts = series_parts(series);
    const std::size_t n = parts.size();
    Best single(target), in_series(target), in_parallel(target), three(target);
    for (std::size_t i = 0; i < n; ++i) {
        const Centiohms a = parts[i];
        const auto x = double(a);
        single.offer(x, Form::Single, a);
        for (std::size_t j = i; j < n; ++j) {
            const Centiohms b = parts[j];
            const auto y = double(b);
            in_series.offer(x + y, Form::Series, a, b);
            in_parallel.offer(parallel(x, y), Form::Parallel, a, b);
            for (std::size_t k = j; k < n; ++k) {
                const Centiohms c = parts[k];
                const auto z = double(c);
                three.offer(x + y + z, Form::Series3, a, b, c);
                three.offer(parallel(parallel(x, y), z), Form::Parallel3, a, b, c);
            }
            // R1 any part, R2 ≤ R3 the pair.
            for (const Centiohms r1 : parts) {
                const auto w = double(r1);
                three.offer(w + parallel(x, y), Form::SeriesOfParallel, r1, a, b);
                three.offer(parallel(w, x + y), Form::ParallelOfSeries, r1, a, b);
            }
        }
    }
    return {single.held(), in_series.held(), in_parallel.held(), three.held()};
}

}  // namespace brute_force
