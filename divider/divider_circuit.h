// The drawing of the page 分压: the circuit of the best divider from top to
// bottom (Vin or Vout, R1, the output or feedback node, R2, ground), each
// part a small upright resistor with its colour bands and its value beside
// it, and a bracket marked Vref beside the leg the reference lies across.
// Everything is placed on whole logical pixels and painted as such, scaled
// by a whole number as the widget grows, so that it stays sharp at any scale.
// Its colours carry meaning, so it stands on a white card of its own under
// any desktop theme, light or dark, black lines and text on it. The parts
// are drawn as every tool draws one (toolkit/resistor_drawing.h).
#pragma once

#include "core/markings/palette.h"
#include "toolkit/resistor_drawing.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

struct DividerDrawing;
struct Leg;

class DividerCircuit : public QWidget {
    Q_OBJECT

public:
    explicit DividerCircuit(QWidget* parent = nullptr);

    // Draws the circuit of this answer; none leaves the drawing empty.
    void show_drawing(const std::optional<DividerDrawing>& drawing);

    // A part as drawn: its value, its body, its bands top to bottom with
    // their colours (none for the empty place of a ±20 % part's tolerance
    // band), and where its value is written.
    struct DrawnPart {
        std::int64_t value;  // centiohms
        QRect body;
        std::vector<QRect> bands;
        std::vector<std::optional<ColourRef>> colours;
        QRect label;
    };
    const std::vector<DrawnPart>& parts() const { return parts_; }

    // The whole number the drawing is scaled by, as large as the widget
    // holds it, from 1 to 4: the places above are before it.
    int zoom() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Text {
        QRect rect;
        int alignment;
        QString text;
    };
    struct Circle {
        QPoint centre;
        bool filled;
    };

    void place_circuit(const DividerDrawing& drawing);
    int place_leg(const Leg& leg, int top, int tolerance);
    void place_part(std::int64_t value, int x, int top, int tolerance, bool label_left);
    void wire(int x, int top, int bottom);

    std::vector<DrawnPart> parts_;
    std::vector<QRect> wires_;
    std::vector<Text> texts_;
    std::vector<Circle> circles_;
    int height_ = 0;
};
