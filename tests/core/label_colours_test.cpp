#include "core/labels/label_colours.h"

#include <gtest/gtest.h>

#include <string>

// Worked differences of CIE 1976 between sRGB colours, D65 white.
TEST(LabelColours, ColourDifferenceIsTheDistanceInCielab)
{
    const struct {
        ColourRef first, second;
        double difference;
    } cases[] = {
        {0x000000, 0xFFFFFF, 100.0},                                    // L* 0 to 100
        {0x808080, 0x808080, 0.0},      {0x808080, 0xFFFFFF, 46.4150},  // grey 128: L* 53.585, a* = b* = 0
        {0x0000FF, 0x000000, 117.3447},                                 // red: L* 53.233, a* 80.109, b* 67.220
        {0x00FF00, 0x000000, 148.4745},                                 // green: L* 87.737, a* −86.185, b* 83.181
    };
    for (const auto& c : cases)
        EXPECT_NEAR(colour_difference(c.first, c.second), c.difference, 0.05) << std::hex << c.first << " " << c.second;
}

// The colours a quick eye confuses on paper stay far enough apart.
TEST(LabelColours, GoldAndSilverStandApartFromTheirNeighbours)
{
    const struct {
        int one, other;
    } pairs[] = {
        {row::gold, row::yellow},  {row::gold, row::orange}, {row::gold, row::brown},
        {row::silver, row::white}, {row::silver, row::gray},
    };
    for (const auto& pair : pairs) {
        const std::string name =
            std::string(palette_row(pair.one).name) + " – " + std::string(palette_row(pair.other).name);
        // Brown sits close to ochre; it keeps a smaller distance, still plain.
        const double least = pair.other == row::brown ? 25 : least_band_difference;
        EXPECT_GE(colour_difference(label_band_colour(pair.one), label_band_colour(pair.other)), least) << name;
    }
}

// Every two band colours differ clearly, and the colours that print well
// already are the colour code's own.
TEST(LabelColours, EveryBandColourIsItsOwn)
{
    for (int one = 1; one <= palette_size; ++one) {
        for (int other = one + 1; other <= palette_size; ++other)
            EXPECT_GE(colour_difference(label_band_colour(one), label_band_colour(other)), 20)
                << palette_row(one).name << " – " << palette_row(other).name;
        if (one != row::gold && one != row::silver && one != row::gray) {
            EXPECT_EQ(label_band_colour(one), palette_row(one).colour) << palette_row(one).name;
        }
    }
    // Gold is no longer a pure yellow, brighter than the yellow band.
    EXPECT_NE(label_band_colour(row::gold), palette_row(row::gold).colour);
}

TEST(LabelColours, LettersGoWhiteOnDarkBands)
{
    for (int row = 1; row <= palette_size; ++row) {
        const bool dark = row == row::black || row == row::blue || row == row::purple || row == row::gray;
        EXPECT_EQ(band_is_dark(row), dark) << palette_row(row).name;
    }
}
