/*
 * Lays out one label's parts in its padded room at the largest scale that fits, and lays out a
 * job's labels under a shared cap. piece_of sizes each part as a Piece at a scale, with its boxes
 * at (0, 0). arrange breaks pieces into lines and rejects a scale when a piece or the stack of
 * lines overflows, and largest_fitting_scale steps the scale down until arrange accepts it. fit
 * chooses between grouped and flowing lines, and place moves the pieces' boxes into the
 * LabelLayout. layout_label drops parts in drop_order until fit succeeds, and layout_labels runs
 * it twice, capping the second pass at the first pass's median scale.
 */
#include "core/labels/label_layout.h"

#include <algorithm>
#include <optional>

namespace {

// The sizes of the parts at the scale 1, in mm.
constexpr double code_size = 5.0;
constexpr double value_size = 3.0;
constexpr double small_size = 2.6;  // chip codes, quantity, note
constexpr double band_height = 3.4;
constexpr double band_width = 1.2;
constexpr double band_gap = 0.6;
constexpr double tolerance_gap = 1.5;   // the tolerance band stands apart, as on a resistor
constexpr double body_end = 0.9;        // the body beyond the outer bands
constexpr double letter_factor = 0.62;  // a band's letter against the band's height
constexpr double letter_room = 0.4;     // beside a letter in its band
constexpr double piece_gap = 1.5;       // between parts on a line
constexpr double line_gap = 0.5;        // between lines

// At this scale the smaller parts' 2.6 mm font is exactly smallest_text_size: 1.6 / 2.6 ≈ 0.615.
constexpr double smallest_scale = smallest_text_size / small_size;
// Each try shrinks the scale by 5 %: from 2.5 the 28th step is already below 0.615, so that try is
// clamped to it.
constexpr double scale_step = 0.95;
// Lets a piece that fills the room exactly still fit despite rounding.
constexpr double fit_slack = 1e-9;

// One part at one scale: its size and what it draws, placed at (0, 0).
struct Piece {
    LabelPart part;
    double width = 0;
    double height = 0;
    // text_piece sets only text and bands_piece only bands.
    std::optional<PlacedText> text;
    std::optional<PlacedBands> bands;
};

// The line of the grouped arrangement each part starts.
int line_group(LabelPart part)
{
    switch (part) {
    case LabelPart::Code:
    case LabelPart::Value: return 0;
    case LabelPart::FourBand:
    case LabelPart::FiveBand: return 1;
    case LabelPart::ChipCodes: return 2;
    case LabelPart::Quantity:
    case LabelPart::Note: return 3;
    }
    // Reached only for a value outside the enum, which joins the last line.
    return 3;
}

// Two spaces between codes: {"472", "4701"} gives "472  4701".
std::string chip_codes_text(const std::vector<std::string>& codes)
{
    std::string text;
    for (const std::string& code : codes)
        text += (text.empty() ? "" : "  ") + code;
    return text;
}

Piece text_piece(LabelPart part, std::string text, double size, bool bold, const TextMeasure& measure)
{
    const double width = measure.width(text, size, bold);
    // The code at scale 1 has a 5 mm font, so it is 6.25 mm tall.
    const double height = size * line_height_factor;
    return {part, width, height, PlacedText{part, std::move(text), {0, 0, width, height}, size, bold}, std::nullopt};
}

Piece bands_piece(LabelPart part, const PartBands& bands, double scale, bool band_letters, const TextMeasure& measure)
{
    const std::vector<int> rows = band_rows(bands);
    const double height = band_height * scale;
    const double letter_size = letter_factor * height;
    PlacedBands placed{part, {}, {}, letter_size};
    // At scale 1 a 4-band form with a tolerance band is 0.9 + 1.2 + 0.6 + 1.2 + 0.6 + 1.2 + 1.5 +
    // 1.2 + 0.9 = 9.3 mm wide.
    double x = body_end * scale;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string letter(band_letter(rows[i]));
        double width = band_width * scale;
        // With the estimate, a CJK letter at scale 1 needs 2.108 + 0.4 ≈ 2.5 mm, so the 1.2 mm
        // band widens.
        if (band_letters)
            width = std::max(width, measure.width(letter, letter_size, false) + letter_room * scale);
        // The wider tolerance gap goes before the last band only when the bands carry a tolerance.
        if (i > 0)
            x += (bands.tolerance && i + 1 == rows.size() ? tolerance_gap : band_gap) * scale;
        placed.bands.push_back({rows[i], {x, 0, width, height}, letter});
        x += width;
    }
    x += body_end * scale;
    placed.body = {0, 0, x, height};
    return {part, x, height, std::nullopt, placed};
}

