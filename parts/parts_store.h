// 我的电阻 on disk: the 元件盒 the user keeps, saved at once after every
// change to one file in the user's data directory (core/parts/parts_file.h
// says its format). Each save is written whole to a temporary file and
// swapped in (QSaveFile), so a crash leaves the old file or the new one.
// A file that cannot be read is moved aside, never overwritten, and the page
// is told where. A directory that cannot be written is told too, and the
// values stay in memory. Two programs on one file take turns under a lock
// file; before each save the file is read again, and the changes not yet
// saved are made anew on what the other program wrote, so that neither
// drops the other's.
#pragma once

#include "core/parts/part_box.h"
#include "core/parts/parts_undo.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QFileSystemWatcher;

class PartsStore : public QObject {
    Q_OBJECT

public:
    // A change of the collection: empty text when done, else why not.
    using Change = std::function<std::string(PartsCollection&)>;

    // Reads the file at `path` (none yet: one empty 元件盒).
    explicit PartsStore(const QString& path = default_path(), QObject* parent = nullptr);

    // parts.txt in the user's data directory (QStandardPaths::AppDataLocation).
    static QString default_path();

    const PartsCollection& collection() const { return current_; }
    QString path() const { return path_; }
    // What the page must say of the file (moved aside, not writable), or empty.
    QString problem() const;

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

    // For tests: called before each step of a save (lock, read, open, each
    // piece written, commit); false ends the save there, as a crash would.
    void set_save_interruption(std::function<bool()> keep_going) { keep_going_ = std::move(keep_going); }

signals:
    // Before changed(), when a change of this store renamed a box (an undo
    // included), so that whoever follows the box by its name follows it.
    void box_renamed(const QString& from, const QString& to);
    void changed();
    void problem_changed(const QString& problem);

private:
    QString keep(const Change& change);
    void load();
    bool save();
    bool take_in_file(bool keep_aside);
    void replay();
    void set_write_problem(const QString& problem);
    bool step() { return !keep_going_ || keep_going_(); }
    void watch();

    QString path_;
    PartsCollection saved_;                // as last read from or written to the file
    std::optional<QByteArray> file_text_;  // the file's text then; none: no file
    std::vector<Change> unsaved_;          // made since, in order
    std::string passed_over_;              // why the last replay passed a change over
    PartsCollection current_;              // saved_ with the unsaved changes made
    std::vector<PartsUndo> undo_;          // the last change's last
    bool never_write_ = false;             // an unreadable file could not be moved aside
    QString aside_problem_;
    QString write_problem_;
    std::function<bool()> keep_going_;
    QFileSystemWatcher* watcher_ = nullptr;
};
