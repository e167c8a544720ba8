#include "toolbox/toolbox_settings.h"

#include "toolkit/kept_file.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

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
    opened.kept_aside = move_aside(path);
    opened.settings = settings_file();
    return opened;
}

QString write_settings(const std::function<void(QSettings&)>& fill)
{
    const QString path = settings_file()->fileName();
    QTemporaryDir scratch;
    const QString made = scratch.filePath(QStringLiteral("quillora.ini"));
    if (QFile::exists(path) && !QFile::copy(path, made))
        return QStringLiteral("无法读取原来的设置文件");
    {
        QSettings settings(made, QSettings::IniFormat);
        fill(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return QStringLiteral("无法在临时目录 %1 中写出设置").arg(scratch.path());
    }
    QFile written(made);
    if (!written.open(QIODevice::ReadOnly))
        return QStringLiteral("无法在临时目录 %1 中写出设置").arg(scratch.path());
    return write_whole_file(path, written.readAll()).cause;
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
            frame.moveLeft(
                std::clamp(frame.left(), area.left(), area.right() - frame.width() - frame_allowance.width()));
            frame.moveTop(
                std::clamp(frame.top(), area.top(), area.bottom() - frame.height() - frame_allowance.height()));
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
