#include "toolbox/toolbox_settings.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>

namespace {

std::unique_ptr<QSettings> settings_file()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quillora"),
                                       QStringLiteral("quillora"));
}

// How much of a window a screen must show for it to open there: enough of
// its title bar to grab it.
constexpr int least_shown = 48;

// Room left for the title bar and borders that the desktop adds around the
// size a window asks for, which Qt learns only once the window is shown.
constexpr QSize frame_allowance(16, 40);

}  // namespace

OpenedSettings open_settings()
{
    OpenedSettings opened{settings_file(), {}};
    if (opened.settings->status() == QSettings::NoError)
        return opened;
    // Keep what cannot be read beside, under a name of its own, and start afresh.
    const QString path = opened.settings->fileName();
    opened.settings.reset();
    const QString aside =
        path + QStringLiteral(".unreadable-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    if (QFile::rename(path, aside))
        opened.kept_aside = aside;
    opened.settings = settings_file();
    return opened;
}

QRect window_frame_for(const QRect& remembered, const QSize& default_size)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect primary_area = primary ? primary->availableGeometry() : QRect(0, 0, 1024, 768);
    if (remembered.isValid() && remembered.width() > 0 && remembered.height() > 0) {
        for (const QScreen* screen : QGuiApplication::screens()) {
            const QRect area = screen->availableGeometry();
            const QRect shown = area.intersected(remembered);
            if (shown.width() < least_shown || shown.height() < least_shown)
                continue;
            QRect frame = remembered;
            frame.setSize(remembered.size().boundedTo(area.size() - frame_allowance));
            // Moved back in where the smaller size lets it.
            frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() - frame.width() - frame_allowance.width()));
            frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() - frame.height() - frame_allowance.height()));
            return frame;
        }
    }
    QRect frame(QPoint(), default_size.boundedTo(primary_area.size() - frame_allowance));
    frame.moveCenter(primary_area.center() - QPoint(frame_allowance.width(), frame_allowance.height()) / 2);
    return frame;
}

QRect window_frame_beside(const QRect& other, const QSize& size)
{
    constexpr int gap = 8;
    const QScreen* screen = QGuiApplication::screenAt(other.center());
    if (!screen)
        return {};
    const QRect area = screen->availableGeometry();
    QRect frame(QPoint(other.right() + 1 + gap, std::max(other.top(), area.top())), size);
    const QRect with_frame = frame.adjusted(0, 0, frame_allowance.width(), frame_allowance.height());
    return area.contains(with_frame) ? frame : QRect();
}
