// 我的电阻 on disk: the 元件盒 the user keeps, saved after every change to
// one file in the user's data directory (core/parts/parts_file.h says its
// format). A change is made at once in memory; its save runs on the
// program's background worker (toolkit/background_work.h), so that the
// window never waits for the disk or for another program's lock. Each save
// is written whole to a temporary file and swapped in (toolkit/kept_file.h),
// so a crash leaves the old file or the new one, and a save that could not
// write every byte says why and leaves the old file whole. A file that
// cannot be read is moved aside, never overwritten, and the page is told
// where. A directory that cannot be written is told too, and the values stay
// in memory. Two programs on one file take turns under a lock file; a save
// writes only over the file its collection was made from: when another
// program saved meanwhile, the changes not yet saved are made anew on what it
// wrote, and saved then, so that neither drops the other's. While changes
// cannot be saved, the collection is kept in a recovery file, which the next
// start offers to restore.
#pragma once

#include "core/parts/part_box.h"
#include "core/parts/parts_file.h"
#include "core/parts/parts_undo.h"
#include "toolkit/kept_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFileSystemWatcher;
struct SaveOutcome;
struct SaveRun;

class PartsStore : public QObject {
    Q_OBJECT

public:
    // A change of the collection: empty text when done, else why not.
    using Change = std::function<std::string(PartsCollection&)>;

    // Reads the file at `path` (none yet: one empty 元件盒).
    explicit PartsStore(const QString& path = default_path(), QObject* parent = nullptr);
    // Saves what is not saved yet, else keeps it for recovery.
    ~PartsStore() override;

    // parts.txt in the user's data directory (QStandardPaths::AppDataLocation).
    static QString default_path();

    const PartsCollection& collection() const { return current_; }
    QString path() const { return path_; }
    // What the page must say of the file (moved aside, not writable), or empty.
    QString problem() const;
    // Whether every change made is in the file (no save under way or due).
    bool all_saved() const;
    // Whether a save is under way on the background worker.
    bool saving() const { return run_ != nullptr; }

    // Makes the change and saves; returns why not, or the empty text. A
    // change that another program's saved changes left void (its box
    // removed there meanwhile) is not made, and says why too. Every change
    // that alters the collection can be undone, for the whole session.
    QString change(const Change& change);
    QString remove_values(const std::string& box, const std::vector<Centiohms>& values);
    QString remove_box(const std::string& box);
    // Undo, the last change first; how many changes it can still put back.
    bool can_undo() const { return !undo_.empty(); }
    int undo_depth() const { return int(undo_.size()); }
    QString undo();

    // Takes in what another program saved (the directory is watched too).
    void reload();

    // Saves on the window's thread and returns when done, for the end of
    // the program: true when every change is in the file.
    bool save_now();
    // Writes the collection to another file, the store's own left as it is;
    // returns why not, or the empty text.
    QString save_copy(const QString& path) const;
    // Forgets the changes not saved and their recovery file, as the user
    // asked at the end.
    void drop_unsaved();

    // The file that keeps the collection while changes could not be saved:
    // beside the file, or in the configuration directory when that cannot
    // be written. The collection it held when the store began, if any.
    std::optional<PartsCollection> recovered() const;
    QString recovery_path() const { return recovery_path_; }
    // Whether a recovery file waits for the store of the program's own file.
    static bool recovery_waiting();
    // Makes the recovered collection the store's, or forgets it.
    void restore_recovered();
    void discard_recovered();

    // For tests: called before each step of a save (lock, read, open, each
    // piece written, commit); false ends the save there, as a crash would.
    void set_save_interruption(std::function<bool()> keep_going) { writing_.keep_going = std::move(keep_going); }
    // For tests: an error number (errno) for a step of the write makes it
    // fail there, as a full disk or a read-only directory would.
    void set_write_fault(std::function<int(WriteStep)> fault) { writing_.fault = std::move(fault); }
    // For tests: how long a save waits for another program's save to end.
    void set_lock_wait(int milliseconds) { lock_wait_ms_ = milliseconds; }

signals:
    // Before changed(), when a change of this store renamed a box (an undo
    // included), so that whoever follows the box by its name follows it.
    void box_renamed(const QString& from, const QString& to);
    void changed();
    void problem_changed(const QString& problem);
    // A change made while another program's save was not yet read, which
    // that save made void (its box removed there): why it was passed over.
    void change_passed_over(const QString& why);
    // A save did not reach the file, for `cause` ("磁盘已满（…）", "被另一个程序锁定").
    void not_saved(const QString& cause);
    // All changes are in the file.
    void saved();

private:
    QString keep(const Change& change);
    void catch_up();
    void load();
    std::shared_ptr<SaveRun> next_run() const;
    void start_save();
    void take_outcome(const std::shared_ptr<SaveRun>& run);
    bool finish_run();
    bool handle(SaveOutcome outcome, std::size_t changes_in_run, PartsCollection written);
    bool take_in_file(bool keep_aside);
    void take_in_reading(const QByteArray& text, PartsFileReading reading, const QDateTime& time);
    void tell_aside(const QString& why, const QString& aside, bool anything_read);
    void replay();
    void set_write_problem(const QString& problem);
    void watch();
    QStringList recovery_places() const;
    void forget_recovery();

    QString path_;
    QString recovery_path_;
    bool recovery_offered_ = false;        // a recovery file found at the start, not yet chosen
    PartsCollection saved_;                // as last read from or written to the file
    std::optional<QByteArray> file_text_;  // the file's text then; none: no file
    QDateTime file_time_;                  // and its time of change
    PartsFileComments comments_;           // the comments written by hand in it
    std::vector<Change> unsaved_;          // made since, in order
    bool unsaved_aside_ = false;           // what was read of a file moved aside is not saved yet
    std::string passed_over_;              // why the last replay passed a change over
    PartsCollection current_;              // saved_ with the unsaved changes made
    std::vector<PartsUndo> undo_;          // the last change's last
    bool never_write_ = false;             // an unreadable file could not be moved aside
    QString aside_problem_;
    QString write_problem_;
    FileWriting writing_;
    int lock_wait_ms_;
    std::shared_ptr<SaveRun> run_;   // the save under way on the worker
    bool reload_after_run_ = false;  // the file changed while it ran
    bool retry_due_ = false;         // a save that found the lock taken tries again soon
    QFileSystemWatcher* watcher_ = nullptr;
};
