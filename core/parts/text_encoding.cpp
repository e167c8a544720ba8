/*
 * Decides whether bytes handed to an import are UTF-8 or GB18030, or must be refused.
 * import_encoding tries, in this order, the marks and zero bytes of wide encodings, then strict
 * UTF-8 with an optional UTF-8 mark, then GB18030. is_utf8_text and is_gb18030_text check only the
 * form of the bytes.
 */
#include "core/parts/text_encoding.h"

namespace {

constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";

bool between(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

unsigned char byte_at(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

// What a byte order mark or the zero bytes of a wide encoding say.
std::optional<std::string> wide_encoding(std::string_view bytes)
{
    // The four-byte marks are tried first, since one of them begins with a two-byte mark. After
    // the marks, any zero byte anywhere is taken for a wide encoding.
    if (bytes.starts_with(std::string_view("\xFF\xFE\0\0", 4)) ||
        bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
        return "UTF-32";
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return "UTF-16";
    if (bytes.find('\0') != std::string_view::npos)
        return "UTF-16 或其他含零字节的编码";
    return std::nullopt;
}

}  // namespace

bool is_utf8_text(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char lead = byte_at(bytes, i);
        std::size_t length = 0;
        unsigned char low = 0x80;   // the second byte's range, narrowed against
        unsigned char high = 0xBF;  // overlong forms and surrogates
        // Leads C0, C1 and F5 to FF start nothing and fail, as does a sequence cut off by the end.
        // Example: after the lead E0 the second byte must be A0 to BF.
        if (lead < 0x80)
            length = 1;
        else if (between(lead, 0xC2, 0xDF))
            length = 2;
        else if (between(lead, 0xE0, 0xEF)) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (between(lead, 0xF0, 0xF4)) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else
            return false;
        if (i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = byte_at(bytes, i + k);
            if (k == 1 ? !between(next, low, high) : !between(next, 0x80, 0xBF))
                return false;
        }
        i += length;
    }
    return true;
}

bool is_gb18030_text(std::string_view bytes)
{
    bool beyond_ascii = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char lead = byte_at(bytes, i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // A lead must be 81 to FE with at least one byte after it. A two-byte character takes a
        // second byte of 40–7E or 80–FE. A four-byte character takes 30–39, then a byte of 81–FE,
        // then 30–39 again.
        if (!between(lead, 0x81, 0xFE) || i + 1 >= bytes.size())
            return false;
        beyond_ascii = true;
        const unsigned char second = byte_at(bytes, i + 1);
        if (between(second, 0x40, 0x7E) || between(second, 0x80, 0xFE)) {
            i += 2;
        } else if (between(second, 0x30, 0x39) && i + 3 < bytes.size() && between(byte_at(bytes, i + 2), 0x81, 0xFE) &&
                   between(byte_at(bytes, i + 3), 0x30, 0x39)) {
            i += 4;
        } else {
            return false;
        }
    }
    // Pure ASCII gives false here, but import_encoding checks UTF-8 first, and ASCII passes that
    // check; empty bytes also come out as UTF-8.
    return beyond_ascii;
}

EncodingReading import_encoding(std::string_view bytes)
{
    if (const std::optional<std::string> wide = wide_encoding(bytes))
        return {std::nullopt, "文件是 " + *wide + " 编码，只能读 UTF-8 或 GB18030/GBK：请另存为 UTF-8"};
    const bool marked = bytes.starts_with(utf8_mark);
    if (is_utf8_text(marked ? bytes.substr(utf8_mark.size()) : bytes))
        return {TextEncoding::Utf8, {}};
    // Bytes that carry a UTF-8 mark are never tried as GB18030.
    if (marked)
        return {std::nullopt, "文件以 UTF-8 标记开头，却有不是 UTF-8 的字节：请另存为 UTF-8"};
    if (is_gb18030_text(bytes))
        return {TextEncoding::Gb18030, {}};
    return {std::nullopt, "文件既不是 UTF-8，也不是 GB18030/GBK，像是 Latin-1 等单字节编码：请另存为 UTF-8"};
}
