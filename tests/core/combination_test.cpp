#include "core/solvers/combination.h"
#include "core/solvers/combination_four.h"
#include "core/solvers/combination_tables.h"
#include "core/solvers/combination_text.h"
#include "tests/core/brute_force_combinations.h"
#include "tests/core/combination_decimal.h"
#include "tests/core/fake_controls.h"
#include "tests/core/large_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

Target target_of(const std::string& ohms)
{
    const TargetReading reading = target_from_ohms_text(ohms);
    if (!reading.target)
        throw std::invalid_argument("no target: " + ohms);
    return *reading.target;
}

const char* form_name(Form form)
{
    static const char* const names[] = {
        "single",           "series",           "parallel",        "series3",         "parallel3",
        "R1+(R2||R3)",      "R1||(R2+R3)",      "series4",         "parallel4",       "(R1||R2)+(R3||R4)",
        "(R1+R2)||(R3+R4)", "R1+R2+(R3||R4)",   "R1||R2||(R3+R4)", "R1+(R2||R3||R4)", "R1||(R2+R3+R4)",
        "R1+(R2||(R3+R4))", "R1||(R2+(R3||R4))"};
    return names[int(form)];
}

// "R1+(R2||R3) 100000 47000 1000 = 1234/5", for messages.
std::string describe(const Combination& combination)
{
    std::string text = form_name(combination.form);
    for (int i = 0; i < part_count(combination.form); ++i)
        text += " " + std::to_string(combination.parts[std::size_t(i)]);
    return text + " = " + decimal(combination.value.numerator) + "/" + decimal(combination.value.denominator);
}

// The lines of one to three parts.
std::vector<std::string> described(const CombinationAnswer& answer)
{
    return {describe(answer.single), describe(answer.series), describe(answer.parallel), describe(answer.three)};
}

void expect_same_as_brute_force(const StandardSeries& series, const std::string& ohms)
{
    SCOPED_TRACE(std::string(series.name) + " " + ohms + " Ω");
    const Target target = target_of(ohms);
    EXPECT_EQ(described(best_combinations(series, target)), described(brute_force::combinations(series, target)));
}

// The four-part line against every network of four parts.
void expect_four_same_as_brute_force(const StandardSeries& series, const std::string& ohms)
{
    SCOPED_TRACE(std::string(series.name) + " " + ohms + " Ω");
    const Target target = target_of(ohms);
    EXPECT_EQ(describe(best_combinations(series, target).four), describe(brute_force::four_parts(series, target)));
}

}  // namespace

TEST(CombinationParts, EverySeriesOffersSevenDecadesAndTenMegohms)
{
    const struct {
        const char* series;
        std::size_t count;
        Centiohms second;
        Centiohms next_to_last;
    } rows[] = {
        {"E3", 22, 220, 470'000'000},
        {"E12", 85, 120, 820'000'000},
        {"E24", 169, 110, 910'000'000},
        {"E192", 1345, 101, 988'000'000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.series);
        const std::span<const Centiohms> parts = series_parts(series_named(row.series));
        ASSERT_EQ(parts.size(), row.count);
        EXPECT_EQ(parts.front(), 100);  // 1 Ω
        EXPECT_EQ(parts[1], row.second);
        EXPECT_EQ(parts[parts.size() - 2], row.next_to_last);
        EXPECT_EQ(parts.back(), 1'000'000'000);  // 10 MΩ
        EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end()));
    }
}

// Exact standard values, values between them, the ends of the range and
// values only three parts reach, in E12 and E24.
class SearchEqualsBruteForce : public testing::TestWithParam<const char*> {};

