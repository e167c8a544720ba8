// How long the conversions behind ↓ and Enter take, measured against the
// in-memory controls of the tests. The figures include the controls' own
// recording of every write, which is cleared after each run so it stays small.
#include "tests/core/fake_controls.h"
#include "core/markings/describing.h"
#include "core/markings/reading.h"
#include "core/markings/resistance.h"
#include "core/markings/tolerance.h"

#include <benchmark/benchmark.h>

namespace {

// ↓ on the 4-band resistor as the window starts: 1 KΩ, tolerance 5.
void decode_bands_4_band(benchmark::State& run)
{
    AppState state;
    FakeControls controls;
    controls.unit_index = 1;  // KΩ
    for (auto _ : run) {
        decode_bands(state, controls);
        benchmark::DoNotOptimize(controls.resistance_text.data());
        controls.writes.clear();
    }
}
BENCHMARK(decode_bands_4_band);

// Enter in the resistance box with 4.7 KΩ: yellow, purple, red.
void resistance_enter(benchmark::State& run, int band_count_index)
{
    AppState state;
    FakeControls controls;
    controls.band_count_index = band_count_index;
    controls.unit_index = 1;  // KΩ
    controls.resistance_text = "4.7";
    for (auto _ : run) {
        resistance_key_down(state, controls, enter_key);
        benchmark::DoNotOptimize(controls.colours.data());
        controls.writes.clear();
    }
    if (!controls.errors.empty())
        run.SkipWithError("Enter showed a message");
}
BENCHMARK_CAPTURE(resistance_enter, 4_band, 0);
BENCHMARK_CAPTURE(resistance_enter, 5_band, 1);

// Enter in the tolerance box with 5: a gold tolerance band.
void tolerance_enter(benchmark::State& run)
{
    AppState state;
    FakeControls controls;
    controls.tolerance_text = "5";
    for (auto _ : run) {
        tolerance_key_down(state, controls, enter_key);
        benchmark::DoNotOptimize(controls.colours.data());
        controls.writes.clear();
    }
    if (!controls.errors.empty())
        run.SkipWithError("Enter showed a message");
}
BENCHMARK(tolerance_enter);

// The description of 编辑框1, made after every paint of a band: the starting
// 4-band resistor (every series), and red, orange, black, brown (in none, so
// the nearest values and the reading from the other end are worked out too).
void describe_reading(benchmark::State& run, bool standard)
{
    FakeControls controls;
    if (!standard)
        for (const auto& [slot, colour] : {std::pair{1, row::red}, {2, row::orange}, {3, row::black}, {4, row::brown}})
            controls.set_band(slot, colour);
    for (auto _ : run) {
        std::string description = band_description(controls);
        benchmark::DoNotOptimize(description.data());
    }
    if (!controls.writes.empty())
        run.SkipWithError("describing wrote to a control");
}
BENCHMARK_CAPTURE(describe_reading, standard, true);
BENCHMARK_CAPTURE(describe_reading, from_the_other_end, false);

}  // namespace

BENCHMARK_MAIN();
