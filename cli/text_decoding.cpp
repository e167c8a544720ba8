/*
 * Gives a file's bytes as UTF-8 text. import_encoding decides the encoding or refuses, and UTF-8
 * bytes pass through unchanged. GB18030 is converted in one iconv call. Any failure returns no
 * text together with a refusal line.
 */
#include "cli/text_decoding.h"

#include "core/parts/text_encoding.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace {

std::optional<std::string> from_gb18030(std::string_view bytes)
{
    const iconv_t converter = iconv_open("UTF-8", "GB18030");
    if (converter == iconv_t(-1))
        return std::nullopt;
    // A GB18030 character of 2 or 4 bytes is at most 4 bytes in UTF-8.
    std::vector<char> converted(bytes.size() * 2 + 4);
    std::vector<char> input(bytes.begin(), bytes.end());
    char* in = input.data();
    std::size_t in_left = input.size();
    char* out = converted.data();
    std::size_t out_left = converted.size();
    // The whole input goes in one call; an invalid or incomplete sequence makes it return −1, and
    // then no text is returned.
    const std::size_t done = iconv(converter, &in, &in_left, &out, &out_left);
    iconv_close(converter);
    if (done == std::size_t(-1))
        return std::nullopt;
    // out_left is the room left unused, so the size minus it is the number of bytes written.
    return std::string(converted.data(), converted.size() - out_left);
}

}  // namespace

DecodedText utf8_text(std::string_view bytes)
{
    const EncodingReading encoding = import_encoding(bytes);
    if (!encoding.encoding)
        return {std::nullopt, encoding.refusal};
    if (*encoding.encoding == TextEncoding::Utf8)
        return {std::string(bytes), {}};
    std::optional<std::string> text = from_gb18030(bytes);
    if (!text)
        return {std::nullopt, "无法把 GB18030 转换为 UTF-8"};
    return {std::move(text), {}};
}
