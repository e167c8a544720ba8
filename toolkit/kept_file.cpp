/*
 * Writes a file whole through QSaveFile and turns errno values into Chinese cause and system
 * words. write_whole_file goes open, pieces, flush, commit, asking keep_going before each and the
 * fault hook at each; any failure passes through failed, which asks write_failure_cause about the
 * file's directory. That function looks the errno up in error_words and, for an unknown number or
 * the generic 无法写入, lets error_seen_in read the directory's file system instead.
 */
#include "toolkit/kept_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Several errors share one cause, so the cause names the kind and system keeps the exact error;
// both are UTF-8 literals read with fromUtf8.
struct ErrorWords {
    int error_number;
    const char* cause;
    const char* system;
};

// The errors a write meets, each said as its cause and as the system says it.
const ErrorWords error_words[] = {
    {ENOSPC, "磁盘已满", "设备上没有剩余空间"},   {EDQUOT, "磁盘已满", "超出了磁盘配额"},
    {EFBIG, "磁盘已满", "文件超出了允许的大小"},  {EACCES, "没有写入权限", "权限不够"},
    {EPERM, "没有写入权限", "不允许的操作"},      {EROFS, "没有写入权限", "只读文件系统"},
    {ENOENT, "无法写入", "没有那个文件或目录"},   {ENOTDIR, "无法写入", "路径中的一段不是目录"},
    {EISDIR, "无法写入", "那是一个目录"},         {EEXIST, "无法写入", "同名的文件已经存在"},
    {EIO, "无法写入", "输入/输出错误"},           {EMFILE, "无法写入", "打开的文件过多"},
    {ENFILE, "无法写入", "系统中打开的文件过多"}, {ENAMETOOLONG, "无法写入", "文件名过长"},
    {EBUSY, "无法写入", "设备或资源忙"},          {ETXTBSY, "无法写入", "文件正被使用"},
    {ELOOP, "无法写入", "符号链接的层数过多"},
};

// First match in table order; nullptr for any errno not listed, 0 included.
const ErrorWords* words_for(int error_number)
{
    for (const ErrorWords& words : error_words)
        if (words.error_number == error_number)
            return &words;
    return nullptr;
}

// The error the directory's file system shows when the one met says nothing
// of the cause (a failed flush, a lock file not made): read-only, or full.
int error_seen_in(const QString& directory)
{
    struct statvfs system {};
    const QByteArray native = QFile::encodeName(directory);
    // A directory that cannot be examined gives 0, leaving the caller's words as they were.
    if (statvfs(native.constData(), &system) != 0)
        return 0;
    if (system.f_flag & ST_RDONLY)
        return EROFS;
    // f_bavail counts the blocks free to unprivileged users, so a disk full only to them counts as
    // full.
    if (system.f_bavail == 0)
        return ENOSPC;
    if (access(native.constData(), W_OK) != 0)
        return EACCES;
    return 0;
}

WriteOutcome failed(const QString& path, int error_number)
{
    return {false, false, write_failure_cause(QFileInfo(path).absolutePath(), error_number)};
}

WriteOutcome stopped_write()
{
    return {false, true, {}};
}

}  // namespace

QString move_aside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".unreadable-") + stamp;
    // isSymLink as well, because exists() follows a link and calls a dangling one absent; the
    // first taken name gets "-2", the next "-3".
    for (int count = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++count)
        aside = path + QStringLiteral(".unreadable-") + stamp + QStringLiteral("-") + QString::number(count);
    return QFile::rename(path, aside) ? aside : QString();
}

QString write_failure_cause(const QString& directory, int error_number)
{
    const ErrorWords* words = words_for(error_number);
    // An unknown or generic error gives way to what the directory shows: EIO on a read-only mount
    // gives 没有写入权限（只读文件系统）.
    if (!words || QByteArray(words->cause) == "无法写入") {
        const ErrorWords* seen = words_for(error_seen_in(directory));
        if (seen)
            words = seen;
    }
    if (!words)
        return error_number ? QStringLiteral("无法写入（系统错误 %1）").arg(error_number) : QStringLiteral("无法写入");
    return QStringLiteral("%1（%2）").arg(QString::fromUtf8(words->cause), QString::fromUtf8(words->system));
}

QString locked_cause()
{
    return QStringLiteral("被另一个程序锁定");
}

QString system_error_words(int error_number)
{
    const ErrorWords* words = words_for(error_number);
    return words ? QString::fromUtf8(words->system) : QStringLiteral("系统错误 %1").arg(error_number);
}

WriteOutcome write_whole_file(const QString& path, const QByteArray& text, const FileWriting& how)
{
    // With no hooks the write always goes on and no step is made to fail.
    const auto keep_going = [&] { return !how.keep_going || how.keep_going(); };
    const auto fault = [&](WriteStep step) { return how.fault ? how.fault(step) : 0; };
    const QString directory = QFileInfo(path).absolutePath();
    // errno is cleared before each step, so a step failing without setting it reports 0 and the
    // directory is looked at instead.
    errno = 0;
    if (!QDir().mkpath(directory))
        return failed(path, errno);
    if (!keep_going())
        return stopped_write();
    // Unbuffered, so that each write reaches the system at once and a short
    // write or its error is seen where it happens.
    QSaveFile file(path);
    errno = 0;
    if (int error = fault(WriteStep::open); error || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(path, error ? error : errno);
    // Rounds up: 10 bytes in 4 pieces gives 3, so 3, 3, 3 and 1; empty text gives 1, the loop
    // never runs and an empty file is committed.
    const qsizetype piece = std::max<qsizetype>(1, (text.size() + how.pieces - 1) / std::max(1, how.pieces));
    for (qsizetype at = 0; at < text.size(); at += piece) {
        if (!keep_going())
            return stopped_write();  // the temporary file goes; the old file stays
        const QByteArray part = text.mid(at, piece);
        const int error = fault(WriteStep::piece);
        errno = 0;
        // An injected fault writes half the piece first, a real short write before the step fails.
        const qint64 written = file.write(error ? part.left(part.size() / 2) : part);
        if (error || written != part.size())
            return failed(path, error ? error : errno ? errno : ENOSPC);
    }
    if (!keep_going())
        return stopped_write();
    errno = 0;
    if (int error = fault(WriteStep::flush); error || !file.flush() || file.error() != QFileDevice::NoError)
        return failed(path, error ? error : errno);
    errno = 0;
    if (int error = fault(WriteStep::commit); error) {
        // cancelWriting so that the old file is not replaced.
        file.cancelWriting();
        return failed(path, error);
    }
    if (!file.commit())
        return failed(path, errno);
    return {true, false, {}};
}
