// The file of 我的电阻 kept safely: saved at once, whole or not at all
// whatever step a crash ends, an unreadable file moved aside and told, an
// unwritable directory told with the values kept, and two programs on one
// file keeping each other's changes.
#include "parts/parts_store.h"
#include "tests/widgets/kept_files.h"
#include "core/parts/parts_file.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <sys/resource.h>

namespace {

const std::string my_box(first_box_name);

PartsStore::Change adding(Centiohms value, std::optional<std::int64_t> quantity = 1)
{
    return [=](PartsCollection& parts) { return add_values(parts, my_box, {{value, quantity}}); };
}

void write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

qint64 thread_cpu_milliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

// The longest time the window's thread went without handling its events,
// seen by a timer ticking every few milliseconds.
class GapMeter : public QObject {
public:
    GapMeter()
    {
        clock_.start();
        connect(&ticks_, &QTimer::timeout, this, [this] { longest_ = std::max(longest_, clock_.restart()); });
        ticks_.start(4);
    }
    qint64 longest() const { return longest_; }

private:
    QTimer ticks_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

// The program's bound for a change on the window's thread is for its own
// build: AddressSanitizer makes every memory access several times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr qint64 sanitizer_slowdown = 4;
#else
constexpr qint64 sanitizer_slowdown = 1;
#endif

// Handles the window thread's events, as its event loop would, until `done`
// or `ms` have passed; whether `done`. A GapMeter's ticks wake it.
bool handled_until(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

std::vector<PartValue> many_values(Centiohms count)
{
    std::vector<PartValue> values;
    for (Centiohms value = 1; value <= count; ++value)
        values.push_back({value * 100, value % 1000});
    return values;
}

std::vector<PartValue> values_of(const PartsStore& store, const std::string& box = my_box)
{
    const PartBox* found = box_named(store.collection(), box);
    return found ? found->values : std::vector<PartValue>{};
}

}  // namespace

Q_DECLARE_METATYPE(PartsStore::Change)

class PartsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void keeps_its_file_in_the_users_data_directory();
    void starts_with_one_empty_box_and_writes_only_a_change();
    void every_change_is_saved_at_once_and_read_back();
    void a_save_ended_at_any_step_leaves_the_old_or_the_new_file();
    void a_killed_writer_leaves_a_whole_file();
    void an_unreadable_file_is_moved_aside_and_told_data();
    void an_unreadable_file_is_moved_aside_and_told();
    void an_unwritable_directory_is_told_and_the_values_stay();
    void every_kind_of_change_is_undone_data();
    void every_kind_of_change_is_undone();
    void changes_are_undone_the_last_first();
    void a_rename_is_told_with_both_names();
    void two_stores_on_one_file_keep_each_others_changes();
    void a_store_takes_in_what_another_saved();
    void two_programs_saving_at_once_keep_every_change();
    void a_lock_held_delays_the_save_and_a_crashs_lock_does_not();
    void a_failed_write_leaves_the_old_file_and_names_its_cause_data();
    void a_failed_write_leaves_the_old_file_and_names_its_cause();
    void another_programs_brief_save_is_waited_for_off_the_window_thread();
    void a_large_box_takes_a_change_without_holding_the_window();
    void changes_not_saved_are_kept_for_the_next_start_data();
    void changes_not_saved_are_kept_for_the_next_start();

private:
    QString path() const { return directory_->filePath(QStringLiteral("data/parts.txt")); }

