// The file of 我的电阻 kept safely: saved at once, whole or not at all
// whatever step a crash ends, an unreadable file moved aside and told, an
// unwritable directory told with the values kept, and two programs on one
// file keeping each other's changes.
#include "parts/parts_store.h"
#include "core/parts/parts_file.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const std::string my_box(first_box_name);

PartsStore::Change adding(Centiohms value, std::optional<std::int64_t> quantity = 1)
{
    return [=](PartsCollection& parts) { return add_values(parts, my_box, {{value, quantity}}); };
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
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

private:
    QString path() const { return directory_->filePath(QStringLiteral("data/parts.txt")); }

    std::unique_ptr<QTemporaryDir> directory_;
    QTemporaryDir data_home_;
};

void PartsStoreTest::initTestCase()
{
    QVERIFY(data_home_.isValid());
    qputenv("XDG_DATA_HOME", data_home_.path().toUtf8());
}

void PartsStoreTest::init()
{
    directory_ = std::make_unique<QTemporaryDir>();
    QVERIFY(directory_->isValid());
}

void PartsStoreTest::keeps_its_file_in_the_users_data_directory()
{
    QCOMPARE(PartsStore::default_path(),
             data_home_.path() + "/" + QCoreApplication::applicationName() + "/parts.txt");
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
    QCOMPARE(read_parts_file(contents(path()).toStdString()).collection, store.collection());
    // A refused change writes nothing and says why.
    const QByteArray before = contents(path());
    QCOMPARE(store.change(adding(0)), QStringLiteral("元件盒只收 0.01 Ω 到 1 GΩ 的阻值"));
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
        [](PartsCollection& p) { return add_values(p, "0603 样品本", {{100000000000, 0}}); },
        [](PartsCollection& p) { return set_quantity(p, my_box, 47, 3); },
        [](PartsCollection& p) { return change_value(p, my_box, 470000, 1000000); },
        [](PartsCollection& p) { return rename_box(p, my_box, "直插 1/4W 电阻包"); },
    };
    for (const auto& change : changes) {
        QCOMPARE(store.change(change), QString());
        QCOMPARE(PartsStore(path()).collection(), store.collection());
    }
    QCOMPARE(changed.count(), int(changes.size()));
    QCOMPARE(store.collection(),
             (PartsCollection{{PartBox{"直插 1/4W 电阻包", "", {{47, 3}, {1000000, 20}}},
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
            old_collection = store.collection();
            int step = 0;
            store.set_save_interruption([&] { return step++ < stop; });
            QCOMPARE(store.change(big_change), QString());
            new_collection = store.collection();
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
                                     << QStringLiteral("第 1 行「version=7」：文件的版本 7") << std::vector<PartValue>{};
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
    QCOMPARE(store.change(adding(47)), QString());
    QVERIFY2(store.problem().contains(QStringLiteral("无法写入 %1").arg(QDir::toNativeSeparators(path))),
             qPrintable(store.problem()));
    QVERIFY(store.problem().contains(QStringLiteral("只留在本窗口中")));
    QCOMPARE(told.count(), 1);
    QCOMPARE(values_of(store), (std::vector<PartValue>{{47, 1}, {470000, 20}}));
    QCOMPARE(contents(blocked), QByteArray("not a directory"));

    // Once it can be written, the next change saves every value kept.
    QVERIFY(QFile::remove(blocked));
    QCOMPARE(store.change(adding(1000000)), QString());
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
    QTest::newRow("paste") << PartsStore::Change(
        [](PartsCollection& p) { return add_values(p, my_box, {{100, std::nullopt}, {220, std::nullopt}}); });
    QTest::newRow("quantity") << PartsStore::Change([](PartsCollection& p) { return set_quantity(p, my_box, 470000, 0); });
    QTest::newRow("quantity made unknown")
        << PartsStore::Change([](PartsCollection& p) { return set_quantity(p, my_box, 470000, std::nullopt); });
    QTest::newRow("box note") << PartsStore::Change([](PartsCollection& p) { return set_box_note(p, my_box, "5%"); });
    QTest::newRow("value note")
        << PartsStore::Change([](PartsCollection& p) { return set_value_note(p, my_box, 47, "抽屉"); });
    QTest::newRow("value changed") << PartsStore::Change([](PartsCollection& p) { return change_value(p, my_box, 47, 470000); });
    QTest::newRow("values removed")
        << PartsStore::Change([](PartsCollection& p) { return remove_values(p, my_box, {47, 470000}); });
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
    QCOMPARE(first.change(adding(470000, 20)), QString());
    QCOMPARE(second.change(adding(1000000, 50)), QString());
    QCOMPARE(first.change([](PartsCollection& p) { return add_box(p, "0603 样品本"); }), QString());
    QCOMPARE(second.change(adding(470000, 5)), QString());
    QCOMPARE(second.remove_box("0603 样品本"), QString());
    QCOMPARE(first.change([](PartsCollection& p) { return set_box_note(p, my_box, "1%"); }), QString());
    const PartsCollection expected{{PartBox{my_box, "1%", {{470000, 25}, {1000000, 50}}}}};
    QCOMPARE(PartsStore(path()).collection(), expected);
    QCOMPARE(first.collection(), expected);
    // The second learns of the first's last change by the file's change.
    QTRY_COMPARE_WITH_TIMEOUT(second.collection(), expected, 10000);
    // A change made on a box the other removed meanwhile is passed over, and says why.
    QCOMPARE(second.remove_box(my_box), QString());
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
    connect(&store, &PartsStore::box_renamed, this, [&](const QString& from, const QString& to) { heard << from + "→" + to; });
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
    QTRY_COMPARE_WITH_TIMEOUT(values_of(watching), (std::vector<PartValue>{{470000, 20}}), 10000);
    QVERIFY(changed.count() >= 1);
    // Hand-mended into something unreadable: left alone until the next save,
    // which moves it aside.
    write(path(), "version=1\nbroken\n");
    watching.reload();
    QCOMPARE(values_of(watching), (std::vector<PartValue>{{470000, 20}}));
    QVERIFY(watching.problem().isEmpty());
    QCOMPARE(watching.change(adding(47)), QString());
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
    QVERIFY2(store.problem().contains(QStringLiteral("另一个程序正在写入")), qPrintable(store.problem()));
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
    QVERIFY2(store.problem().isEmpty(), qPrintable(store.problem()));
    QCOMPARE(values_of(PartsStore(path())), (std::vector<PartValue>{{47, 1}, {470000, 20}}));
}

QTEST_GUILESS_MAIN(PartsStoreTest)
#include "parts_store_test.moc"
