// The line the main window adds for a value: which 元件盒 hold it and how
// many, or that none does.
#include "core/parts/parts_holding.h"

#include <gtest/gtest.h>

TEST(PartsHolding, TakesTheValuesABoxCanHoldExactly)
{
    const struct {
        DecimalValue value;
        std::optional<Centiohms> centiohms;
    } rows[] = {
        {{47, 2}, 470000},
        {{4700, 0}, 470000},
        {{470000, -2}, 470000},
        {{4700000, -3}, 470000},
        {{1, -2}, 1},
        {{1, 9}, 100000000000},
        {{100, 7}, 100000000000},
        {{5, -3}, std::nullopt},     // 5 mΩ
        {{4701, -3}, std::nullopt},  // finer than 0.01 Ω
        {{1001, 6}, std::nullopt},   // above 1 GΩ
        {{1, 30}, std::nullopt},
        {{0, 0}, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.value.figures) + "e" + std::to_string(row.value.exponent));
        EXPECT_EQ(part_value_of(row.value), row.centiohms);
    }
}

TEST(PartsHolding, SaysWhichBoxesHoldAValueAndHowMany)
{
    const PartsCollection parts{{
        PartBox{"0603 样品本", "", {{470000, 50}, {1000000, 0}}},
        PartBox{"直插 1/4W 电阻包", "", {{470000, std::nullopt}}},
        PartBox{"空的", "", {}},
        PartBox{"散装", "", {{1000, 1}, {2000, 2}}},
    }};
    const struct {
        DecimalValue value;
        const char* text;
    } rows[] = {
        {{47, 2}, "我的电阻：0603 样品本 50 只、直插 1/4W 电阻包 数量未知"},
        {{10, 3}, "我的电阻：0603 样品本 已用完"},
        {{1, 1}, "我的电阻：散装 1 只"},  // the last one is not used up
        {{2, 1}, "我的电阻：散装 2 只"},
        {{22, 2}, "我的电阻：没有元件盒存有此阻值"},
        {{5, -3}, "我的电阻：没有元件盒存有此阻值"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(holding_text(parts, row.value), row.text);
    EXPECT_EQ(holding_text({}, {47, 2}), "我的电阻：没有元件盒存有此阻值");
    EXPECT_EQ(boxes_holding(parts, 470000).size(), 2u);
}
