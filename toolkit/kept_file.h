// The files the user keeps (我的电阻, the settings) written so that a save
// is believed only when every byte reached the disk, and read so that a file
// that cannot be read is moved aside under one kind of name, never lost.
//
// A buffered QSaveFile commits, replacing the old file, even when its final
// flush failed: so the file is written unbuffered, each write's length is
// checked, and flush() and the file's error are checked before commit(). A
// failed write leaves the old file whole and says why in words that name the
// cause (磁盘已满, 没有写入权限, 被另一个程序锁定), the system's own error
// said in Chinese beside it.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Moves the file at `path` to "<path>.unreadable-<yyyyMMdd-HHmmss>", or with
// "-2", "-3", … after it when that name is taken. Returns the new path, or
// the empty text when it could not be moved.
QString move_aside(const QString& path);

// The cause of a failed write in the directory `directory`, the system's
// error `error_number` (errno) said in Chinese: "磁盘已满（设备上没有剩余空间）".
// An error number that names no cause is helped by a look at the directory's
// file system (read-only, no space left).
QString write_failure_cause(const QString& directory, int error_number);
// The cause said when another program holds the file.
QString locked_cause();
// The system's error `error_number` (errno) said in Chinese: "权限不够".
QString system_error_words(int error_number);

// The steps of a write, at which a test can make it fail.
enum class WriteStep { open, piece, flush, commit };

struct FileWriting {
    // Before each step; false ends the write there, as a crash would (the
    // temporary file goes, the old file stays), and nothing is said.
    std::function<bool()> keep_going;
    // Before each step; an error number (errno) makes that step fail with
    // it, a piece written in part first (a short write).
    std::function<int(WriteStep)> fault;
    // The text goes in this many pieces, each a step.
    int pieces = 4;
};

struct WriteOutcome {
    bool written = false;
    bool stopped = false;  // ended by keep_going
    QString cause;         // why not, when neither
};

// Writes `text` whole to `path` in place of the file there (made anew if
// none), its directory made if need be.
WriteOutcome write_whole_file(const QString& path, const QByteArray& text, const FileWriting& how = {});
