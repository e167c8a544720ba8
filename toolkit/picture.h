// The windows' pictures, read from the program's resources.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The PNG picture at PATH (":/resistor.png") for SIZE logical pixels on a
// screen of device pixel ratio RATIO: its @2x variant beside it where the
// screen has more than one pixel a point, as QIcon chooses it.
QPixmap load_picture(const QString& path, QSize size, qreal ratio);
