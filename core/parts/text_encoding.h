// Which encoding a file handed to 我的电阻 is written in. Spreadsheets on a
// Chinese desktop save CSV as UTF-8 (often with a byte order mark) or as
// GB18030/GBK; both are read, and every other encoding is refused by name
// rather than guessed, so that no foreign byte reaches the 元件盒. Only the
// bytes' form is checked here; the conversion is the Qt side's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class TextEncoding { Utf8, Gb18030 };

// The encoding, or the line that names the one refused ("UTF-16").
struct EncodingReading {
    std::optional<TextEncoding> encoding;
    std::string refusal;
};
EncodingReading import_encoding(std::string_view bytes);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool is_utf8_text(std::string_view bytes);
// Whether the bytes are well-formed GB18030 (GBK's two-byte characters
// included), with at least one character beyond ASCII.
bool is_gb18030_text(std::string_view bytes);
