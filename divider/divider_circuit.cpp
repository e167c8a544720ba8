#include "divider/divider_circuit.h"

#include "core/solvers/divider_drawing.h"
#include "core/solvers/divider_text.h"
#include "core/values/value_text.h"
#include "toolkit/colours.h"
#include "toolkit/outline.h"
#include "toolkit/qt_text.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace {

constexpr ColourRef outline_colour = 0x808080;

// Where things sit, in logical pixels. The chain of wires runs down x =
// chain_x; a part is a lead, a body and a lead; the two parts of a parallel
// leg stand parallel_offset either side of the chain.
constexpr int chain_x = 130;
constexpr int lead = 6;
constexpr int body_width = resistor_body_thickness;
constexpr int body_height = resistor_body_length;
constexpr int part_height = lead + body_height + lead;
constexpr int parallel_offset = 20;
constexpr int label_gap = 6;
constexpr int label_width = 70;
constexpr int text_height = 16;
constexpr int terminal_y = 10;
constexpr int first_leg_top = 24;
constexpr int node_gap = 12;
constexpr int bracket_x = chain_x + 122;
constexpr int drawing_width = 304;

// What stands at the top, at the node between the legs and at the bottom.
struct ModeLabels {
    DividerMode mode;
    const char* top;
    const char* node;
    const char* bottom;  // empty: ground
    int reference_leg;   // 1 or 2: the leg Vref lies across; 0: none
};
constexpr ModeLabels mode_labels[] = {
    {DividerMode::Divider, "Vin", "Vout", "", 0},          {DividerMode::FeedbackAcrossR2, "Vout", "FB", "", 2},
    {DividerMode::FeedbackAcrossR1, "Vout", "ADJ", "", 1}, {DividerMode::NonInvertingGain, "Vout", "IN−", "", 0},
    {DividerMode::InvertingGain, "Vout", "IN−", "Vin", 0}, {DividerMode::Ratio, "", "", "", 0},
};

const ModeLabels& labels_of(DividerMode mode)
{
    for (const ModeLabels& labels : mode_labels)
        if (labels.mode == mode)
            return labels;
    return mode_labels[0];
}

QString part_text(Centiohms value)
{
    return to_qstring(tool_ohms_text({value, -2}));
}

// "68 KΩ ∥ 20 KΩ": a leg's parts as the answer's lines join them.
QString leg_text(const Leg& leg)
{
    switch (leg.joint) {
    case Joint::Single: return part_text(leg.parts[0]);
    case Joint::Series: return part_text(leg.parts[0]) + " + " + part_text(leg.parts[1]);
    case Joint::Parallel: return part_text(leg.parts[0]) + " ∥ " + part_text(leg.parts[1]);
    }
    return {};
}

int leg_height(const Leg& leg)
{
    return leg.joint == Joint::Series ? 2 * part_height : part_height;
}

}  // namespace

DividerCircuit::DividerCircuit(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("分压电路图"));
    hide();  // until there is a circuit to draw
}

void DividerCircuit::show_drawing(const std::optional<DividerDrawing>& drawing)
{
    parts_.clear();
    wires_.clear();
    texts_.clear();
    circles_.clear();
    height_ = 0;
    if (drawing) {
        place_circuit(*drawing);
        setAccessibleDescription("R1：" + leg_text(drawing->divider.r1) + "；R2：" + leg_text(drawing->divider.r2));
    } else {
        setAccessibleDescription(QString());
    }
    setVisible(drawing.has_value());
    updateGeometry();
    update();
}

// As tall as the drawing at the scale the widget's width allows, so that
// a wider page gives it the height to grow.
QSize DividerCircuit::sizeHint() const
{
    return {drawing_width, height_ * std::clamp(width() / drawing_width, 1, 4)};
}

QSize DividerCircuit::minimumSizeHint() const
{
    return {drawing_width, height_};
}

void DividerCircuit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (width() / drawing_width != event->oldSize().width() / drawing_width)
        updateGeometry();
}

