#include "core/solvers/combination_tables.h"

#include "core/solvers/recent_tables.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// Centiohms per unit of a table value in the first decade (1 Ω …): 10 for
// the two-figure series (10 is 1 Ω), 1 for the three-figure ones (100 is 1 Ω).
Centiohms first_decade_scale(const StandardSeries& series)
{
    return series.figures == 2 ? 10 : 1;
}

constexpr int decades = 7;  // 1 Ω … 10 MΩ
constexpr Centiohms ten_megohms = 1'000'000'000;

// Sorts the pairs by a 64-bit key of each, cheap to compute: a radix sort,
// 16 bits a pass, least significant first; a pass in which every key has the
// same digit is left out. A million pairs sort in a few milliseconds, where
// std::sort takes ten times longer.
template <typename Key>
void sort_by_key(std::vector<PartPair>& pairs, const Key& key)
{
    constexpr int digit_bits = 16;
    constexpr std::size_t buckets = std::size_t(1) << digit_bits;
    std::vector<PartPair> sorted(pairs.size());
    for (int shift = 0; shift < 64; shift += digit_bits) {
        const auto digit = [&](PartPair pair) { return std::size_t(key(pair) >> shift) & (buckets - 1); };
        std::vector<std::uint32_t> starts(buckets + 1);
        for (const PartPair pair : pairs)
            ++starts[digit(pair) + 1];
        if (std::find(starts.begin(), starts.end(), std::uint32_t(pairs.size())) != starts.end())
            continue;
        for (std::size_t bucket = 1; bucket <= buckets; ++bucket)
            starts[bucket] += starts[bucket - 1];
        for (const PartPair pair : pairs)
            sorted[starts[digit(pair)]++] = pair;
        pairs.swap(sorted);
    }
}

}  // namespace

std::vector<Centiohms> parts_of_series(const StandardSeries& series)
{
    std::vector<Centiohms> parts;
    Centiohms scale = first_decade_scale(series);
    for (int decade = 0; decade < decades; ++decade, scale *= 10)
        for (const int figures : series.values)
            parts.push_back(figures * scale);
    parts.push_back(ten_megohms);
    return parts;
}

CombinationTables::CombinationTables(const StandardSeries& series) : parts(parts_of_series(series))
{
    build_pairs();
}

CombinationTables::CombinationTables(std::vector<Centiohms> values) : parts(std::move(values))
{
    build_pairs();
}

PackedPairs::PackedPairs(const std::vector<PartPair>& pairs, std::size_t part_count)
    : place_bits_(part_count > 2048 ? 16 : std::max(1, int(std::bit_width(part_count - (part_count > 0 ? 1 : 0))))),
      pair_bits_(2 * place_bits_), place_mask_((std::uint64_t(1) << place_bits_) - 1), size_(pairs.size()),
      bytes_((pairs.size() * std::size_t(pair_bits_) + 7) / 8 + sizeof(std::uint64_t))
{
    // The bits gathered in a word and written out a byte at a time: writing
    // each pair into the word it straddles took a fifth of building E192's
    // tables, every store waiting for the one before.
    std::uint64_t pending = 0;
    int pending_bits = 0;
    std::size_t out = 0;
    for (const PartPair pair : pairs) {
        pending |= (std::uint64_t(pair.first) | std::uint64_t(pair.second) << place_bits_) << pending_bits;
        for (pending_bits += pair_bits_; pending_bits >= 8; pending_bits -= 8, pending >>= 8)
            bytes_[out++] = static_cast<unsigned char>(pending);
    }
    if (pending_bits > 0)
        bytes_[out] = static_cast<unsigned char>(pending);
}

