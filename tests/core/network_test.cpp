// Networks read as typed and as the tools write them: their value, their
// range over tolerances, what each part carries, and the refusals.
#include "core/values/network.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct NetworkRow {
    const char* typed;
    double ohms;
    const char* written;  // as the tools write it back
};

}  // namespace

TEST(Network, ReadsEveryWayANetworkIsWritten)
{
    const NetworkRow rows[] = {
        {"4K7 + 10K ∥ 10K", 9700, "4.7\u00A0KΩ + (10\u00A0KΩ ∥ 10\u00A0KΩ)"},
        {"(1K+2K)//3K", 1500, "(1\u00A0KΩ + 2\u00A0KΩ) ∥ 3\u00A0KΩ"},
        {"10K||10K", 5000, "10\u00A0KΩ ∥ 10\u00A0KΩ"},
        {"（1K＋2K）／／3K", 1500, "(1\u00A0KΩ + 2\u00A0KΩ) ∥ 3\u00A0KΩ"},
        {"1K + 2K + 3K", 6000, "1\u00A0KΩ + 2\u00A0KΩ + 3\u00A0KΩ"},
        {"(1K + 2K) + 3K", 6000, "1\u00A0KΩ + 2\u00A0KΩ + 3\u00A0KΩ"},
        {"10K ∥ 10K ∥ 10K + 0", 10000.0 / 3, "(10\u00A0KΩ ∥ 10\u00A0KΩ ∥ 10\u00A0KΩ) + 0\u00A0Ω"},
        {"1K ∥ (1K + 1K ∥ 2K)", 1000.0 * (1 + 2.0 / 3) / (2 + 2.0 / 3),
         "1\u00A0KΩ ∥ (1\u00A0KΩ + (1\u00A0KΩ ∥ 2\u00A0KΩ))"},
        {"4.7 KΩ", 4700, "4.7\u00A0KΩ"},
        {"R47", 0.47, "0.47\u00A0Ω"},
        {"1G", 1e9, "1\u00A0GΩ"},
        // Lines of the tools' answers, pasted whole.
        {"★两个并联：10\u00A0KΩ ∥ 10\u00A0KΩ = 5\u00A0KΩ，精确", 5000, "10\u00A0KΩ ∥ 10\u00A0KΩ"},
        {"单个：3.3\u00A0KΩ，精确", 3300, "3.3\u00A0KΩ"},
        {"300 Ω + 200 Ω（500 Ω）", 500, "300\u00A0Ω + 200\u00A0Ω"},
        {"（1K+1K）", 2000, "1\u00A0KΩ + 1\u00A0KΩ"},
        {"10K/1% + 4K7", 14700, "10\u00A0KΩ/1% + 4.7\u00A0KΩ"},
    };
    for (const NetworkRow& row : rows) {
        SCOPED_TRACE(row.typed);
        const NetworkReading read = read_network(row.typed, "网络");
        ASSERT_TRUE(read.network) << read.refusal;
        EXPECT_NEAR(network_ohms(*read.network), row.ohms, row.ohms * 1e-12);
        EXPECT_EQ(network_text(*read.network), row.written);
        // What is written reads back as the same network.
        const NetworkReading again = read_network(network_text(*read.network), "网络");
        ASSERT_TRUE(again.network) << again.refusal;
        EXPECT_EQ(network_text(*again.network), row.written);
    }
}

TEST(Network, RefusesWholeAndNamesTheBox)
{
    const std::string takes = "请填阻值，如 4.7、4K7、10k、1MΩ";
    const std::pair<const char*, std::string> rows[] = {
        {"", "请输入R1"},
        {"   ", "请输入R1"},
        {"(1K+2K", "R1的括号不成对"},
        {"1K+2K)", "R1的括号不成对"},
        {"1K+", "R1中“+”和“∥”两边须各有一个阻值"},
        {"∥ 1K", "R1中“+”和“∥”两边须各有一个阻值"},
        {"1K + + 2K", "R1中“+”和“∥”两边须各有一个阻值"},
        {"()", "R1中“+”和“∥”两边须各有一个阻值"},
        {"1K + abc", "无法识别的R1中的“abc”：" + takes},
        {"1K 2K", "无法识别的R1中的“1K 2K”：" + takes},
        {"-1K", "无法识别的R1中的“-1K”：" + takes},
        {"2G", "R1中每个电阻须为 0 Ω，或在 1 mΩ 到 1 GΩ 之间"},
        {"0.0009", "R1中每个电阻须为 0 Ω，或在 1 mΩ 到 1 GΩ 之间"},
        {"1.23456789012345678K", "无法识别的R1中的“1.23456789012345678K”：" + takes},
        {"0 ∥ 1K", "R1中 0 Ω 不能并联"},
        {"(0 + 0) ∥ 1K", "R1中 0 Ω 不能并联"},
        {"1K ∥ (0 + 0 + 0)", "R1中 0 Ω 不能并联"},
        {"10K/abc", "无法识别的R1中的误差“10K/abc”：请写如 10K/1%"},
        {"10K/0%", "无法识别的R1中的误差“10K/0%”：请写如 10K/1%"},
    };
    for (const auto& [typed, refusal] : rows) {
        SCOPED_TRACE(typed);
        const NetworkReading read = read_network(typed, "R1");
        EXPECT_FALSE(read.network);
        EXPECT_EQ(read.refusal, refusal);
        EXPECT_EQ(read.empty, refusal.starts_with("请输入"));
    }
    std::string many = "1K";
    for (std::size_t i = 1; i <= most_network_parts; ++i)
        many += "+1K";
    EXPECT_EQ(read_network(many, "R1").refusal, "R1最多 64 个电阻");
    const std::string deep = std::string(100000, '(') + "1K" + std::string(100000, ')');
    EXPECT_EQ(read_network(deep, "R1").refusal, "R1的括号最多套 16 层");
    EXPECT_TRUE(read_network(std::string(16, '(') + "1K" + std::string(16, ')'), "R1").network);
}

