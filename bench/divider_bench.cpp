// How long the page 分压 takes to find its three answers: the exact search
// for E192 and for E24+E96 once their tables are built, each mode, beside
// the brute-force reference of the tests on E12; and the one-time building
// of a choice's tables, timed on its own in a fresh process by
// --benchmark_filter=build (the tables are kept once built). A 元件盒 of 500
// values with quantities, its tables built once (as when the box changes),
// and a box of 40 beside the brute force.
#include "core/solvers/divider.h"
#include "core/solvers/divider_text.h"
#include "bench/cpu_spread.h"
#include "bench/part_box_sample.h"
#include "core/solvers/divider_tables.h"
#include "tests/core/brute_force_dividers.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr int e12 = 2, e24 = 3, e192 = 6, e24_and_e96 = 7;

struct Case {
    const char* name;
    DividerGoal goal;
};

DividerGoal goal_of(DividerMode mode, UInt128 wanted, UInt128 denominator = 1)
{
    DividerGoal goal;
    goal.mode = mode;
    goal.wanted_numerator = wanted;
    goal.wanted_denominator = denominator;
    goal.lower = 100'000;      // 1 KΩ
    goal.upper = 100'000'000;  // 1 MΩ
    return goal;
}

// 5 V to 3.3 V; 0.8 V to 3.3 V with 0.1 µA into the pin; 1.25 V to 5 V from
// an adjust pin; a gain of 7.3; a ratio of π to nine figures.
const Case* cases()
{
    static const Case all[] = {
        {"divider 5V->3.3V",
         [] {
             DividerGoal goal = goal_of(DividerMode::Divider, 3'300'000);
             goal.input_microvolts = 5'000'000;
             return goal;
         }()},
        {"feedback 0.8V->3.3V 0.1uA",
         [] {
             DividerGoal goal = goal_of(DividerMode::FeedbackAcrossR2, 3'300'000);
             goal.reference_microvolts = 800'000;
             goal.pin_nanoamps = 100;
             return goal;
         }()},
        {"adjust 1.25V->5V",
         [] {
             DividerGoal goal = goal_of(DividerMode::FeedbackAcrossR1, 5'000'000);
             goal.reference_microvolts = 1'250'000;
             return goal;
         }()},
        {"gain 7.3", goal_of(DividerMode::NonInvertingGain, 73, 10)},
        {"ratio 3.14159265", goal_of(DividerMode::Ratio, 314'159'265, 100'000'000)},
    };
    return all;
}
constexpr int case_count = 5;

void search(benchmark::State& run, int series)
{
    const Case& c = cases()[run.range(0)];
    prepare_divider_tables(series);  // built once per run of the program, not timed
    for (auto _ : run)
        benchmark::DoNotOptimize(best_dividers(series, c.goal));
    run.SetLabel(c.name);
}
BENCHMARK_CAPTURE(search, E192, e192)->DenseRange(0, case_count - 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, E24 + E96, e24_and_e96)->DenseRange(0, case_count - 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, E12, e12)->DenseRange(0, case_count - 1)->Unit(benchmark::kMillisecond);

// Goals with no limits (0 to 1 GΩ): the round ones, whose many exact answers
// the tie rule must choose among, in every mode; then fifty seeded goals of
// every mode with wanted values of four figures, half with no limits and
// half within 1 KΩ … 1 MΩ.
std::vector<DividerGoal> spread_goals()
{
    const auto unlimited = [](DividerGoal goal) {
        goal.lower = 0;
        goal.upper = largest_limit;
        return goal;
    };
    const auto with_input = [](DividerGoal goal, std::uint64_t input) {
        goal.input_microvolts = input;
        return goal;
    };
    const auto with_reference = [](DividerGoal goal, std::uint64_t reference) {
        goal.reference_microvolts = reference;
        return goal;
    };
    std::vector<DividerGoal> goals = {
        unlimited(goal_of(DividerMode::Ratio, 1)),
        unlimited(goal_of(DividerMode::Ratio, 10)),
        unlimited(goal_of(DividerMode::InvertingGain, 1)),
        unlimited(goal_of(DividerMode::NonInvertingGain, 2)),
        unlimited(with_input(goal_of(DividerMode::Divider, 2'500'000), 5'000'000)),
        unlimited(with_reference(goal_of(DividerMode::FeedbackAcrossR2, 2'500'000), 1'250'000)),
        unlimited(with_reference(goal_of(DividerMode::FeedbackAcrossR1, 5'000'000), 1'250'000)),
    };
    std::mt19937_64 random(100);
    std::uniform_int_distribution<int> mode(0, 5), figures(1000, 9999), decade(0, 3);
    for (int i = 0; i < 50; ++i) {
        const auto chosen = DividerMode(mode(random));
        const UInt128 wanted = UInt128(figures(random));
        DividerGoal goal;
        if (chosen == DividerMode::Divider) {
            goal = with_input(goal_of(chosen, wanted * 1000), 10'000'000 + 1000 * std::uint64_t(figures(random)));
        } else if (chosen == DividerMode::FeedbackAcrossR2 || chosen == DividerMode::FeedbackAcrossR1) {
            goal = with_reference(goal_of(chosen, wanted * 1000 + 1'250'000), 1'250'000);
        } else {
            UInt128 denominator = 1;
            for (int d = decade(random); d > 0; --d)
                denominator *= 10;
            goal = goal_of(chosen, wanted + (chosen == DividerMode::NonInvertingGain ? denominator : 0), denominator);
        }
        goals.push_back(i % 2 == 0 ? unlimited(goal) : goal);
    }
    return goals;
}

