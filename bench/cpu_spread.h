// The spread of a search's CPU time over many goals: each goal is timed once
// by the thread's own CPU clock, so that other programs on the machine count
// little, and the run reports the least, the median and the most (ms) as
// counters beside the usual columns.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <vector>

inline double thread_cpu_ms()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

// Times `answer(goal)` once for each goal and reports min, median and max.
template <typename Goal, typename Answer>
void report_spread(benchmark::State& run, const std::vector<Goal>& goals, const Answer& answer)
{
    std::vector<double> times;
    for (auto _ : run) {
        times.clear();
        for (const Goal& goal : goals) {
            const double start = thread_cpu_ms();
            benchmark::DoNotOptimize(answer(goal));
            times.push_back(thread_cpu_ms() - start);
        }
    }
    std::sort(times.begin(), times.end());
    run.counters["min_ms"] = times.front();
    run.counters["median_ms"] = times[times.size() / 2];
    run.counters["max_ms"] = times.back();
}
