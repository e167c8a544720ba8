/*
 * Checks how a resistor value in hundredths of an ohm becomes a label's content: its short code,
 * its written value, the colour names of its four- and five-band forms and its chip codes, with a
 * form left empty where it cannot write the value. It also checks where label items come from:
 * copies placed side by side, E-series values between two bounds given in either order, and values
 * typed as text, where one unreadable or out-of-range entry empties the whole list and sets a
 * message. Each content case goes through label_content with an item of value, optional quantity
 * and note, and a tolerance for each band form.
 */
#include "core/labels/label_content.h"
#include "core/labels/label_sources.h"
#include "core/values/resistor_code.h"
#include "core/markings/palette.h"
#include "core/values/resistance_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The bands' colour names, left to right; empty where the form cannot write the value.
std::vector<std::string> names(const std::optional<PartBands>& bands)
{
    // An absent form gives an empty list, so an empty expectation in the tables below means the
    // form cannot write the value.
    std::vector<std::string> written;
    if (bands)
        for (const int row : band_rows(*bands))
            written.emplace_back(palette_row(row).name);
    return written;
}

}  // namespace

TEST(LabelContent, WhatALabelHoldsForEachValue)
{
    using Names = std::vector<std::string>;
    using Codes = std::vector<std::string>;
    const struct {
        // The value in hundredths of an ohm: 470'000 is 4.7 kΩ.
        std::int64_t centiohms;
        // The tolerance in hundredths of a percent, given to both band forms: 500 ends a form in
        // gold (±5 %), 100 in brown (±1 %).
        int tolerance;
        const char* code;
        const char* value;
        Names four_band;
        Names five_band;
        // In the order 3-digit, 4-digit, then EIA-96, each present only where it can hold the
        // value; a lone dash where none can.
        Codes chip;
    } cases[] = {
        {470'000,
         500,
         "4K7",
         "4.7 KΩ",
         {"黄色", "紫色", "红色", "金色"},
         {"黄色", "紫色", "黑色", "棕色", "金色"},
         {"472", "4701"}},
        {1'000'000,
         100,
         "10K",
         "10 KΩ",
         {"棕色", "黑色", "橙色", "棕色"},
         {"棕色", "黑色", "黑色", "红色", "棕色"},
         {"103", "1002", "01C"}},
        // E96 values: no 4-band form, and their EIA-96 code.
        {499'000, 100, "4K99", "4.99 KΩ", {}, {"黄色", "白色", "白色", "棕色", "棕色"}, {"4991", "68B"}},
        {1'020, 50, "10R2", "10.2 Ω", {}, {"棕色", "黑色", "红色", "金色", "绿色"}, {"10R2", "02X"}},
        // 0.1 Ω: a silver multiplier on 4 bands, no 5-band form (×0.001 has no colour).
        {10, 1000, "R1", "0.1 Ω", {"棕色", "黑色", "银色", "银色"}, {}, {"R10", "R100", "01Z"}},
        {47, 500, "R47", "0.47 Ω", {"黄色", "紫色", "银色", "金色"}, {}, {"R47", "R470"}},
        {100,
         500,
         "1R",
         "1 Ω",
         {"棕色", "黑色", "金色", "金色"},
         {"棕色", "黑色", "黑色", "银色", "金色"},
         {"1R0", "1R00", "01Y"}},
        {47'000,
         200,
         "470R",
         "470 Ω",
         {"黄色", "紫色", "棕色", "红色"},
         {"黄色", "紫色", "黑色", "黑色", "红色"},
         {"471", "4700"}},
        {150'000'000,
         25,
         "1M5",
         "1.5 MΩ",
         {"棕色", "绿色", "绿色", "蓝色"},
         {"棕色", "绿色", "黑色", "黄色", "蓝色"},
         {"155", "1504", "18E"}},
        // Four figures: neither band form, no chip code of 3 or 4 digits holds it.
        {470'100, 500, "4K701", "4.701 KΩ", {}, {}, {"—"}},
        // A jumper: one black band, and 000 on a chip.
        {0, 500, "0", "0 Ω 跳线", {"黑色"}, {}, {"000"}},
        {9'900'000'000,
         500,
         "99M",
         "99 MΩ",
         {"白色", "白色", "蓝色", "金色"},
         {"白色", "白色", "黑色", "绿色", "金色"},
         {"996", "9905"}},
        // Past the palette's blue ×10⁶, the colour code's violet ×10⁷ and grey ×10⁸.
        {10'000'000'000,
         500,
         "100M",
         "100 MΩ",
         {"棕色", "黑色", "紫色", "金色"},
         {"棕色", "黑色", "黑色", "蓝色", "金色"},
         {"107", "1006"}},
        {12'000'000'000,
         1000,
         "120M",
         "120 MΩ",
         {"棕色", "红色", "紫色", "银色"},
         {"棕色", "红色", "黑色", "蓝色", "银色"},
         {"127", "1206"}},
        {47'000'000'000,
         500,
         "470M",
         "470 MΩ",
         {"黄色", "紫色", "紫色", "金色"},
         {"黄色", "紫色", "黑色", "蓝色", "金色"},
         {"477", "4706"}},
        {99'900'000'000, 100, "999M", "999 MΩ", {}, {"白色", "白色", "白色", "蓝色", "棕色"}, {"9996"}},
        {100'000'000'000,
         500,
         "1G",
         "1 GΩ",
         {"棕色", "黑色", "灰色", "金色"},
         {"棕色", "黑色", "黑色", "紫色", "金色"},
         {"108", "1007"}},
    };
    for (const auto& c : cases) {
        // With no quantity and an empty note, neither part is shown. Worked: 4.7 kΩ on four bands
        // is yellow 4, violet 7, red ×100, so 47 × 100 = 4700 Ω.
        const LabelContent content = label_content({c.centiohms, std::nullopt, {}}, {c.tolerance, c.tolerance});
        const std::string name = c.code;
        EXPECT_EQ(content.code, c.code) << name;
        EXPECT_EQ(content.value, c.value) << name;
        EXPECT_EQ(names(content.four_band), c.four_band) << name;
        EXPECT_EQ(names(content.five_band), c.five_band) << name;
        EXPECT_EQ(content.chip_codes, c.chip) << name;
        // The four-band form exists only for values of two significant figures, so 4.99 kΩ, 10.2 Ω
        // and 999 MΩ have none.
        EXPECT_EQ(content.has(LabelPart::FourBand), !c.four_band.empty()) << name;
        EXPECT_FALSE(content.has(LabelPart::Quantity)) << name;
        EXPECT_FALSE(content.has(LabelPart::Note)) << name;
    }
}

// Each band form carries its own tolerance, by default ±5 % and ±1 %.
TEST(LabelContent, EachBandFormHasItsTolerance)
{
    const struct {
        BandTolerances tolerances;
        int four_band, five_band;  // the tolerance bands' rows
    } cases[] = {
        {{}, row::gold, row::brown},
        {{1000, 50}, row::silver, row::green},
        {{200, 200}, row::red, row::red},
    };
    // An empty BandTolerances yields gold and brown, so its defaults match 500 and 100; 1000 gives
    // silver, 50 green, 200 red.
    for (const auto& c : cases) {
        const LabelContent content = label_content({470'000, std::nullopt, {}}, c.tolerances);
        // 4.7 kΩ has both band forms, so both optionals hold a value here.
        EXPECT_EQ(content.four_band->tolerance, c.four_band) << c.tolerances.four_band;
        EXPECT_EQ(content.five_band->tolerance, c.five_band) << c.tolerances.five_band;
    }
}

TEST(LabelSources, CopiesStandSideBySide)
{
    // Only the first item has a quantity and a note, so a check on one copy shows that these
    // fields are carried over.
    const std::vector<LabelItem> items = {{100, 3, "a"}, {470, std::nullopt, {}}};
    const struct {
        int copies;
        std::vector<std::int64_t> values;
    } cases[] = {{1, {100, 470}}, {2, {100, 100, 470, 470}}, {3, {100, 100, 100, 470, 470, 470}}, {0, {100, 470}}};
    for (const auto& c : cases) {
        std::vector<std::int64_t> values;
        for (const LabelItem& item : with_copies(items, c.copies))
            values.push_back(item.centiohms);
        EXPECT_EQ(values, c.values) << c.copies;
    }
    // Index 1 with two copies is the second copy of the first item, which keeps its note and
    // quantity.
    EXPECT_EQ(with_copies(items, 2)[1].note, "a");
    EXPECT_EQ(with_copies(items, 2)[1].quantity, 3);
}

TEST(LabelContent, QuantityAndNoteOfAPartsBox)
{
    const LabelContent content = label_content({470'000, 25, "抽屉 3"}, {500, 500});
    EXPECT_EQ(content.quantity, "数量 25");
    EXPECT_EQ(content.note, "抽屉 3");
    EXPECT_TRUE(content.has(LabelPart::Quantity));
    EXPECT_TRUE(content.has(LabelPart::Note));
    // A quantity of 0 is still written, unlike an unset quantity, which hides the part.
    EXPECT_EQ(label_content({470'000, 0, {}}, {500, 500}).quantity, "数量 0");
}

TEST(LabelContent, BandLettersAreTheNamesFirstCharacter)
{
    EXPECT_EQ(band_letter(row::brown), "棕");
    EXPECT_EQ(band_letter(row::silver), "银");
    EXPECT_EQ(band_letter(row::white), "白");
}

// Every value from 0.1 Ω to 99 MΩ in E192 and E24 reads back from its code.
TEST(ResistorCode, EveryCodeReadsBackAsItsValue)
{
    for (const char* name : {"E24", "E192"})
        for (const LabelItem& item : series_items(series_named(name), 10, 9'900'000'000)) {
            const std::string code = resistor_code(item.centiohms);
            const ResistanceText read = read_resistance_text(code);
            ASSERT_EQ(read.kind, ResistanceText::Ohms) << code;
            EXPECT_NEAR(read.ohms * 100, double(item.centiohms), 1e-6 * double(item.centiohms)) << code;
        }
    // Worked codes: 5 is 0.05 Ω, written R05; 100'000'000 is 1 MΩ, written 1M with no trailing
    // zero; 1'050 is 10.5 Ω, written 10R5.
    EXPECT_EQ(resistor_code(5), "R05");
    EXPECT_EQ(resistor_code(100'000'000), "1M");
    EXPECT_EQ(resistor_code(1'050), "10R5");
}

TEST(LabelSources, SeriesBetweenTwoValues)
{
    const auto values = [](const std::vector<LabelItem>& items) {
        std::vector<std::int64_t> centiohms;
        for (const LabelItem& item : items)
            centiohms.push_back(item.centiohms);
        return centiohms;
    };
    using V = std::vector<std::int64_t>;
    // Both bounds are kept when they are series values: 10 Ω to 100 Ω gives the six E6 values and
    // the next decade's first.
    EXPECT_EQ(values(series_items(series_named("E6"), 1'000, 10'000)),
              (V{1'000, 1'500, 2'200, 3'300, 4'700, 6'800, 10'000}));
    EXPECT_EQ(values(series_items(series_named("E6"), 10'000, 1'000)).size(), 7u);               // either order
    EXPECT_EQ(values(series_items(series_named("E3"), 0, 100)), (V{10, 22, 47, 100}));           // from 0.1 Ω
    EXPECT_EQ(values(series_items(series_named("E96"), 0, 110)), (V{100, 102, 105, 107, 110}));  // from 1 Ω
    // Ten decades of two figures from 0.1 Ω, nine of three from 1 Ω, and 1 GΩ.
    EXPECT_EQ(series_items(series_named("E12"), 10, largest_label_value).size(), 12u * 10 + 1);
    EXPECT_EQ(series_items(series_named("E192"), 10, largest_label_value).size(), 192u * 9 + 1);
    // No E3 value lies between 5 Ω and 6 Ω, so the result is empty rather than the nearest value.
    EXPECT_TRUE(series_items(series_named("E3"), 500, 600).empty());
}

TEST(LabelSources, TypedValues)
{
    const struct {
        const char* typed;
        std::vector<std::int64_t> values;
        // Empty when every entry reads; once it is set, no values are returned at all, not even
        // those read before the bad entry.
        const char* message;
    } cases[] = {
        {"4K7, 10K, 0.47", {470'000, 1'000'000, 47}, ""},
        {"4k7，R1　1M5  220", {470'000, 10, 150'000'000, 22'000}, ""},
        {"4K7\n10K\r\n22K\n", {470'000, 1'000'000, 2'200'000}, ""},  // a column pasted
        {"", {}, ""},
        {"4K7, abc", {}, "标签阻值中无法识别：abc"},
        {"10, 0.001", {}, "标签阻值须为 0 Ω（跳线）或在 0.01 Ω 与 1 GΩ 之间，且不细于 0.01 Ω：0.001"},
        {"0.05 0.01", {5, 1}, ""},  // as small as a parts box holds
        {"1001M", {}, "标签阻值须为 0 Ω（跳线）或在 0.01 Ω 与 1 GΩ 之间，且不细于 0.01 Ω：1001M"},
        {"-5", {}, "标签阻值中无法识别：-5"},
        {"Ω", {}, "标签阻值中无法识别：Ω"},
        {"100M 1000M 1000000000 1G 1GΩ",
         {10'000'000'000, 100'000'000'000, 100'000'000'000, 100'000'000'000, 100'000'000'000},
         ""},
        {"1G1", {}, "标签阻值须为 0 Ω（跳线）或在 0.01 Ω 与 1 GΩ 之间，且不细于 0.01 Ω：1G1"},
        {"1GG", {}, "标签阻值中无法识别：1GG"},
        {"0 0R 000 0.0", {0, 0, 0, 0}, ""},
        {"4.7Ω 10KΩ R47\u2126", {470, 1'000'000, 47}, ""},
        {"4K7\n10K\r\n22\t33", {470'000, 1'000'000, 2'200, 3'300}, ""},  // a spreadsheet's column
    };
    // Separators here mix commas, full-width commas, spaces, the ideographic space, tabs and line
    // ends. 0.001 Ω is finer than 0.01 Ω and 1G1 (1.1 GΩ) lies past 1 GΩ, so both give the range
    // message; 1GG and -5 do not read at all.
    for (const auto& c : cases) {
        const TypedItems typed = typed_items(c.typed);
        std::vector<std::int64_t> values;
        for (const LabelItem& item : typed.items)
            values.push_back(item.centiohms);
        EXPECT_EQ(values, c.values) << c.typed;
        EXPECT_EQ(typed.message, c.message) << c.typed;
    }
    // typed_value reads exactly one value; two values or an unreadable one give nullopt.
    EXPECT_EQ(typed_value("4K7"), 470'000);
    EXPECT_EQ(typed_value("4K7 10K"), std::nullopt);
    EXPECT_EQ(typed_value("x"), std::nullopt);
}