void DividerCircuit::place_circuit(const DividerDrawing& drawing)
{
    const ModeLabels& labels = labels_of(drawing.mode);
    const auto label_right = [&](int y, const char* text) {
        texts_.push_back({QRect(chain_x + 12, y - text_height / 2, label_width, text_height),
                          int(Qt::AlignLeft | Qt::AlignVCenter), QString::fromUtf8(text)});
    };
    const auto leg_name = [&](int top, int bottom, const char* name) {
        texts_.push_back({QRect(4, (top + bottom) / 2 - text_height / 2, 24, text_height),
                          int(Qt::AlignLeft | Qt::AlignVCenter), QString::fromUtf8(name)});
    };

    circles_.push_back({QPoint(chain_x, terminal_y), false});
    label_right(terminal_y, labels.top);
    wire(chain_x, terminal_y + 3, first_leg_top);

    const int r1_bottom = place_leg(drawing.divider.r1, first_leg_top, drawing.tolerance);
    leg_name(first_leg_top, r1_bottom, "R1");
    const int node_y = r1_bottom + node_gap;
    wire(chain_x, r1_bottom, node_y + node_gap);
    circles_.push_back({QPoint(chain_x, node_y), true});
    label_right(node_y, labels.node);

    const int r2_top = node_y + node_gap;
    const int r2_bottom = place_leg(drawing.divider.r2, r2_top, drawing.tolerance);
    leg_name(r2_top, r2_bottom, "R2");

    const int end_y = r2_bottom + 10;
    if (*labels.bottom || drawing.mode == DividerMode::Ratio) {
        wire(chain_x, r2_bottom, end_y - 3);
        circles_.push_back({QPoint(chain_x, end_y), false});
        label_right(end_y, labels.bottom);
    } else {
        wire(chain_x, r2_bottom, end_y);
        for (int step = 0; step < 3; ++step)  // the ground: three bars, each shorter
            wires_.push_back(QRect(chain_x - 10 + 4 * step, end_y + 3 * step, 21 - 8 * step, 1));
    }
    height_ = end_y + 12;

    if (labels.reference_leg != 0) {
        // A bracket from the top of the leg to its bottom, its ends turned
        // towards the leg, named Vref in the middle.
        const int top = labels.reference_leg == 1 ? first_leg_top : r2_top;
        const int bottom = labels.reference_leg == 1 ? r1_bottom : r2_bottom;
        wire(bracket_x, top, bottom);
        wires_.push_back(QRect(bracket_x - 5, top, 5, 1));
        wires_.push_back(QRect(bracket_x - 5, bottom - 1, 5, 1));
        texts_.push_back({QRect(bracket_x + 6, (top + bottom) / 2 - text_height / 2, 40, text_height),
                          int(Qt::AlignLeft | Qt::AlignVCenter), QStringLiteral("Vref")});
    }
}

// Places a leg from `top` down and returns its bottom.
int DividerCircuit::place_leg(const Leg& leg, int top, int tolerance)
{
    switch (leg.joint) {
    case Joint::Single: place_part(leg.parts[0], chain_x, top, tolerance, false); break;
    case Joint::Series:
        place_part(leg.parts[0], chain_x, top, tolerance, false);
        place_part(leg.parts[1], chain_x, top + part_height, tolerance, false);
        break;
    case Joint::Parallel:
        // Bars join the two parts' leads at the top and at the bottom.
        wires_.push_back(QRect(chain_x - parallel_offset, top, 2 * parallel_offset + 1, 1));
        wires_.push_back(QRect(chain_x - parallel_offset, top + part_height - 1, 2 * parallel_offset + 1, 1));
        place_part(leg.parts[0], chain_x - parallel_offset, top, tolerance, true);
        place_part(leg.parts[1], chain_x + parallel_offset, top, tolerance, false);
        break;
    }
    return top + leg_height(leg);
}

// A part centred on x from `top` down: its leads, its body, its bands and
// its value, left of it or right of it.
void DividerCircuit::place_part(Centiohms value, int x, int top, int tolerance, bool label_left)
{
    wire(x, top, top + lead);
    wire(x, top + lead + body_height, top + part_height);
    DrawnBody drawn = drawn_body(QPoint(x - body_width / 2, top + lead), Lying::Upright, part_bands(value, tolerance));
    DrawnPart part{value, drawn.body, std::move(drawn.bands), std::move(drawn.colours), {}};

    const int label_y = part.body.center().y() - text_height / 2;
    part.label = label_left ? QRect(part.body.left() - label_gap - label_width, label_y, label_width, text_height)
                            : QRect(part.body.right() + 1 + label_gap, label_y, label_width, text_height);
    texts_.push_back(
        {part.label, int((label_left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter), part_text(value)});
    parts_.push_back(std::move(part));
}

void DividerCircuit::wire(int x, int top, int bottom)
{
    wires_.push_back(QRect(x, top, 1, bottom - top));
}

int DividerCircuit::zoom() const
{
    if (height_ == 0)
        return 1;
    return std::clamp(std::min(width() / drawing_width, height() / height_), 1, 4);
}

void DividerCircuit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), to_qcolor(white_colour));
    draw_outline(painter, rect(), to_qcolor(outline_colour));
    // A whole-number scale keeps every band and wire on whole device pixels.
    painter.scale(zoom(), zoom());
    const QColor black = to_qcolor(black_colour);
    for (const QRect& wire : wires_)
        painter.fillRect(wire, black);
    for (const DrawnPart& part : parts_)
        paint_body(painter, {part.body, part.bands, part.colours});
    painter.setPen(black);
    for (const Text& text : texts_)
        painter.drawText(text.rect, text.alignment, text.text);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Circle& circle : circles_) {
        painter.setBrush(circle.filled ? black : to_qcolor(white_colour));
        painter.drawEllipse(QPointF(circle.centre) + QPointF(0.5, 0.5), 3, 3);
    }
}
