// The one reader of plain decimal ohms, exactly, to the hundredth of an ohm.
#include "core/values/ohms_text.h"

#include <gtest/gtest.h>

// read_ohms gives whole centiohms, so 0.47 is 47 and 4700 is 470000. Nonzero digits past the
// hundredth give Finer. Sixteen nines is the largest Value and seventeen digits is TooLarge. Minus
// signs, unit letters, a second point and exponents give NotNumber, and every refused kind carries
// value 0.
TEST(OhmsText, ReadsPlainDecimalOhmsExactly)
{
    const struct {
        const char* ohms;
        OhmsReading::Kind kind;
        Centiohms value;
    } rows[] = {
        {"4700", OhmsReading::Value, 470'000},
        {"0.47", OhmsReading::Value, 47},
        {".5", OhmsReading::Value, 50},
        {"+10.50", OhmsReading::Value, 1'050},
        {"0.470000", OhmsReading::Value, 47},  // trailing zeros are no finer
        {"0007", OhmsReading::Value, 700},
        {"0", OhmsReading::Value, 0},
        {"9999999999999999", OhmsReading::Value, 999'999'999'999'999'900},
        {"0.001", OhmsReading::Finer, 0},
        {"10000000000000000", OhmsReading::TooLarge, 0},
        {"", OhmsReading::NotNumber, 0},
        {".", OhmsReading::NotNumber, 0},
        {"-5", OhmsReading::NotNumber, 0},
        {"4K7", OhmsReading::NotNumber, 0},
        {"1.2.3", OhmsReading::NotNumber, 0},
        {"1e3", OhmsReading::NotNumber, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ohms);
        const OhmsReading read = read_ohms(row.ohms);
        EXPECT_EQ(read.kind, row.kind);
        EXPECT_EQ(read.value, row.value);
    }
}
