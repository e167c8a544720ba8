// Whole numbers wide enough to compare the errors of resistor combinations
// exactly: 128-bit products of two 64-bit values, 256-bit products of a
// 128-bit value with another, which cross-multiplied fractions need, and
// 512-bit products of a 256-bit value with a 128-bit one, which the errors
// of four parts in parallel need.
#pragma once

#include <array>
#include <compare>
#include <cstdint>

// gcc's and clang's 128-bit integer; __extension__ keeps -Wpedantic quiet about it.
__extension__ typedef unsigned __int128 UInt128;

// An unsigned 256-bit number, four 64-bit limbs, least significant first.
struct UInt256 {
    std::array<std::uint64_t, 4> limbs{};

    UInt256() = default;
    UInt256(UInt128 value)  // NOLINT: a widening, never lossy
        : limbs{std::uint64_t(value), std::uint64_t(value >> 64), 0, 0}
    {
    }

    friend bool operator==(const UInt256&, const UInt256&) = default;
    friend std::strong_ordering operator<=>(const UInt256& a, const UInt256& b);
};

// An unsigned 512-bit number, eight 64-bit limbs, least significant first.
struct UInt512 {
    std::array<std::uint64_t, 8> limbs{};

    friend bool operator==(const UInt512&, const UInt512&) = default;
    friend std::strong_ordering operator<=>(const UInt512& a, const UInt512& b);
};

// a × b; the product must fit in 256 bits, which two factors below 2^128 always do.
UInt256 multiply(const UInt256& a, UInt128 b);

// a × b, always exact.
UInt512 multiply_wide(const UInt256& a, UInt128 b);

// a + b; the sum must fit in 256 bits.
UInt256 add(const UInt256& a, const UInt256& b);

// a − b for a ≥ b.
UInt256 subtract(const UInt256& a, const UInt256& b);

// |a − b|.
inline UInt256 distance(const UInt256& a, const UInt256& b)
{
    return a < b ? subtract(b, a) : subtract(a, b);
}

// The double nearest the number, within a few units of its last place.
double to_double(const UInt256& value);
double to_double(UInt128 value);
