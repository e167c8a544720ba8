// The option values more than one command reads, read one way.
#pragma once

#include "core/values/resistor_packages.h"
#include "core/values/standard_series.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The index into `units` (core/markings/choices.h) of "Ω", "KΩ" or "MΩ",
// also written "R", "K", "M" or "ohm", either case; none for another text.
std::optional<int> unit_named(std::string_view text);

// The standard series of a name, "E24" or "e24"; none for another text.
const StandardSeries* series_named_in(std::string_view text);

// The texts of a list the pages write with "、" between them ("E3、E6").
std::vector<std::string> listed_names(std::string_view text);

// The refusal of an option's value: "--unit 的值“X”无法识别：takes".
std::string option_refusal(std::string_view option, std::string_view value, std::string_view takes);

// The lines of a text the pages join with "\n".
std::vector<std::string> lines_of(std::string_view text);

// A value as plain decimal text ("4990", "0.47", as the one reader of
// typed values gives it) held exactly; none for a value not above 0 or of
// more than 18 figures.
std::optional<DecimalValue> decimal_value(std::string_view decimal);

// The index of a rating among `ratings` written "1/4", "1/4W" or "1/4 W";
// none for another text.
std::optional<int> rating_named(std::span<const CommonRating> ratings, std::string_view text);