    std::unique_ptr<QTemporaryDir> directory_;
    QTemporaryDir data_home_;
};

void PartsStoreTest::initTestCase()
{
    QVERIFY(data_home_.isValid());
    qputenv("XDG_DATA_HOME", data_home_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", data_home_.path().toUtf8());
}

void PartsStoreTest::init()
{
    directory_ = std::make_unique<QTemporaryDir>();
    QVERIFY(directory_->isValid());
}

void PartsStoreTest::keeps_its_file_in_the_users_data_directory()
{
    QCOMPARE(PartsStore::default_path(), data_home_.path() + "/" + QCoreApplication::applicationName() + "/parts.txt");
    PartsStore store;
    QCOMPARE(store.path(), PartsStore::default_path());
}

void PartsStoreTest::starts_with_one_empty_box_and_writes_only_a_change()
{
    PartsStore store(path());
    QCOMPARE(store.collection(), starting_collection());
    QVERIFY(store.problem().isEmpty());
    QVERIFY(!QFile::exists(path()));
    QCOMPARE(store.change(adding(470000, 20)), QString());
    QVERIFY(settled(store));
    QVERIFY(store.all_saved());
    QCOMPARE(read_parts_file(contents(path()).toStdString()).collection, store.collection());
    // A refused change writes nothing and says why.
    const QByteArray before = contents(path());
    QCOMPARE(store.change(adding(0)), QStringLiteral("元件盒只收 0.01 Ω 到 1 GΩ 的阻值"));
    QVERIFY(settled(store));
    QCOMPARE(contents(path()), before);
}

void PartsStoreTest::every_change_is_saved_at_once_and_read_back()
{
    PartsStore store(path());
    QSignalSpy changed(&store, &PartsStore::changed);
    const std::vector<PartsStore::Change> changes = {
        adding(470000, 20),
        adding(47, std::nullopt),
        [](PartsCollection& p) { return add_box(p, "0603 样品本"); },
        [](PartsCollection& p) { return set_box_note(p, "0603 样品本", "1%，0.1 W\n第二行"); },
        [](PartsCollection& p) {
            return add_values(p, "0603 样品本", {{100000000000, 0}});
        },
        [](PartsCollection& p) { return set_quantity(p, my_box, 47, 3); },
        [](PartsCollection& p) { return change_value(p, my_box, 470000, 1000000); },
        [](PartsCollection& p) { return rename_box(p, my_box, "直插 1/4W 电阻包"); },
    };
    for (const auto& change : changes) {
        QCOMPARE(store.change(change), QString());
        QVERIFY(settled(store));
        QCOMPARE(PartsStore(path()).collection(), store.collection());
    }
    QCOMPARE(changed.count(), int(changes.size()));
    QCOMPARE(store.collection(), (PartsCollection{{PartBox{"直插 1/4W 电阻包", "", {{47, 3}, {1000000, 20}}},
                                                   PartBox{"0603 样品本", "1%，0.1 W\n第二行", {{100000000000, 0}}}}}));
}

// A save stopped before each of its steps in turn, as a crash or a power
// loss would stop it: the file is always the old one or the new one, whole.
void PartsStoreTest::a_save_ended_at_any_step_leaves_the_old_or_the_new_file()
{
    std::vector<PartValue> many;
    for (Centiohms value = 1; value <= 500; ++value)
        many.push_back({value * 1000, value});
    const PartsStore::Change big_change = [=](PartsCollection& p) { return add_values(p, my_box, many); };
    PartsCollection old_collection;
    PartsCollection new_collection;
    bool finished = false;
    int steps = 0;
    for (int stop = 0; !finished; ++stop) {
        QFile::remove(path());
        {
            PartsStore store(path());
            QCOMPARE(store.change(adding(470000, 20)), QString());
            QVERIFY(settled(store));
            old_collection = store.collection();
            int step = 0;
            store.set_save_interruption([&] { return step++ < stop; });
            QCOMPARE(store.change(big_change), QString());
            new_collection = store.collection();
            QVERIFY(settled(store));
            finished = step <= stop;
            steps = step;
        }
        const PartsFileReading reading = read_parts_file(contents(path()).toStdString());
        QVERIFY2(!reading.problem, reading.problem ? problem_text(*reading.problem).c_str() : "");
        QCOMPARE(reading.collection, finished ? new_collection : old_collection);
        // The next start finds the old values, or the new, and nothing amiss.
        const PartsStore next(path());
        QVERIFY(next.problem().isEmpty());
        QCOMPARE(next.collection(), reading.collection);
        QVERIFY(stop < 20);
    }
    QVERIFY2(steps >= 5, "a save has its lock, read, open, pieces and commit");
}

// The writer killed at once, as a crash ends it, while it saves a large
// collection again and again: the file reads whole every time.
void PartsStoreTest::a_killed_writer_leaves_a_whole_file()
{
    for (int round = 0; round < 12; ++round) {
        QProcess writer;
        writer.start(QCoreApplication::applicationDirPath() + "/parts_writer", {"churn", path()});
        QVERIFY(writer.waitForReadyRead(30000));
        QTest::qWait(5 + round * 7);  // each round ends the writer at another moment of a save
        writer.kill();
        QVERIFY(writer.waitForFinished(30000));
        const PartsStore next(path());
        QVERIFY2(next.problem().isEmpty(), qPrintable(next.problem()));
        QVERIFY(next.collection().boxes.size() == 1);
        QCOMPARE(next.collection().boxes[0].values.size(), std::size_t(2000));
    }
}

void PartsStoreTest::an_unreadable_file_is_moved_aside_and_told_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("told");
    QTest::addColumn<std::vector<PartValue>>("readable");
    QTest::newRow("a bad value, the rest read")
        << QByteArray("version=1\n[box]\nname=我的元件盒\nvalue=4700 20\nvalue=4K7\nvalue=10000\n")
        << QStringLiteral("第 5 行「value=4K7」：阻值须是") << std::vector<PartValue>{{470000, 20}, {1000000, {}}};
    QTest::newRow("a newer version") << QByteArray("version=7\n[box]\nname=我的元件盒\nvalue=4700 20\n")
                                     << QStringLiteral("第 1 行「version=7」：文件的版本 7")
                                     << std::vector<PartValue>{};
    QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
                              << QStringLiteral("第 1 行「…」：不是 UTF-8 文本") << std::vector<PartValue>{};
    QTest::newRow("empty") << QByteArray() << QStringLiteral("没有版本行") << std::vector<PartValue>{};
}

void PartsStoreTest::an_unreadable_file_is_moved_aside_and_told()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, told);
    QFETCH(std::vector<PartValue>, readable);
    QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
    write(path(), text);

    PartsStore store(path());
    const QStringList aside = QDir(QFileInfo(path()).absolutePath()).entryList({"parts.txt.unreadable-*"});
    QCOMPARE(aside.size(), 1);
    const QString aside_path = QFileInfo(path()).absolutePath() + "/" + aside[0];
    QCOMPARE(contents(aside_path), text);  // kept as it was
    QVERIFY2(store.problem().contains(told), qPrintable(store.problem()));
    QVERIFY(store.problem().contains(QDir::toNativeSeparators(path())));
    QVERIFY(store.problem().contains(QDir::toNativeSeparators(aside_path)));
    QCOMPARE(values_of(store), readable);
    // Said to be what could be read only when something could.
    QCOMPARE(store.problem().contains(QStringLiteral("这里是读得出的部分")), !readable.empty());
    QCOMPARE(store.problem().contains(QStringLiteral("其中没有读得出的元件盒")), readable.empty());
    QVERIFY(settled(store));
    // What could be read stands in the file's place at once, and is read
    // without a problem at the next start.
    QCOMPARE(PartsStore(path()).collection(), store.collection());
    QVERIFY(PartsStore(path()).problem().isEmpty());
}

