// The markings printed on surface-mount chip resistors, read and written:
// the 3-digit code (472 is 47 × 10² Ω), the 4-digit code (4702 is 470 × 10²
// Ω), R as the decimal point in ohms (4R7, R100) and L in milliohms (5L00),
// the EIA-96 code of the E96 values (01C is the 1st E96 value, 100, × 100)
// and the zero-ohm jumper (0, 00, 000, 0000).
#pragma once

#include "core/values/standard_series.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

enum class ChipForm {
    ThreeDigit,  // 3 characters: figures and a power of ten, or R or L as the point
    FourDigit,   // 4 characters, the same with three figures
    Eia96,       // two digits 01..96 and a letter
    Jumper,      // zeros only
};

struct ChipReading {
    ChipForm form;
    DecimalValue value;        // ohms, exactly; {0, 0} for a jumper
    double tolerance_percent;  // the form's usual tolerance; 0 for a jumper
    std::string how;           // how the code was read, in Chinese: "EIA-96：01 = 100，C = ×100"
};

struct ChipMarking {
    std::string code;                   // the marking as read: ASCII, upper case, no blanks
    std::vector<ChipReading> readings;  // none: not a marking; two: the likelier first
    std::string_view why_first;         // with two readings, why the first is the likelier
};

// Reads a marking. Lower-case letters count as upper case, the full-width
// forms an input method types as ASCII, and blanks around the code are
// ignored. A code that can be read two ways gets both readings: "10R" is
// 10 Ω with R as the point, or 1.24 Ω as EIA-96 with R as × 0.01; "01H" is
// 1 KΩ with H as × 10, or 1 GΩ with H as × 10⁷ as one maker lists it.
ChipMarking read_chip_marking(std::string_view text);

// A value's marking in one form, or why that form cannot hold it.
struct WrittenMarking {
    ChipForm form;
    std::string code;     // empty when the form cannot hold the value
    std::string why_not;  // then why, in Chinese
};

// The value's 3-digit, 4-digit and EIA-96 markings, in this order. The
// figures go with a power of ten where they can (472, 4701), R stands as the
// point below that (4R7, R47, 1R00), and the EIA-96 letter is the first of a
// pair that means the same (Y, not R; X, not S; B, not H). A jumper's
// markings are 000 and 0000.
std::array<WrittenMarking, 3> write_chip_markings(DecimalValue value);

// "×0.01", "×1", "×1000", "×10⁴": a power of ten as the page writes it.
std::string power_text(int exponent);
