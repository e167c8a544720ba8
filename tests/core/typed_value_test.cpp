// The one reader of typed values, box by box: each text either read whole,
// with the value it stands for, or refused whole with the line that names
// the box and says what it takes; never filtered into another number.
#include "core/values/typed_value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row: the text typed, the decimal string expected and the refusal expected; in every row
// exactly one of the two is empty.
struct TypedRow {
    const char* typed;
    const char* value;    // the decimal read; empty when refused
    const char* refusal;  // empty when read
};

// typed_exponent is the power of ten a plain number is read in and result_exponent that of the
// decimal returned; with 3 and 0 a typed "3.3" is 3.3 KΩ and reads as "3300".
void expect_rows(const ValueBox& box, int typed_exponent, int result_exponent, std::initializer_list<TypedRow> rows)
{
    for (const TypedRow& row : rows) {
        SCOPED_TRACE(std::string(box.name) + " 「" + row.typed + "」");
        const TypedValue read = read_typed_value(row.typed, box, typed_exponent, result_exponent);
        // A refused read has no decimal, and value_or("") turns that into the empty string the row
        // expects.
        EXPECT_EQ(read.decimal.value_or(""), row.value);
        EXPECT_EQ(read.refusal, row.refusal);
        // read.empty must be set exactly for refusals starting "请输入", which here are the rows of
        // empty or blank text.
        EXPECT_EQ(read.empty, std::string(row.refusal).starts_with("请输入"));
    }
}

// The shared end of the resistance refusal, naming forms the box accepts.
const std::string resistance_takes = "请填阻值，如 4.7、4K7、10k、1MΩ";

}  // namespace

// 目标阻值 with its selector on KΩ, read in ohms.
TEST(TypedValue, AResistanceBoxReadsPlainNumbersInItsUnitAndTheCodeInOhms)
{
    // Text that fits no form gets this line after the box name; comma decimals and a lowercase m
    // get their own refusals instead.
    const std::string unreadable = "无法识别的目标阻值：" + resistance_takes;
    // Plain numbers, signed, fullwidth or with an exponent, are in KΩ, so "1e3" gives 1000000
    // ohms; a prefix letter or the R/K/M code sets its own scale, so "4K7" gives 4700 and "1E-3"
    // KΩ gives 1.
    expect_rows({"目标阻值", Quantity::Resistance}, 3, 0,
                {
                    {"3.3", "3300", ""},
                    {"0.0047", "4.7", ""},
                    {".5", "500", ""},
                    {"+3.3", "3300", ""},
                    {"-3.3", "-3300", ""},
                    {"4K7", "4700", ""},
                    {"4k7", "4700", ""},
                    {"R47", "0.47", ""},
                    {"0R47", "0.47", ""},
                    {"1M5", "1500000", ""},
                    {"470R", "470", ""},
                    {"2.2M", "2200000", ""},
                    {"10k", "10000", ""},
                    {"1G", "1000000000", ""},
                    {"4K7Ω", "4700", ""},
                    {"47Ω", "47", ""},
                    {"4.7KΩ", "4700", ""},
                    {"4.7 kΩ", "4700", ""},
                    {"1e3", "1000000", ""},
                    {"1E-3", "1", ""},
                    {"2.5e+1", "25000", ""},
                    {"３．３", "3300", ""},
                    {"３。３", "3300", ""},
                    {"４Ｋ７", "4700", ""},
                    {"  3.3\t", "3300", ""},
                    {"", "", "请输入目标阻值"},
                    {"   ", "", "请输入目标阻值"},
                    {"3,3", "", "目标阻值请用小数点，如 3.3"},
                    {"3，3", "", "目标阻值请用小数点，如 3.3"},
                    {"1m", "", "目标阻值：m 是毫，兆欧请写 M，如 1M"},
                    {"10k 1%", "", unreadable.c_str()},
                    {"4.7K2", "", unreadable.c_str()},
                    {"4K7K", "", unreadable.c_str()},
                    {"1..2", "", unreadable.c_str()},
                    {".", "", unreadable.c_str()},
                    {"K", "", unreadable.c_str()},
                    {"abc", "", unreadable.c_str()},
                    {"1 0", "", unreadable.c_str()},
                    {"3.3V", "", unreadable.c_str()},
                    {"1e", "", unreadable.c_str()},
                    {"1e1234", "", unreadable.c_str()},
                });
}

