// The temperature coefficient band, the sixth of the 6-band resistor, from a
// coefficient typed into 编辑框3 on its page.
#pragma once

#include "core/markings/app_state.h"
#include "core/markings/controls.h"

#include <cstdint>
#include <string>
#include <string_view>

// Lists the nine coefficients that have a colour. "\r\n" breaks the lines.
inline constexpr std::string_view coefficient_message =
    "温度系数输入错误，请重新输入！\r\n\r\n提示： \r\n温度系数只有 “1，5，10，15，20，25，50，100，250” 9种（ppm/K）！";

// The key handler of 编辑框3; acts on Enter only. Stores the text's value in
// typed_coefficient and runs encode_coefficient.
void coefficient_key_down(AppState& state, Controls& controls, std::int32_t key_code);

// Paints the 6-band resistor's sixth band with the colour of
// typed_coefficient, or shows coefficient_message when no colour has it. The
// band is the 6-band resistor's whatever 组合框1 chooses: no other has one.
void encode_coefficient(AppState& state, Controls& controls);

// "温度系数：100 ppm/K", what the sixth band of the 6-band resistor stands
// for, and for black, green and gray, that IEC 60062 gives them only since
// 2016 (with_note). A colour that is no coefficient is said as such.
std::string coefficient_text(const Controls& controls, bool with_note = false);
