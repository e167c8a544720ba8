// The program's texts are UTF-8 std::strings from core/; Qt shows QStrings.
#pragma once

#include <QString>

#include <string_view>

inline QString to_qstring(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
