#include "toolkit/picture.h"

#include <QIcon>
#include <QImageReader>

namespace {

// Reads a PNG with its format named and detection off. A QIcon or QPixmap
// given only a file name loads every image-format plugin (gif, ico, jpeg)
// to ask each whether it reads the file, which costs start-up time and memory.
QPixmap read_png(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

QPixmap load_picture(const QString& path, QSize size, qreal ratio)
{
    // The icon picks and scales between the drawings as it does with the
    // files it finds itself; a screen of ratio 1 needs only the small one.
    QIcon icon;
    icon.addPixmap(read_png(path));
    if (ratio > 1) {
        QString large = path;
        large.insert(path.lastIndexOf('.'), QStringLiteral("@2x"));
        icon.addPixmap(read_png(large));
    }
    return icon.pixmap(size, ratio);
}
