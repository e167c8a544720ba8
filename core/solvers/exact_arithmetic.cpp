/*
 * Unsigned fixed-width arithmetic on arrays of 64-bit limbs, limb 0 the least significant. It
 * compares, multiplies by a 128-bit factor (kept to 256 bits, or widened to 512), adds and
 * subtracts modulo 2^256, and converts to double. Multiplication skips the operand's high zero
 * limbs and the factor's zero high half.
 */
#include "core/solvers/exact_arithmetic.h"

#include <cmath>
#include <cstddef>

namespace {

// Most significant limb first.
template <std::size_t Limbs>
std::strong_ordering compare_limbs(const std::array<std::uint64_t, Limbs>& a, const std::array<std::uint64_t, Limbs>& b)
{
    // Starting at the top limb, the first limb that differs decides the order; lower limbs cannot
    // outweigh it.
    for (std::size_t i = Limbs; i-- > 0;)
        if (a[i] != b[i])
            return a[i] <=> b[i];
    return std::strong_ordering::equal;
}

// a × b into a product of `Limbs` limbs, the limbs beyond it dropped.
template <std::size_t Limbs>
std::array<std::uint64_t, Limbs> multiply_limbs(const std::array<std::uint64_t, 4>& a, UInt128 b)
{
    const std::array<std::uint64_t, 2> factor = {std::uint64_t(b), std::uint64_t(b >> 64)};
    // Only the limbs in use are multiplied: the values compared are mostly
    // far below the widths that hold the largest of them.
    std::size_t a_used = a.size();
    while (a_used > 0 && a[a_used - 1] == 0)
        --a_used;
    // A factor below 2^64 needs one row of partial products, not two.
    const std::size_t b_used = factor[1] != 0 ? 2 : 1;
    std::array<std::uint64_t, Limbs> product{};
    for (std::size_t j = 0; j < b_used; ++j) {
        UInt128 carry = 0;
        // The bound on i + j drops limbs past the product's width, so multiply keeps the low 256
        // bits.
        for (std::size_t i = 0; i < a_used && i + j < Limbs; ++i) {
            // This cannot overflow 128 bits: (2^64 − 1)² + 2·(2^64 − 1) = 2^128 − 1.
            const UInt128 sum = UInt128(a[i]) * factor[j] + product[i + j] + carry;
            product[i + j] = std::uint64_t(sum);
            carry = sum >> 64;
        }
        // The row's last carry lands on a limb no earlier row has reached.
        if (a_used + j < Limbs)
            product[a_used + j] = std::uint64_t(carry);
    }
    return product;
}

}  // namespace

std::strong_ordering operator<=>(const UInt256& a, const UInt256& b)
{
    return compare_limbs(a.limbs, b.limbs);
}

std::strong_ordering operator<=>(const UInt512& a, const UInt512& b)
{
    return compare_limbs(a.limbs, b.limbs);
}

UInt256 multiply(const UInt256& a, UInt128 b)
{
    UInt256 product;
    product.limbs = multiply_limbs<4>(a.limbs, b);
    return product;
}

UInt512 multiply_wide(const UInt256& a, UInt128 b)
{
    return {multiply_limbs<8>(a.limbs, b)};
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
        // A borrow is owed when the subtrahend's limb is larger, or equal while a borrow already
        // came in.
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