TEST(Network, RangeTakesEachPartsOwnToleranceOrTheNetworks)
{
    // 10 KΩ at ±1 % in series with 10 KΩ at the network's ±5 %.
    const Network network = *read_network("10K/1% + 10K", "网络").network;
    const OhmsRange range = network_range(network, 5);
    EXPECT_NEAR(range.low, 9900 + 9500, 1e-9);
    EXPECT_NEAR(range.high, 10100 + 10500, 1e-9);
    // In parallel the ends are still all parts low and all parts high.
    const OhmsRange parallel = network_range(*read_network("1K ∥ 1K", "网络").network, 10);
    EXPECT_NEAR(parallel.low, 450, 1e-9);
    EXPECT_NEAR(parallel.high, 550, 1e-9);
}

TEST(Network, EachPartCarriesItsShareOfTheCurrent)
{
    // 10 mA through 1 KΩ + (2 KΩ ∥ 3 KΩ): the parallel pair is 1.2 KΩ, 12 V across it.
    const Network network = *read_network("1K + 2K ∥ 3K", "网络").network;
    const std::vector<PartLoad> loads = part_loads(network, 0.01);
    ASSERT_EQ(loads.size(), 3u);
    const double expected[][3] = {{0.01, 10, 0.1}, {0.006, 12, 0.072}, {0.004, 12, 0.048}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(loads[i].amperes, expected[i][0], 1e-12);
        EXPECT_NEAR(loads[i].volts, expected[i][1], 1e-9);
        EXPECT_NEAR(loads[i].watts, expected[i][2], 1e-12);
    }
    // 24 mA through 300 Ω + 200 Ω, the R1 of 24 V → 12 V over 1 KΩ: 172.8 mW and 115.2 mW.
    const std::vector<PartLoad> leg = part_loads(*read_network("300 + 200", "R1").network, 0.024);
    EXPECT_NEAR(leg[0].watts, 0.1728, 1e-12);
    EXPECT_NEAR(leg[1].watts, 0.1152, 1e-12);
}

// However the parts are joined, each part obeys Ohm's law and the parts'
// powers add up to I²R of the whole network.
TEST(Network, PartsPowersAddUpToTheWhole)
{
    const char* networks[] = {
        "4K7 + 10K ∥ 10K",
        "(1K+2K)//3K",
        "1K ∥ 2K ∥ 3K ∥ 4K7",
        "(1K + 2K ∥ 3K) ∥ (4K7 + 0) + 100M ∥ 12.34K",
        "R47 + 1M ∥ (2K2 + 3K3 ∥ (4K7 + 5K6))",
    };
    for (const char* typed : networks) {
        SCOPED_TRACE(typed);
        const Network network = *read_network(typed, "网络").network;
        const double amperes = 0.0123;
        const double ohms = network_ohms(network);
        const std::vector<PartLoad> loads = part_loads(network, amperes);
        ASSERT_EQ(loads.size(), network.parts.size());
        double watts = 0;
        for (std::size_t i = 0; i < loads.size(); ++i) {
            EXPECT_NEAR(loads[i].volts, loads[i].amperes * network.parts[i].ohms, std::abs(loads[i].volts) * 1e-12);
            EXPECT_LE(loads[i].amperes, amperes * (1 + 1e-12));
            watts += loads[i].watts;
        }
        EXPECT_NEAR(watts, amperes * amperes * ohms, amperes * amperes * ohms * 1e-12);
    }
}
