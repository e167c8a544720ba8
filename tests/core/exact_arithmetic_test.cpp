#include "core/solvers/exact_arithmetic.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <random>

namespace {

constexpr std::uint64_t all_ones = std::numeric_limits<std::uint64_t>::max();

UInt256 limbs(std::uint64_t l0, std::uint64_t l1, std::uint64_t l2, std::uint64_t l3)
{
    UInt256 value;
    value.limbs = {l0, l1, l2, l3};
    return value;
}

// a × b by 32-bit digits, the long multiplication of school: a reference
// that shares nothing with the limbs' code.
std::array<std::uint64_t, 8> long_multiplication(const UInt256& a, UInt128 b)
{
    std::array<std::uint32_t, 8> x{};
    for (std::size_t i = 0; i < 4; ++i) {
        x[2 * i] = std::uint32_t(a.limbs[i]);
        x[2 * i + 1] = std::uint32_t(a.limbs[i] >> 32);
    }
    std::array<std::uint32_t, 4> y{};
    for (std::size_t i = 0; i < 4; ++i)
        y[i] = std::uint32_t(b >> (32 * i));
    std::array<std::uint64_t, 16> digits{};  // 32 bits each, after carrying
    for (std::size_t i = 0; i < x.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < y.size(); ++j) {
            const std::uint64_t sum = std::uint64_t(x[i]) * y[j] + digits[i + j] + carry;
            digits[i + j] = sum & 0xffff'ffff;
            carry = sum >> 32;
        }
        digits[i + y.size()] += carry;
    }
    std::array<std::uint64_t, 8> product{};
    for (std::size_t i = 0; i < product.size(); ++i)
        product[i] = digits[2 * i] | digits[2 * i + 1] << 32;
    return product;
}

}  // namespace

// Products of numbers of every width, limbs of 0 and of all ones among
// them, against long multiplication: multiply keeps the four low limbs,
// multiply_wide all eight.
TEST(ExactArithmetic, MultiplyEqualsLongMultiplication)
{
    std::mt19937_64 random(7);
    const auto limb = [&] {
        switch (random() % 4) {
        case 0: return std::uint64_t(0);
        case 1: return all_ones;
        default: return std::uint64_t(random());
        }
    };
    for (int round = 0; round < 2000; ++round) {
        UInt256 a = limbs(limb(), limb(), limb(), limb());
        for (std::size_t top = std::size_t(random() % 5); top < 4; ++top)
            a.limbs[top] = 0;  // narrower numbers, as the searches mostly compare
        const UInt128 b = UInt128(limb()) | (random() % 2 ? UInt128(limb()) << 64 : 0);
        const std::array<std::uint64_t, 8> expected = long_multiplication(a, b);
        EXPECT_EQ(multiply_wide(a, b).limbs, expected) << round;
        EXPECT_EQ(multiply(a, b), limbs(expected[0], expected[1], expected[2], expected[3])) << round;
    }
}

// The carry runs through every limb, and a sum undone by subtract gives back
// the number added to.
TEST(ExactArithmetic, AddCarriesThroughEveryLimb)
{
    EXPECT_EQ(add(limbs(all_ones, all_ones, all_ones, 0), UInt256(UInt128(1))), limbs(0, 0, 0, 1));
    EXPECT_EQ(add(limbs(all_ones, 0, 0, 0), limbs(all_ones, 0, 0, 0)), limbs(all_ones - 1, 1, 0, 0));
    EXPECT_EQ(add(limbs(5, 0, all_ones, 2), limbs(7, 3, 1, 4)), limbs(12, 3, 0, 7));
    const UInt256 a = limbs(0x8000'0000'0000'0001, 42, all_ones, 9);
    const UInt256 b = limbs(0x8000'0000'0000'0000, all_ones, 1, 0);
    EXPECT_EQ(subtract(add(a, b), b), a);
}