void PartsStoreTest::an_unwritable_directory_is_told_and_the_values_stay()
{
    // A file where the directory should be: no one, not even root, can write there.
    const QString blocked = directory_->filePath(QStringLiteral("blocked"));
    write(blocked, "not a directory");
    const QString path = blocked + "/parts.txt";
    PartsStore store(path);
    QSignalSpy told(&store, &PartsStore::problem_changed);
    QCOMPARE(store.change(adding(470000, 20)), QString());
    QVERIFY(settled(store));
    QCOMPARE(store.change(adding(47)), QString());
    QVERIFY(settled(store));
    QVERIFY2(store.problem().contains(QStringLiteral("无法写入 %1").arg(QDir::toNativeSeparators(path))),
             qPrintable(store.problem()));
    QVERIFY(store.problem().contains(QStringLiteral("只留在本窗口中")));
    QVERIFY(!store.all_saved());
    QCOMPARE(told.count(), 1);
    QCOMPARE(values_of(store), (std::vector<PartValue>{{47, 1}, {470000, 20}}));
    QCOMPARE(contents(blocked), QByteArray("not a directory"));

    // Once it can be written, the next change saves every value kept.
    QVERIFY(QFile::remove(blocked));
    QCOMPARE(store.change(adding(1000000)), QString());
    QVERIFY(settled(store));
    QVERIFY(store.problem().isEmpty());
    QCOMPARE(values_of(PartsStore(path)), (std::vector<PartValue>{{47, 1}, {470000, 20}, {1000000, 1}}));
}

