// The common resistor packages and what each can take: its rated power at
// an ambient of 70 °C, derated linearly to nothing at 155 °C, and its
// maximum working voltage. Typical thick-film chip, MELF and carbon-film
// axial data; the README names the data sheets they come from. One table
// for every tool that chooses a package (LED 限流, 功率与封装).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

enum class PackageFamily { Chip, Melf, Axial };

struct ResistorPackage {
    std::string_view name;  // "0603", "MELF 0207", "轴向 1/4 W"
    PackageFamily family;
    std::int64_t rated_microwatts;  // at 70 °C and below
    std::int64_t working_volts;     // the most across the part, V
};

// Smallest first within each family.
inline constexpr std::array<ResistorPackage, 15> resistor_packages = {{
    {"0201", PackageFamily::Chip, 50'000, 25},
    {"0402", PackageFamily::Chip, 62'500, 50},
    {"0603", PackageFamily::Chip, 100'000, 75},
    {"0805", PackageFamily::Chip, 125'000, 150},
    {"1206", PackageFamily::Chip, 250'000, 200},
    {"1210", PackageFamily::Chip, 500'000, 200},
    {"2010", PackageFamily::Chip, 750'000, 200},
    {"2512", PackageFamily::Chip, 1'000'000, 200},
    {"MELF 0204", PackageFamily::Melf, 250'000, 200},
    {"MELF 0207", PackageFamily::Melf, 400'000, 300},
    {"轴向 1/8 W", PackageFamily::Axial, 125'000, 200},
    {"轴向 1/4 W", PackageFamily::Axial, 250'000, 250},
    {"轴向 1/2 W", PackageFamily::Axial, 500'000, 350},
    {"轴向 1 W", PackageFamily::Axial, 1'000'000, 500},
    {"轴向 2 W", PackageFamily::Axial, 2'000'000, 500},
}};

// The derating in tenths of a degree Celsius: full power up to 70 °C,
// none from 155 °C.
inline constexpr int full_power_decidegrees = 700;
inline constexpr int no_power_decidegrees = 1550;

// The ratings resistors are commonly bought in, smallest first.
struct CommonRating {
    std::int64_t microwatts;
    std::string_view text;
};
inline constexpr std::array<CommonRating, 7> common_ratings = {{
    {62'500, "1/16 W"},
    {100'000, "1/10 W"},
    {125'000, "1/8 W"},
    {250'000, "1/4 W"},
    {500'000, "1/2 W"},
    {1'000'000, "1 W"},
    {2'000'000, "2 W"},
}};

// The package's rated power at an ambient of `decidegrees` tenths of a
// degree Celsius, as the fraction numerator / denominator of a microwatt:
// rated × (1550 − t) / 850 between 70 °C and 155 °C.
struct DeratedPower {
    std::int64_t numerator;
    std::int64_t denominator;
};
DeratedPower derated_power(const ResistorPackage& package, int decidegrees);
