#include "parts/parts_store.h"

#include "toolkit/background_work.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <condition_variable>
#include <mutex>

namespace {

// How long a save waits for another program's save to end (which takes
// milliseconds), and how soon a save that found the file taken tries again.
constexpr int lock_wait_ms = 1000;
constexpr int busy_retry_ms = 2000;
// A lock file still empty this long after it was made is a crash's: its
// maker writes its process id into it at once.
constexpr int empty_lock_age_ms = 1000;
// A save that keeps finding another program's newer file gives way to the
// next change after this many rounds.
constexpr int rounds_at_once = 5;

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString recovery_beside(const QString& path)
{
    return path + QStringLiteral(".recovery");
}

// Where the recovery file goes when the data's directory cannot be written:
// beside the settings.
QString recovery_in_configuration()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quillora/parts.txt.recovery");
}

// Writes the collection's text to the first place that takes it.
void keep_for_recovery(const QStringList& places, const QByteArray& text)
{
    for (const QString& place : places)
        if (write_whole_file(place, text).written)
            return;
}

// Takes the lock, waiting a while for another program's save. Qt sees a
// lock whose process is gone as stale, but not one left empty by a crash
// between its making and its writing: that one goes once it is old enough.
bool take_lock(QLockFile& lock, const QString& path, int wait_ms)
{
    if (lock.tryLock(0))
        return true;
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.error() == QLockFile::LockFailedError && !lock.getLockInfo(&pid, &host, &application) &&
        QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime()) >= empty_lock_age_ms)
        lock.removeStaleLockFile();
    return lock.tryLock(wait_ms);
}

}  // namespace

// What a save found or did, handed back to the window's thread.
struct SaveOutcome {
    enum Kind {
        saved,         // `text` written
        file_changed,  // another program saved `text` meanwhile, read into `reading`
        file_aside,    // the file could not be read (`why`) and went to `aside`
        file_stuck,    // the file could not be read (`why`), nor moved aside
        busy,          // another program held the lock all the while
        failed,        // `why`
        stopped,       // by the test's interruption, as by a crash
    };
    Kind kind = failed;
    QByteArray text;
    PartsFileReading reading;
    QString why;
    QString aside;
    QDateTime file_time;  // saved, file_changed: the file's time of change as read
};

// A save: what it writes, over which file, and its outcome once done.
struct SaveRun {
    QString path;
    std::optional<QByteArray> based_on;  // the file's text the collection was made from
    PartsCollection collection;
    PartsFileComments comments;
    FileWriting writing;
    int lock_wait = lock_wait_ms;
    QStringList recovery_places;  // where a save that failed keeps the collection
    std::size_t changes = 0;      // the unsaved changes made in `collection`

    std::mutex mutex;
    std::condition_variable finished;
    std::optional<SaveOutcome> outcome;
    PartsStore* store = nullptr;  // told of the outcome; none once it ended
};

namespace {

SaveOutcome outcome_of(SaveOutcome::Kind kind, const QString& why = {})
{
    return {kind, {}, {}, why, {}, {}};
}

// The save itself, on any thread: under the lock, the file is written only
// when it is still the one the collection was made from.
SaveOutcome save_parts(const SaveRun& run)
{
    const auto keep_going = [&] { return !run.writing.keep_going || run.writing.keep_going(); };
    if (!keep_going())
        return outcome_of(SaveOutcome::stopped);
    const QString directory = QFileInfo(run.path).absolutePath();
    errno = 0;
    if (!QDir().mkpath(directory)) {
        const int error = errno;
        keep_for_recovery(run.recovery_places,
                          QByteArray::fromStdString(write_parts_file(run.collection, run.comments)));
        return outcome_of(SaveOutcome::failed, write_failure_cause(directory, error));
    }
    const QString lock_path = run.path + QStringLiteral(".lock");
    QLockFile lock(lock_path);
    errno = 0;
    if (!take_lock(lock, lock_path, run.lock_wait)) {
        const int error = errno;
        keep_for_recovery(run.recovery_places,
                          QByteArray::fromStdString(write_parts_file(run.collection, run.comments)));
        if (lock.error() == QLockFile::LockFailedError)
            return outcome_of(SaveOutcome::busy);
        return outcome_of(SaveOutcome::failed, write_failure_cause(directory, error));
    }
    if (!keep_going())
        return outcome_of(SaveOutcome::stopped);
    QFile file(run.path);
    if (file.exists()) {
        const QDateTime time = QFileInfo(run.path).lastModified();
        std::optional<QByteArray> text;
        errno = 0;
        if (file.open(QIODevice::ReadOnly))
            text = file.readAll();
        const int read_error = errno;
        if (text != run.based_on) {
            PartsFileReading reading = text ? read_parts_file(text->toStdString()) : PartsFileReading{};
            if (text && !reading.problem)
                return {SaveOutcome::file_changed, *text, std::move(reading), {}, {}, time};
            const QString why = text ? QString::fromStdString(problem_text(*reading.problem))
                                     : QStringLiteral("无法打开：%1").arg(system_error_words(read_error));
            file.close();
            const QString aside = move_aside(run.path);
            return {aside.isEmpty() ? SaveOutcome::file_stuck : SaveOutcome::file_aside,
                    {},
                    std::move(reading),
                    why,
                    aside,
                    {}};
        }
    }
    const QByteArray text = QByteArray::fromStdString(write_parts_file(run.collection, run.comments));
    const WriteOutcome written = write_whole_file(run.path, text, run.writing);
    if (written.stopped)
        return outcome_of(SaveOutcome::stopped);
    if (!written.written) {
        keep_for_recovery(run.recovery_places, text);
        return outcome_of(SaveOutcome::failed, written.cause);
    }
    return {SaveOutcome::saved, text, {}, {}, {}, QFileInfo(run.path).lastModified()};
}

}  // namespace

