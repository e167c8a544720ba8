// The spread of the chosen line's quantity over its parts' tolerances as a
// small histogram (core: SpreadDrawing in divider_text.h): bars of the
// samples, the ±3σ band shaded, the worst case's ends in red and the target
// in black. A screen reader hears its figures in words as its description.
#pragma once

#include "core/solvers/divider_text.h"

#include <QWidget>

#include <optional>

class DividerSpreadChart : public QWidget {
public:
    explicit DividerSpreadChart(QWidget* parent = nullptr);

    // The spread to draw; none hides the chart.
    void show_spread(const std::optional<SpreadDrawing>& spread);

    QSize sizeHint() const override { return {320, 84}; }
    QSize minimumSizeHint() const override { return {160, 84}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<SpreadDrawing> spread_;
};
