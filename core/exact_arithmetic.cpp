/*
 * Fixed-width 256-bit unsigned arithmetic over 64-bit limbs, least significant first. Comparison
 * and to_double walk down from the top limb, and multiply places limb i times factor limb j at i +
 * j. Each operation wraps modulo 2^256, dropping a final carry or borrow and any product limbs
 * past the top.
 */
#include "core/exact_arithmetic.h"

#include <cmath>
#include <cstddef>

std::strong_ordering operator<=>(const UInt256& a, const UInt256& b)
{
    for (std::size_t i = a.limbs.size(); i-- > 0;)
        if (a.limbs[i] != b.limbs[i])
            return a.limbs[i] <=> b.limbs[i];
    return std::strong_ordering::equal;
}

UInt256 multiply(const UInt256& a, UInt128 b)
{
    const std::array<std::uint64_t, 2> factor = {std::uint64_t(b), std::uint64_t(b >> 64)};
    UInt256 product;
    for (std::size_t j = 0; j < factor.size(); ++j) {
        UInt128 carry = 0;
        for (std::size_t i = 0; i + j < product.limbs.size(); ++i) {
            // Each step is at most (2^64 − 1)^2 + 2 × (2^64 − 1) = 2^128 − 1, so the 128-bit sum
            // cannot overflow.
            const UInt128 sum = UInt128(a.limbs[i]) * factor[j] + product.limbs[i + j] + carry;
            product.limbs[i + j] = std::uint64_t(sum);
            carry = sum >> 64;
        }
    }
    return product;
}

UInt256 add(const UInt256& a, const UInt256& b)
{
    UInt256 sum;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < a.limbs.size(); ++i) {
        const UInt128 limb = UInt128(a.limbs[i]) + b.limbs[i] + carry;
        sum.limbs[i] = std::uint64_t(limb);
        carry = std::uint64_t(limb >> 64);
    }
    return sum;
}

UInt256 subtract(const UInt256& a, const UInt256& b)
{
    UInt256 difference;
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < a.limbs.size(); ++i) {
        const std::uint64_t limb = a.limbs[i] - b.limbs[i] - borrow;
        // A borrow goes out when a's limb is below b's, or equal to it with a borrow coming in.
        borrow = (a.limbs[i] < b.limbs[i] || (a.limbs[i] == b.limbs[i] && borrow)) ? 1 : 0;
        difference.limbs[i] = limb;
    }
    return difference;
}

double to_double(const UInt256& value)
{
    double result = 0;
    for (std::size_t i = value.limbs.size(); i-- > 0;)
        result = result * 18446744073709551616.0 + double(value.limbs[i]);
    return result;
}

double to_double(UInt128 value)
{
    return to_double(UInt256(value));
}
