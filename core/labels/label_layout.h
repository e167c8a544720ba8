// How the parts of a label share its room. Each part has a size at the scale
// 1; the layout tries the largest scale, down to the smallest at which text
// can still be read, first with the parts in their lines (code and value,
// the two band forms, the chip codes, quantity and note), then flowing one
// after another as on a tape. When nothing fits even at the smallest scale,
// it drops the parts in `drop_order` one by one until the rest fits; the
// code stays, shrunk below the smallest size if it must. Lengths are in
// millimetres from the label's top left corner.
#pragma once

#include "core/labels/label_content.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The order in which parts leave a label that cannot hold them all.
inline constexpr std::array<LabelPart, 6> drop_order = {
    LabelPart::Note,     LabelPart::Quantity, LabelPart::ChipCodes,
    LabelPart::FiveBand, LabelPart::FourBand, LabelPart::Value,
};

// The width of a text as it will be printed. The windows measure with the
// font they print with; the core's tests with estimate_text_width.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The width in mm of the UTF-8 text at a font of `size` mm (its em).
    virtual double width(std::string_view text, double size, bool bold) const = 0;
};

// A generous estimate: 0.62 em for an ASCII character, 0.95 em for Ω and
// 1 em for any other (CJK).
class EstimatedTextMeasure : public TextMeasure {
public:
    double width(std::string_view text, double size, bool bold) const override;
};

// A line of text takes this many times its font size in height.
inline constexpr double line_height_factor = 1.25;

// The text size of the smaller parts at the smallest scale, in mm (about
// 4.5 pt): below it the layout drops parts rather than shrink further.
inline constexpr double smallest_text_size = 1.6;

struct LabelRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct PlacedText {
    LabelPart part;
    std::string text;
    LabelRect box;  // the text stands left-aligned and centred upright in it
    double size;    // the font's em in mm
    bool bold;
};

struct PlacedBand {
    int row;  // palette row
    LabelRect box;
    std::string letter;  // "棕": written in the band when the style asks
};

struct PlacedBands {
    LabelPart part;  // FourBand or FiveBand
    LabelRect body;  // the resistor's body behind the bands
    std::vector<PlacedBand> bands;
    double letter_size;  // the letters' em in mm, where they are written
};

// The largest scale a label's parts grow to.
inline constexpr double largest_label_scale = 2.5;

struct LabelStyle {
    std::array<bool, label_part_count> shown{true, true, true, true, true, true, true};
    bool black_and_white = false;
    bool band_letters = false;  // the colours' names in the bands of colour labels too
    double largest_scale = largest_label_scale;

    bool shows(LabelPart part) const { return shown[static_cast<std::size_t>(part)]; }
    // Black and white labels always name their bands' colours.
    bool writes_band_letters() const { return black_and_white || band_letters; }
};

struct LabelLayout {
    std::vector<PlacedText> texts;
    std::vector<PlacedBands> bands;
    std::vector<LabelPart> dropped;  // shown and with content, but no room: in drop order
    double scale = 0;                // 1 is the parts' size at the start
    bool squeezed = false;           // the code alone is below the smallest size

    // Whether the label could not show all it was asked to as asked.
    bool lost_a_part() const { return !dropped.empty() || squeezed; }
};

LabelLayout layout_label(const LabelContent& content, double width, double height, const LabelStyle& style,
                         const TextMeasure& measure);

// The labels of one job, laid out alike: each may grow only to the scale
// that half of them reach alone (the median), so that a sheet's labels share
// one size and one arrangement, and a label with more to say is smaller.
std::vector<LabelLayout> layout_labels(const std::vector<LabelContent>& contents, double width, double height,
                                       const LabelStyle& style, const TextMeasure& measure);

// The inner room of a label: its size less a padding on every side that
// grows with the label, 0.8 mm to 2.5 mm.
double label_padding(double width, double height);
