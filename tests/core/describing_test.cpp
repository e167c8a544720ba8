/*
 * Tests band_description, which reads band colours and the band-count and unit selections from a
 * FakeControls and returns text lines. These give the value and tolerance, a coefficient for six
 * bands, the range, series membership or the nearest E24 and E96 values, the reading from the
 * other end, a typed value the bands cannot hold, or the band that cannot be read. Each case sets
 * one resistor's bands, clears the write log, sets the selections and compares the lines. describe
 * also requires that describing records no writes or errors.
 */
#include "tests/core/fake_controls.h"
#include "core/markings/choices.h"
#include "core/markings/describing.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The series line expected when a value belongs to every series.
const std::string all_series = "E3、E6、E12、E24、E48、E96、E192";

// One case: band_count_index both picks the band-count selection and sets whose slots receive the
// bands. Judging by the expected lines, unit_index 0, 1 and 2 write Ω, KΩ and MΩ.
struct Description {
    const char* name;
    int band_count_index;
    std::vector<int> rows;  // the bands of the chosen resistor, left to right
    int unit_index;
    std::optional<double> typed_ohms;
    std::vector<std::string> lines;
};

// Bands go into consecutive slots starting at first_slot of the chosen band count, so rows are
// taken left to right.
void set_resistor(FakeControls& controls, int band_count_index, const std::vector<int>& rows)
{
    const BandSlot first = first_slot(band_counts.at(static_cast<std::size_t>(band_count_index)));
    for (std::size_t i = 0; i < rows.size(); ++i)
        controls.set_band(first + static_cast<int>(i), rows[i]);
}

// Splits text on newlines. getline adds no empty last line for a trailing newline, and empty text
// yields no lines.
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Describes the bands and checks that describing wrote nothing.
std::vector<std::string> describe(FakeControls& controls, std::optional<double> typed_ohms = std::nullopt)
{
    const std::string text = band_description(controls, typed_ohms);
    EXPECT_TRUE(controls.writes.empty());
    EXPECT_TRUE(controls.errors.empty());
    return lines_of(text);
}

void check(const Description& c)
{
    SCOPED_TRACE(c.name);
    FakeControls controls;
    set_resistor(controls, c.band_count_index, c.rows);
    // Setting bands itself logs writes, so the log is cleared here. Otherwise describe's
    // empty-writes check would fail on the setup, not on describing.
    controls.writes.clear();
    controls.band_count_index = c.band_count_index;
    controls.unit_index = c.unit_index;
    EXPECT_EQ(describe(controls, c.typed_ohms), c.lines);
}

}  // namespace

