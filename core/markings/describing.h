// What the bands of a resistor stand for, told in a few lines: the tooltip
// and accessible description of 编辑框1.
#pragma once

#include "core/markings/controls.h"
#include "core/values/standard_series.h"

#include <optional>
#include <string>

// Describes the bands of the resistor chosen in 组合框1, in the unit of
// 组合框2: the value and tolerance, on the 6-band resistor its temperature
// coefficient (coefficient.h), the range the tolerance allows and the
// standard series that hold the value. For a value in none of them it adds
// the nearest E24 and E96 values, and the reading from the other end when
// that one is standard. For a band whose colour its role does not take it
// tells only which band. typed_ohms is the value of the Enter in 编辑框1 that
// painted the bands, if the description follows one; when the bands show
// another value, both are told.
// UTF-8, one fact a line, lines separated by '\n'; empty without a choice in
// either combo box. Reads band colours and combo indices, and writes nothing.
std::string band_description(const Controls& controls, std::optional<double> typed_ohms = std::nullopt);

// What a resistor's bands stand for, exactly.
struct BandCode {
    DecimalValue value;
    double tolerance_percent;
};

// The code of the bands of the resistor chosen in 组合框1; none without a
// choice, or when a band's colour is one its role does not take.
std::optional<BandCode> chosen_band_code(const Controls& controls);

// The names of the standard series that hold a value, "E3、E6、E12、E24";
// empty for none.
std::string series_names(DecimalValue value);
