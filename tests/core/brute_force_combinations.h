// The reference the combination search is held to: every combination of
// every count and form tried one by one, from the parts not left out, or
// from a stock's parts each used at most as often as it allows. A double pre-check skips a
// combination only when its error is larger than the best held by a margin
// a million times the rounding of doubles; everything it keeps is decided
// by `better`, exactly. Shared by the core tests and the benchmark.
#pragma once

#include "core/solvers/combination.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace brute_force {

class Best {
public:
    // With a stock, a combination that uses a part more often than it allows is refused.
    explicit Best(const Target& target, const PartStock* stock = nullptr)
        : target_(target), wanted_(to_double(target.numerator) / to_double(target.denominator)), stock_(stock)
    {
    }

    // Offers the parts joined by `form`, whose value is about `approximate` centiohms.
    void offer(double approximate, Form form, Centiohms a, Centiohms b = 0, Centiohms c = 0, Centiohms d = 0)
    {
        if (stock_ && !within_stock({a, b, c, d}))
            return;
        const double error = std::fabs(approximate - wanted_);
        if (held_ && error > held_error_ + 1e-9 * (approximate + held_approximate_ + wanted_))
            return;
        const Combination candidate = make_combination(form, a, b, c, d);
        if (!held_ || better(candidate, *held_, target_)) {
            held_ = candidate;
            held_error_ = error;
            held_approximate_ = approximate;
        }
    }

    const Combination& held() const { return *held_; }
    const std::optional<Combination>& result() const { return held_; }

private:
    bool within_stock(const std::array<Centiohms, 4>& parts) const
    {
        for (std::size_t i = 0; i < stock_->parts.size(); ++i)
            if (std::count(parts.begin(), parts.end(), stock_->parts[i]) > stock_->allowed[i])
                return false;
        return true;
    }

    Target target_;
    double wanted_;
    const PartStock* stock_;
    std::optional<Combination> held_;
    double held_error_ = 0;
    double held_approximate_ = 0;
};

inline double parallel(double a, double b)
{
    return a * b / (a + b);
}

// The series' parts whose values are not in `left_out`.
inline std::vector<Centiohms> parts_kept(const StandardSeries& series, std::span<const Centiohms> left_out)
{
    std::vector<Centiohms> kept;
    for (const Centiohms part : series_parts(series))
        if (std::find(left_out.begin(), left_out.end(), part) == left_out.end())
            kept.push_back(part);
    return kept;
}

// Every network of four parts: two pairs in series or in parallel, and a
// part joined with a part joined with a pair.
inline std::optional<Combination> four_parts(const std::vector<Centiohms>& parts, const Target& target,
                                             const PartStock* stock)
{
    struct Pair {
        Centiohms a, b;
        double sum, parallel;
    };
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i; j < parts.size(); ++j)
            pairs.push_back({parts[i], parts[j], double(parts[i]) + double(parts[j]),
                             parallel(double(parts[i]), double(parts[j]))});
    Best four(target, stock);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Pair& p = pairs[i];
        for (std::size_t j = i; j < pairs.size(); ++j) {
            const Pair& q = pairs[j];
            four.offer(p.sum + q.sum, Form::Series4, p.a, p.b, q.a, q.b);
            four.offer(p.parallel + q.parallel, Form::SeriesOfParallelPairs, p.a, p.b, q.a, q.b);
            four.offer(parallel(p.sum, q.sum), Form::ParallelOfSeriesPairs, p.a, p.b, q.a, q.b);
            four.offer(parallel(p.parallel, q.parallel), Form::Parallel4, p.a, p.b, q.a, q.b);
        }
        for (const Pair& q : pairs) {
            four.offer(p.sum + q.parallel, Form::SeriesWithParallelPair, p.a, p.b, q.a, q.b);
            four.offer(parallel(p.parallel, q.sum), Form::ParallelWithSeriesPair, p.a, p.b, q.a, q.b);
        }
    }
    for (const Centiohms r1 : parts) {
        const auto w = double(r1);
        for (const Centiohms r2 : parts) {
            const auto x = double(r2);
            for (const Pair& q : pairs) {
                four.offer(w + parallel(x, q.parallel), Form::SeriesOfParallel3, r1, r2, q.a, q.b);
                four.offer(w + parallel(x, q.sum), Form::SeriesOfParallelSeries, r1, r2, q.a, q.b);
                four.offer(parallel(w, x + q.sum), Form::ParallelOfSeries3, r1, r2, q.a, q.b);
                four.offer(parallel(w, x + q.parallel), Form::ParallelOfSeriesParallel, r1, r2, q.a, q.b);
            }
        }
    }
    return four.result();
}

inline Combination four_parts(const StandardSeries& series, const Target& target,
                              std::span<const Centiohms> left_out = {})
{
    return *four_parts(parts_kept(series, left_out), target, nullptr);
}

// One, two and three parts; the four-part line is left as it is made by
// default, since four_parts takes long on the larger series.
inline StockCombinationAnswer up_to_three(const std::vector<Centiohms>& parts, const Target& target,
                                          const PartStock* stock)
{
    const std::size_t n = parts.size();
    Best single(target, stock), in_series(target, stock), in_parallel(target, stock), three(target, stock);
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
    return {single.result(), in_series.result(), in_parallel.result(), three.result(), std::nullopt};
}

inline CombinationAnswer combinations(const StandardSeries& series, const Target& target,
                                      std::span<const Centiohms> left_out = {})
{
    const StockCombinationAnswer answer = up_to_three(parts_kept(series, left_out), target, nullptr);
    const Combination not_searched = make_combination(Form::Single, 0);
    return {*answer.single, *answer.series, *answer.parallel, *answer.three, not_searched};
}

inline StockCombinationAnswer stock_answer_of(const PartStock& stock, const Target& target)
{
    StockCombinationAnswer answer = up_to_three(stock.parts, target, &stock);
    answer.four = four_parts(stock.parts, target, &stock);
    return answer;
}

}  // namespace brute_force