// brown, black, red, gold is 10 × 100 = 1000 Ω ±5%, so 950 to 1050. Reversed, red, orange, black,
// brown reads brown, black, orange, red: 10 × 1000 = 10000 Ω ±2%, which is in every series, so
// that line is added. red, green, black, blue reverses to 60 × 100000 = 6 MΩ, which is in no
// series, so no other-end line appears. The 1.7 K case gets none either, since its reversal would
// start with gold.
TEST(BandDescription, TellsValueRangeSeriesNearestValuesAndTheOtherEnd)
{
    using namespace row;
    const Description cases[] = {
        {"start 4-band Ω",
         0,
         {brown, black, red, gold},
         0,
         {},
         {"色环：1000 Ω ±5%", "范围：950 ~ 1050 Ω", "标准系列：" + all_series}},
        {"start 4-band KΩ",
         0,
         {brown, black, red, gold},
         1,
         {},
         {"色环：1 KΩ ±5%", "范围：0.95 ~ 1.05 KΩ", "标准系列：" + all_series}},
        {"start 5-band MΩ",
         1,
         {brown, black, black, red, gold},
         2,
         {},
         {"色环：0.01 MΩ ±5%", "范围：0.0095 ~ 0.0105 MΩ", "标准系列：" + all_series}},
        {"1.7 KΩ: nearest values, and gold cannot start a reading",
         0,
         {brown, purple, red, gold},
         1,
         {},
         {"色环：1.7 KΩ ±5%", "范围：1.615 ~ 1.785 KΩ", "不是标准阻值", "E24 中最接近：1.6 KΩ 和 1.8 KΩ",
          "E96 中最接近：1.69 KΩ 和 1.74 KΩ"}},
        {"23 Ω read from the wrong end",
         0,
         {red, orange, black, brown},
         0,
         {},
         {"色环：23 Ω ±1%", "范围：22.77 ~ 23.23 Ω", "不是标准阻值", "E24 中最接近：22 Ω 和 24 Ω",
          "E96 中最接近：22.6 Ω 和 23.2 Ω", "从另一端读（棕色、黑色、橙色、红色）：10000 Ω ±2%，" + all_series}},
        {"1030 Ω read from the wrong end, 5-band",
         1,
         {brown, black, orange, brown, brown},
         0,
         {},
         {"色环：1030 Ω ±1%", "范围：1019.7 ~ 1040.3 Ω", "不是标准阻值", "E24 中最接近：1000 Ω 和 1100 Ω",
          "E96 中最接近：1020 Ω 和 1050 Ω", "从另一端读（棕色、棕色、橙色、黑色、棕色）：113 Ω ±1%，E96、E192"}},
        {"the other end reads 6 MΩ, in no series either",
         0,
         {red, green, black, blue},
         0,
         {},
         {"色环：25 Ω ±0.25%", "范围：24.9375 ~ 25.0625 Ω", "不是标准阻值", "E24 中最接近：24 Ω 和 27 Ω",
          "E96 中最接近：24.9 Ω 和 25.5 Ω"}},
        {"smallest 4-band",
         0,
         {brown, black, silver, silver},
         0,
         {},
         {"色环：0.1 Ω ±10%", "范围：0.09 ~ 0.11 Ω", "标准系列：" + all_series}},
        {"largest 4-band",
         0,
         {white, white, blue, brown},
         2,
         {},
         {"色环：99 MΩ ±1%", "范围：98.01 ~ 99.99 MΩ", "不是标准阻值", "E24 中最接近：91 MΩ 和 100 MΩ",
          "E96 中最接近：97.6 MΩ 和 100 MΩ"}},
        {"smallest 5-band",
         1,
         {brown, black, black, silver, red},
         0,
         {},
         {"色环：1 Ω ±2%", "范围：0.98 ~ 1.02 Ω", "标准系列：" + all_series}},
        {"largest 5-band",
         1,
         {white, white, white, blue, green},
         2,
         {},
         {"色环：999 MΩ ±0.5%", "范围：994.005 ~ 1003.995 MΩ", "不是标准阻值", "E24 中最接近：910 MΩ 和 1000 MΩ",
          "E96 中最接近：976 MΩ 和 1000 MΩ"}},
        {"4.75 KΩ",
         1,
         {yellow, purple, green, brown, brown},
         1,
         {},
         {"色环：4.75 KΩ ±1%", "范围：4.7025 ~ 4.7975 KΩ", "标准系列：E96、E192"}},
        {"4.7 KΩ on five bands",
         1,
         {yellow, purple, black, brown, gold},
         1,
         {},
         {"色环：4.7 KΩ ±5%", "范围：4.465 ~ 4.935 KΩ", "标准系列：E3、E6、E12、E24、E192"}},
        {"9.2 KΩ",
         1,
         {white, red, black, brown, brown},
         1,
         {},
         {"色环：9.2 KΩ ±1%", "范围：9.108 ~ 9.292 KΩ", "标准系列：E192"}},
        {"9.19 KΩ",
         1,
         {white, brown, white, brown, brown},
         1,
         {},
         {"色环：9.19 KΩ ±1%", "范围：9.0981 ~ 9.2819 KΩ", "不是标准阻值", "E24 中最接近：9.1 KΩ 和 10 KΩ",
          "E96 中最接近：9.09 KΩ 和 9.31 KΩ"}},
    };
    for (const Description& c : cases)
        check(c);
}

