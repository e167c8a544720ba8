/*
 * Splits a typed or pasted list into views of its texts by scanning byte by byte for any of the
 * separators, so a run of separators yields no empty text.
 */
#include "core/values/typed_list.h"

#include <algorithm>
#include <array>

namespace {

// Each in UTF-8.
constexpr std::array<std::string_view, 10> separators = {" ", "\t", "\n", "\r", ",", "，", "、", ";", "；", "\u3000"};

}  // namespace

std::vector<std::string_view> split_typed_list(std::string_view typed)
{
    std::vector<std::string_view> texts;
    std::size_t start = 0;
    // The loop runs until at equals the size so that the last text, which no separator follows, is
    // flushed; there width is 0 and the step of 1 ends the loop.
    for (std::size_t at = 0; at <= typed.size();) {
        std::size_t width = 0;
        for (const std::string_view separator : separators)
            if (typed.substr(at).starts_with(separator))
                width = separator.size();
        if (at == typed.size() || width > 0) {
            if (at > start)
                texts.push_back(typed.substr(start, at - start));
            at += std::max<std::size_t>(width, 1);
            start = at;
        } else {
            ++at;
        }
    }
    return texts;
}
