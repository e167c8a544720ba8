// The one reader of a value typed into a box of a tool of 工具箱. A text is
// read whole or refused whole, never filtered into another number: what a
// box cannot read comes back with a line that names the box and says what it
// takes. It reads a plain decimal in the unit the box stands in ("3.3"), an
// exponent ("1e3"), full-width forms of an input method ("３．３"), a unit
// sign ("3.3V", "4.7KΩ"), the SI prefixes of the quantity (k, M, G for a
// resistance; m, µ or u, n for a voltage or current), "°C" or "℃" after a
// temperature and, for a resistance, the code of schematics and parts lists
// ("4K7", "R47", "1M5").
// The main window's boxes keep their own filters (core/values/resistance_text.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a box holds; it decides the unit signs and prefixes it reads.
enum class Quantity { Resistance, Voltage, Current, Number, Percent, Temperature };

// A box as its messages name it: "目标阻值", "输入电压".
struct ValueBox {
    std::string_view name;
    Quantity quantity;
};

struct TypedValue {
    bool empty = false;                  // nothing but blanks typed
    std::optional<std::string> decimal;  // the value read, as plain decimal text: "4700", "-0.5", "12"
    std::string refusal;                 // why it was not read; "请输入…" for an empty box
};

// Reads `typed` for `box`. A number without a unit sign or prefix is in
// 10^typed_exponent of the quantity's unit (3 for a KΩ selector, -6 for a
// box in µA); the value comes back in 10^result_exponent of that unit, its
// point moved in the text so that no digit is rounded: "4K7" with
// result_exponent 3 is "4.7".
TypedValue read_typed_value(std::string_view typed, const ValueBox& box, int typed_exponent, int result_exponent);

// What a box takes, as its refusals say it: "请填阻值，如 4.7、4K7、10k、1MΩ".
std::string_view what_box_takes(Quantity quantity);
