// Which encoding a file to import is in: UTF-8 with or without its mark and
// GB18030/GBK are taken; UTF-16, UTF-32 and single-byte text are refused by
// name; broken UTF-8 and broken GB18030 are not mistaken for either.
#include "core/parts/text_encoding.h"

#include <gtest/gtest.h>

namespace {

// "阻值,数量,备注\n4K7,20,精密\n" in GBK.
const std::string gbk_csv = "\xD7\xE8\xD6\xB5,\xCA\xFD\xC1\xBF,\xB1\xB8\xD7\xA2\n4K7,20,\xBE\xAB\xC3\xDC\n";

}  // namespace

// Each row gives the bytes, the encoding expected (none when refused) and a word the refusal must
// hold.
TEST(TextEncoding, TakesUtf8AndGb18030AndRefusesOthersByName)
{
    const struct {
        const char* name;
        // A std::string so rows can hold zero bytes; the UTF-16 and UTF-32 rows build it with an
        // explicit length for that reason.
        std::string bytes;
        std::optional<TextEncoding> encoding;
        const char* refusal_names;  // a word the refusal holds
    } rows[] = {
        {"ASCII", "4K7,20\n", TextEncoding::Utf8, ""},
        {"UTF-8", "阻值,数量,备注\n4K7,20,精密\n", TextEncoding::Utf8, ""},
        {"UTF-8 with its mark", "\xEF\xBB\xBF阻值\n4K7\n", TextEncoding::Utf8, ""},
        {"GBK with a title row", gbk_csv, TextEncoding::Gb18030, ""},
        {"GBK without a title row", "4K7,20,\xBE\xAB\xC3\xDC\n", TextEncoding::Gb18030, ""},
        {"GB18030's four-byte form", "4K7,1,\x81\x30\x81\x30\n", TextEncoding::Gb18030, ""},
        {"UTF-16 with its mark",
         std::string("\xFF\xFE"
                     "4\0K\0"
                     "7\0",
                     8),
         std::nullopt, "UTF-16"},
        {"UTF-16 big-endian",
         std::string("\xFE\xFF\0"
                     "4",
                     4),
         std::nullopt, "UTF-16"},
        {"UTF-32",
         std::string("\xFF\xFE\0\0"
                     "4\0\0\0",
                     8),
         std::nullopt, "UTF-32"},
        {"UTF-16 without a mark",
         std::string("4\0K\0"
                     "7\0",
                     6),
         std::nullopt, "UTF-16"},
        {"Latin-1", "4K7,1,caf\xE9\n", std::nullopt, "Latin-1"},
        {"a UTF-8 mark over other bytes",
         "\xEF\xBB\xBF"
         "4K7,1,\xBE\xAB\n",
         std::nullopt, "UTF-8"},
        {"a GBK lead byte cut at the end", "4K7,1,\xBE", std::nullopt, "GB18030"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const EncodingReading read = import_encoding(row.bytes);
        EXPECT_EQ(read.encoding, row.encoding);
        // A taken file must come with an empty refusal and a refused one with a nonempty one.
        EXPECT_EQ(read.refusal.empty(), row.encoding.has_value());
        // Rows that are taken pass an empty word, which find matches at position 0 of any string,
        // so this check only bites on refused rows.
        EXPECT_NE(read.refusal.find(row.refusal_names), std::string::npos) << read.refusal;
    }
}

// The first four rejected rows each have a lead byte followed by the right number of continuation
// bytes, so only the range rules of UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF) can refuse them.
TEST(TextEncoding, Utf8IsCheckedAsTheStandardDefinesIt)
{
    const struct {
        const char* name;
        std::string bytes;
        bool utf8;
    } rows[] = {
        {"Chinese", "精密", true},
        {"four bytes", "\xF0\x9F\x98\x80", true},
        {"an overlong slash", "\xC0\xAF", false},
        {"an overlong three-byte form", "\xE0\x80\xAF", false},
        {"a surrogate", "\xED\xA0\x80", false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
        {"a cut character", "\xE7\xB2", false},
        {"a lone continuation byte", "\x80", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(is_utf8_text(row.bytes), row.utf8);
    }
}
