// A line of a page that a screen reader says as soon as it is told, and only
// then. Orca says nothing of a label that changes, nor of a new description
// of the focused box (Qt's bridge sends the object where Orca expects the
// text), but it does say a notification that shows: its name, then its
// description. Qt tells a screen reader that a widget shows whenever its
// page is shown again too, so the notification is not the line itself but a
// hidden part of it (its one child): shown when the line says something,
// hidden again when the line's page is. The line stays hidden until it
// first says something.
#pragma once

#include <QLabel>

class SpokenLine : public QLabel {
    Q_OBJECT

public:
    explicit SpokenLine(QWidget* parent = nullptr);

    // Makes `text` the line's accessible description and has a screen reader
    // say it now, whatever has the focus, under the line's accessible name.
    // The text shown is left as it is.
    void say(const QString& text);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* notification_ = nullptr;
};