TEST_P(SearchEqualsBruteForce, OnE12AndE24)
{
    for (const char* series : {"E12", "E24"})
        expect_same_as_brute_force(series_named(series), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Targets, SearchEqualsBruteForce,
                         testing::Values("4700", "1", "10000000", "910", "0.01", "0.00000001", "0.3", "0.34",
                                         "0.5",  // standard values and below every part
                                         "4300", "5000", "10.5", "666.667", "666.6666666666666", "1234.5678", "7777777",
                                         "99.99", "30000000", "29999999.99", "25000000", "21000000",
                                         "15500000"));  // up to three 10 MΩ in series

// Just beside a part's value and near the top of the range, in the sparse
// series: there the loops over R1 stop early, and a stop taken too soon or
// too late gives another answer (4.699 MΩ in E3 is 4.7 MΩ + (1 Ω ∥ 1 Ω), not
// 4.7 MΩ + 1 Ω + 1 Ω).
class BesidePartsEqualsBruteForce : public testing::TestWithParam<const char*> {};

TEST_P(BesidePartsEqualsBruteForce, OnE3AndE6)
{
    for (const char* series : {"E3", "E6"})
        expect_same_as_brute_force(series_named(series), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Targets, BesidePartsEqualsBruteForce,
                         testing::Values("4699000", "4701000", "999990", "1000010", "9999999", "10000001", "9999990",
                                         "10000010", "2199999", "2200001", "6799000", "6801000", "0.99", "1.01", "4.69",
                                         "4.71", "21.99", "22.01", "469.9", "470.1", "14999999", "19999999", "20000001",
                                         "29999000"));

// Targets of `figures` random significant figures, from 0.1 Ω up to 30 MΩ,
// evenly over the decades, as exact decimal text in ohms.
std::vector<std::string> random_targets(unsigned seed, int count, int figures)
{
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> decade(-1, 7);
    std::uniform_int_distribution<std::int64_t> significand(std::int64_t(std::pow(10, figures - 1)),
                                                            std::int64_t(std::pow(10, figures)) - 1);
    std::vector<std::string> targets;
    while (int(targets.size()) < count) {
        // significand × 10^(decade − figures + 1) ohms
        std::string digits = std::to_string(significand(random));
        const int point = decade(random) + 1;
        if (point > 8 || (point == 8 && digits > "3"))
            continue;  // above 30 MΩ
        if (point <= 0)
            digits.insert(0, std::size_t(1 - point), '0').insert(1, ".");  // "0.", -point zeros, the digits
        else if (point < figures)
            digits.insert(std::size_t(point), ".");
        else
            digits += std::string(std::size_t(point - figures), '0');
        targets.push_back(digits);
    }
    return targets;
}

TEST(SearchEqualsBruteForceAtRandom, E6AndE12)
{
    int i = 0;
    for (const std::string& ohms : random_targets(18, 300, 6))
        expect_same_as_brute_force(series_named(i++ % 3 == 0 ? "E6" : "E12"), ohms);
}

TEST(SearchEqualsBruteForceAtRandom, E24)
{
    for (const std::string& ohms : random_targets(24, 40, 4))
        expect_same_as_brute_force(series_named("E24"), ohms);
}

// Four parts, in the sparse series where the search's early stops matter
// most: standard values and just beside them, both ends of the range, and
// values that only four parts reach exactly (3.7 Ω in E3 is
// 2.2 Ω + 1 Ω + (1 Ω ∥ 1 Ω), 0.25 Ω four 1 Ω in parallel).
class FourPartsEqualBruteForce : public testing::TestWithParam<const char*> {};

TEST_P(FourPartsEqualBruteForce, OnE3AndE6)
{
    for (const char* series : {"E3", "E6"})
        expect_four_same_as_brute_force(series_named(series), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Targets, FourPartsEqualBruteForce,
                         testing::Values("4700", "1", "10000000", "0.01", "0.25", "0.2", "0.3", "0.34", "0.99", "1.01",
                                         "4699000", "4701000", "999990", "1000010", "9999999", "10000001", "469.9",
                                         "470.1", "29999999.99", "30000000", "25000000", "21000000", "4321",
                                         "666.6666666666666", "1234.5678", "7777777", "3.7", "5.3", "13.2"));

// E12 has 85 parts and 160 million networks of four, counted as the brute
// force tries them: a few targets only.
TEST(FourPartsEqualBruteForceOnE12, Targets)
{
    for (const char* ohms : {"0.3", "4321", "4699000", "29999999.99"})
        expect_four_same_as_brute_force(series_named("E12"), ohms);
}

TEST(FourPartsEqualBruteForceAtRandom, E3E6AndE12)
{
    int i = 0;
    for (const std::string& ohms : random_targets(4, 100, 6)) {
        const char* series = i % 20 == 19 ? "E12" : i % 2 == 0 ? "E3" : "E6";
        ++i;
        expect_four_same_as_brute_force(series_named(series), ohms);
    }
}

// Values left out: no line uses them, and every line is the best of the
// parts that remain. The values left out include the parts of the answers
// without them, so every line changes.
TEST(LeftOutValues, NoLineUsesThemAndEachIsTheBestOfTheRest)
{
    const struct {
        const char* series;
        const char* ohms;
        std::vector<Centiohms> left_out;
    } rows[] = {
        {"E6", "4321", {330000, 100000, 150000, 470000}},
        {"E6", "0.3", {100, 150}},
        {"E3", "4699000", {470000000, 100, 220, 1000000000}},
        {"E3", "5000", {100000, 470000, 1000000, 220000}},
        {"E12", "29999999.99", {1000000000, 820000000}},
        {"E6", "1000", {100000, 680, 12345, 68000}},  // 123.45 Ω is no part: nothing more left out
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.series) + " " + row.ohms + " Ω");
        const StandardSeries& series = series_named(row.series);
        const Target target = target_of(row.ohms);
        const CombinationAnswer answer = best_combinations(series, target, row.left_out);
        for (const Combination* line : {&answer.single, &answer.series, &answer.parallel, &answer.three, &answer.four})
            for (const Centiohms part : line->parts)
                EXPECT_EQ(std::count(row.left_out.begin(), row.left_out.end(), part), 0) << describe(*line);
        EXPECT_EQ(described(answer), described(brute_force::combinations(series, target, row.left_out)));
        EXPECT_EQ(describe(answer.four), describe(brute_force::four_parts(series, target, row.left_out)));
        EXPECT_NE(described(answer), described(best_combinations(series, target)));
    }
}

TEST(LeftOutValues, AllButOnePartLeaveThatPartInEveryLine)
{
    const StandardSeries& series = series_named("E3");
    std::vector<Centiohms> left_out(series_parts(series).begin(), series_parts(series).end());
    left_out.erase(std::find(left_out.begin(), left_out.end(), 2200));  // 22 Ω
    const CombinationAnswer answer = best_combinations(series, target_of("50"), left_out);
    EXPECT_EQ(described(answer),
              (std::vector<std::string>{"single 2200 = 2200/1", "series 2200 2200 = 4400/1",
                                        "parallel 2200 2200 = 4840000/4400", "series3 2200 2200 2200 = 6600/1"}));
    EXPECT_EQ(describe(answer.four), "R1+R2+(R3||R4) 2200 2200 2200 2200 = 24200000/4400");  // 55 Ω
    const std::vector<char> usable = usable_parts(series, left_out);
    EXPECT_EQ(std::count(usable.begin(), usable.end(), 1), 1);
}

struct KnownAnswer {
    const char* name;
    const char* series;
    const char* ohms;
    Combination single, series_pair, parallel_pair, three;
    Form best;
};

TEST(KnownAnswers, BestOfEachCount)
{
    const KnownAnswer rows[] = {
        // 5 KΩ is 10 KΩ ∥ 10 KΩ exactly, and two parts beat three; 4.7 KΩ + 270 Ω
        // and 4.7 KΩ + 330 Ω are equally far off: the smaller second part wins.
        {"5 KΩ", "E12", "5000", make_combination(Form::Single, 470000), make_combination(Form::Series, 470000, 27000),
         make_combination(Form::Parallel, 1000000, 1000000), make_combination(Form::Series3, 220000, 180000, 100000),
         Form::Parallel},
        // A standard value alone; 3.9 KΩ and 4.7 KΩ are equally far from 4.3 KΩ: the smaller wins.
        {"4.3 KΩ", "E12", "4300", make_combination(Form::Single, 390000),
         make_combination(Form::Series, 330000, 100000), make_combination(Form::Parallel, 470000, 4700000),
         make_combination(Form::Series3, 180000, 150000, 100000), Form::Series},
        {"4.7 KΩ", "E12", "4700", make_combination(Form::Single, 470000), make_combination(Form::Series, 470000, 100),
         make_combination(Form::Parallel, 470000, 1000000000), make_combination(Form::Series3, 220000, 150000, 100000),
         Form::Single},
        // 20 Ω: 10 + 10 and 18 + 2 make it, 120 ∥ 24 and 220 ∥ 22 too: the
        // smaller largest part wins each time.
        {"20 Ω", "E24", "20", make_combination(Form::Single, 2000), make_combination(Form::Series, 1000, 1000),
         make_combination(Form::Parallel, 12000, 2400), make_combination(Form::Series3, 820, 620, 560), Form::Single},
    };
    for (const KnownAnswer& row : rows) {
        SCOPED_TRACE(row.name);
        const Target target = target_of(row.ohms);
        const CombinationAnswer answer = best_combinations(series_named(row.series), target);
        EXPECT_EQ(described(answer), described({row.single, row.series_pair, row.parallel_pair, row.three, row.three}));
        EXPECT_EQ(best_of(answer, target).form, row.best);
    }
}

TEST(ExactArithmetic, ExactOnlyWhenTheFractionIsTheTarget)
{
    const Combination third = make_combination(Form::Parallel, 100000, 200000);  // 1 KΩ ∥ 2 KΩ
    // 666.6666666666666 reads as the same double as 2000 / 3; it is not 2000 / 3.
    ASSERT_EQ(std::stod("666.6666666666666"), 2000.0 / 3);
    for (const char* ohms : {"666.667", "666.6666666666666", "666.666666666666666666667"}) {
        SCOPED_TRACE(ohms);
        EXPECT_FALSE(is_exact(third.value, target_of(ohms)));
        EXPECT_NE(error_text(third.value, target_of(ohms)), "精确");
    }
    EXPECT_EQ(error_text(third.value, target_of("666.667")), "-0.00005%");
    EXPECT_EQ(error_text(third.value, target_of("666.6666666666666")), "+0.00000000000001%");
    const Combination five = make_combination(Form::Parallel, 1000000, 1000000);
    EXPECT_TRUE(is_exact(five.value, target_of("5000")));
    EXPECT_EQ(error_text(five.value, target_of("5000.000")), "精确");
}

TEST(ExactArithmetic, ErrorsCompareExactly)
{
    const Target target = target_of("666.6666666666666");
    const Fraction third = make_combination(Form::Parallel, 100000, 200000).value;  // above by 2/3 × 10^-13
    const Fraction below = {UInt128(66666666666666), 100000000000};                 // below by 6 × 10^-13
    EXPECT_LT(compare_errors(third, below, target), 0);
    EXPECT_GT(compare_errors(below, third, target), 0);
    EXPECT_EQ(compare_errors(third, third, target), 0);
    // 10 and 11 are equally far from 10.5.
    EXPECT_EQ(compare_errors({1000, 1}, {1100, 1}, target_of("10.5")), 0);
}

// ---- A 元件盒's stock: its values, each used at most as often as its quantity allows.

std::string describe(const std::optional<Combination>& combination)
{
    return combination ? describe(*combination) : "none";
}

std::vector<std::string> described(const StockCombinationAnswer& answer)
{
    return {describe(answer.single), describe(answer.series), describe(answer.parallel), describe(answer.three),
            describe(answer.four)};
}

constexpr std::optional<std::int64_t> unknown = std::nullopt;

struct StockCase {
    const char* why;
    std::vector<StockValue> box;
    const char* ohms;
    int line;              // 0 one part … 4 four parts
    std::string expected;  // as `describe` writes it
};

class StockQuantities : public ::testing::TestWithParam<StockCase> {};

// The quantity changes the answer: the search finds the best that respects
// it, the same as trying every combination.
TEST_P(StockQuantities, BestWithinTheQuantities)
{
    const StockCase& row = GetParam();
    SCOPED_TRACE(std::string(row.why) + " " + row.ohms + " Ω");
    const PartStock stock = part_stock(row.box);
    const Target target = target_of(row.ohms);
    const std::vector<std::string> answer = described(best_combinations(stock, target));
    EXPECT_EQ(answer, described(brute_force::stock_answer_of(stock, target)));
    EXPECT_EQ(answer.at(std::size_t(row.line)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StockQuantities,
    ::testing::Values(
        StockCase{"two 1.5 K make 3 K", {{100000, unknown}, {150000, 2}}, "3000", 1, "series 150000 150000 = 300000/1"},
        StockCase{"one 1.5 K cannot pair with itself",
                  {{100000, unknown}, {150000, 1}, {220000, unknown}},
                  "3000",
                  1,
                  "series 220000 100000 = 320000/1"},
        StockCase{"an unknown quantity is no limit", {{150000, unknown}}, "3000", 1, "series 150000 150000 = 300000/1"},
        StockCase{"one 10 K cannot be halved",
                  {{470000, unknown}, {1000000, 1}},
                  "5000",
                  2,
                  "parallel 1000000 470000 = 470000000000/1470000"},
        StockCase{
            "a quantity of 0 is not there", {{100000, unknown}, {150000, 0}}, "1500", 0, "single 100000 = 100000/1"},
        StockCase{"two 1 K are not three",
                  {{100000, 2}, {1000000, 1}},
                  "3000",
                  3,
                  "R1+(R2||R3) 100000 1000000 100000 = 210000000000/1100000"},
        StockCase{"three 1 K are not four",
                  {{1000, unknown}, {100000, 3}},
                  "4000",
                  4,
                  "series4 100000 100000 100000 1000 = 301000/1"},
        StockCase{"two parts make no three", {{100000, 1}, {200000, 1}}, "3000", 3, "none"},
        StockCase{"two parts make no four", {{100000, 1}, {200000, 1}}, "3000", 4, "none"},
        StockCase{"one part makes no pair", {{100000, 1}}, "2000", 1, "none"},
        StockCase{"a hundredth of an ohm is a part", {{1, 4}}, "0.04", 4, "series4 1 1 1 1 = 4/1"},
        StockCase{"10 MΩ is the largest part",
                  {{1'000'000'000, unknown}},
                  "30000000",
                  3,
                  "series3 1000000000 1000000000 1000000000 = 3000000000/1"}));

TEST(Stock, ValuesBeyondTheSearchAreNamedAndQuantitiesOfNoneLeftOut)
{
    const std::vector<StockValue> box = {{1, unknown},       {100000, 0},        {470000, 7},
                                         {1'000'000'000, 1}, {2'200'000'000, 5}, {100'000'000'000, unknown}};
    std::vector<Centiohms> too_large;
    const std::vector<Centiohms> left_out = {470000};
    const PartStock stock = part_stock(box, left_out, &too_large);
    EXPECT_EQ(stock.parts, (std::vector<Centiohms>{1, 1'000'000'000}));
    EXPECT_EQ(stock.allowed, (std::vector<Allowed>{any_number, 1}));
    EXPECT_EQ(too_large, (std::vector<Centiohms>{2'200'000'000, 100'000'000'000}));
}

// Seeded random 元件盒: values of two figures anywhere from 0.01 Ω
// to 10 MΩ, quantities unknown or 0 to 3, a few near each other so that
// quantities and ties matter; every line against the brute force.
TEST(Stock, RandomBoxesAnswerAsTheBruteForce)
{
    std::mt19937 random(20261214);
    for (int box_number = 0; box_number < 60; ++box_number) {
        std::vector<StockValue> box;
        std::uniform_int_distribution<int> size(1, 14), figures(10, 99), decade(0, 8), quantity(-1, 3);
        const int count = size(random);
        std::vector<Centiohms> values;
        for (int i = 0; i < count; ++i) {
            Centiohms value = figures(random);
            for (int d = decade(random); d > 0; --d)
                value *= 10;
            values.push_back(std::min<Centiohms>(value, 1'000'000'000));
        }
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        for (const Centiohms value : values) {
            const int q = quantity(random);
            box.push_back({value, q < 0 ? unknown : std::optional<std::int64_t>(q)});
        }
        const PartStock stock = part_stock(box);
        if (stock.parts.empty())
            continue;
        for (int t = 0; t < 4; ++t) {
            // Targets near sums and parallels of the box's parts, and anywhere.
            const std::size_t a = std::uniform_int_distribution<std::size_t>(0, stock.parts.size() - 1)(random);
            const std::size_t b = std::uniform_int_distribution<std::size_t>(0, stock.parts.size() - 1)(random);
            const Centiohms targets[] = {stock.parts[a] + stock.parts[b], stock.parts[a] * 3,
                                         stock.parts[a] * stock.parts[b] / (stock.parts[a] + stock.parts[b]) + 1,
                                         std::uniform_int_distribution<Centiohms>(1, 3'000'000'000)(random)};
            const Centiohms centiohms = std::min<Centiohms>(targets[t], 3'000'000'000);
            const Target target{UInt128(centiohms), 1};
            SCOPED_TRACE("box " + std::to_string(box_number) + ", target " + std::to_string(centiohms) + " cΩ");
            EXPECT_EQ(described(best_combinations(stock, target)),
                      described(brute_force::stock_answer_of(stock, target)));
        }
    }
}

// ---- Large 元件盒: the four-part search's shortcuts against the search without them.

// Seeded 元件盒 of 300 and 700 values (large_box.h) and of all 1,345 values
// of E192 with quantities: the four-part line with the shortcuts taken
// equals the line without them (the search the brute force holds to on
// E3 … E12 and on small boxes), for targets near sums, parallels and
// triples of the box's parts, and anywhere.
TEST(Stock, LargeBoxesAnswerFourPartsAsWithoutShortcuts)
{
    std::mt19937_64 random(20261215);
    const std::span<const Centiohms> e192 = series_parts(series_named("E192"));
    const struct {
        std::size_t values;
        int targets;
    } boxes[] = {{300, 16}, {700, 8}, {e192.size(), 4}};
    for (const auto& box_size : boxes) {
        const PartStock stock =
            large_box(random, box_size.values, box_size.values == e192.size() ? e192 : std::span<const Centiohms>());
        const auto tables = combination_tables(stock.parts);
        std::uniform_int_distribution<std::size_t> place(0, stock.parts.size() - 1);
        for (int t = 0; t < std::max(2, box_size.targets / large_box_goals_scale); ++t) {
            const Centiohms a = stock.parts[place(random)], b = stock.parts[place(random)];
            const Centiohms near[] = {a + b + 1, a * b / (a + b), a * 3 - 1,
                                      std::uniform_int_distribution<Centiohms>(1, largest_target)(random)};
            const Target target{UInt128(std::clamp<Centiohms>(near[t % 4], 1, largest_target)), 1};
            SCOPED_TRACE(std::to_string(stock.parts.size()) + " values, target " +
                         std::to_string(std::uint64_t(target.numerator)) + " cΩ");
            EXPECT_EQ(describe(best_four_parts(*tables, target, stock.allowed)),
                      describe(best_four_parts(*tables, target, stock.allowed, Shortcuts::not_taken)));
        }
    }
}

// The same on E192, every part any number of times, for seeded targets of
// five figures from 1 Ω to 30 MΩ, most of which four parts make exactly:
// among the exact ones the tie rule chooses, and the shortcut of the
// largest part must keep the one it chooses.
TEST(FourPartsOfE192, AnswerAsWithoutShortcuts)
{
    const StandardSeries& series = series_named("E192");
    const std::shared_ptr<const CombinationTables> held = combination_tables(series);
    const CombinationTables& tables = *held;
    const std::vector<Allowed> allowed(tables.parts.size(), any_number);
    std::mt19937_64 random(40);
    std::uniform_real_distribution<double> exponent(2, std::log10(double(largest_target)));
    for (int t = 0; t < std::max(2, 8 / large_box_goals_scale); ++t) {
        const double centiohms = std::pow(10.0, exponent(random));
        const auto unit = Centiohms(std::pow(10.0, std::floor(std::log10(centiohms)) - 4) + 0.5);
        const Target target = unit == 0 ? Target{UInt128(std::llround(centiohms * 100)), 100}
                                        : Target{UInt128(std::llround(centiohms / double(unit)) * unit), 1};
        SCOPED_TRACE(std::to_string(double(target.numerator) / double(target.denominator)) + " cΩ");
        EXPECT_EQ(describe(best_four_parts(tables, target, allowed)),
                  describe(best_four_parts(tables, target, allowed, Shortcuts::not_taken)));
    }
}

// The directory of a sorted list against a plain scan of it: the run it
// names holds the first value not below the one asked for, and it says no
// value lies within a span only when none does. Lists of whole numbers and
// of near values, dense and sparse, asked at, between and beyond their values.
TEST(ValueDirectory, AgreesWithAScanOfTheList)
{
    std::mt19937_64 random(17);
    for (int round = 0; round < 200; ++round) {
        const auto count = std::size_t(1 + random() % 2000);
        const double spread = round % 2 ? 1e7 : 1.01;  // across decades, or within a hundredth
        std::vector<double> values;
        std::uniform_real_distribution<double> exponent(0, std::log(spread));
        for (std::size_t i = 0; i < count; ++i)
            values.push_back(std::round(100 * std::exp(exponent(random)) * (round % 4 < 2 ? 1 : 1000)));
        std::sort(values.begin(), values.end());
        const ValueDirectory directory(values.size(), [&](std::size_t at) { return values[at]; });
        for (int ask = 0; ask < 50; ++ask) {
            const double picked = values[random() % count];
            const double wanted = ask % 3 == 0 ? picked : picked * (0.999 + 0.002 * double(random() % 1000) / 1000);
            const auto first = std::size_t(std::lower_bound(values.begin(), values.end(), wanted) - values.begin());
            const auto [low, high] = directory.run(wanted);
            EXPECT_LE(low, first) << wanted;
            EXPECT_GE(high, first) << wanted;
            const double width = wanted * 1e-6 * double(random() % 100);
            const bool any = std::lower_bound(values.begin(), values.end(), wanted - width) !=
                             std::upper_bound(values.begin(), values.end(), wanted + width);
            if (any) {
                EXPECT_TRUE(directory.any_within(wanted - width, wanted + width)) << wanted << " ± " << width;
            }
        }
        // Narrow spans beyond either end by more than two steps, which are
        // at most a binary order of magnitude each (for the shortest lists).
        EXPECT_FALSE(directory.any_within(values.back() * 4, values.back() * 4.00001));
        EXPECT_FALSE(directory.any_within(values.front() / 4.00001, values.front() / 4));
    }
}

// The packed lists of pairs hand back every pair as stored, for as many
// parts as a list may have: the largest place at every bit offset, and the
// sizes where a place takes one bit more or the pairs their full 32 bits.
TEST(PackedPairs, HandBackEveryPairAsStored)
{
    const struct {
        const char* name;
        std::size_t parts;
    } rows[] = {
        {"one part", 1},
        {"two parts: one bit a place", 2},
        {"three parts: two bits", 3},
        {"E192's 1,345", 1345},
        {"2,048: eleven bits", 2048},
        {"2,049: the full 32 bits a pair", 2049},
        {"65,536: every place a uint16", 65536},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto last = std::uint16_t(row.parts - 1);
        std::vector<PartPair> pairs;
        for (std::uint16_t step = 0; step < 40; ++step) {
            pairs.push_back({last, last});
            pairs.push_back({0, last});
            pairs.push_back({std::uint16_t(step % row.parts), std::uint16_t(last - step % row.parts)});
        }
        const PackedPairs packed(pairs, row.parts);
        ASSERT_EQ(packed.size(), pairs.size());
        for (std::size_t at = 0; at < pairs.size(); ++at) {
            EXPECT_EQ(packed[at].first, pairs[at].first) << "pair " << at;
            EXPECT_EQ(packed[at].second, pairs[at].second) << "pair " << at;
        }
    }
}