std::optional<Piece> piece_of(LabelPart part, const LabelContent& content, double scale, bool band_letters,
                              const TextMeasure& measure)
{
    switch (part) {
    case LabelPart::Code: return text_piece(part, content.code, code_size * scale, true, measure);
    case LabelPart::Value: return text_piece(part, content.value, value_size * scale, false, measure);
    // The band forms are dereferenced without a check, because callers pass only parts for which
    // content.has is true.
    case LabelPart::FourBand: return bands_piece(part, *content.four_band, scale, band_letters, measure);
    case LabelPart::FiveBand: return bands_piece(part, *content.five_band, scale, band_letters, measure);
    case LabelPart::ChipCodes:
        return text_piece(part, chip_codes_text(content.chip_codes), small_size * scale, false, measure);
    case LabelPart::Quantity: return text_piece(part, content.quantity, small_size * scale, false, measure);
    case LabelPart::Note: return text_piece(part, content.note, small_size * scale, false, measure);
    }
    return std::nullopt;
}

struct Room {
    double x;
    double y;
    double width;
    double height;
};

// The pieces in lines, each line's pieces left to right; a new line at each
// group when `grouped`, else only where a line is full. None when a piece is
// wider than the room or the lines are taller.
std::optional<std::vector<std::vector<const Piece*>>> arrange(const std::vector<Piece>& pieces, double scale, Room room,
                                                              bool grouped)
{
    std::vector<std::vector<const Piece*>> lines;
    double line_width = 0;
    int group = -1;
    for (const Piece& piece : pieces) {
        // No line break helps a piece wider than the room, so this scale fails for both
        // arrangements.
        if (piece.width > room.width + fit_slack)
            return std::nullopt;
        const bool new_group = grouped && line_group(piece.part) != group;
        // A new line's width is the piece alone, and later pieces add their gap and width.
        if (lines.empty() || new_group || line_width + piece_gap * scale + piece.width > room.width + fit_slack) {
            lines.emplace_back();
            line_width = piece.width;
        } else {
            line_width += piece_gap * scale + piece.width;
        }
        lines.back().push_back(&piece);
        group = line_group(piece.part);
    }
    double height = 0;
    for (const auto& line : lines) {
        double tallest = 0;
        for (const Piece* piece : line)
            tallest = std::max(tallest, piece->height);
        height += tallest;
    }
    // Zero or one line adds no gap.
    height += line_gap * scale * double(lines.size() > 0 ? lines.size() - 1 : 0);
    if (height > room.height + fit_slack)
        return std::nullopt;
    return lines;
}

void shift(LabelRect& rect, double dx, double dy)
{
    rect.x += dx;
    rect.y += dy;
}

// The lines centred in the room, each line centred across it, each piece
// centred upright in its line.
void place(const std::vector<std::vector<const Piece*>>& lines, double scale, Room room, LabelLayout& layout)
{
    // lines.size() - 1 below needs at least one line.
    if (lines.empty())
        return;
    std::vector<double> heights;
    double total = line_gap * scale * double(lines.size() - 1);
    for (const auto& line : lines) {
        double tallest = 0;
        for (const Piece* piece : line)
            tallest = std::max(tallest, piece->height);
        heights.push_back(tallest);
        total += tallest;
    }
    // The top of the block of lines sits half the spare height below the room's top.
    double y = room.y + (room.height - total) / 2;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        double width = piece_gap * scale * double(lines[l].size() - 1);
        for (const Piece* piece : lines[l])
            width += piece->width;
        double x = room.x + (room.width - width) / 2;
        for (const Piece* piece : lines[l]) {
            const double dy = y + (heights[l] - piece->height) / 2;
            if (piece->text) {
                // Copies are shifted and the pieces stay at (0, 0). place appends, so it runs once
                // per layout.
                PlacedText text = *piece->text;
                shift(text.box, x, dy);
                layout.texts.push_back(std::move(text));
            }
            if (piece->bands) {
                PlacedBands bands = *piece->bands;
                shift(bands.body, x, dy);
                for (PlacedBand& band : bands.bands)
                    shift(band.box, x, dy);
                layout.bands.push_back(std::move(bands));
            }
            x += piece->width + piece_gap * scale;
        }
        y += heights[l] + line_gap * scale;
    }
}

// These are built anew for each scale tried, since every size and every measured width changes
// with it.
std::vector<Piece> pieces_of(const LabelContent& content, const std::vector<LabelPart>& parts, double scale,
                             const LabelStyle& style, const TextMeasure& measure)
{
    std::vector<Piece> pieces;
    for (const LabelPart part : parts)
        if (std::optional<Piece> piece = piece_of(part, content, scale, style.writes_band_letters(), measure))
            pieces.push_back(std::move(*piece));
    return pieces;
}

// The largest scale at which the parts fit in this arrangement, or none.
std::optional<double> largest_fitting_scale(const LabelContent& content, const std::vector<LabelPart>& parts, Room room,
                                            const LabelStyle& style, const TextMeasure& measure, bool grouped)
{
    // The first accepted scale is the largest in this 5 % sequence, not the exact largest that
    // would fit.
    for (double scale = std::max(style.largest_scale, smallest_scale);;
         scale = std::max(scale * scale_step, smallest_scale)) {
        if (arrange(pieces_of(content, parts, scale, style, measure), scale, room, grouped))
            return scale;
        if (scale <= smallest_scale)
            return std::nullopt;
    }
}