void CombinationTables::build_pairs()
{
    // Every pair once, first ≤ second, ordered by its sum.
    const auto count = static_cast<std::uint16_t>(parts.size());
    std::vector<PartPair> in_series;
    in_series.reserve(std::size_t(count) * (count + 1u) / 2);
    for (std::uint16_t first = 0; first < count; ++first)
        for (std::uint16_t second = first; second < count; ++second)
            in_series.push_back({first, second});
    sort_by_key(in_series, [this](PartPair pair) { return std::uint64_t(sum(pair)); });
    series_directory = ValueDirectory(in_series.size(), [&](std::size_t at) { return double(sum(in_series[at])); });
    pairs_in_series = PackedPairs(in_series, parts.size());

    // In parallel: a ∥ b grows as 1/a + 1/b falls, so the pairs are ordered
    // first by that sum in doubles (the bits of a positive double, inverted,
    // fall as it grows), then exactly. The double sum is off by an ulp at
    // most, so only values that near each other can be out of order, and an
    // insertion sort puts them right at once: a ∥ b = ab / (a + b) < c ∥ d
    // exactly when ab (c + d) < cd (a + b), both sides below 2 × 10^27.
    std::vector<double> inverses;
    for (const Centiohms part : parts)
        inverses.push_back(1.0 / double(part));
    std::vector<PartPair>& in_parallel = in_series;  // the same pairs, sorted again
    sort_by_key(in_parallel, [&](PartPair pair) {
        return ~std::bit_cast<std::uint64_t>(inverses[pair.first] + inverses[pair.second]);
    });
    const auto below = [this](PartPair a, PartPair b) {
        const Fraction x = parallel(a);
        const Fraction y = parallel(b);
        return x.numerator * y.denominator < y.numerator * x.denominator;
    };
    for (auto pair = in_parallel.begin() + (in_parallel.empty() ? 0 : 1); pair < in_parallel.end(); ++pair)
        for (auto at = pair; at != in_parallel.begin() && below(*at, *(at - 1)); --at)
            std::iter_swap(at, at - 1);
    parallel_directory = ValueDirectory(in_parallel.size(), [&](std::size_t at) {
        const double a = double(parts[in_parallel[at].first]);
        const double b = double(parts[in_parallel[at].second]);
        return a * b / (a + b);
    });
    pairs_in_parallel = PackedPairs(in_parallel, parts.size());
}

std::pair<std::size_t, std::size_t> ValueDirectory::run(double wanted) const
{
    if (starts_.empty() || !(wanted > 0))
        return {0, 0};
    const std::uint64_t k = key(wanted);
    if (k < first_key_)
        return {0, starts_.front()};
    const std::size_t at = std::size_t(std::min<std::uint64_t>(k - first_key_, starts_.size() - 1));
    return {starts_[at], at + 1 < starts_.size() ? starts_[at + 1] : starts_[at]};
}

bool ValueDirectory::any_within(double low, double high) const
{
    if (!(low <= high))
        return !(low > high);  // NaN: unsure
    if (held_.empty() || high <= 0)
        return false;
    // One fine step on either side more, for the rounding of the values held.
    const std::uint64_t from = low <= 0 ? first_fine_key_ : std::max(fine_key(low), first_fine_key_ + 1) - 1;
    const std::uint64_t to = fine_key(high) + 1;
    if (to < first_fine_key_)
        return false;
    if (to - from > 512)
        return true;
    // The bits from..to, a word at a time.
    const std::uint64_t first = from - first_fine_key_, last = to - first_fine_key_;
    for (std::uint64_t word = first / 64; word <= last / 64 && word < held_.size(); ++word) {
        std::uint64_t bits = held_[word];
        if (word == first / 64)
            bits &= ~std::uint64_t(0) << (first % 64);
        if (word == last / 64 && last % 64 != 63)
            bits &= (std::uint64_t(1) << (last % 64 + 1)) - 1;
        if (bits != 0)
            return true;
    }
    return false;
}

Fraction CombinationTables::parallel(PartPair pair) const
{
    const Centiohms a = parts[pair.first];
    const Centiohms b = parts[pair.second];
    return {UInt128(a) * UInt128(b), UInt128(a + b)};
}

std::size_t CombinationTables::bytes() const
{
    return parts.capacity() * sizeof(Centiohms) + pairs_in_series.bytes() + pairs_in_parallel.bytes() +
           series_directory.bytes() + parallel_directory.bytes();
}

std::shared_ptr<const CombinationTables> combination_tables(const StandardSeries& series)
{
    const std::span<const Centiohms> parts = series_parts(series);
    return combination_tables(std::vector<Centiohms>(parts.begin(), parts.end()));
}

std::shared_ptr<const CombinationTables> combination_tables(const std::vector<Centiohms>& parts)
{
    return RecentTables::get<CombinationTables>(TableKind::Pairs, parts, [](const std::vector<Centiohms>& values) {
        return std::make_shared<const CombinationTables>(values);
    });
}