void PartsStoreTest::every_kind_of_change_is_undone_data()
{
    QTest::addColumn<PartsStore::Change>("change");
    const std::string sample = "0603 样品本";
    QTest::newRow("add") << adding(1000000, 3);
    QTest::newRow("add to a quantity held") << adding(470000, 5);
    QTest::newRow("import with notes") << PartsStore::Change([](PartsCollection& p) {
        set_box_note(p, my_box, "1%");
        return add_values(p, my_box, {{1000000, 3, "卷 A"}, {470000, 1}});
    });
    QTest::newRow("paste") << PartsStore::Change([](PartsCollection& p) {
        return add_values(p, my_box, {{100, std::nullopt}, {220, std::nullopt}});
    });
    QTest::newRow("quantity") << PartsStore::Change(
        [](PartsCollection& p) { return set_quantity(p, my_box, 470000, 0); });
    QTest::newRow("quantity made unknown")
        << PartsStore::Change([](PartsCollection& p) { return set_quantity(p, my_box, 470000, std::nullopt); });
    QTest::newRow("box note") << PartsStore::Change([](PartsCollection& p) { return set_box_note(p, my_box, "5%"); });
    QTest::newRow("value note") << PartsStore::Change(
        [](PartsCollection& p) { return set_value_note(p, my_box, 47, "抽屉"); });
    QTest::newRow("value changed") << PartsStore::Change(
        [](PartsCollection& p) { return change_value(p, my_box, 47, 470000); });
    QTest::newRow("values removed") << PartsStore::Change([](PartsCollection& p) {
        return remove_values(p, my_box, {47, 470000});
    });
    QTest::newRow("rename") << PartsStore::Change([](PartsCollection& p) { return rename_box(p, my_box, "改名"); });
    QTest::newRow("box made") << PartsStore::Change([](PartsCollection& p) { return add_box(p, "新盒"); });
    QTest::newRow("box removed") << PartsStore::Change([sample](PartsCollection& p) { return remove_box(p, sample); });
}

// Each change undone gives back the collection before it, in the window and
// in the file, and the depth counts down to nothing.
void PartsStoreTest::every_kind_of_change_is_undone()
{
    QFETCH(PartsStore::Change, change);
    PartsStore store(path());
    QCOMPARE(store.undo_depth(), 0);
    store.change(adding(470000, 20));
    store.change(adding(47, std::nullopt));
    store.change([](PartsCollection& p) { return add_box(p, "0603 样品本"); });
    store.change([](PartsCollection& p) { return add_values(p, "0603 样品本", {{100, 1}}); });
    QCOMPARE(store.undo_depth(), 4);
    const PartsCollection before = store.collection();
    QCOMPARE(store.change(change), QString());
    QVERIFY(store.collection() != before);
    QCOMPARE(store.undo_depth(), 5);
    QCOMPARE(store.undo(), QString());
    QCOMPARE(store.undo_depth(), 4);
    QCOMPARE(store.collection(), before);
    QVERIFY(settled(store));
    QCOMPARE(PartsStore(path()).collection(), before);
}

