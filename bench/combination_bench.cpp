// How long the page 阻值组合 takes to find its answer: the exact search of all
// five lines for E192 at targets in every decade, with and without values
// left out, E24 beside the brute-force references of the tests, and the
// one-time building of a series' sorted tables; a 元件盒 of 500 values with
// quantities, its tables built once (as when the box changes), and a box of
// 40 beside the brute force.
#include "core/solvers/combination.h"
#include "core/solvers/combination_tables.h"
#include "core/solvers/combination_text.h"
#include "bench/cpu_spread.h"
#include "bench/part_box_sample.h"
#include "tests/core/brute_force_combinations.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// One target in each decade from 1 Ω to 10 MΩ, none of them a standard
// value, and the top of the range.
const char* const targets[] = {"1.2345", "43.21", "432.1", "4321", "54321", "654321", "7654321", "29876543"};

Target target_at(std::size_t index)
{
    return *target_from_ohms_text(targets[index]).target;
}

void search(benchmark::State& run, const char* series_name)
{
    const StandardSeries& series = series_named(series_name);
    const Target target = target_at(std::size_t(run.range(0)));
    combination_tables(series);  // built once per run of the program, not timed
    for (auto _ : run)
        benchmark::DoNotOptimize(best_combinations(series, target));
    run.SetLabel(std::string(targets[run.range(0)]) + " Ω");
}
BENCHMARK_CAPTURE(search, E192, "E192")->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, E24, "E24")->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// E192 without the parts of its answer for the target: those of every line.
void search_left_out(benchmark::State& run)
{
    const StandardSeries& series = series_named("E192");
    const Target target = target_at(std::size_t(run.range(0)));
    std::vector<Centiohms> left_out;
    const CombinationAnswer answer = best_combinations(series, target);
    for (const Combination* line : {&answer.single, &answer.series, &answer.parallel, &answer.three, &answer.four})
        for (const Centiohms part : line->parts)
            if (part != 0)
                left_out.push_back(part);
    for (auto _ : run)
        benchmark::DoNotOptimize(best_combinations(series, target, left_out));
    run.SetLabel(std::string(targets[run.range(0)]) + " Ω, " + std::to_string(left_out.size()) + " left out");
}
BENCHMARK(search_left_out)->Name("search_left_out/E192")->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// The four-part line for E24, every network of four tried.
void brute_force_four(benchmark::State& run)
{
    const StandardSeries& series = series_named("E24");
    const Target target = target_at(std::size_t(run.range(0)));
    for (auto _ : run)
        benchmark::DoNotOptimize(brute_force::four_parts(series, target));
    run.SetLabel(std::string(targets[run.range(0)]) + " Ω");
}
BENCHMARK(brute_force_four)
    ->Name("brute_force_four/E24")
    ->DenseRange(0, 7)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The one-, two- and three-part answers for E24, every combination tried.
void brute_force_search(benchmark::State& run)
{
    const StandardSeries& series = series_named("E24");
    const Target target = target_at(std::size_t(run.range(0)));
    for (auto _ : run)
        benchmark::DoNotOptimize(brute_force::combinations(series, target));
    run.SetLabel(std::string(targets[run.range(0)]) + " Ω");
}
BENCHMARK(brute_force_search)->Name("brute_force/E24")->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// The sorted tables of a series, built at its first search.
void build_tables(benchmark::State& run, const char* series_name)
{
    for (auto _ : run)
        benchmark::DoNotOptimize(CombinationTables(series_named(series_name)));
}
BENCHMARK_CAPTURE(build_tables, E192, "E192")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(build_tables, E24, "E24")->Unit(benchmark::kMillisecond);

// A 元件盒 of `count` values of E192 with quantities.
PartStock box_of(std::size_t count, bool one_each = false)
{
    const std::vector<StockValue> box = part_box_sample(count, series_parts(series_named("E192")), one_each);
    return part_stock(box);
}

