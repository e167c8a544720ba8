/*
 * Tests how a part's value becomes colour bands. part_bands takes centiohms and a tolerance in
 * hundredths of a percent, where 500 is ±5% by the case names. value_part_bands takes a
 * DecimalValue of figures and a power of ten with a tolerance in percent, and returns nothing for
 * values bands cannot show. Each part of every divider series is also read back through
 * band_meaning to its value and tolerance.
 */
#include "core/solvers/divider.h"
#include "core/solvers/divider_drawing.h"
#include "core/solvers/divider_text.h"
#include "core/markings/palette.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The bands' colour names, left to right, "—" for a place left empty.
std::vector<std::string> names(const PartBands& bands)
{
    // A tolerance with no band, such as ±20%, shows as "—" in its place.
    std::vector<std::string> written;
    for (int row : bands.digits)
        written.emplace_back(palette_row(row).name);
    written.emplace_back(palette_row(bands.multiplier).name);
    written.emplace_back(bands.tolerance ? std::string(palette_row(*bands.tolerance).name) : "—");
    return written;
}

}  // namespace

// Four bands only when the value has at most two figures and the tolerance has a four-band colour.
// 475'000 has three figures (4, 7, 5), so it needs five bands even at ±5%.
TEST(PartBands, FourBandsForTwoFiguresAtFourBandTolerancesElseFive)
{
    const struct {
        const char* name;
        Centiohms part;
        int tolerance;
        std::vector<std::string> bands;
    } cases[] = {
        {"4.7 KΩ ±5 %", 470'000, 500, {"黄色", "紫色", "红色", "金色"}},
        {"1 Ω ±5 %, a gold multiplier", 100, 500, {"棕色", "黑色", "金色", "金色"}},
        {"10 MΩ ±10 %, the largest part", 1'000'000'000, 1000, {"棕色", "黑色", "蓝色", "银色"}},
        {"2.2 Ω ±20 %, no tolerance band", 220, 2000, {"红色", "红色", "金色", "—"}},
        {"4.7 KΩ ±1 %, five bands for the tolerance", 470'000, 100, {"黄色", "紫色", "黑色", "棕色", "棕色"}},
        {"4.75 KΩ ±5 %, five bands for the value", 475'000, 500, {"黄色", "紫色", "绿色", "棕色", "金色"}},
        {"1 Ω ±1 %, a silver multiplier", 100, 100, {"棕色", "黑色", "黑色", "银色", "棕色"}},
        {"1.02 Ω ±0.5 %", 102, 50, {"棕色", "黑色", "红色", "银色", "绿色"}},
        {"10 MΩ ±0.05 %", 1'000'000'000, 5, {"棕色", "黑色", "黑色", "绿色", "灰色"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(part_bands(c.part, c.tolerance)), c.bands) << c.name;
}

// Every part of every choice, at every tolerance the page offers, reads back
// as its value from its bands' meanings, with the tolerance's own colour.
TEST(PartBands, EveryPartReadsBackAtEveryTolerance)
{
    for (int series = 0; series < int(divider_series_names.size()); ++series)
        for (int choice = 0; choice < tolerance_choice_count; ++choice) {
            const int tolerance = chosen_tolerance(series, choice);
            for (const Centiohms part : divider_parts(series)) {
                const PartBands bands = part_bands(part, tolerance);
                double figures = 0;
                // Rebuilds the ohms from the digit meanings and then the multiplier. The relative
                // margin of 1e-12 absorbs double rounding in multipliers such as 0.1.
                for (int row : bands.digits)
                    figures = figures * 10 + *band_meaning(palette_row(row), BandRole::LaterDigit);
                const double ohms = figures * *band_meaning(palette_row(bands.multiplier), BandRole::MultiplierBand);
                ASSERT_NEAR(ohms, double(part) / 100, double(part) * 1e-12) << part << " at " << tolerance;
                // Trailing zeros are stripped to count figures: 470000 becomes 47, which is below
                // 100, so it has two figures.
                std::int64_t figures_only = part;
                while (figures_only % 10 == 0)
                    figures_only /= 10;
                // Going by the first test's cases, these are ±5%, ±10% and ±20%, the tolerances
                // that four bands can carry.
                const bool four_band_tolerance = tolerance == 500 || tolerance == 1000 || tolerance == 2000;
                ASSERT_EQ(bands.band_count(), four_band_tolerance && figures_only < 100 ? 4 : 5)
                    << part << " at " << tolerance;
                // ±20% has no tolerance band at all.
                if (tolerance == 2000)
                    ASSERT_FALSE(bands.tolerance);
                else
                    ASSERT_EQ(*band_meaning(palette_row(*bands.tolerance), BandRole::ToleranceBand), tolerance / 100.0);
            }
        }
}

// Any part of a typed network: its bands when bands can show it, up to 1 GΩ,
// a jumper's one black band, none for a value with more figures or a
// multiplier beyond the colours.
TEST(PartBands, AnyValueAtAnyTolerance)
{
    const struct {
        const char* name;
        DecimalValue ohms;
        double tolerance_percent;
        std::optional<std::vector<std::string>> bands;
    } cases[] = {
        {"0.47 Ω ±5 %, a silver multiplier", {47, -2}, 5, {{"黄色", "紫色", "银色", "金色"}}},
        {"4.7 KΩ ±1 %", {47, 2}, 1, {{"黄色", "紫色", "黑色", "棕色", "棕色"}}},
        {"4.7 KΩ at a typed ±3 %, its place left empty", {4700, 0}, 3, {{"黄色", "紫色", "黑色", "棕色", "—"}}},
        {"a jumper, one black band", {0, 0}, 5, {{"黑色", "—"}}},
        {"12.34 KΩ: four figures", {1234, 1}, 5, std::nullopt},
        {"1 GΩ ±5 %: grey, past the palette's multipliers", {1, 9}, 5, {{"棕色", "黑色", "灰色", "金色"}}},
        {"1 GΩ ±1 %: violet", {1, 9}, 1, {{"棕色", "黑色", "黑色", "紫色", "棕色"}}},
        {"1 TΩ: no multiplier colour past white", {1, 12}, 5, std::nullopt},
        {"0.047 Ω: no multiplier colour below silver", {47, -3}, 5, std::nullopt},
        {"100 MΩ ±5 %: violet", {1, 8}, 5, {{"棕色", "黑色", "紫色", "金色"}}},
    };
    for (const auto& c : cases) {
        // Presence is compared first, so a value with no bands, such as four figures or a
        // multiplier past the colours, must return nothing. A typed ±3% still gets five bands,
        // with its tolerance place left empty.
        const std::optional<PartBands> bands = value_part_bands(c.ohms, c.tolerance_percent);
        ASSERT_EQ(bands.has_value(), c.bands.has_value()) << c.name;
        if (bands) {
            EXPECT_EQ(names(*bands), *c.bands) << c.name;
        }
    }
}
