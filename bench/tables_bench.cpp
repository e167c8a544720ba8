// The tables both tools keep (core/solvers/recent_tables.h): what a user
// pays who goes from 阻值组合 to 分压 and back in one series, the first answer
// of each turn beside the same answer again with its tables held (the
// reference, in the same run), and the megabytes held after each turn.
// Beyond the budget one tool's tables push the other's out, and the next
// turn builds them again: 分压's legs from 阻值组合's pairs, or the pairs.
// Each step is timed once by the thread's CPU clock; a fresh process holds
// no tables, so run these first or alone.
#include "bench/cpu_spread.h"
#include "core/solvers/combination.h"
#include "core/solvers/divider.h"
#include "core/solvers/recent_tables.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 阻值组合's 4.7 KΩ and 分压's 5 V to 3.3 V within 1 KΩ … 1 MΩ, as the memory
// walk of bench/toolbox/memory.sh asks them.
const Target four_k_seven{470'000, 1};

DividerGoal five_to_three_point_three()
{
    DividerGoal goal;
    goal.mode = DividerMode::Divider;
    goal.wanted_numerator = 3'300'000;
    goal.input_microvolts = 5'000'000;
    goal.lower = 100'000;
    goal.upper = 100'000'000;
    return goal;
}

void by_turns(benchmark::State& run, int divider_series, const char* series_name)
{
    const StandardSeries& series = series_named(series_name);
    const DividerGoal goal = five_to_three_point_three();
    const auto divider = [&] { benchmark::DoNotOptimize(best_dividers(divider_series, goal)); };
    const auto combination = [&] { benchmark::DoNotOptimize(best_combinations(series, four_k_seven)); };
    int step = 0;
    const auto turn = [&](const char* what, const auto& answer) {
        const double start = thread_cpu_ms();
        answer();
        const double took = thread_cpu_ms() - start;
        const std::string name = std::to_string(++step) + "_" + what;
        run.counters[name + "_ms"] = took;
        run.counters[name + "_held_MB"] = double(RecentTables::held_bytes()) / (1 << 20);
    };
    for (auto _ : run) {
        turn("divider_first", divider);
        turn("divider_again", divider);
        turn("combination_first", combination);
        turn("combination_again", combination);
        turn("divider_back", divider);
        turn("combination_back", combination);
    }
}
BENCHMARK_CAPTURE(by_turns, E24, 3, "E24")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(by_turns, E192, 6, "E192")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