PartsStore::PartsStore(const QString& path, QObject* parent)
    : QObject(parent), path_(path), recovery_path_(recovery_beside(path)), lock_wait_ms_(lock_wait_ms)
{
    for (const QString& place : recovery_places())
        if (QFileInfo::exists(place)) {
            recovery_path_ = place;
            recovery_offered_ = true;  // left alone until the user chooses
            break;
        }
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &PartsStore::reload);
    load();
    watch();
}

PartsStore::~PartsStore()
{
    if (!all_saved() && !save_now())
        keep_for_recovery(recovery_places(), QByteArray::fromStdString(write_parts_file(current_, comments_)));
}

// Beside the file; for the program's own file, in the configuration
// directory when its directory cannot be written.
QStringList PartsStore::recovery_places() const
{
    QStringList places{recovery_beside(path_)};
    if (path_ == default_path())
        places << recovery_in_configuration();
    return places;
}

void PartsStore::forget_recovery()
{
    if (recovery_offered_)
        return;
    for (const QString& place : recovery_places())
        QFile::remove(place);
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

bool PartsStore::all_saved() const
{
    return !run_ && unsaved_.empty() && !unsaved_aside_;
}

void PartsStore::load()
{
    saved_ = starting_collection();
    const bool was_there = QFileInfo::exists(path_);
    take_in_file(true);
    replay();
    // What could be read of a file moved aside takes its place at once.
    if (was_there && !file_text_ && !never_write_) {
        unsaved_aside_ = true;
        start_save();
    }
}

// Reads the file if it changed since it was last read or written. A file
// that cannot be read is moved aside when `keep_aside` (then what could be
// read of it is taken in) or else left for the next save; false when it is
// still in the way.
bool PartsStore::take_in_file(bool keep_aside)
{
    QFile file(path_);
    if (!file.exists())
        return true;
    const QDateTime time = QFileInfo(path_).lastModified();
    std::optional<QByteArray> text;
    errno = 0;
    if (file.open(QIODevice::ReadOnly))
        text = file.readAll();
    const int read_error = errno;
    if (text && text == file_text_)
        return true;
    PartsFileReading reading = text ? read_parts_file(text->toStdString()) : PartsFileReading{};
    if (text && !reading.problem) {
        take_in_reading(*text, std::move(reading), time);
        return true;
    }
    if (!keep_aside)
        return false;
    const QString why = text ? QString::fromStdString(problem_text(*reading.problem))
                             : QStringLiteral("无法打开：%1").arg(system_error_words(read_error));
    file.close();
    const QString aside = move_aside(path_);
    if (aside.isEmpty()) {
        never_write_ = true;
        tell_aside(why, {}, false);
        return false;
    }
    if (!reading.collection.boxes.empty())
        saved_ = reading.collection;
    comments_ = reading.comments;
    file_text_.reset();
    tell_aside(why, aside, !reading.collection.boxes.empty());
    return true;
}

void PartsStore::take_in_reading(const QByteArray& text, PartsFileReading reading, const QDateTime& time)
{
    file_time_ = time;
    saved_ = std::move(reading.collection);
    comments_ = std::move(reading.comments);
    file_text_ = text;
}

void PartsStore::tell_aside(const QString& why, const QString& aside, bool anything_read)
{
    if (aside.isEmpty())
        aside_problem_ = tr("文件 %1 无法读取（%2），也无法移开：本窗口的修改不会写入它").arg(shown(path_), why);
    else if (anything_read)
        aside_problem_ =
            tr("文件 %1 无法读取（%2），已原样移到 %3；这里是读得出的部分").arg(shown(path_), why, shown(aside));
    else
        aside_problem_ =
            tr("文件 %1 无法读取（%2），已原样移到 %3；其中没有读得出的元件盒").arg(shown(path_), why, shown(aside));
    emit problem_changed(problem());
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

// A save of the collection as it stands.
std::shared_ptr<SaveRun> PartsStore::next_run() const
{
    auto run = std::make_shared<SaveRun>();
    run->path = path_;
    run->based_on = file_text_;
    run->collection = current_;
    run->comments = comments_;
    run->writing = writing_;
    run->lock_wait = lock_wait_ms_;
    run->changes = unsaved_.size();
    if (!recovery_offered_)
        run->recovery_places = recovery_places();
    return run;
}

// Hands the collection as it stands to the background worker, unless a save
// is under way already (its outcome starts the next).
void PartsStore::start_save()
{
    if (run_ || never_write_ || (unsaved_.empty() && !unsaved_aside_))
        return;
    const std::shared_ptr<SaveRun> run = next_run();
    run->store = this;
    run_ = run;
    run_in_background([run] {
        SaveOutcome outcome = save_parts(*run);
        const std::lock_guard lock(run->mutex);
        run->outcome = std::move(outcome);
        run->finished.notify_all();
        if (run->store)
            QMetaObject::invokeMethod(
                run->store, [store = run->store, run] { store->take_outcome(run); }, Qt::QueuedConnection);
    });
}

void PartsStore::take_outcome(const std::shared_ptr<SaveRun>& run)
{
    if (run != run_)
        return;  // taken already by save_now()
    run_.reset();
    const bool busy = run->outcome->kind == SaveOutcome::busy;
    const bool go_on = handle(std::move(*run->outcome), run->changes, std::move(run->collection));
    if (reload_after_run_) {
        reload_after_run_ = false;
        reload();
    }
    if (go_on)
        start_save();
    if (busy && !retry_due_) {
        retry_due_ = true;
        QTimer::singleShot(busy_retry_ms, this, [this] {
            retry_due_ = false;
            start_save();
        });
    }
    if (all_saved())
        emit saved();
}

// Takes in what a save found or did; false when the next save must wait
// (for the next change, the retry of a lock, or the end).
bool PartsStore::handle(SaveOutcome outcome, std::size_t changes_in_run, PartsCollection written)
{
    const PartsCollection before = current_;
    switch (outcome.kind) {
    case SaveOutcome::saved:
        saved_ = std::move(written);
        file_text_ = outcome.text;
        file_time_ = outcome.file_time;
        unsaved_.erase(unsaved_.begin(), unsaved_.begin() + std::ptrdiff_t(changes_in_run));
        unsaved_aside_ = false;
        set_write_problem({});
        watch();
        if (unsaved_.empty())
            forget_recovery();
        return true;
    case SaveOutcome::file_changed: take_in_reading(outcome.text, std::move(outcome.reading), outcome.file_time); break;
    case SaveOutcome::file_aside:
        if (!outcome.reading.collection.boxes.empty())
            saved_ = outcome.reading.collection;
        comments_ = outcome.reading.comments;
        file_text_.reset();
        unsaved_aside_ = true;
        tell_aside(outcome.why, outcome.aside, !outcome.reading.collection.boxes.empty());
        break;
    case SaveOutcome::file_stuck:
        never_write_ = true;
        tell_aside(outcome.why, {}, false);
        return false;
    case SaveOutcome::busy:
        set_write_problem(tr("%1 %2：本窗口的修改稍后再存").arg(shown(path_), locked_cause()));
        emit not_saved(locked_cause());
        return false;
    case SaveOutcome::failed:
        set_write_problem(
            tr("无法写入 %1：%2。这些修改只留在本窗口中，关闭程序时会问您如何处理").arg(shown(path_), outcome.why));
        emit not_saved(outcome.why);
        return false;
    case SaveOutcome::stopped: return false;
    }
    passed_over_.clear();
    replay();
    if (!passed_over_.empty())
        emit change_passed_over(QString::fromStdString(passed_over_));
    if (current_ != before)
        emit changed();
    return true;
}

// Keeps a change already made on the collection shown: saved at once, and
// made anew on what another program saves before it is written.
QString PartsStore::keep(const Change& change)
{
    unsaved_.push_back(change);
    start_save();
    return QString::fromStdString(passed_over_);
}

// Takes in another program's save that the directory's watch has not told
// yet, so that a change is made on the collection as it stands.
void PartsStore::catch_up()
{
    passed_over_.clear();
    if (!run_)
        reload();
}

// The undo of a change is what tells the collection after it from the one
// before; a change that altered nothing leaves nothing to undo.
QString PartsStore::change(const Change& change)
{
    catch_up();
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
    catch_up();
    const PartsUndo put_back = std::move(undo_.back());
    undo_.pop_back();
    const Change undo = [put_back](PartsCollection& parts) { return apply_undo(parts, put_back); };
    if (const std::string refusal = undo(current_); !refusal.empty()) {
        emit changed();  // the depth shown is one less
        return QString::fromStdString(refusal);
    }
    const QString passed_over = keep(undo);
    if (put_back.renamed)
        emit box_renamed(QString::fromStdString(put_back.renamed->first),
                         QString::fromStdString(put_back.renamed->second));
    emit changed();
    return passed_over;
}

void PartsStore::reload()
{
    if (run_) {
        reload_after_run_ = true;  // the file may be this store's own save
        return;
    }
    // Told by its size and time of change, without reading it, that the
    // file is as this store last read or wrote it; a save writes only over
    // that file in any case.
    const QFileInfo file(path_);
    if (file_text_ && file.exists() && file.size() == file_text_->size() && file.lastModified() == file_time_)
        return;
    if (!take_in_file(false))
        return;  // moved aside by the next save
    const PartsCollection before = current_;
    replay();
    if (current_ != before)
        emit changed();
}

// The save under way, waited for and taken in here; false when it left the
// next save to wait.
bool PartsStore::finish_run()
{
    const std::shared_ptr<SaveRun> run = run_;
    if (!run)
        return true;
    {
        std::unique_lock lock(run->mutex);
        run->finished.wait(lock, [&] { return run->outcome.has_value(); });
        run->store = nullptr;  // taken here, not by the event posted
    }
    run_.reset();
    reload_after_run_ = false;  // another program's save is found by the next
    return handle(std::move(*run->outcome), run->changes, std::move(run->collection));
}

bool PartsStore::save_now()
{
    for (int round = 0; round < rounds_at_once; ++round) {
        if (run_) {
            if (!finish_run())
                return false;
            continue;
        }
        if (all_saved())
            return true;
        if (never_write_)
            return false;
        const std::shared_ptr<SaveRun> run = next_run();
        SaveOutcome outcome = save_parts(*run);  // before the collection is moved from
        if (!handle(std::move(outcome), run->changes, std::move(run->collection)))
            return false;
    }
    return all_saved();
}

QString PartsStore::save_copy(const QString& path) const
{
    const WriteOutcome written =
        write_whole_file(path, QByteArray::fromStdString(write_parts_file(current_, comments_)));
    return written.written ? QString() : written.cause;
}

void PartsStore::drop_unsaved()
{
    finish_run();  // else it would keep its collection for recovery after all
    unsaved_.clear();
    unsaved_aside_ = false;
    forget_recovery();
    if (current_ == saved_)
        return;
    current_ = saved_;
    emit changed();
}

std::optional<PartsCollection> PartsStore::recovered() const
{
    QFile file(recovery_path_);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    PartsFileReading reading = read_parts_file(file.readAll().toStdString());
    if (reading.problem)
        return std::nullopt;
    return std::move(reading.collection);
}

bool PartsStore::recovery_waiting()
{
    return QFileInfo::exists(recovery_beside(default_path())) || QFileInfo::exists(recovery_in_configuration());
}

void PartsStore::restore_recovered()
{
    const std::optional<PartsCollection> found = recovered();
    // Chosen first, so that a save of it that fails keeps it for recovery again.
    discard_recovered();
    if (found)
        change([collection = *found](PartsCollection& parts) {
            parts = collection;
            return std::string();
        });
}

void PartsStore::discard_recovered()
{
    QFile::remove(recovery_path_);
    recovery_offered_ = false;
}

void PartsStore::watch()
{
    // Made now if need be, so that another program's first save is seen.
    const QString directory = QFileInfo(path_).absolutePath();
    if (QDir().mkpath(directory) && !watcher_->directories().contains(directory))
        watcher_->addPath(directory);
}
