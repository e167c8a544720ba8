// What the messages that list the values with a colour are checked against:
// the list they hold between “ and ”, and the palette's values in rising order.
#pragma once

#include "core/markings/palette.h"
#include "core/values/number_text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// The text between the message's “ and ” (empty without them), and what
// follows the closing mark.
struct ListedValues {
    std::string values;
    std::string after;
};

inline ListedValues listed_values(const std::string& message)
{
    const std::string open_mark = "“";
    const std::size_t open = message.find(open_mark);
    const std::size_t close = message.find("”");
    if (open == std::string::npos || close == std::string::npos)
        return {};
    const std::size_t start = open + open_mark.size();
    return {message.substr(start, close - start), message.substr(close)};
}

// The palette's values of one meaning (BandColour::tolerance_percent, ...),
// in rising order, as the messages list them: "0.05，0.1，0.25".
inline std::string rising_list(std::optional<double> BandColour::*meaning)
{
    std::vector<double> values;
    for (const BandColour& colour : palette)
        if (colour.*meaning)
            values.push_back(*(colour.*meaning));
    std::sort(values.begin(), values.end());
    std::string list;
    for (const double value : values)
        list += (list.empty() ? "" : "，") + number_to_text(value);
    return list;
}