// All five lines from a box of 500 values, its tables built before.
void search_box(benchmark::State& run, std::size_t count, bool one_each = false)
{
    const PartStock stock = box_of(count, one_each);
    const Target target = target_at(std::size_t(run.range(0)));
    combination_tables(stock.parts);  // built once when the box changes, not timed
    for (auto _ : run)
        benchmark::DoNotOptimize(best_combinations(stock, target));
    run.SetLabel(std::string(targets[run.range(0)]) + " Ω, " + std::to_string(stock.parts.size()) + " values");
}
BENCHMARK_CAPTURE(search_box, 500, 500)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search_box, 500_one_each, 500, true)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search_box, 40, 40)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// The same five lines for the box of 40, every combination tried.
void brute_force_box(benchmark::State& run)
{
    const PartStock stock = box_of(40);
    const Target target = target_at(std::size_t(run.range(0)));
    for (auto _ : run)
        benchmark::DoNotOptimize(brute_force::stock_answer_of(stock, target));
    run.SetLabel(std::string(targets[run.range(0)]) + " Ω, " + std::to_string(stock.parts.size()) + " values");
}
BENCHMARK(brute_force_box)->Name("brute_force_box/40")->DenseRange(0, 7)->Iterations(1)->Unit(benchmark::kMillisecond);

// A box's tables, built again whenever its values change.
void build_box_tables(benchmark::State& run)
{
    const PartStock stock = box_of(500);
    for (auto _ : run)
        benchmark::DoNotOptimize(CombinationTables(stock.parts));
}
BENCHMARK(build_box_tables)->Name("build_tables/box500")->Unit(benchmark::kMillisecond);

// Fifty seeded targets spread evenly on a logarithmic scale from 1 Ω to
// 30 MΩ, with five significant figures, as a user might type them.
std::vector<Target> random_targets()
{
    std::mt19937_64 random(40);
    std::uniform_real_distribution<double> exponent(2, std::log10(double(largest_target)));
    std::vector<Target> targets;
    for (int i = 0; i < 50; ++i) {
        const double centiohms = std::pow(10.0, exponent(random));
        const double unit = std::pow(10.0, std::floor(std::log10(centiohms)) - 4);
        targets.push_back({UInt128(std::llround(centiohms / unit)), 1});
        if (unit >= 1)
            targets.back().numerator *= UInt128(std::llround(unit));
        else
            targets.back().denominator = UInt128(std::llround(1 / unit));
    }
    return targets;
}

// All five lines for each of the fifty targets, the least, median and most
// CPU time of one answer: E192 beside E24 in the same run.
void spread(benchmark::State& run, const char* series_name)
{
    const StandardSeries& series = series_named(series_name);
    combination_tables(series);
    report_spread(run, random_targets(), [&](const Target& target) { return best_combinations(series, target); });
}
BENCHMARK_CAPTURE(spread, E192, "E192")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(spread, E24, "E24")->Iterations(1)->Unit(benchmark::kMillisecond);

// A 元件盒 of `count` different values, log-uniform from 1 Ω to 10 MΩ with
// three significant figures, quantities as in part_box_sample; more values
// than any series holds.
PartStock three_figure_box(std::size_t count)
{
    std::mt19937_64 random(5000);
    std::uniform_real_distribution<double> exponent(2, 9);
    std::vector<Centiohms> values;
    while (values.size() < count) {
        const double centiohms = std::pow(10.0, exponent(random));
        const double unit = std::pow(10.0, std::floor(std::log10(centiohms)) - 2);
        values.push_back(Centiohms(std::llround(centiohms / unit) * std::llround(unit)));
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
    }
    return part_stock(part_box_sample(count, values));
}

// The same fifty targets from boxes of every E192 value and of 5,000 values.
void spread_box(benchmark::State& run, std::size_t count)
{
    const PartStock stock = count == 1345 ? box_of(count) : three_figure_box(count);
    combination_tables(stock.parts);
    report_spread(run, random_targets(), [&](const Target& target) { return best_combinations(stock, target); });
    run.SetLabel(std::to_string(stock.parts.size()) + " values");
}
BENCHMARK_CAPTURE(spread_box, 1345, 1345)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(spread_box, 5000, 5000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Where a box becomes too large for the page (toolkit/box_choices.h): its
// tables and one target's five lines, at sizes beyond any series.
void large_box(benchmark::State& run)
{
    const PartStock stock = part_stock(large_box_sample(std::size_t(run.range(0))));
    const Target target = target_at(3);
    for (auto _ : run)
        benchmark::DoNotOptimize(best_combinations(stock, target));
    run.SetLabel(std::to_string(stock.parts.size()) + " values, tables included");
}
BENCHMARK(large_box)->Arg(1000)->Arg(2000)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The whole reply to Enter on the page: reading the text, the search and
// the five lines.
void page_reply(benchmark::State& run)
{
    std::optional<Unit> unit;  // the unit selector's choice
    unit = units[1];           // KΩ
    const StandardSeries& series = series_named("E192");
    combination_tables(series);
    for (auto _ : run)
        benchmark::DoNotOptimize(combination_reply("4.321", unit, series));
}
BENCHMARK(page_reply)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
