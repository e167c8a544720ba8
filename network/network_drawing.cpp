/*
 * Draws a resistor network as a circuit diagram. NetworkCard turns the network's tree of parts,
 * series groups and parallel groups into lists: wire rectangles, part bodies with boxes for their
 * name and value, and two terminal points. All of these are worked out in place, and paintEvent
 * only paints the lists, scaled by a whole-number zoom. extent measures a node's width, height and
 * wire height, and place_node walks the tree with the same measures to set positions.
 * NetworkDrawing is the scroll area around the card: show_network places a network, and fit picks
 * the zoom and the area's fixed height from the width.
 */
#include "network/network_drawing.h"

#include "core/solvers/network_answer.h"
#include "core/values/network.h"
#include "core/values/value_text.h"
#include "toolkit/colours.h"
#include "toolkit/outline.h"
#include "toolkit/qt_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr ColourRef outline_colour = 0x808080;

// Where things sit, in logical pixels. A part's cell is its name, the body
// on its wire and its value, as wide as the longest of them; branches in
// parallel stand `branch_gap` apart between rails `rail_gap` outside them.
constexpr int margin = 8;
// Length of the wire between a terminal circle and the drawing.
constexpr int terminal_lead = 14;
// The least wire on each side of a body, which sets a part cell's least width.
constexpr int shortest_lead = 8;
constexpr int text_height = 16;
constexpr int text_gap = 2;
constexpr int text_margin = 4;
constexpr int rail_gap = 10;
// Between parts in series: two groups in parallel side by side keep their
// rails apart.
constexpr int series_gap = 4;
constexpr int branch_gap = 6;
// The body starts below the name line and the value line follows the body; together they make
// cell_height.
constexpr int body_top = text_height + text_gap;
constexpr int cell_height = body_top + resistor_body_thickness + text_gap + text_height;
// A cell's wire runs through the middle of the body.
constexpr int cell_wire = body_top + resistor_body_thickness / 2;
// Larger, the drawing would push the table below it out of view.
constexpr int largest_zoom = 2;

// A node's size and the height of the wire that enters and leaves it.
struct Extent {
    int width = 0;
    int height = 0;
    int wire = 0;
};

}  // namespace

// The white card the network is painted on, at its own size times the zoom.
class NetworkCard : public QWidget {
public:
    explicit NetworkCard(QWidget* parent) : QWidget(parent) {}

    void place(const std::optional<Network>& network, double tolerance_percent)
    {
        // Everything from the last network is cleared first, so an empty optional leaves nothing
        // to paint and a zero size, which fit shrinks to.
        parts_.clear();
        wires_.clear();
        terminals_.clear();
        size_ = {};
        if (!network)
            return;
        // Only name_of and value_of need network_, and only while placing. It is reset at the end
        // so the card keeps no pointer into the caller's network.
        network_ = &*network;
        tolerance_percent_ = tolerance_percent;
        const Extent whole = extent(network->root);
        const int wire_y = margin + whole.wire;
        const int left = margin + terminal_lead;
        // The terminals sit at the left margin and one lead past the drawing's right end. The lead
        // wires start and stop 3 px short of them, inside the circles of radius 3 painted there.
        terminals_ = {QPoint(margin, wire_y), QPoint(left + whole.width + terminal_lead, wire_y)};
        wires_.push_back(QRect(margin + 3, wire_y, terminal_lead - 3, 1));
        wires_.push_back(QRect(left + whole.width, wire_y, terminal_lead - 3, 1));
        // Children stand in the order written, so parts are placed in the order of Network::parts.
        place_node(network->root, left, margin);
        // The drawing plus a margin all round and a lead on each side. E.g. a drawing 200 by 50
        // with margin 8 and lead 14 gives 8+14+200+14+8 = 244 wide and 8+50+8 = 66 high.
        size_ = QSize(left + whole.width + terminal_lead + margin, margin + whole.height + margin);
        network_ = nullptr;
    }

