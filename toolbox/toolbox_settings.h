// Where 工具箱 keeps what the user set (QSettings, INI format, in the
// standard configuration location: ~/.config/quillora/quillora.ini), and the
// checks that keep a damaged file from doing harm: a file Qt cannot read is
// moved aside, never overwritten, and the window starts from its defaults;
// a remembered place that no screen shows gives way to the default one.
// QSettings believes a write that a full disk cut short, so the settings are
// made by QSettings in a scratch file and written from there as every kept
// file is (toolkit/kept_file.h), each byte checked.
#pragma once

#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QSettings;

struct OpenedSettings {
    std::unique_ptr<QSettings> settings;
    QString kept_aside;  // where an unreadable file was moved to, or empty
};

// The program's settings, a file that could not be read moved aside first.
OpenedSettings open_settings();

// Writes the settings as they are with what `fill` sets on them; returns why
// the file could not be written ("磁盘已满（…）"), or the empty text.
QString write_settings(const std::function<void(QSettings&)>& fill);

// The window's frame to use for `remembered` (empty: none remembered): its
// size, with the desktop's frame around it, at most the available area of
// the screen it lies on, its place that
// of `remembered` when a screen shows enough of it, else centred on the
// primary screen at `default_size`.
QRect window_frame_for(const QRect& remembered, const QSize& default_size);

// A frame of `size` to the right of `other` on the screen that shows
// `other`, its top level with `other`'s, or an invalid rectangle when that
// screen has no room there.
QRect window_frame_beside(const QRect& other, const QSize& size);