// Undone the last first, each step gives the collection as it stood just
// before that step; the oldest undone first would not.
void PartsStoreTest::changes_are_undone_the_last_first()
{
    PartsStore store(path());
    std::vector<PartsCollection> states{store.collection()};
    const std::vector<PartsStore::Change> changes = {
        adding(470000, 20),
        [](PartsCollection& p) { return add_box(p, "0603 样品本"); },
        [](PartsCollection& p) { return remove_values(p, my_box, {470000}); },
        [](PartsCollection& p) { return remove_box(p, "0603 样品本"); },
        [](PartsCollection& p) { return remove_box(p, my_box); },
    };
    for (const PartsStore::Change& change : changes) {
        QCOMPARE(store.change(change), QString());
        states.push_back(store.collection());
    }
    for (int step = int(changes.size()); step > 0; --step) {
        QVERIFY(store.can_undo());
        QCOMPARE(store.undo(), QString());
        QCOMPARE(store.collection(), states[std::size_t(step - 1)]);
        QVERIFY(settled(store));
        QCOMPARE(PartsStore(path()).collection(), states[std::size_t(step - 1)]);
    }
    QVERIFY(!store.can_undo());
    QCOMPARE(store.undo(), QString());
}

// Two windows on one file, neither told of the other: each change is made
// anew on what the other saved before it, and none is lost.
void PartsStoreTest::two_stores_on_one_file_keep_each_others_changes()
{
    PartsStore first(path());
    PartsStore second(path());
    // Each made and saved in turn, as two people would, neither window yet
    // told of the other's save by its directory's watch.
    const std::vector<std::pair<PartsStore*, PartsStore::Change>> changes = {
        {&first, adding(470000, 20)},
        {&second, adding(1000000, 50)},
        {&first, [](PartsCollection& p) { return add_box(p, "0603 样品本"); }},
        {&second, adding(470000, 5)},
        {&second, [](PartsCollection& p) { return remove_box(p, "0603 样品本"); }},
        {&first, [](PartsCollection& p) { return set_box_note(p, my_box, "1%"); }},
    };
    for (const auto& [store, change] : changes) {
        QCOMPARE(store->change(change), QString());
        QVERIFY(settled(*store));
    }
    const PartsCollection expected{{PartBox{my_box, "1%", {{470000, 25}, {1000000, 50}}}}};
    QCOMPARE(PartsStore(path()).collection(), expected);
    QCOMPARE(first.collection(), expected);
    // The second learns of the first's last change by the file's change.
    QTRY_COMPARE_WITH_TIMEOUT(second.collection(), expected, 10000);
    // A change made on a box the other removed meanwhile is passed over, and says why.
    QCOMPARE(second.remove_box(my_box), QString());
    QVERIFY(settled(second));
    QCOMPARE(first.change(adding(47)), QStringLiteral("没有元件盒「我的元件盒」"));
    QCOMPARE(first.collection(), PartsCollection{});
    QCOMPARE(PartsStore(path()).collection(), PartsCollection{});
}

// Whoever follows a box by its name hears of its renaming, and of its
// renaming back by an undo, before the change itself.
void PartsStoreTest::a_rename_is_told_with_both_names()
{
    PartsStore store(path());
    QStringList heard;
    connect(&store, &PartsStore::box_renamed, this,
            [&](const QString& from, const QString& to) { heard << from + "→" + to; });
    connect(&store, &PartsStore::changed, this, [&] { heard << QStringLiteral("changed"); });
    QCOMPARE(store.change([](PartsCollection& p) { return rename_box(p, my_box, "样品"); }), QString());
    QCOMPARE(store.undo(), QString());
    QCOMPARE(heard, (QStringList{"我的元件盒→样品", "changed", "样品→我的元件盒", "changed"}));
    // Its own name again is no change: nothing told, nothing to undo.
    heard.clear();
    QCOMPARE(store.change([](PartsCollection& p) { return rename_box(p, my_box, my_box); }), QString());
    QCOMPARE(heard, QStringList{"changed"});
    QVERIFY(!store.can_undo());
}

