// The page's texts and the road of a marking's value to the bands: the text
// 编辑框1 takes in each unit, painted by the Enter of 编辑框1 itself; the
// values a resistor cannot hold, which never reach Enter; the markings of
// the bands' value.
#include "tests/core/fake_controls.h"
#include "core/markings/chip_describing.h"
#include "core/markings/choices.h"
#include "core/markings/resistance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row per marking and pair of choices, holding what chip_entry should put in the box and what
// the bands show once Enter handles it.
struct Entry {
    const char* marking;
    // Indexes band_counts. The expected texts show 0, 1 and 2 as 4, 5 and 6 bands.
    int band_count_index;
    // The rows for "01C" (10 KΩ) show the units: index 0 types "10000", 1 types "10" and 2 types
    // "0.01", so Ω, KΩ and MΩ.
    int unit_index;
    const char* typed;         // what 编辑框1 takes, or "" when the value goes nowhere
    std::vector<int> rows;     // the chosen resistor's bands after Enter
    const char* bands_or_why;  // painted_bands_text, or why_not
};

}  // namespace

TEST(ChipEntry, PutsTheValueWhereATypedResistanceGoes)
{
    using namespace row;
    // "68C" is 49.9 KΩ. Four bands hold only two figures, so Enter paints 49 KΩ with a note, while
    // five and six bands hold 4, 9, 9, ×100. Rows with an empty typed text are jumpers and values
    // outside a band count's range; their bands stay at the defaults, which read 1 KΩ (brown,
    // black, red).
    const Entry rows[] = {
        {"01C", 0, 0, "10000", {brown, black, orange, gold}, "4色环：棕色、黑色、橙色"},
        {"01C", 0, 1, "10", {brown, black, orange, gold}, "4色环：棕色、黑色、橙色"},
        {"01C", 0, 2, "0.01", {brown, black, orange, gold}, "4色环：棕色、黑色、橙色"},
        {"68C", 0, 1, "49.9", {yellow, white, orange, gold}, "4色环：黄色、白色、橙色（色环只能表示 49 KΩ）"},
        {"68C", 1, 1, "49.9", {yellow, white, white, red, gold}, "5色环：黄色、白色、白色、红色"},
        {"R47", 0, 0, "0.47", {yellow, purple, silver, gold}, "4色环：黄色、紫色、银色"},
        {"R10", 0, 2, "0.0000001", {brown, black, silver, gold}, "4色环：棕色、黑色、银色"},
        {"000", 0, 0, "", {brown, black, red, gold}, "跳线不用色环表示，色环与阻值框未改变"},
        {"5L00", 0, 0, "", {brown, black, red, gold}, "4色环电阻表示不了 5 mΩ，色环与阻值框未改变"},
        {"R47", 1, 0, "", {brown, black, black, red, gold}, "5色环电阻表示不了 470 mΩ，色环与阻值框未改变"},
        {"1006", 0, 0, "", {brown, black, red, gold}, "4色环电阻表示不了 100 MΩ，色环与阻值框未改变"},
        {"9996", 1, 2, "999", {white, white, white, blue, gold}, "5色环：白色、白色、白色、蓝色"},
        {"1007", 1, 2, "", {brown, black, black, red, gold}, "5色环电阻表示不了 1 GΩ，色环与阻值框未改变"},
        {"68C", 2, 1, "49.9", {yellow, white, white, red, brown, brown}, "6色环：黄色、白色、白色、红色"},
        {"9996", 2, 2, "999", {white, white, white, blue, brown, brown}, "6色环：白色、白色、白色、蓝色"},
        {"R47", 2, 0, "", {brown, black, black, red, brown, brown}, "6色环电阻表示不了 470 mΩ，色环与阻值框未改变"},
    };
    for (const Entry& row : rows) {
        SCOPED_TRACE(std::string(row.marking) + " on " + std::to_string(row.band_count_index) + ", unit " +
                     std::to_string(row.unit_index));
        // A fresh set of controls for each row keeps one row's bands from reaching the next. The
        // box starts at "4.7" so a refused value can be shown to leave it untouched.
        FakeControls controls;
        controls.band_count_index = row.band_count_index;
        controls.unit_index = row.unit_index;
        controls.resistance_text = "4.7";
        AppState state;
        // The first reading is the likelier one; at(0) throws if the marking reads nothing.
        const DecimalValue value = read_chip_marking(row.marking).readings.at(0).value;
        const ChipEntry entry = chip_entry(controls, value);
        EXPECT_EQ(entry.typed, row.typed);
        // Exactly one of typed and why_not is filled.
        EXPECT_EQ(entry.typed.empty(), !entry.why_not.empty());
        if (!entry.typed.empty()) {
            // The typed text goes through the box and its Enter handler, the same path a
            // hand-typed value takes, so the bands come from the window's own code.
            controls.set_edit_text(EditBox::Resistance, entry.typed);
            resistance_key_down(state, controls, enter_key);
            EXPECT_EQ(painted_bands_text(controls, value), row.bands_or_why);
        } else {
            EXPECT_EQ(entry.why_not, row.bands_or_why);
            EXPECT_EQ(controls.resistance_text, "4.7");
        }
        EXPECT_TRUE(controls.errors.empty());  // Enter never meets a value it refuses
        // The bands are read at the row's band count, so refused rows check that the defaults for
        // that count are unchanged.
        EXPECT_EQ(controls.band_rows(band_counts.at(std::size_t(row.band_count_index))), row.rows);
    }
}

