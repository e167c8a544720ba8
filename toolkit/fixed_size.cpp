#include "toolkit/fixed_size.h"

#include <QWidget>

void fix_window_size(QWidget* window, QSize size, Qt::WindowType type)
{
    // CustomizeWindowHint: the buttons named here and no others, where Qt
    // would otherwise add the ones a window of its type has by default.
    Qt::WindowFlags flags =
        type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (type == Qt::Window)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    window->setFixedSize(size);
}
