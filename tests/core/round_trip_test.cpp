// Every colour code survives the round trip through the two edit-box
// conversions: the bands are read into the resistance box (↓), the bands are
// wiped, and Enter in the resistance box paints the same digit and multiplier
// bands again, in each of the three units, on every resistor (a code of three
// digits on the 5- and the 6-band one). The same holds
// for the value written in the resistor code ("4K7", "R47", "999M") and typed
// with each unit chosen.
#include "tests/core/fake_controls.h"
#include "core/markings/reading.h"
#include "core/markings/resistance.h"
#include "tests/core/colour_codes.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* unit_names[] = {"Ω", "KΩ", "MΩ"};

// A colour outside the palette: a band the encoder does not paint keeps it.
constexpr ColourRef wiped = 0x123456;

// The digit and multiplier bands of a resistor as their colour names, left to
// right. A band whose caption does not name its colour shows both; a colour
// outside the palette shows as "?".
std::string painted(const FakeControls& controls, int band_count)
{
    std::string text;
    for (BandSlot slot = first_slot(band_count); slot <= multiplier_slot(band_count); ++slot) {
        const std::optional<int> row = row_of_colour(controls.band_colour(slot));
        const std::string name = row ? std::string(palette_row(*row).name) : "?";
        const std::string& caption = controls.captions.at(static_cast<std::size_t>(slot - 1));
        text += (text.empty() ? "" : " ") + name + (caption == name ? "" : "(caption " + caption + ")");
    }
    return text;
}

struct Outcome {
    bool passed = false;
    std::string report;  // for a failure: the code, the unit, the text and what came back
};

// One round trip of the code whose digit and multiplier band rows are `rows`
// on the resistor with band_count bands; `in_code` reads the bands in ohms
// and types them in the resistor code.
Outcome round_trip(const std::vector<int>& rows, int band_count, int unit_index, bool in_code)
{
    const BandSlot first = first_slot(band_count);
    AppState state;
    FakeControls controls;
    controls.band_count_index = band_count - 4;
    controls.unit_index = unit_index;
    for (std::size_t i = 0; i < rows.size(); ++i)
        controls.set_band(first + static_cast<int>(i), rows[i]);
    const std::string code = painted(controls, band_count);

    controls.unit_index = in_code ? 0 : unit_index;
    decode_bands(state, controls);
    const std::string text = in_code ? as_code(controls.resistance_text) : controls.resistance_text;
    controls.unit_index = unit_index;
    for (std::size_t i = 0; i < rows.size(); ++i)
        controls.colours.at(value_index(first) + i) = wiped;
    controls.resistance_text = text;
    resistance_key_down(state, controls, enter_key);

    const std::string back = painted(controls, band_count);
    Outcome outcome;
    outcome.passed = back == code && controls.errors.empty();
    outcome.report = std::to_string(band_count) + "-band " + code + " in " + unit_names[unit_index] + ": text \"" +
                     text + "\" painted " + back +
                     (controls.errors.empty() ? "" : ", message \"" + controls.errors.front() + "\"");
    return outcome;
}

void expect_every_code_in_every_unit_paints_its_own_bands(bool in_code)
{
    int total = 0;
    int passed = 0;
    std::vector<std::string> first_failures;
    for (const std::vector<int>& code : every_colour_code())
        for (const int band_count : code.size() == 3 ? std::vector<int>{4} : std::vector<int>{5, 6})
            for (int unit_index = 0; unit_index < 3; ++unit_index) {
                const Outcome outcome = round_trip(code, band_count, unit_index, in_code);
                ++total;
                if (outcome.passed)
                    ++passed;
                else if (first_failures.size() < 5)
                    first_failures.push_back(outcome.report);
            }

    std::cout << (in_code ? "round trip in the resistor code: " : "round trip: ") << passed << " of " << total << "\n";
    testing::Test::RecordProperty(in_code ? "passed in the resistor code" : "passed", passed);
    EXPECT_EQ(total, (810 + 8100 * 2) * 3);
    std::string failures;
    for (const std::string& failure : first_failures)
        failures += "\n  " + failure;
    EXPECT_EQ(passed, total) << "first failures:" << failures;
}

}  // namespace

TEST(round_trip, EveryCodeInEveryUnitPaintsItsOwnBands)
{
    expect_every_code_in_every_unit_paints_its_own_bands(false);
}

TEST(round_trip, EveryCodeWrittenInTheResistorCodePaintsItsOwnBandsInEveryUnit)
{
    for (const auto& [ohms, code] : {std::pair{"4700", "4K7"},
                                     {"0.47", "R47"},
                                     {"1500000", "1M5"},
                                     {"470", "470R"},
                                     {"999000000", "999M"},
                                     {"0.1", "R1"},
                                     {"10", "10R"}})
        ASSERT_EQ(as_code(ohms), code);
    expect_every_code_in_every_unit_paints_its_own_bands(true);
}