void PartsStoreTest::a_store_takes_in_what_another_saved()
{
    PartsStore watching(path());
    QSignalSpy changed(&watching, &PartsStore::changed);
    PartsStore other(path());
    QCOMPARE(other.change(adding(470000, 20)), QString());
    QVERIFY(settled(other));
    QTRY_COMPARE_WITH_TIMEOUT(values_of(watching), (std::vector<PartValue>{{470000, 20}}), 10000);
    QVERIFY(changed.count() >= 1);
    // Hand-mended into something unreadable: left alone until the next save,
    // which moves it aside.
    write(path(), "version=1\nbroken\n");
    watching.reload();
    QCOMPARE(values_of(watching), (std::vector<PartValue>{{470000, 20}}));
    QVERIFY(watching.problem().isEmpty());
    QCOMPARE(watching.change(adding(47)), QString());
    QTRY_VERIFY_WITH_TIMEOUT(watching.all_saved(), 30000);
    QVERIFY2(watching.problem().contains(QStringLiteral("第 2 行「broken」")), qPrintable(watching.problem()));
    QCOMPARE(values_of(PartsStore(path())), (std::vector<PartValue>{{47, 1}, {470000, 20}}));
}

// Two programs adding values at the same time, a save per value: every
// value of both is in the file at the end.
void PartsStoreTest::two_programs_saving_at_once_keep_every_change()
{
    constexpr int count = 40;
    QProcess first;
    QProcess second;
    const QString writer = QCoreApplication::applicationDirPath() + "/parts_writer";
    first.start(writer, {"add", path(), "1000", QString::number(count)});
    second.start(writer, {"add", path(), "5000", QString::number(count)});
    for (QProcess* process : {&first, &second}) {
        QVERIFY(process->waitForFinished(120000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }
    const PartsStore result(path());
    QVERIFY(result.problem().isEmpty());
    const std::vector<PartValue> values = values_of(result);
    QCOMPARE(values.size(), std::size_t(2 * count));
    for (int i = 0; i < count; ++i) {
        QCOMPARE(values[std::size_t(i)], (PartValue{1000 + i, 1}));
        QCOMPARE(values[std::size_t(count + i)], (PartValue{5000 + i, 1}));
    }
}

void PartsStoreTest::a_lock_held_delays_the_save_and_a_crashs_lock_does_not()
{
    PartsStore store(path());
    // Another program in the middle of its save: said, and saved once it ends.
    auto held = std::make_unique<QLockFile>(path() + ".lock");
    QVERIFY(held->tryLock(0));
    QCOMPARE(store.change(adding(470000, 20)), QString());
    QVERIFY(settled(store));
    QVERIFY2(store.problem().contains(QStringLiteral("被另一个程序锁定")), qPrintable(store.problem()));
    QVERIFY(!QFile::exists(path()));
    held.reset();
    QTRY_VERIFY_WITH_TIMEOUT(store.problem().isEmpty(), 20000);
    QCOMPARE(values_of(PartsStore(path())), (std::vector<PartValue>{{470000, 20}}));

    // A lock file left empty by a crash between its making and its writing.
    write(path() + ".lock", "");
    QFile lock(path() + ".lock");
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFileDevice::FileModificationTime));
    lock.close();
    QCOMPARE(store.change(adding(47)), QString());
    QVERIFY(settled(store));
    QVERIFY2(store.problem().isEmpty(), qPrintable(store.problem()));
    QCOMPARE(values_of(PartsStore(path())), (std::vector<PartValue>{{47, 1}, {470000, 20}}));
}

