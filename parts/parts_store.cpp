#include "parts/parts_store.h"

#include "core/parts/parts_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>


namespace {

// How long a save waits for another program's save to end (which takes
// milliseconds), and how soon a save that found the file taken tries again.
constexpr int lock_wait_ms = 1000;
constexpr int busy_retry_ms = 2000;
// A lock file still empty this long after it was made is a crash's: its
// maker writes its process id into it at once.
constexpr int empty_lock_age_ms = 1000;
// A save is written in this many pieces, each a step a crash can end.
constexpr int save_pieces = 4;

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// A name beside the file that no file bears yet.
QString aside_path(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".unreadable-") + stamp;
    for (int count = 2; QFileInfo::exists(aside); ++count)
        aside = path + QStringLiteral(".unreadable-") + stamp + QStringLiteral("-") + QString::number(count);
    return aside;
}

// Takes the lock, waiting a while for another program's save. Qt sees a
// lock whose process is gone as stale, but not one left empty by a crash
// between its making and its writing: that one goes once it is old enough.
bool take_lock(QLockFile& lock, const QString& path)
{
    if (lock.tryLock(0))
        return true;
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.error() == QLockFile::LockFailedError && !lock.getLockInfo(&pid, &host, &application) &&
        QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime()) >= empty_lock_age_ms)
        lock.removeStaleLockFile();
    return lock.tryLock(lock_wait_ms);
}

}  // namespace

PartsStore::PartsStore(const QString& path, QObject* parent) : QObject(parent), path_(path)
{
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &PartsStore::reload);
    load();
    watch();
}

QString PartsStore::default_path()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/parts.txt");
}

QString PartsStore::problem() const
{
    QStringList problems;
    for (const QString& problem : {aside_problem_, write_problem_})
        if (!problem.isEmpty())
            problems << problem;
    return problems.join(QLatin1Char('\n'));
}

void PartsStore::load()
{
    saved_ = starting_collection();
    const bool was_there = QFileInfo::exists(path_);
    take_in_file(true);
    replay();
    // What could be read of a file moved aside takes its place at once.
    if (was_there && !file_text_ && !never_write_)
        save();
}

// Reads the file if it changed since it was last read or written. A file
// that cannot be read is moved aside when `keep_aside` (then what could be
// read of it is taken in) or else left for later; false when it is still
// in the way.
bool PartsStore::take_in_file(bool keep_aside)
{
    QFile file(path_);
    if (!file.exists())
        return true;
    std::optional<QByteArray> text;
    if (file.open(QIODevice::ReadOnly))
        text = file.readAll();
    if (text && text == file_text_)
        return true;
    const PartsFileReading reading = text ? read_parts_file(text->toStdString()) : PartsFileReading{};
    if (text && !reading.problem) {
        saved_ = reading.collection;
        file_text_ = text;
        return true;
    }
    if (!keep_aside)
        return false;
    const QString why = text ? QString::fromStdString(problem_text(*reading.problem)) : file.errorString();
    file.close();
    const QString aside = aside_path(path_);
    if (!QFile::rename(path_, aside)) {
        never_write_ = true;
        aside_problem_ = tr("文件 %1 无法读取（%2），也无法移开：本窗口的修改不会写入它").arg(shown(path_), why);
        emit problem_changed(problem());
        return false;
    }
    if (!reading.collection.boxes.empty())
        saved_ = reading.collection;
    file_text_.reset();
    aside_problem_ = tr("文件 %1 无法读取（%2），已原样移到 %3；这里是读得出的部分").arg(shown(path_), why, shown(aside));
    emit problem_changed(problem());
    return true;
}

// The collection as saved, with the changes not saved yet made anew; a
// change that no longer applies (its box gone meanwhile) is passed over.
void PartsStore::replay()
{
    current_ = saved_;
    std::erase_if(unsaved_, [this](const Change& change) {
        std::string refusal = change(current_);
        if (refusal.empty())
            return false;
        passed_over_ = std::move(refusal);
        return true;
    });
}

void PartsStore::set_write_problem(const QString& problem)
{
    if (problem == write_problem_)
        return;
    write_problem_ = problem;
    emit problem_changed(this->problem());
}