TEST(ChipEntry, NeedsBothChoices)
{
    FakeControls controls;
    controls.band_count_index = no_selection;
    // {1, 3} is 1 ×10³, 1 KΩ. With no band count chosen, a reason is given; with no unit chosen,
    // nothing is typed.
    EXPECT_FALSE(chip_entry(controls, {1, 3}).why_not.empty());
    controls.band_count_index = 0;
    controls.unit_index = no_selection;
    EXPECT_TRUE(chip_entry(controls, {1, 3}).typed.empty());
}

TEST(ChipDescribing, TellsTheReadings)
{
    // "10r" reads two ways, so the text numbers them ① and ② and ends with why the first is
    // likelier.
    const std::pair<const char*, const char*> rows[] = {
        {"01C", "10 KΩ ±1%（EIA-96：01 = 100，C = ×100）\n标准系列 E3、E6、E12、E24、E48、E96、E192"},
        {"472", "4.7 KΩ ±5%（三位码：47 ×100；数字下有横线时为 ±1%）\n标准系列 E3、E6、E12、E24、E192"},
        {"4751", "4.75 KΩ ±1%（四位码：475 ×10）\n标准系列 E96、E192"},
        {"4711", "4.71 KΩ ±1%（四位码：471 ×10）\n不在标准系列中"},
        {"000", "0 Ω 跳线"},
        {"10r", "① 10 Ω ±5%（三位码，R 作小数点）\n　 标准系列 E3、E6、E12、E24、E48、E96、E192\n"
                "② 1.24 Ω ±1%（EIA-96：10 = 124，R = ×0.01）\n　 标准系列 E96、E192\n"
                "①更常见：数字后的 R 多是小数点，EIA-96 的 ×0.01 多印作 Y"},
    };
    for (const auto& [marking, text] : rows)
        EXPECT_EQ(readings_text(read_chip_marking(marking)), text) << marking;
    EXPECT_EQ(refused_marking_text("97A").find("无法识别“97A”。可识别："), 0u);
    // Empty input gets a prompt rather than the refusal, and the prompt still lists example
    // markings such as 01C.
    EXPECT_EQ(refused_marking_text("").find("请输入贴片标记"), 0u);
    EXPECT_NE(refused_marking_text("").find("01C"), std::string::npos);
}

TEST(ChipDescribing, WritesTheMarkingsOfTheBandsValue)
{
    using namespace row;
    FakeControls controls;
    // The default four bands read 1 KΩ, which has a code in every form, 01B being E96's first
    // value ×10.
    EXPECT_EQ(band_markings_text(controls), "色环阻值 1 KΩ 的贴片标记：\n三位码：102\n四位码：1001\nEIA-96：01B");

    controls.set_band(1, yellow);
    controls.set_band(2, purple);
    EXPECT_EQ(band_markings_text(controls),
              "色环阻值 4.7 KΩ 的贴片标记：\n三位码：472\n四位码：4701\nEIA-96：无，不是 E96 阻值");

    controls.band_count_index = 1;  // 4, 9, 9, ×100: 49.9 KΩ
    for (const auto& [slot, colour] : {std::pair{5, yellow}, {6, white}, {7, white}, {8, red}})
        controls.set_band(slot, colour);
    // 49.9 needs three figures, so only the four-figure and EIA-96 codes exist.
    EXPECT_EQ(band_markings_text(controls),
              "色环阻值 49.9 KΩ 的贴片标记：\n三位码：无，有效数字多于两位\n四位码：4992\nEIA-96：68C");

    controls.set_band(5, gold);  // gold cannot be a first digit
    EXPECT_EQ(band_markings_text(controls), "色环读不出阻值，没有贴片标记");

    // The six-band defaults (brown, black, black, red, brown, brown) read 10 KΩ, and setting slot
    // 15 to gray leaves that value unchanged.
    controls.band_count_index = 2;  // 6 bands: 1, 0, 0, ×100, whatever the coefficient
    controls.set_band(15, gray);
    EXPECT_EQ(band_markings_text(controls), "色环阻值 10 KΩ 的贴片标记：\n三位码：103\n四位码：1002\nEIA-96：01C");
    // Bands that read no value produce a message, not an error on the controls.
    EXPECT_TRUE(controls.errors.empty());
}
