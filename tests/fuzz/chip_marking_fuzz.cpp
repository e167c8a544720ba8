// The chip marking reader on any bytes: it never crashes; every marking it
// accepts reads to a value of at least 0, in one reading or two with a
// reason for their order, and reads the same from its own code again; every
// marking written for that value reads back to it; and the road of the value
// to 编辑框1 never brings Enter a value it refuses.
#include "tests/fuzz/fuzz_checks.h"
#include "core/markings/chip_describing.h"
#include "core/markings/chip_marking.h"
#include "core/markings/resistance.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ChipMarking marking = read_chip_marking(text);
    if (marking.readings.empty())
        return 0;

    FUZZ_CHECK(marking.readings.size() <= 2);
    FUZZ_CHECK(marking.why_first.empty() == (marking.readings.size() == 1));
    FUZZ_CHECK(!readings_text(marking).empty());
    const ChipMarking again = read_chip_marking(marking.code);
    FUZZ_CHECK(again.code == marking.code && again.readings.size() == marking.readings.size());

    for (std::size_t i = 0; i < marking.readings.size(); ++i) {
        const DecimalValue value = marking.readings[i].value;
        FUZZ_CHECK(value.figures >= 0);
        FUZZ_CHECK(again.readings[i].value == value);
        for (const WrittenMarking& written : write_chip_markings(value)) {
            FUZZ_CHECK(written.code.empty() != written.why_not.empty());
            if (written.code.empty())
                continue;
            const ChipMarking back = read_chip_marking(written.code);
            FUZZ_CHECK(!back.readings.empty() && back.readings.front().value == value);
        }
    }

    // The likelier value, on a resistor and in a unit the first bytes choose.
    FakeControls controls;
    controls.band_count_index = selection(size > 0 ? data[0] : 0, 2);
    controls.unit_index = selection(size > 1 ? data[1] : 0, 3);
    const ChipEntry entry = chip_entry(controls, marking.readings.front().value);
    FUZZ_CHECK(entry.typed.empty() != entry.why_not.empty());
    if (!entry.typed.empty()) {
        AppState state;
        controls.set_edit_text(EditBox::Resistance, entry.typed);
        resistance_key_down(state, controls, enter_key);
        FUZZ_CHECK(controls.errors.empty());
    }
    return 0;
}