// The 6-band resistor reads as the 5-band one, its temperature coefficient
// told on the line after the value; read from the other end, the coefficient
// band is the first digit.
TEST(BandDescription, TellsTheSixBandResistorsCoefficient)
{
    using namespace row;
    // The expected lines add this note after black, green and gray coefficients but not after
    // brown or purple.
    const std::string old_charts = "黑色、绿色、灰色的温度系数只见于 IEC 60062:2016，一些旧色环表读法不同";
    // Reversing six bands makes the coefficient band the first digit. The 260 K case reads brown,
    // brown, orange, black, blue: 113 × 1 Ω ±0.25%, shown as 0.113 KΩ. A white sixth band only
    // replaces the coefficient text; a black first band leaves just the error line.
    const Description cases[] = {
        {"start 6-band",
         2,
         {brown, black, black, red, brown, brown},
         0,
         {},
         {"色环：10000 Ω ±1%", "温度系数：100 ppm/K", "范围：9900 ~ 10100 Ω", "标准系列：" + all_series}},
        {"black: 250 ppm/K, new in 2016",
         2,
         {brown, black, black, red, brown, black},
         1,
         {},
         {"色环：10 KΩ ±1%", "温度系数：250 ppm/K", old_charts, "范围：9.9 ~ 10.1 KΩ", "标准系列：" + all_series}},
        {"green",
         2,
         {yellow, purple, black, brown, gold, green},
         1,
         {},
         {"色环：4.7 KΩ ±5%", "温度系数：20 ppm/K", old_charts, "范围：4.465 ~ 4.935 KΩ",
          "标准系列：E3、E6、E12、E24、E192"}},
        {"gray, smallest",
         2,
         {brown, black, black, silver, silver, gray},
         0,
         {},
         {"色环：1 Ω ±10%", "温度系数：1 ppm/K", old_charts, "范围：0.9 ~ 1.1 Ω", "标准系列：" + all_series}},
        {"purple, largest",
         2,
         {white, white, white, blue, green, purple},
         2,
         {},
         {"色环：999 MΩ ±0.5%", "温度系数：5 ppm/K", "范围：994.005 ~ 1003.995 MΩ", "不是标准阻值",
          "E24 中最接近：910 MΩ 和 1000 MΩ", "E96 中最接近：976 MΩ 和 1000 MΩ"}},
        {"260 KΩ read from the wrong end",
         2,
         {red, blue, black, orange, brown, brown},
         1,
         {},
         {"色环：260 KΩ ±1%", "温度系数：100 ppm/K", "范围：257.4 ~ 262.6 KΩ", "不是标准阻值",
          "E24 中最接近：240 KΩ 和 270 KΩ", "E96 中最接近：255 KΩ 和 261 KΩ",
          "从另一端读（棕色、棕色、橙色、黑色、蓝色、红色）：0.113 KΩ ±0.25%，E96、E192"}},
        {"a white sixth band is no coefficient but the value reads",
         2,
         {brown, black, black, red, brown, white},
         0,
         {},
         {"色环：10000 Ω ±1%", "温度系数：白色不能作温度系数", "范围：9900 ~ 10100 Ω", "标准系列：" + all_series}},
        {"a black first band",
         2,
         {black, black, black, red, brown, brown},
         0,
         {},
         {"第一环：黑色不能作首位数字，读不出阻值"}},
    };
    for (const Description& c : cases)
        check(c);

    // Every coefficient colour is told with its value.
    for (int row = 1; row <= palette_size; ++row) {
        // Only slot 15 is set, leaving the other slots as the fake starts them. at(1) is the line
        // after the value, so this relies on those starting bands reading as a value. Each ppm is
        // written as a whole number.
        const std::optional<double> ppm = palette_row(row).coefficient_ppm;
        if (!ppm)
            continue;
        FakeControls controls;
        controls.set_band(15, row);
        controls.band_count_index = 2;
        EXPECT_EQ(describe(controls).at(1), "温度系数：" + std::to_string(static_cast<int>(*ppm)) + " ppm/K");
    }
}

