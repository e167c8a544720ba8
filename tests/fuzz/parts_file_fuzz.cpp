// The readers of what the user keeps and brings on any bytes: the file of
// 我的电阻 gives boxes a collection can hold (unique names, values in
// range, ascending and each once), which write and read back the same
// without a problem; a CSV file, a list or a paste is either refused with
// its line and no values, or gives only values a box can hold.
#include "tests/fuzz/fuzz_checks.h"
#include "core/parts/parts_exchange.h"
#include "core/parts/parts_file.h"

#include <algorithm>
#include <string_view>

namespace {

void check_values(const std::vector<PartValue>& values)
{
    for (const PartValue& value : values) {
        FUZZ_CHECK(is_part_value(value.value));
        FUZZ_CHECK(!value.quantity || (*value.quantity >= 0 && *value.quantity <= largest_quantity));
    }
}

void check_imported(const ImportedValues& imported)
{
    FUZZ_CHECK(imported.refusal.empty() || imported.values.empty());
    check_values(imported.values);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PartsFileReading reading = read_parts_file(text);
    for (const PartBox& box : reading.collection.boxes) {
        FUZZ_CHECK(!box.name.empty() && box.name == clean_box_name(box.name));
        FUZZ_CHECK(std::count_if(reading.collection.boxes.begin(), reading.collection.boxes.end(),
                                 [&](const PartBox& other) { return other.name == box.name; }) == 1);
        check_values(box.values);
        FUZZ_CHECK(std::adjacent_find(box.values.begin(), box.values.end(), [](const PartValue& a, const PartValue& b) {
                       return a.value >= b.value;
                   }) == box.values.end());
    }
    const PartsFileReading again = read_parts_file(write_parts_file(reading.collection));
    FUZZ_CHECK(!again.problem);
    FUZZ_CHECK(again.collection == reading.collection);

    check_imported(read_csv_values(text));
    check_imported(read_listed_values(text, 3));
    check_imported(read_pasted_values(text, 0));
    return 0;
}
