// A file's bytes as UTF-8 text: UTF-8 (with or without a byte order mark)
// as it stands, GB18030 converted by the C library's iconv; every other
// encoding refused by name (core/parts/text_encoding.h decides which).
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct DecodedText {
    std::optional<std::string> text;
    std::string refusal;
};
DecodedText utf8_text(std::string_view bytes);