    QSize drawing_size() const { return size_; }
    const std::vector<NetworkDrawing::DrawnPart>& parts() const { return parts_; }
    // Set by NetworkDrawing::fit; paintEvent scales by it.
    int zoom = 1;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), to_qcolor(white_colour));
        // Painted before the scale, so the outline stays one device pixel wide at any zoom.
        draw_outline(painter, rect(), to_qcolor(outline_colour));
        // A whole-number scale keeps every band and wire on whole device pixels.
        painter.scale(zoom, zoom);
        const QColor black = to_qcolor(black_colour);
        for (const QRect& wire : wires_)
            painter.fillRect(wire, black);
        painter.setPen(black);
        for (const NetworkDrawing::DrawnPart& part : parts_) {
            paint_body(painter, part.body);
            painter.drawText(part.name_place, Qt::AlignCenter, part.name);
            painter.drawText(part.value_place, Qt::AlignCenter, part.value);
        }
        // Antialiasing is used only for the terminal circles, painted last over the wire ends. The
        // 0.5 shift centres each circle on the 1 px wire row.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(to_qcolor(white_colour));
        for (const QPoint& terminal : terminals_)
            painter.drawEllipse(QPointF(terminal) + QPointF(0.5, 0.5), 3, 3);
    }

private:
    QString name_of(std::size_t part) const { return to_qstring(part_name(part)); }
    QString value_of(std::size_t part) const { return to_qstring(tool_ohms_text(network_->parts[part].value)); }

    // Width of the text in the card's font, plus text_margin on both sides.
    int text_width(const QString& text) const { return fontMetrics().horizontalAdvance(text) + 2 * text_margin; }

    Extent extent(const NetworkNode& node) const
    {
        switch (node.joint) {
        // A part is as wide as the widest of three: its body with the least leads, its name and
        // its value.
        case NetworkNode::Joint::Part:
            return {std::max({resistor_body_length + 2 * shortest_lead, text_width(name_of(node.part)),
                              text_width(value_of(node.part))}),
                    cell_height, cell_wire};
        // The group's wire is the lowest child wire, and each child is shifted down to meet it.
        // E.g. children with wire 10, height 30 and wire 20, height 40 give wire 20 and height
        // max(20−10+30, 40) = 40.
        case NetworkNode::Joint::Series: {
            Extent whole;
            for (const NetworkNode& child : node.children)
                whole.wire = std::max(whole.wire, extent(child).wire);
            for (const NetworkNode& child : node.children) {
                const Extent part = extent(child);
                whole.width += (whole.width == 0 ? 0 : series_gap) + part.width;
                whole.height = std::max(whole.height, whole.wire - part.wire + part.height);
            }
            return whole;
        }
        // Branches stack downward with branch_gap between them, the group's wire is the first
        // branch's, and each branch leaves rail_gap on both sides for the rails. E.g. branches of
        // height 30 and 40 give 30 + 6 + 40 = 76.
        case NetworkNode::Joint::Parallel: {
            Extent whole;
            for (const NetworkNode& child : node.children) {
                const Extent branch = extent(child);
                if (whole.height == 0)
                    whole.wire = branch.wire;
                else
                    whole.height += branch_gap;
                whole.width = std::max(whole.width, branch.width + 2 * rail_gap);
                whole.height += branch.height;
            }
            return whole;
        }
        }
        return {};
    }

    // Places the node with its top left corner at (x, top).
    void place_node(const NetworkNode& node, int x, int top)
    {
        const Extent whole = extent(node);
        switch (node.joint) {
        case NetworkNode::Joint::Part: {
            // The body is centred in the cell and wire pieces fill the cell on both sides of it,
            // so cells of unequal width still join end to end.
            const int wire_y = top + cell_wire;
            const int body_x = x + (whole.width - resistor_body_length) / 2;
            wires_.push_back(QRect(x, wire_y, body_x - x, 1));
            wires_.push_back(
                QRect(body_x + resistor_body_length, wire_y, x + whole.width - body_x - resistor_body_length, 1));
            const NetworkPart& part = network_->parts[node.part];
            // Name above the body and value below, each box as wide as the cell; the bands come
            // from the value and the part's tolerance at tolerance_percent_.
            parts_.push_back({drawn_body(QPoint(body_x, top + body_top), Lying::Across,
                                         value_part_bands(part.value, part_tolerance(part, tolerance_percent_))),
                              QRect(x, top, whole.width, text_height),
                              QRect(x, top + body_top + resistor_body_thickness + text_gap, whole.width, text_height),
                              name_of(node.part), value_of(node.part)});
            return;
        }
        case NetworkNode::Joint::Series:
            // Each child is shifted down by the difference of wires so every child's wire lies on
            // the group's wire; a series_gap wire joins neighbours.
            for (std::size_t i = 0; i < node.children.size(); ++i) {
                if (i > 0) {
                    wires_.push_back(QRect(x, top + whole.wire, series_gap, 1));
                    x += series_gap;
                }
                const Extent part = extent(node.children[i]);
                place_node(node.children[i], x, top + whole.wire - part.wire);
                x += part.width;
            }
            return;
        case NetworkNode::Joint::Parallel: {
            // The last column of the group, where the right rail stands.
            const int right = x + whole.width - 1;
            int branch_top = top;
            int last_wire = top + whole.wire;
            for (const NetworkNode& child : node.children) {
                const Extent branch = extent(child);
                const int wire_y = branch_top + branch.wire;
                // Each branch gets a stub from the left rail and a wire from its own end to the
                // right rail, so narrower branches reach the rail too.
                wires_.push_back(QRect(x, wire_y, rail_gap, 1));
                place_node(child, x + rail_gap, branch_top);
                const int branch_end = x + rail_gap + branch.width;
                wires_.push_back(QRect(branch_end, wire_y, right + 1 - branch_end, 1));
                last_wire = wire_y;
                branch_top += branch.height + branch_gap;
            }
            // The rails run from the first branch's wire, which is the group's wire, down to the
            // last branch's. E.g. with top 0, group wire 18 and last branch wire 70, each rail is
            // 70 − 0 − 18 + 1 = 53 high.
            wires_.push_back(QRect(x, top + whole.wire, 1, last_wire - top - whole.wire + 1));
            wires_.push_back(QRect(right, top + whole.wire, 1, last_wire - top - whole.wire + 1));
            return;
        }
        }
    }

    const Network* network_ = nullptr;
    double tolerance_percent_ = 0;
    std::vector<NetworkDrawing::DrawnPart> parts_;
    std::vector<QRect> wires_;
    std::vector<QPoint> terminals_;
    QSize size_;
};