// The three answers for each goal above, the least, median and most CPU
// time of one answer: E192, E24+E96 and a box of every E192 value beside
// E24 in the same run.
void spread(benchmark::State& run, int series)
{
    prepare_divider_tables(series);
    report_spread(run, spread_goals(), [&](const DividerGoal& goal) { return best_dividers(series, goal); });
}
BENCHMARK_CAPTURE(spread, E192, e192)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(spread, E24 + E96, e24_and_e96)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(spread, E24, e24)->Iterations(1)->Unit(benchmark::kMillisecond);

void spread_box(benchmark::State& run, bool one_each)
{
    const PartStock stock = part_stock(part_box_sample(1345, divider_parts(e192), one_each));
    divider_tables(stock.parts);
    report_spread(run, spread_goals(), [&](const DividerGoal& goal) { return best_dividers(stock, goal); });
    run.SetLabel(std::to_string(stock.parts.size()) + " values");
}
BENCHMARK_CAPTURE(spread_box, 1345, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(spread_box, 1345_one_each, true)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same answers on E12, every divider within the limits tried.
void brute_force_search(benchmark::State& run)
{
    const Case& c = cases()[run.range(0)];
    for (auto _ : run)
        benchmark::DoNotOptimize(brute_force::dividers(divider_parts(e12), c.goal));
    run.SetLabel(c.name);
}
BENCHMARK(brute_force_search)->Name("brute_force/E12")->DenseRange(0, case_count - 1)->Unit(benchmark::kMillisecond);

PartStock box_of(std::size_t count, bool one_each = false)
{
    return part_stock(part_box_sample(count, divider_parts(e192), one_each));
}

// Each mode from a box, its tables built before.
void search_box(benchmark::State& run, std::size_t count, bool one_each = false)
{
    const Case& c = cases()[run.range(0)];
    const PartStock stock = box_of(count, one_each);
    divider_tables(stock.parts);  // built once when the box changes, not timed
    for (auto _ : run)
        benchmark::DoNotOptimize(best_dividers(stock, c.goal));
    run.SetLabel(std::string(c.name) + ", " + std::to_string(stock.parts.size()) + " values");
}
BENCHMARK_CAPTURE(search_box, 500, 500)->DenseRange(0, case_count - 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search_box, 500_one_each, 500, true)->DenseRange(0, case_count - 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search_box, 40, 40)->DenseRange(0, case_count - 1)->Unit(benchmark::kMillisecond);

// The same answers from the box of 40, every divider within the limits tried.
void brute_force_box(benchmark::State& run)
{
    const Case& c = cases()[run.range(0)];
    const PartStock stock = box_of(40);
    for (auto _ : run)
        benchmark::DoNotOptimize(brute_force::dividers(stock, c.goal));
    run.SetLabel(std::string(c.name) + ", " + std::to_string(stock.parts.size()) + " values");
}
BENCHMARK(brute_force_box)->Name("brute_force_box/40")->DenseRange(0, case_count - 1)->Unit(benchmark::kMillisecond);

// A box's legs, its combination tables included, built again whenever its
// values change (each build here is of a new list: the values shift by one
// centiohm, so none is found among those kept).
void build_box_tables(benchmark::State& run)
{
    PartStock stock = box_of(500);
    for (auto _ : run) {
        for (Centiohms& part : stock.parts)
            ++part;
        benchmark::DoNotOptimize(divider_tables(stock.parts));
    }
}
BENCHMARK(build_box_tables)->Name("build_tables/box500")->Unit(benchmark::kMillisecond);

// Where a box becomes too large for the page (toolkit/box_choices.h): its
// legs and tables and one divider's answer, at sizes beyond any series.
void large_box(benchmark::State& run)
{
    PartStock stock = part_stock(large_box_sample(std::size_t(run.range(0))));
    const DividerGoal goal = cases()[0].goal;
    for (auto _ : run)
        benchmark::DoNotOptimize(best_dividers(stock, goal));
    run.SetLabel(std::to_string(stock.parts.size()) + " values, legs included");
}
BENCHMARK(large_box)->Arg(1000)->Arg(2000)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The whole reply to Enter on the page, 5 V to 3.3 V in E192: reading the
// boxes, the search, the lines and the worst case.
void page_reply(benchmark::State& run)
{
    DividerRequest request;
    request.input_voltage = "5";
    request.output_voltage = "3.3";
    request.series = e192;
    prepare_divider_tables(e192);
    for (auto _ : run)
        benchmark::DoNotOptimize(divider_reply(request));
}
BENCHMARK(page_reply)->Unit(benchmark::kMillisecond);

// The first preparation of a choice's tables: one iteration, meaningful
// only as the first benchmark of a fresh process to touch that choice.
void build_tables(benchmark::State& run, int series)
{
    for (auto _ : run)
        prepare_divider_tables(series);
}
BENCHMARK_CAPTURE(build_tables, E192, e192)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(build_tables, E24 + E96, e24_and_e96)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
