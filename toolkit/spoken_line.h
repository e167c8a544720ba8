// A line of a page that a screen reader says as soon as it is told: a label
// whose accessible role is a notification. Orca says nothing of a label that
// changes, nor of a new description of the focused box (Qt's bridge sends the
// object where Orca expects the text), but it does say a notification that
// shows: its name, then its description. The line stays hidden until it
// first says something.
#pragma once

#include <QLabel>

class SpokenLine : public QLabel {
    Q_OBJECT

public:
    explicit SpokenLine(QWidget* parent = nullptr);

    // Makes `text` the line's accessible description and has a screen reader
    // say it now, whatever has the focus. The text shown is left as it is.
    void say(const QString& text);
};