NetworkDrawing::NetworkDrawing(QWidget* parent) : QScrollArea(parent), card_(new NetworkCard(this))
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // fit sets the area's height to the whole drawing instead, so only the width ever scrolls.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setWidget(card_);
    setAccessibleName(QStringLiteral("电阻网络图"));
    card_->setAccessibleName(QStringLiteral("电阻网络图"));
    hide();  // until there is a network to draw
}

void NetworkDrawing::show_network(const std::optional<Network>& network, double tolerance_percent)
{
    // Gives screen readers the network as text and its count of resistors.
    card_->place(network, tolerance_percent);
    const QString description =
        network ? to_qstring(network_text(*network)) + QStringLiteral("：%1 个电阻").arg(network->parts.size())
                : QString();
    setAccessibleDescription(description);
    card_->setAccessibleDescription(description);
    // Shown only when there is a network; fit then sizes both the card and the area.
    setVisible(network.has_value());
    fit();
}

const std::vector<NetworkDrawing::DrawnPart>& NetworkDrawing::parts() const
{
    return card_->parts();
}

int NetworkDrawing::zoom() const
{
    return card_->zoom;
}

QWidget* NetworkDrawing::card() const
{
    return card_;
}

void NetworkDrawing::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // A new width can change the zoom, so the drawing is fitted again.
    fit();
}

// The largest whole zoom the width holds, 1 or 2 (at 1 it may scroll),
// and the height of the drawing at that zoom, with the scroll bar's when
// it shows.
void NetworkDrawing::fit()
{
    const QSize drawing = card_->drawing_size();
    // No network: the card and the area shrink to nothing.
    if (drawing.isEmpty()) {
        card_->resize(0, 0);
        setFixedHeight(0);
        return;
    }
    // How many whole drawing widths the viewport holds, kept between 1 and largest_zoom. E.g. a
    // drawing 300 wide in a viewport of 700 gives 2; in one of 250 it gives 0, which is raised to
    // 1, and the card scrolls.
    const int zoom = std::clamp(viewport()->width() / drawing.width(), 1, largest_zoom);
    card_->zoom = zoom;
    card_->resize(drawing * zoom);
    card_->update();
    // When the scroll bar shows, it takes height below the card, so its height is added to keep
    // the whole drawing in view.
    const bool scrolls = drawing.width() * zoom > width();
    setFixedHeight(drawing.height() * zoom + (scrolls ? horizontalScrollBar()->sizeHint().height() : 0));
}
