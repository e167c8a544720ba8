#include "core/labels/label_layout.h"
#include "core/labels/label_stock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

const EstimatedTextMeasure measure;

LabelContent full_content(const char* note = "抽屉 A3 左")
{
    return label_content({470'000, 120, note}, {500, 500});
}

bool inside(const LabelRect& inner, const LabelRect& rect)
{
    constexpr double slack = 1e-6;
    return rect.x >= inner.x - slack && rect.y >= inner.y - slack &&
           rect.x + rect.width <= inner.x + inner.width + slack &&
           rect.y + rect.height <= inner.y + inner.height + slack;
}

bool overlap(const LabelRect& a, const LabelRect& b)
{
    constexpr double slack = 1e-6;
    return a.x + a.width > b.x + slack && b.x + b.width > a.x + slack && a.y + a.height > b.y + slack &&
           b.y + b.height > a.y + slack;
}

// The parts laid out with their boxes: the texts' and the bodies'.
std::vector<std::pair<LabelPart, LabelRect>> laid_out(const LabelLayout& layout)
{
    std::vector<std::pair<LabelPart, LabelRect>> parts;
    for (const PlacedText& text : layout.texts)
        parts.emplace_back(text.part, text.box);
    for (const PlacedBands& bands : layout.bands)
        parts.emplace_back(bands.part, bands.body);
    return parts;
}

std::vector<LabelPart> laid_out_parts(const LabelLayout& layout)
{
    std::vector<LabelPart> parts;
    for (const auto& [part, box] : laid_out(layout))
        parts.push_back(part);
    std::sort(parts.begin(), parts.end());
    return parts;
}

}  // namespace

TEST(LabelLayout, ARoomyLabelHoldsEveryPart)
{
    const LabelLayout layout = layout_label(full_content(), 50, 30, {}, measure);
    EXPECT_TRUE(layout.dropped.empty());
    EXPECT_FALSE(layout.squeezed);
    EXPECT_GE(layout.scale, 1.0);
    EXPECT_EQ(laid_out_parts(layout),
              (std::vector<LabelPart>{LabelPart::Code, LabelPart::Value, LabelPart::FourBand, LabelPart::FiveBand,
                                      LabelPart::ChipCodes, LabelPart::Quantity, LabelPart::Note}));
    ASSERT_EQ(layout.bands.size(), 2u);
    EXPECT_EQ(layout.bands[0].bands.size(), 4u);
    EXPECT_EQ(layout.bands[1].bands.size(), 5u);
    // In its lines: code and value, then the two band forms side by side,
    // then the chip codes, then quantity and note.
    const auto text_of = [&](LabelPart part) {
        return *std::find_if(layout.texts.begin(), layout.texts.end(),
                             [&](const PlacedText& t) { return t.part == part; });
    };
    const auto middle = [](const LabelRect& r) { return r.y + r.height / 2; };
    EXPECT_NEAR(middle(text_of(LabelPart::Code).box), middle(text_of(LabelPart::Value).box), 1e-9);
    EXPECT_NEAR(middle(layout.bands[0].body), middle(layout.bands[1].body), 1e-9);
    EXPECT_LT(middle(text_of(LabelPart::Code).box), middle(layout.bands[0].body));
    EXPECT_LT(middle(layout.bands[0].body), middle(text_of(LabelPart::ChipCodes).box));
    EXPECT_LT(middle(text_of(LabelPart::ChipCodes).box), middle(text_of(LabelPart::Note).box));
    EXPECT_NEAR(middle(text_of(LabelPart::Quantity).box), middle(text_of(LabelPart::Note).box), 1e-9);
    // The tolerance band stands further from the multiplier than the digits from one another.
    const auto& four = layout.bands[0].bands;
    EXPECT_GT(four[3].box.x - (four[2].box.x + four[2].box.width), four[1].box.x - (four[0].box.x + four[0].box.width));
}

// On every preset, for values of every kind, in colour and in black and
// white: every part inside the label's padding, none over another, every
// band inside its body, and whatever was shown either laid out or dropped.
TEST(LabelLayout, NothingOverflowsOrOverlapsOnAnyStock)
{
    const std::vector<LabelContent> contents = {
        full_content(),
        full_content("一条很长很长的备注，写着这一格里放的是什么以及从哪里买来"),
        label_content({10, std::nullopt, {}}, {1000, 1000}),
        label_content({499'000, 3, {}}, {100, 100}),
        label_content({9'900'000'000, 7, "高阻"}, {5, 5}),
    };
    std::vector<LabelStock> stocks;
    for (const StockPreset& preset : stock_presets)
        stocks.push_back(preset.stock);
    stocks.push_back(tape_stock(25));
    stocks.push_back(tape_stock(80));
    for (const LabelStock& stock : stocks)
        for (const LabelContent& content : contents)
            for (const auto& [black_and_white, band_letters, style_name] :
                 {std::tuple(false, false, ""), std::tuple(false, true, " 色环写字"),
                  std::tuple(true, false, " 黑白")}) {
                LabelStyle style;
                style.black_and_white = black_and_white;
                style.band_letters = band_letters;
                const LabelLayout layout = layout_label(content, stock.label_width, stock.label_height, style, measure);
                const double padding = label_padding(stock.label_width, stock.label_height);
                const LabelRect inner{padding, padding, stock.label_width - 2 * padding,
                                      stock.label_height - 2 * padding};
                const std::string name = content.code + " on " + std::to_string(stock.label_width) + " × " +
                                         std::to_string(stock.label_height) + style_name;
                std::vector<LabelRect> boxes;
                for (const auto& [part, box] : laid_out(layout))
                    boxes.push_back(box);
                for (std::size_t i = 0; i < boxes.size(); ++i) {
                    EXPECT_TRUE(inside(inner, boxes[i])) << name;
                    for (std::size_t j = i + 1; j < boxes.size(); ++j)
                        EXPECT_FALSE(overlap(boxes[i], boxes[j])) << name;
                }
                for (const PlacedBands& bands : layout.bands)
                    for (const PlacedBand& band : bands.bands) {
                        EXPECT_TRUE(inside(bands.body, band.box)) << name;
                        if (style.writes_band_letters()) {
                            EXPECT_LE(measure.width(band.letter, bands.letter_size, false), band.box.width) << name;
                        }
                    }
                for (const PlacedText& text : layout.texts)
                    EXPECT_LE(measure.width(text.text, text.size, text.bold), text.box.width + 1e-9) << name;
                int shown = 0;
                for (int p = 0; p < label_part_count; ++p)
                    shown += content.has(LabelPart(p)) ? 1 : 0;
                EXPECT_EQ(int(boxes.size() + layout.dropped.size()), shown) << name;
                EXPECT_FALSE(layout.squeezed) << name;
                for (const PlacedText& text : layout.texts)
                    if (text.part != LabelPart::Code) {
                        EXPECT_GE(text.size, smallest_text_size - 1e-9) << name;
                    }
            }
}

// As the label shrinks, the parts leave in drop order, never another: what
// is dropped is always the first parts of drop_order, and a smaller label
// never keeps a part that a larger one dropped.
TEST(LabelLayout, PartsDropInTheFixedOrderAsRoomRunsOut)
{
    const LabelContent content = full_content();
    std::size_t dropped_before = 0;
    for (double width = 70; width >= 6; width -= 0.5) {
        const double height = width * 0.45;
        const LabelLayout layout = layout_label(content, width, height, {}, measure);
        ASSERT_LE(layout.dropped.size(), drop_order.size());
        EXPECT_TRUE(std::equal(layout.dropped.begin(), layout.dropped.end(), drop_order.begin())) << width;
        EXPECT_GE(layout.dropped.size(), dropped_before) << width;
        dropped_before = layout.dropped.size();
    }
    EXPECT_EQ(dropped_before, drop_order.size());  // at last the code alone
}

TEST(LabelLayout, WhichPartsASizeKeeps)
{
    const struct {
        const char* name;
        double width, height;
        std::size_t dropped;  // the first this many of drop_order
    } cases[] = {
        {"thermal 50 × 30", 50, 30, 0},       {"A4 4 × 10", 48.5, 25.4, 0},
        {"A4 5 × 13", 38.1, 21.2, 0},         {"tape 12 × 30, the parts flowing", 30, 12, 0},
        {"tape 12 × 20: no note", 20, 12, 1}, {"tape 12 × 15: code, value and 4 bands", 15, 12, 4},
        {"12 × 8: the code alone", 12, 8, 6},
    };
    for (const auto& c : cases) {
        const LabelLayout layout = layout_label(full_content(), c.width, c.height, {}, measure);
        EXPECT_EQ(layout.dropped.size(), c.dropped) << c.name;
    }
}

TEST(LabelLayout, HiddenPartsAreNotDroppedAndTheCodeShrinksLast)
{
    LabelStyle style;
    style.shown[std::size_t(LabelPart::Note)] = false;
    style.shown[std::size_t(LabelPart::FiveBand)] = false;
    const LabelLayout roomy = layout_label(full_content(), 50, 30, style, measure);
    EXPECT_TRUE(roomy.dropped.empty());
    EXPECT_EQ(roomy.bands.size(), 1u);
    EXPECT_EQ(roomy.texts.size(), 4u);

    // A label too small for the code at its smallest: the code alone, squeezed to fit.
    const LabelLayout tiny = layout_label(full_content(), 6, 3, {}, measure);
    EXPECT_TRUE(tiny.squeezed);
    ASSERT_EQ(tiny.texts.size(), 1u);
    EXPECT_EQ(tiny.texts[0].part, LabelPart::Code);
    EXPECT_LE(tiny.texts[0].box.x + tiny.texts[0].box.width, 6 - label_padding(6, 3) + 1e-9);

    // Nothing shown: an empty label, nothing dropped.
    LabelStyle nothing;
    nothing.shown.fill(false);
    const LabelLayout empty = layout_label(full_content(), 50, 30, nothing, measure);
    EXPECT_TRUE(empty.texts.empty() && empty.bands.empty() && empty.dropped.empty());
}

// A job's labels share the scale most of them reach: those with as much to
// say as the most are as large as they are alone, one with more is smaller.
TEST(LabelLayout, TheLabelsOfAJobShareOneSize)
{
    std::vector<LabelContent> contents;
    for (const std::int64_t value : {1'200, 2'200, 3'300, 4'700})  // alike in the estimate
        contents.push_back(label_content({value, 5, "格"}, {500, 500}));
    contents.push_back(label_content({499'000, 12, "一条较长的备注写在这里"}, {100, 100}));
    LabelContent code_only = label_content({100'000'000, std::nullopt, {}}, {500, 500});  // less to say
    code_only.four_band.reset();
    code_only.five_band.reset();
    code_only.chip_codes.clear();
    contents.push_back(code_only);
    const std::vector<LabelLayout> layouts = layout_labels(contents, 48.5, 25.4, {}, measure);
    ASSERT_EQ(layouts.size(), contents.size());
    const double shared = layout_label(contents[0], 48.5, 25.4, {}, measure).scale;
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(layouts[i].scale, shared) << i;
    EXPECT_LT(layouts[4].scale, shared);
    EXPECT_DOUBLE_EQ(layouts[5].scale, shared);  // could grow larger alone
    EXPECT_GT(layout_label(contents[5], 48.5, 25.4, {}, measure).scale, shared);
    EXPECT_TRUE(layout_labels({}, 48.5, 25.4, {}, measure).empty());
}

// The padding is 6 % of the label's shorter side, from 0.8 mm to 2.5 mm.
TEST(LabelLayout, PaddingGrowsWithTheLabel)
{
    const struct {
        double width, height, padding;
    } cases[] = {
        {10, 10, 0.8},       {20, 12, 0.8},  {30, 20, 1.2},  {63.5, 38.1, 2.286},
        {45.7, 25.4, 1.524}, {100, 25, 1.5}, {100, 50, 2.5}, {210, 297, 2.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(label_padding(c.width, c.height), c.padding, 1e-9) << c.width << " × " << c.height;
}

// The scale each label reaches with the estimated measure, worked by hand.
// Code "4K7" (5 mm, 1.25 lines) over four bands (3.4 mm high) take
// (6.25 + 0.5 + 3.4) = 10.15 mm of height a unit of scale, with one line
// gap between the two lines; the value "4.7 KΩ" is 4.05 em of 3 mm. The
// scale steps down from 2.5 by 0.95 at a time.
TEST(LabelLayout, LinesFitTheRoomExactlyAsWorkedOut)
{
    using Parts = std::vector<LabelPart>;
    const struct {
        const char* name;
        double width, height;
        Parts shown;
        double scale;
        bool one_line;  // flowing, all on one line
    } cases[] = {
        // 28.835 mm high: 6 % padding leaves 25.375 mm, which holds the two
        // lines at 2.5 exactly, and no more than one line gap.
        {"two lines just fit", 100, 25.375 / 0.88, {LabelPart::Code, LabelPart::FourBand}, 2.5, false},
        // 0.3 mm less: 25.111 mm inside, 2.5 no longer fits (a 5 % padding
        // would leave 25.68 mm), 2.375 does.
        {"two lines just miss", 100, 25.375 / 0.88 - 0.3, {LabelPart::Code, LabelPart::FourBand}, 2.5 * 0.95, false},
        // 25 mm high, 22 mm inside: grouped reaches 2.5 × 0.95³ = 2.143, one
        // line 2.5; 17 % larger is not worth losing the lines.
        {"grouped unless flowing gains much",
         100,
         25,
         {LabelPart::Code, LabelPart::Value, LabelPart::FourBand},
         2.5 * 0.95 * 0.95 * 0.95,
         false},
        // 18 mm high, 15.84 mm inside: grouped only 1.497 (2.5 × 0.95¹⁰),
        // one line of 6.25 mm a unit 2.5 (15.625 mm).
        {"flowing when it gains much", 100, 18, {LabelPart::Code, LabelPart::Value, LabelPart::FourBand}, 2.5, true},
    };
    const LabelContent content = label_content({470'000, std::nullopt, {}}, {});
    for (const auto& c : cases) {
        LabelStyle style;
        style.shown.fill(false);
        for (const LabelPart part : c.shown)
            style.shown[std::size_t(part)] = true;
        const LabelLayout layout = layout_label(content, c.width, c.height, style, measure);
        EXPECT_NEAR(layout.scale, c.scale, 1e-9) << c.name;
        ASSERT_EQ(layout.bands.size(), 1u) << c.name;
        ASSERT_FALSE(layout.texts.empty()) << c.name;
        const LabelRect& code = layout.texts.front().box;
        const LabelRect& bands = layout.bands.front().body;
        EXPECT_EQ(bands.y >= code.y + code.height, !c.one_line) << c.name;
        EXPECT_TRUE(layout.dropped.empty()) << c.name;
    }
}