// 3.3 Ω is 33 × 0.1, a double just above 3.3: the range is worked out on the
// decimal digits, so no noise shows at any tolerance.
TEST(BandDescription, RangeOfEachToleranceWithoutNoise)
{
    using namespace row;
    // orange, orange, gold is 33 × 0.1 = 3.3 Ω. At brown ±1%, 3.3 × 0.01 = 0.033 gives 3.267 to
    // 3.333 exactly.
    const struct {
        int tolerance_row;
        const char* range;
    } cases[] = {
        {silver, "范围：2.97 ~ 3.63 Ω"},     {gold, "范围：3.135 ~ 3.465 Ω"},     {brown, "范围：3.267 ~ 3.333 Ω"},
        {red, "范围：3.234 ~ 3.366 Ω"},      {green, "范围：3.2835 ~ 3.3165 Ω"},  {blue, "范围：3.29175 ~ 3.30825 Ω"},
        {purple, "范围：3.2967 ~ 3.3033 Ω"}, {gray, "范围：3.29835 ~ 3.30165 Ω"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(palette_row(c.tolerance_row).name);
        FakeControls controls;
        set_resistor(controls, 0, {orange, orange, gold, c.tolerance_row});
        controls.writes.clear();
        const std::vector<std::string> lines = describe(controls);
        // Stops before indexing if the description were only an error line.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1], c.range);
    }
}

TEST(BandDescription, TellsTheTypedValueTheBandsCannotHold)
{
    using namespace row;
    // 4750 typed on yellow, purple, red, gold gives 47 × 100 = 4700 and a line saying so. 0.47
    // typed against 47 × 0.01 adds no line, so the match is not a bare double comparison.
    // 999999999 on five bands can only show 999 MΩ.
    const Description cases[] = {
        {"4.75 KΩ typed, 4.7 KΩ painted",
         0,
         {yellow, purple, red, gold},
         1,
         4750.0,
         {"色环：4.7 KΩ ±5%", "范围：4.465 ~ 4.935 KΩ", "输入 4.75 KΩ，色环只能表示 4.7 KΩ",
          "标准系列：E3、E6、E12、E24、E192"}},
        {"the value held exactly",
         0,
         {yellow, purple, red, gold},
         1,
         4700.0,
         {"色环：4.7 KΩ ±5%", "范围：4.465 ~ 4.935 KΩ", "标准系列：E3、E6、E12、E24、E192"}},
        {"0.47 Ω held though 47 × 0.01 is inexact",
         0,
         {yellow, purple, silver, gold},
         0,
         0.47,
         {"色环：0.47 Ω ±5%", "范围：0.4465 ~ 0.4935 Ω", "标准系列：E3、E6、E12、E24、E192"}},
        {"0.3 Ω painted as red, black, silver",
         0,
         {red, black, silver, gold},
         0,
         0.3,
         {"色环：0.2 Ω ±5%", "范围：0.19 ~ 0.21 Ω", "输入 0.3 Ω，色环只能表示 0.2 Ω", "标准系列：E24、E96、E192"}},
        {"cut down to the largest 5-band code",
         1,
         {white, white, white, blue, gold},
         2,
         999999999.0,
         {"色环：999 MΩ ±5%", "范围：949.05 ~ 1048.95 MΩ", "输入 999.999999 MΩ，色环只能表示 999 MΩ", "不是标准阻值",
          "E24 中最接近：910 MΩ 和 1000 MΩ", "E96 中最接近：976 MΩ 和 1000 MΩ"}},
    };
    for (const Description& c : cases)
        check(c);
}

TEST(BandDescription, NamesTheBandItCannotRead)
{
    using namespace row;
    // With brown, black, white, white both the third and fourth bands are white, and only the
    // third is named. The line order appears to be left to right.
    const Description cases[] = {
        {"black first band", 0, {black, black, red, gold}, 0, {}, {"第一环：黑色不能作首位数字，读不出阻值"}},
        {"purple multiplier on five bands",
         1,
         {brown, black, black, purple, gold},
         0,
         {},
         {"第四环：紫色不能作倍率，读不出阻值"}},
        {"white tolerance", 0, {brown, black, red, white}, 0, {}, {"第四环：白色不能作误差，读不出阻值"}},
        {"the first of two", 0, {brown, black, white, white}, 0, 1000.0, {"第三环：白色不能作倍率，读不出阻值"}},
    };
    for (const Description& c : cases)
        check(c);

    FakeControls controls;
    controls.colours.at(1) = 0x123456;  // 色环按钮4_2, a colour outside the palette
    // A colour not in the palette gives its own unreadable-colour message for that band.
    EXPECT_EQ(describe(controls), std::vector<std::string>{"第二环：颜色无法识别，读不出阻值"});
}

// No band-count or unit selection gives no lines, and neither does unit index 3, past the three
// units used above.
TEST(BandDescription, NothingWithoutAChoiceInEitherBox)
{
    FakeControls controls;
    controls.band_count_index = no_selection;
    EXPECT_TRUE(describe(controls).empty());
    controls.band_count_index = 1;
    controls.unit_index = no_selection;
    EXPECT_TRUE(describe(controls).empty());
    controls.unit_index = 3;
    EXPECT_TRUE(describe(controls).empty());
}

// Only the chosen resistor is described, whatever the other one holds.
TEST(BandDescription, ReadsOnlyTheChosenResistor)
{
    // The 4-band resistor gets an unreadable black first band, but the 5-band one is selected, so
    // only its own slots decide the line.
    FakeControls controls;
    set_resistor(controls, 0, {row::black, row::white, row::white, row::white});
    controls.writes.clear();
    controls.band_count_index = 1;
    EXPECT_EQ(describe(controls).front(), "色环：10000 Ω ±5%");
}