// The parts laid out, or false when they do not fit even at the smallest
// scale. The lines by group are kept unless flowing makes the parts a good
// deal larger, as on a tape.
bool fit(const LabelContent& content, const std::vector<LabelPart>& parts, Room room, const LabelStyle& style,
         const TextMeasure& measure, LabelLayout& layout)
{
    // Flowing wins only when it is more than 25 % larger: with grouped at 1.0, flowing at 1.3
    // flows but flowing at 1.2 keeps the groups.
    constexpr double flow_worth = 1.25;
    const std::optional<double> grouped = largest_fitting_scale(content, parts, room, style, measure, true);
    const std::optional<double> flowing = largest_fitting_scale(content, parts, room, style, measure, false);
    if (!grouped && !flowing)
        return false;
    const bool flow = !grouped || (flowing && *flowing > *grouped * flow_worth);
    const double scale = flow ? *flowing : *grouped;
    const std::vector<Piece> pieces = pieces_of(content, parts, scale, style, measure);
    // arrange accepted these same pieces at this scale during the search, so its result is
    // present.
    place(*arrange(pieces, scale, room, !flow), scale, room, layout);
    layout.scale = scale;
    return true;
}

}  // namespace

double EstimatedTextMeasure::width(std::string_view text, double size, bool) const
{
    double ems = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the UTF-8 length. The bold flag does not change the estimate.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // For "4.7 KΩ" at 3 mm: 5 × 0.62 + 0.95 = 4.05 em, which is 12.15 mm.
        ems += length == 1 ? 0.62 : text.substr(i, length) == "Ω" ? 0.95 : 1.0;
        i += length;
    }
    return ems * size;
}

double label_padding(double width, double height)
{
    // 63.5 × 38.1 mm gives 2.286 mm, and a 12 mm high label gives 0.72 mm, raised to 0.8 mm.
    return std::clamp(std::min(width, height) * 0.06, 0.8, 2.5);
}

LabelLayout layout_label(const LabelContent& content, double width, double height, const LabelStyle& style,
                         const TextMeasure& measure)
{
    const double padding = label_padding(width, height);
    // A label smaller than twice its padding leaves a room of width or height 0, not a negative
    // one.
    const Room room{padding, padding, std::max(width - 2 * padding, 0.0), std::max(height - 2 * padding, 0.0)};
    std::vector<LabelPart> parts;
    // Parts are taken in enum order, which is their order on the label.
    for (int p = 0; p < label_part_count; ++p) {
        const LabelPart part = static_cast<LabelPart>(p);
        if (style.shows(part) && content.has(part))
            parts.push_back(part);
    }
    LabelLayout layout;
    // A part is recorded as dropped only when it was among the parts. The code is not in
    // drop_order, so it stays.
    for (const LabelPart leaving : drop_order) {
        if (fit(content, parts, room, style, measure, layout))
            return layout;
        const auto at = std::find(parts.begin(), parts.end(), leaving);
        if (at != parts.end()) {
            parts.erase(at);
            layout.dropped.push_back(leaving);
        }
    }
    if (fit(content, parts, room, style, measure, layout) || parts.empty())
        return layout;
    // The code alone at the scale at which it just fits the room.
    const Piece code = *piece_of(LabelPart::Code, content, 1, false, measure);
    // This is the last resort: the code alone, even below the smallest scale. For "4K7" (9.3 ×
    // 6.25 mm at scale 1) in a 4 × 3 mm room, the scale is min(0.43, 0.48) = 0.43.
    const double scale = std::min(room.width / code.width, room.height / code.height);
    std::vector<Piece> pieces{*piece_of(LabelPart::Code, content, scale, false, measure)};
    place({{&pieces.front()}}, scale, room, layout);
    layout.scale = scale;
    layout.squeezed = true;
    return layout;
}

std::vector<LabelLayout> layout_labels(const std::vector<LabelContent>& contents, double width, double height,
                                       const LabelStyle& style, const TextMeasure& measure)
{
    // The first pass lays out each label alone, to learn the scale it reaches.
    std::vector<double> scales;
    for (const LabelContent& content : contents)
        scales.push_back(layout_label(content, width, height, style, measure).scale);
    LabelStyle shared = style;
    if (!scales.empty()) {
        // For an even count this is the upper middle: scales 1.0, 1.5, 2.0, 2.5 give 2.0.
        const auto median = scales.begin() + std::ptrdiff_t(scales.size() / 2);
        std::nth_element(scales.begin(), median, scales.end());
        // The cap never rises above the style's own. Labels that fit only smaller stay smaller in
        // the second pass.
        shared.largest_scale = std::min(style.largest_scale, *median);
    }
    std::vector<LabelLayout> layouts;
    for (const LabelContent& content : contents)
        layouts.push_back(layout_label(content, width, height, shared, measure));
    return layouts;
}