void PartsStoreTest::a_failed_write_leaves_the_old_file_and_names_its_cause_data()
{
    QTest::addColumn<int>("step");  // the WriteStep that fails, or -1
    QTest::addColumn<int>("error");
    QTest::addColumn<qint64>("size_limit");  // RLIMIT_FSIZE, or 0
    QTest::addColumn<QString>("cause");
    const auto row = [](const char* name, int step, int error, qint64 limit, const char* cause) {
        QTest::newRow(name) << step << error << limit << QString::fromUtf8(cause);
    };
    row("no space to begin", int(WriteStep::open), ENOSPC, 0, "磁盘已满（设备上没有剩余空间）");
    row("no space midway, a short write", int(WriteStep::piece), ENOSPC, 0, "磁盘已满（设备上没有剩余空间）");
    row("over the quota at the flush", int(WriteStep::flush), EDQUOT, 0, "磁盘已满（超出了磁盘配额）");
    row("a read-only file system", int(WriteStep::open), EROFS, 0, "没有写入权限（只读文件系统）");
    row("no permission at the swap", int(WriteStep::commit), EACCES, 0, "没有写入权限（权限不够）");
    row("a device that fails", int(WriteStep::piece), EIO, 0, "无法写入（输入/输出错误）");
    // A real short write: the system takes the first 4 KB of the file only.
    row("a file size limit", -1, 0, 4096, "磁盘已满（文件超出了允许的大小）");
}

void PartsStoreTest::a_failed_write_leaves_the_old_file_and_names_its_cause()
{
    QFETCH(int, step);
    QFETCH(int, error);
    QFETCH(qint64, size_limit);
    QFETCH(QString, cause);
    PartsStore store(path());
    QCOMPARE(store.change(adding(470000, 20)), QString());
    QVERIFY(settled(store));
    const QByteArray old_text = contents(path());
    QVERIFY(!old_text.isEmpty());

    store.set_write_fault([=](WriteStep at) { return int(at) == step ? error : 0; });
    rlimit old_limit{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &old_limit) == 0);
    if (size_limit) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(size_limit), old_limit.rlim_max};
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
    }
    QCOMPARE(store.change([](PartsCollection& p) { return add_values(p, my_box, many_values(500)); }), QString());
    const bool ended = settled(store);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &old_limit) == 0);
    QVERIFY(ended);

    QCOMPARE(contents(path()), old_text);
    QVERIFY(!store.all_saved());
    const QString told = QStringLiteral("无法写入 %1：%2").arg(QDir::toNativeSeparators(path()), cause);
    QVERIFY2(store.problem().startsWith(told), qPrintable(store.problem()));
    QCOMPARE(values_of(store).size(), std::size_t(501));
    // No temporary file left; the values kept for recovery where there was room.
    const QStringList files = QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files);
    QCOMPARE(files.filter(QRegularExpression("^parts\\.txt(\\.recovery)?$")), files);
    QCOMPARE(files.contains("parts.txt.recovery"), size_limit == 0);
    if (size_limit == 0)
        QCOMPARE(read_parts_file(contents(path() + ".recovery").toStdString()).collection, store.collection());

    // Once it can be written, the next change saves every value kept.
    store.set_write_fault({});
    QCOMPARE(store.change(adding(47)), QString());
    QVERIFY(settled(store));
    QVERIFY2(store.problem().isEmpty(), qPrintable(store.problem()));
    QCOMPARE(PartsStore(path()).collection(), store.collection());
    QVERIFY(!QFile::exists(path() + ".recovery"));
}

