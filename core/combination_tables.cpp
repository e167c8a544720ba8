#include "core/combination_tables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <mutex>

namespace {

// Centiohms per unit of a table value in the first decade (1 Ω …): 10 for
// the two-figure series (10 is 1 Ω), 1 for the three-figure ones (100 is 1 Ω).
Centiohms first_decade_scale(const StandardSeries& series)
{
    return series.figures == 2 ? 10 : 1;
}

constexpr int decades = 7;  // 1 Ω … 10 MΩ
constexpr Centiohms ten_megohms = 1'000'000'000;

}  // namespace

CombinationTables::CombinationTables(const StandardSeries& series)
{
    Centiohms scale = first_decade_scale(series);
    for (int decade = 0; decade < decades; ++decade, scale *= 10)
        for (const int figures : series.values)
            parts.push_back(figures * scale);
    parts.push_back(ten_megohms);

    // Every pair once, first ≤ second. The sums are sorted as 64-bit keys
    // (sum, first, second), which orders equal sums by their parts too.
    const auto count = static_cast<std::uint16_t>(parts.size());
    std::vector<std::uint64_t> keys;
    keys.reserve(std::size_t(count) * (count + 1u) / 2);
    for (std::uint16_t first = 0; first < count; ++first)
        for (std::uint16_t second = first; second < count; ++second)
            keys.push_back(std::uint64_t(sum({first, second})) << 32 | std::uint64_t(first) << 16 | second);
    std::sort(keys.begin(), keys.end());
    pairs_in_series.reserve(keys.size());
    for (const std::uint64_t key : keys)
        pairs_in_series.push_back({std::uint16_t(key >> 16), std::uint16_t(key)});

    // a ∥ b = ab / (a + b) < c ∥ d exactly when ab (c + d) < cd (a + b): both
    // sides below 2 × 10^27, well inside 128 bits.
    pairs_in_parallel = pairs_in_series;
    std::sort(pairs_in_parallel.begin(), pairs_in_parallel.end(), [this](PartPair a, PartPair b) {
        const Fraction x = parallel(a);
        const Fraction y = parallel(b);
        return x.numerator * y.denominator < y.numerator * x.denominator;
    });
}

Fraction CombinationTables::parallel(PartPair pair) const
{
    const Centiohms a = parts[pair.first];
    const Centiohms b = parts[pair.second];
    return {UInt128(a) * UInt128(b), std::uint64_t(a + b)};
}

const CombinationTables& combination_tables(const StandardSeries& series)
{
    static std::array<std::unique_ptr<CombinationTables>, standard_series.size()> built;
    static std::array<std::once_flag, standard_series.size()> once;
    const auto index = std::size_t(&series - standard_series.data());
    std::call_once(once.at(index), [&] { built.at(index) = std::make_unique<CombinationTables>(series); });
    return *built.at(index);
}