bool PartsStore::save()
{
    if (never_write_ || !step())
        return false;
    const QString unwritable = tr("无法写入 %1（%2）：这些阻值只留在本窗口中，关闭程序后会丢失");
    const QString directory = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(directory)) {
        set_write_problem(unwritable.arg(shown(path_), tr("无法建立目录 %1").arg(shown(directory))));
        return false;
    }
    const QString lock_path = path_ + QStringLiteral(".lock");
    QLockFile lock(lock_path);
    if (!take_lock(lock, lock_path)) {
        if (lock.error() == QLockFile::LockFailedError) {
            set_write_problem(tr("另一个程序正在写入 %1：本窗口的修改稍后再存").arg(shown(path_)));
            QTimer::singleShot(busy_retry_ms, this, [this] {
                if (!unsaved_.empty() && save())
                    emit changed();
            });
        } else {
            set_write_problem(unwritable.arg(shown(path_), tr("无法建立锁文件")));
        }
        return false;
    }
    if (!step() || !take_in_file(true))
        return false;
    replay();
    const QByteArray text = QByteArray::fromStdString(write_parts_file(current_));
    if (!step())
        return false;
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        set_write_problem(unwritable.arg(shown(path_), file.errorString()));
        return false;
    }
    const qsizetype piece = (text.size() + save_pieces - 1) / save_pieces;
    for (qsizetype at = 0; at < text.size(); at += piece) {
        if (!step())
            return false;  // the temporary file goes; the old file stays
        if (file.write(text.mid(at, piece)) < 0) {
            set_write_problem(unwritable.arg(shown(path_), file.errorString()));
            return false;
        }
    }
    if (!step())
        return false;
    if (!file.commit()) {
        set_write_problem(unwritable.arg(shown(path_), file.errorString()));
        return false;
    }
    saved_ = current_;
    file_text_ = text;
    unsaved_.clear();
    set_write_problem({});
    watch();
    return true;
}

// Keeps a change already made on the collection shown: saved at once, and
// made anew on what another program saves before it is written.
QString PartsStore::keep(const Change& change)
{
    unsaved_.push_back(change);
    passed_over_.clear();
    save();
    return QString::fromStdString(passed_over_);
}

// The undo of a change is what tells the collection after it from the one
// before; a change that altered nothing leaves nothing to undo.
QString PartsStore::change(const Change& change)
{
    const PartsCollection before = current_;
    const std::string refusal = change(current_);
    if (!refusal.empty())
        return QString::fromStdString(refusal);
    PartsUndo undo = undo_of(before, current_);
    const QString passed_over = keep(change);
    if (!undo.empty()) {
        const auto renamed = undo.renamed;
        undo_.push_back(std::move(undo));
        if (renamed)
            emit box_renamed(QString::fromStdString(renamed->second), QString::fromStdString(renamed->first));
    }
    emit changed();
    return passed_over;
}

QString PartsStore::remove_values(const std::string& box, const std::vector<Centiohms>& values)
{
    return change([=](PartsCollection& parts) { return ::remove_values(parts, box, values); });
}

QString PartsStore::remove_box(const std::string& box)
{
    return change([=](PartsCollection& parts) { return ::remove_box(parts, box); });
}

QString PartsStore::undo()
{
    if (undo_.empty())
        return {};
    const PartsUndo put_back = std::move(undo_.back());
    undo_.pop_back();
    const Change undo = [put_back](PartsCollection& parts) { return apply_undo(parts, put_back); };
    if (const std::string refusal = undo(current_); !refusal.empty()) {
        emit changed();  // the depth shown is one less
        return QString::fromStdString(refusal);
    }
    const QString passed_over = keep(undo);
    if (put_back.renamed)
        emit box_renamed(QString::fromStdString(put_back.renamed->first), QString::fromStdString(put_back.renamed->second));
    emit changed();
    return passed_over;
}

void PartsStore::reload()
{
    if (!take_in_file(false))
        return;  // moved aside by the next save
    const PartsCollection before = current_;
    replay();
    if (current_ != before)
        emit changed();
}

void PartsStore::watch()
{
    // Made now if need be, so that another program's first save is seen.
    const QString directory = QFileInfo(path_).absolutePath();
    if (QDir().mkpath(directory) && !watcher_->directories().contains(directory))
        watcher_->addPath(directory);
}
