// The drawing of the page 电阻网络: the network between two terminals,
// parts in series left to right, parallel branches stacked between two
// rails, each part a resistor lying across with its colour bands (at its
// own tolerance, or the network's), its name (R1, R2, … as the table
// names them) above it and its value below. It stands on a white card, as
// every drawing of bands does, and grows by whole numbers as the width
// allows; a network wider than the page scrolls sideways within it.
#pragma once

#include "toolkit/resistor_drawing.h"

#include <QScrollArea>
#include <QString>

#include <optional>
#include <vector>

struct Network;
struct NetworkNode;
class NetworkCard;

class NetworkDrawing : public QScrollArea {
    Q_OBJECT

public:
    explicit NetworkDrawing(QWidget* parent = nullptr);

    // Draws `network`, parts that name no tolerance at `tolerance_percent`;
    // none leaves the drawing empty and hidden.
    void show_network(const std::optional<Network>& network, double tolerance_percent);

    // A part as drawn, in the order of Network::parts.
    struct DrawnPart {
        DrawnBody body;
        QRect name_place;   // above the body
        QRect value_place;  // below it
        QString name;       // "R1"
        QString value;      // "4.7 KΩ"
    };
    const std::vector<DrawnPart>& parts() const;
    // The whole number the drawing is scaled by, 1 or 2.
    int zoom() const;
    // The card the drawing is painted on.
    QWidget* card() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    NetworkCard* card_ = nullptr;
};
