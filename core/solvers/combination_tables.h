// The sorted tables that the combination search looks values up in, one set
// per series or per 元件盒's list of values: its parts, and every pair of
// parts (a part may pair with itself) in series and in parallel, each list
// ascending by the value the pair makes. Built at the first search that asks
// for them, kept while used (core/solvers/recent_tables.h).
#pragma once

#include "core/solvers/combination.h"
#include "core/values/standard_series.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// Two parts by their places in `parts`, first ≤ second.
struct PartPair {
    std::uint16_t first;
    std::uint16_t second;
};

// Pairs of parts packed into as few bits as the places of the parts need:
// two places of 11 bits each for E192's 1,345 parts, 22 bits a pair where a
// PartPair takes 32, so that E192's two lists of 905,185 pairs take 5.0 MB
// instead of 7.2 MB. Read one at a time, as PartPair. Above 2,048 parts
// (a large 元件盒) a pair keeps its 32 bits: unpacking cost the search of a
// box of 5,000 values a fifth more time, for a quarter of the room at best.
class PackedPairs {
public:
    using value_type = PartPair;

    PackedPairs() = default;
    // Places below `part_count`, at most 65536.
    PackedPairs(const std::vector<PartPair>& pairs, std::size_t part_count);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    PartPair operator[](std::size_t at) const
    {
        if (place_bits_ == 16) {
            PartPair pair;
            std::memcpy(&pair, bytes_.data() + at * sizeof pair, sizeof pair);
            return pair;
        }
        // The word from the pair's first byte on: its bits from `bit % 8`
        // hold the two places, at most 7 + 22 bits.
        const std::size_t bit = at * std::size_t(pair_bits_);
        std::uint64_t word;
        std::memcpy(&word, bytes_.data() + bit / 8, sizeof word);
        word >>= bit % 8;
        return {std::uint16_t(word & place_mask_), std::uint16_t((word >> place_bits_) & place_mask_)};
    }
    std::size_t bytes() const { return bytes_.capacity(); }

private:
    int place_bits_ = 1;
    int pair_bits_ = 2;
    std::uint64_t place_mask_ = 1;
    std::size_t size_ = 0;
    std::vector<unsigned char> bytes_;  // and a word's room after the last pair
};

// Where the values of an ascending list lie, by the leading bits of each
// value as a double (its exponent and the first bits of its fraction, which
// order positive doubles as their values): the list's places split into runs
// by the first few bits (up to 12), so that the place of a value is looked
// for among the few of its run, not by halving the whole list; and which of
// the finer steps of more bits (up to 18) hold a value at all. The bits are
// as many as keep the runs some 16 places long and the steps two a value, so
// that the directory takes a tenth of its list's room (E192's pairs: 0.4 MB
// beside 3.6 MB; four times finer cost 1.1 MB and saved
// a tenth of a millisecond at the median of the searches). A value rounded to the next
// double may fall into the neighbouring run; the searches walk on from the
// place found.
class ValueDirectory {
public:
    ValueDirectory() = default;
    // `value(at)` for each place of a list of `count`, ascending but for
    // rounding.
    template <typename Value>
    ValueDirectory(std::size_t count, const Value& value);

    std::size_t bytes() const { return starts_.capacity() * sizeof(starts_[0]) + held_.capacity() * sizeof(held_[0]); }

    // The places [first, second) among which the first place whose value is
    // not below `wanted` lies: every place before `first` holds a smaller
    // value, every place from `second` on a larger one.
    std::pair<std::size_t, std::size_t> run(double wanted) const;

    // False only when surely no value lies within [low, high]: true when
    // unsure, for NaN, and for a span of more than a few hundred fine steps.
    bool any_within(double low, double high) const;

private:
    static std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }
    std::uint64_t key(double value) const { return bits(value) >> key_shift_; }
    std::uint64_t fine_key(double value) const { return bits(value) >> fine_shift_; }

    int key_shift_ = 52;
    int fine_shift_ = 52;
    std::uint64_t first_key_ = 0;
    std::vector<std::uint32_t> starts_;  // of each key from first_key_ on, then the end
    std::uint64_t first_fine_key_ = 0;
    std::vector<std::uint64_t> held_;  // one bit a fine key from first_fine_key_ on
};

template <typename Value>
ValueDirectory::ValueDirectory(std::size_t count, const Value& value)
{
    if (count == 0)
        return;
    // Bits of the fraction for about sixteen places a run and two steps a
    // value, over the binary orders of magnitude the values span.
    const auto orders = std::size_t((bits(value(count - 1)) >> 52) - (bits(value(0)) >> 52) + 1);
    const auto fraction_bits = [&](std::size_t wanted_keys, int most) {
        return std::min(most, int(std::bit_width(std::max<std::size_t>(wanted_keys / orders, 1))) - 1);
    };
    key_shift_ = 52 - fraction_bits(count / 16, 12);
    fine_shift_ = 52 - fraction_bits(count * 2, 18);
    first_key_ = key(value(0));
    starts_.assign(std::size_t(key(value(count - 1)) - first_key_ + 2), std::uint32_t(count));
    first_fine_key_ = fine_key(value(0));
    held_.assign(std::size_t((fine_key(value(count - 1)) - first_fine_key_) / 64 + 2), 0);
    std::size_t next = 0;  // the first key whose start is not yet set
    for (std::size_t at = 0; at < count; ++at) {
        // Rounding may put a value a step below the first: kept in the first.
        const double v = value(at);
        for (const std::uint64_t k = std::max(key(v), first_key_) - first_key_; next <= k && next < starts_.size();
             ++next)
            starts_[next] = std::uint32_t(at);
        const std::uint64_t fine = std::max(fine_key(v), first_fine_key_) - first_fine_key_;
        if (fine / 64 < held_.size())
            held_[fine / 64] |= std::uint64_t(1) << (fine % 64);
    }
}

struct CombinationTables {
    explicit CombinationTables(const StandardSeries& series);
    // Parts ascending, each once, fewer than 65536 of them.
    explicit CombinationTables(std::vector<Centiohms> parts);

    std::vector<Centiohms> parts;   // ascending
    PackedPairs pairs_in_series;    // ascending by first + second
    PackedPairs pairs_in_parallel;  // ascending by first ∥ second, exactly
    // Where the values of each list lie, in doubles.
    ValueDirectory series_directory;
    ValueDirectory parallel_directory;

    Centiohms sum(PartPair pair) const { return parts[pair.first] + parts[pair.second]; }
    Fraction parallel(PartPair pair) const;

    // The room the tables take, for the budget of those kept.
    std::size_t bytes() const;

private:
    void build_pairs();
};

// Whether one combination may use the parts at these places of the tables,
// a place named twice being the part used twice: `allowed` holds how many
// times each part may be used.
inline bool allows(const std::vector<Allowed>& allowed, std::initializer_list<std::size_t> places)
{
    for (const std::size_t place : places) {
        std::size_t times = 0;
        for (const std::size_t other : places)
            times += other == place ? 1 : 0;
        if (times > allowed[place])
            return false;
    }
    return true;
}

// The parts of a series: its values over seven decades from 1 Ω, and 10 MΩ.
std::vector<Centiohms> parts_of_series(const StandardSeries& series);

// The tables of a series, or of these parts (ascending, each once): built at
// the first call for them and kept among the recent tables of both tools
// (core/solvers/recent_tables.h), so that a 元件盒's tables are built again
// only when its values change. Safe to call from any thread.
std::shared_ptr<const CombinationTables> combination_tables(const StandardSeries& series);
std::shared_ptr<const CombinationTables> combination_tables(const std::vector<Centiohms>& parts);