// 输入电压 in volts; 引脚电流 in µA; 最小负载电流 in mA.
TEST(TypedValue, VoltagesAndCurrentsReadTheirPrefixesAndUnitSign)
{
    // The refusal for unreadable voltages, naming the forms the box takes.
    const std::string volts = "无法识别的输入电压：请填电压，如 3.3、500mV、3.3V";
    // Volts in and out; m, u, the micro sign and the Greek mu scale, so "800µV" is 0.0008; U+2212
    // reads as a minus; "5M" is refused, so mega is not taken here.
    expect_rows({"输入电压", Quantity::Voltage}, 0, 0,
                {
                    {"12", "12", ""},
                    {"3.3V", "3.3", ""},
                    {"3.3 v", "3.3", ""},
                    {"500m", "0.5", ""},
                    {"500mV", "0.5", ""},
                    {"800µV", "0.0008", ""},
                    {"800μV", "0.0008", ""},
                    {"800uV", "0.0008", ""},
                    {"1e3", "1000", ""},
                    {"１２", "12", ""},
                    {"\u22125", "-5", ""},
                    {"12,5", "", "输入电压请用小数点，如 3.3"},
                    {"5A", "", volts.c_str()},
                    {"5M", "", volts.c_str()},
                });
    // Read and returned in µA: 100 nA is 0.1 and 1 mA is 1000.
    expect_rows({"引脚电流", Quantity::Current}, -6, -6,
                {
                    {"0.1", "0.1", ""},
                    {"100nA", "0.1", ""},
                    {"1mA", "1000", ""},
                    {"2uA", "2", ""},
                    {"", "", "请输入引脚电流"},
                    {"1V", "", "无法识别的引脚电流：请填电流，如 5mA、50µA"},
                });
    // Read and returned in mA: 0.01 A is 10 and 3500 µA is 3.5.
    expect_rows({"最小负载电流", Quantity::Current}, -3, -3,
                {
                    {"5", "5", ""},
                    {"0.01A", "10", ""},
                    {"3500µA", "3.5", ""},
                });
}

TEST(TypedValue, NumbersPercentsAndTemperaturesTakeTheirSignsOnly)
{
    // A plain number takes a sign and an exponent but no unit or percent sign.
    expect_rows({"增益", Quantity::Number}, 0, 0,
                {
                    {"11", "11", ""},
                    {"-11", "-11", ""},
                    {"1e2", "100", ""},
                    {"2.5e-1", "0.25", ""},
                    {"11x", "", "无法识别的增益：请填数值，如 11、0.47、1e3"},
                    {"11%", "", "无法识别的增益：请填数值，如 11、0.47、1e3"},
                });
    // The percent sign is optional, with or without a space before it; a unit sign is refused.
    expect_rows({"参考电压误差", Quantity::Percent}, 0, 0,
                {
                    {"1", "1", ""},
                    {"0.5%", "0.5", ""},
                    {"0.5 %", "0.5", ""},
                    {"1V", "", "无法识别的参考电压误差：请填百分数，如 1、0.5%"},
                });
    // °C, ℃ and a fullwidth C are taken; "25K" is refused, so K is neither kilo nor kelvin here.
    expect_rows({"环境温度", Quantity::Temperature}, 0, 0,
                {
                    {"25", "25", ""},
                    {"85°C", "85", ""},
                    {"-40 ℃", "-40", ""},
                    {"１００Ｃ", "100", ""},
                    {"25K", "", "无法识别的环境温度：请填温度，如 25、85°C"},
                    {"25%", "", "无法识别的环境温度：请填温度，如 25、85°C"},
                });
}
