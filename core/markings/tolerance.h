// The tolerance band from a tolerance typed into 编辑框2.
#pragma once

#include "core/markings/app_state.h"
#include "core/markings/controls.h"

#include <cstdint>
#include <string_view>

// Lists the eight tolerances that have a colour. "\r\n" breaks the lines.
inline constexpr std::string_view tolerance_message =
    "误差数值输入错误，请重新输入！\r\n\r\n提示： \r\n误差数值只有 “0.05，0.1，0.25，0.5，1，2，5，10” 8种！";

// The key handler of 编辑框2; acts on Enter only. Stores the text's value in
// typed_tolerance (single precision) and runs encode_tolerance.
void tolerance_key_down(AppState& state, Controls& controls, std::int32_t key_code);

// Paints the tolerance band of the resistor chosen in 组合框1 with the colour
// of typed_tolerance, or shows tolerance_message when no colour has it.
void encode_tolerance(AppState& state, Controls& controls);
