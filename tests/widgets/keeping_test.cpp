// What the program keeps at its end: closing the main window while 我的电阻
// holds changes that could not be saved asks 重试 / 另存为… / 放弃修改, each
// answer doing what it says; the next start offers what was kept for recovery. The questions are answered by a
// timer that finds them as the modal window, as a person would.
#include "app/keeping_at_the_end.h"
#include "app/toolbox_opening.h"
#include "core/parts/parts_file.h"
#include "parts/parts_store.h"
#include "tests/widgets/kept_files.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>

namespace {

const std::string my_box(first_box_name);

// Answers each modal window in turn as it shows: a button of a message box
// by its text, a file dialog by a path.
class Answerer : public QObject {
public:
    explicit Answerer(QStringList answers) : answers_(std::move(answers))
    {
        connect(&ticks_, &QTimer::timeout, this, [this] { answer(); });
        ticks_.start(10);
    }
    QStringList asked() const { return asked_; }

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_ || answers_.isEmpty())
            return;
        last_ = modal;
        asked_ << modal->objectName();
        const QString answer = answers_.takeFirst();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // The whole path typed into the name box and Enter, as a user
            // does: selectFile() and accept() sometimes lost the race with
            // the dialog's own listing of its folder, and saved elsewhere.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name)
                return qWarning("no name box in the file dialog");
            name->setText(answer);
            QTest::keyClick(name, Qt::Key_Return);
        } else {
            for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
                if (button->text() == answer)
                    return button->click();
            qWarning("no button %s", qPrintable(answer));
        }
    }

    QStringList answers_;
    QStringList asked_;
    QPointer<QWidget> last_;
    QTimer ticks_;
};

}  // namespace

class KeepingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void closing_with_changes_not_saved_asks_data();
    void closing_with_changes_not_saved_asks();
    void the_next_start_offers_what_was_kept_data();
    void the_next_start_offers_what_was_kept();

private:
    QString parts_path() const { return PartsStore::default_path(); }

    QTemporaryDir homes_;
};

void KeepingTest::initTestCase()
{
    QVERIFY(homes_.isValid());
    qputenv("XDG_DATA_HOME", homes_.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", homes_.filePath("config").toUtf8());
}

void KeepingTest::init()
{
    delete made_parts_store();
    QFile::remove(parts_path());
    QFile::remove(parts_path() + ".recovery");
}

void KeepingTest::closing_with_changes_not_saved_asks_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("copy");  // the file 另存为… wrote, if any
    QTest::newRow("放弃修改") << QStringList{"放弃修改"} << QString();
    QTest::newRow("重试 on a full disk, then 放弃修改") << QStringList{"重试", "放弃修改"} << QString();
    QTest::newRow("另存为…") << QStringList{"另存为…", "copy.txt"} << QStringLiteral("copy.txt");
}

void KeepingTest::closing_with_changes_not_saved_asks()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, copy);
    if (!copy.isEmpty())
        answers.last() = homes_.filePath(copy);
    PartsStore& store = parts_store();
    QCOMPARE(store.change([](PartsCollection& p) { return add_values(p, my_box, {{470000, 20}}); }), QString());
    QVERIFY(settled(store));
    const QByteArray saved = contents(parts_path());
    store.set_write_fault([](WriteStep) { return ENOSPC; });
    QCOMPARE(store.change([](PartsCollection& p) { return add_values(p, my_box, {{47, 1}}); }), QString());
    QVERIFY(settled(store));
    const PartsCollection changed = store.collection();
    QVERIFY(QFile::exists(parts_path() + ".recovery"));

    QWidget window;
    ask_before_dropping_parts(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Answerer answerer(answers);
    window.close();
    QCOMPARE(answerer.asked().value(0), QStringLiteral("未保存提问"));
    QCOMPARE(answerer.asked().size(), answers.size());
    QVERIFY(!window.isVisible());
    QCOMPARE(contents(parts_path()), saved);
    QVERIFY(!QFile::exists(parts_path() + ".recovery"));
    if (!copy.isEmpty())
        QCOMPARE(read_parts_file(contents(homes_.filePath(copy)).toStdString()).collection, changed);
    QVERIFY(store.all_saved());
}

void KeepingTest::the_next_start_offers_what_was_kept_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("restored");
    QTest::newRow("恢复") << QStringLiteral("恢复") << true;
    QTest::newRow("丢弃") << QStringLiteral("丢弃") << false;
}

void KeepingTest::the_next_start_offers_what_was_kept()
{
    QFETCH(QString, answer);
    QFETCH(bool, restored);
    const PartsCollection kept_values{{PartBox{my_box, "", {{47, 1}, {470000, 20}}}}};
    {
        QFile file(parts_path() + ".recovery");
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(write_parts_file(kept_values)));
    }
    QWidget window;
    window.show();
    Answerer answerer({answer});
    offer_recovered_parts(&window);
    QCOMPARE(answerer.asked(), QStringList{"恢复提问"});
    PartsStore& store = parts_store();
    QCOMPARE(store.collection() == kept_values, restored);
    QVERIFY(settled(store));
    QCOMPARE(read_parts_file(contents(parts_path()).toStdString()).collection == kept_values, restored);
    QVERIFY(!QFile::exists(parts_path() + ".recovery"));
}

QTEST_MAIN(KeepingTest)
#include "keeping_test.moc"