// Another program's save takes milliseconds: a save that meets its lock waits
// for it, on the background worker, and the window's thread handles its
// events meanwhile; a lock held long is said and the save made later.
void PartsStoreTest::another_programs_brief_save_is_waited_for_off_the_window_thread()
{
    PartsStore store(path());
    QSignalSpy told(&store, &PartsStore::problem_changed);
    auto held = std::make_unique<QLockFile>(path() + ".lock");
    QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
    QVERIFY(held->tryLock(0));
    qint64 longest_gap = 0;
    {
        GapMeter gaps;
        QCOMPARE(store.change(adding(470000, 20)), QString());
        QTimer::singleShot(300, [&] { held.reset(); });
        QVERIFY(handled_until([&] { return store.all_saved(); }, 1500));
        longest_gap = gaps.longest();
    }
    QCOMPARE(told.count(), 0);
    QCOMPARE(values_of(PartsStore(path())), (std::vector<PartValue>{{470000, 20}}));

    // Held beyond the wait: said once the wait is over, saved once it ends.
    held = std::make_unique<QLockFile>(path() + ".lock");
    QVERIFY(held->tryLock(0));
    {
        GapMeter gaps;
        QCOMPARE(store.change(adding(47)), QString());
        QVERIFY(handled_until([&] { return store.problem().contains(QStringLiteral("被另一个程序锁定")); }, 5000));
        held.reset();
        QVERIFY(handled_until([&] { return store.all_saved(); }, 10000));
        longest_gap = std::max(longest_gap, gaps.longest());
    }
    QVERIFY(store.problem().isEmpty());
    qInfo("longest gap of the window's thread: %lld ms", longest_gap);
    // Waiting for the lock on the window's thread would stop it for the 300 ms
    // the lock is held; a busy machine alone may hold it up a few ticks.
    QVERIFY2(longest_gap < 200, qPrintable(QString::number(longest_gap)));
}

void PartsStoreTest::a_large_box_takes_a_change_without_holding_the_window()
{
    constexpr Centiohms count = 100'000;
    PartsStore store(path());
    QCOMPARE(store.change([=](PartsCollection& p) { return add_values(p, my_box, many_values(count)); }), QString());
    QVERIFY(settled(store));
    GapMeter gaps;
    qint64 longest_change = 0;
    for (int round = 0; round < 5; ++round) {
        // The window thread's own CPU time, which other programs on a busy
        // machine do not stretch.
        const qint64 before = thread_cpu_milliseconds();
        QCOMPARE(store.change(adding(count * 100 + 1 + round)), QString());
        longest_change = std::max(longest_change, thread_cpu_milliseconds() - before);
        QVERIFY(settled(store));
    }
    qInfo("one add in a box of %lld values: at most %lld ms on the window's thread; longest gap %lld ms", qint64(count),
          longest_change, gaps.longest());
    QVERIFY2(longest_change < 50 * sanitizer_slowdown, qPrintable(QString::number(longest_change)));
    QCOMPARE(values_of(PartsStore(path())).size(), std::size_t(count + 5));
}

void PartsStoreTest::changes_not_saved_are_kept_for_the_next_start_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("restored") << true;
    QTest::newRow("discarded") << false;
}

void PartsStoreTest::changes_not_saved_are_kept_for_the_next_start()
{
    QFETCH(bool, restore);
    PartsCollection kept;
    {
        PartsStore store(path());
        QCOMPARE(store.change(adding(470000, 20)), QString());
        QVERIFY(settled(store));
        QVERIFY(!store.recovered());
        store.set_write_fault([](WriteStep) { return ENOSPC; });
        QCOMPARE(store.change(adding(47)), QString());
        QVERIFY(settled(store));
        QVERIFY(!store.all_saved());
        kept = store.collection();
        // Kept at once, in case the program is killed before it ends.
        QCOMPARE(read_parts_file(contents(path() + ".recovery").toStdString()).collection, kept);
    }
    PartsStore next(path());
    QCOMPARE(values_of(next), (std::vector<PartValue>{{470000, 20}}));
    QCOMPARE(next.recovered(), std::optional<PartsCollection>(kept));
    QCOMPARE(next.recovery_path(), path() + ".recovery");
    if (restore)
        next.restore_recovered();
    else
        next.discard_recovered();
    QVERIFY(settled(next));
    QVERIFY(!next.recovered());
    QVERIFY(!QFile::exists(path() + ".recovery"));
    QCOMPARE(PartsStore(path()).collection(), restore ? kept : next.collection());
    QCOMPARE(values_of(next).size(), restore ? std::size_t(2) : std::size_t(1));
}

QTEST_GUILESS_MAIN(PartsStoreTest)
#include "parts_store_test.moc"
