#include "core/solvers/exact_arithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::uint64_t all_ones = std::numeric_limits<std::uint64_t>::max();

UInt256 limbs(std::uint64_t l0, std::uint64_t l1, std::uint64_t l2, std::uint64_t l3)
{
    UInt256 value;
    value.limbs = {l0, l1, l2, l3};
    return value;
}

}  // namespace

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
