// The window 工具箱: its list of tools chosen by the keyboard, opened once
// however often it is asked for, its frame and last tool kept across runs
// and checked when read back, a settings file that cannot be read kept
// aside, inputs written soon after they change, room for a whole answer, and answers worked out off the window's
// thread, the newest only.
#include "tests/widgets/widget_fixture.h"

#include "toolbox/toolbox_settings.h"
#include "toolkit/answer_table.h"
#include "toolkit/latest_answer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

QString settings_path()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "quillora", "quillora").fileName();
}

}  // namespace

class ToolboxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void keys_choose_the_tool_data();
    void keys_choose_the_tool();
    void is_opened_once_and_raised();
    void its_frame_and_tool_are_kept();
    void a_maximised_window_keeps_its_normal_frame();
    void it_opens_beside_the_main_window_where_there_is_room();
    void nonsense_settings_give_the_defaults_data();
    void nonsense_settings_give_the_defaults();
    void an_unreadable_settings_file_is_kept_aside();
    void inputs_are_written_soon_after_they_change();
    void a_settings_write_that_failed_is_said();
    void a_whole_answer_fits_its_default_size();
    void answers_are_worked_out_off_the_windows_thread();
    void only_the_newest_answer_is_shown();
};

void ToolboxTest::keys_choose_the_tool_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("in_the_list");  // the key pressed in the list, or in a box of the page
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("chosen");
    const int last = int(design_tools().size()) - 1;
    QTest::newRow("Down in the list") << 0 << true << QKeyCombination(Qt::Key_Down) << 1;
    QTest::newRow("Up in the list") << 1 << true << QKeyCombination(Qt::Key_Up) << 0;
    QTest::newRow("End in the list") << 0 << true << QKeyCombination(Qt::Key_End) << last;
    QTest::newRow("Home in the list") << last << true << QKeyCombination(Qt::Key_Home) << 0;
    QTest::newRow("Ctrl+PgDn in a box") << 0 << false << QKeyCombination(Qt::CTRL | Qt::Key_PageDown) << 1;
    QTest::newRow("Ctrl+PgDn past the last, to the first")
        << last << false << QKeyCombination(Qt::CTRL | Qt::Key_PageDown) << 0;
    QTest::newRow("Ctrl+PgUp in a box") << 1 << false << QKeyCombination(Qt::CTRL | Qt::Key_PageUp) << 0;
    QTest::newRow("Ctrl+PgUp before the first, to the last")
        << 0 << false << QKeyCombination(Qt::CTRL | Qt::Key_PageUp) << last;
}

void ToolboxTest::keys_choose_the_tool()
{
    QFETCH(int, from);
    QFETCH(bool, in_the_list);
    QFETCH(QKeyCombination, key);
    QFETCH(int, chosen);
    ToolboxFixture toolbox(from);
    QVERIFY(QTest::qWaitForWindowActive(toolbox.window.get()));
    auto* list = toolbox.child<QListWidget>("工具列表");
    QWidget* focus = list;
    if (!in_the_list)
        focus = toolbox.page()->findChildren<QLineEdit*>().first();
    focus->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focus);
    QTest::keyClick(focus, key.key(), key.keyboardModifiers());
    QCOMPARE(toolbox.window->chosen_tool(), chosen);
    QVERIFY(toolbox.page()->isVisible());
    QCOMPARE(toolbox.page()->accessibleName(), list->item(chosen)->text());
    if (in_the_list) {  // Tab enters the page chosen
        QTest::keyClick(list, Qt::Key_Tab);
        QVERIFY2(toolbox.page()->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(QApplication::focusWidget()->objectName()));
    }
    // From a box, the line that a screen reader hears says the tool's name,
    // and the keys stay in the pages: on the new page's first control.
    if (!in_the_list) {
        QCOMPARE(toolbox.child<QLabel>("工具名称")->accessibleDescription(), list->item(chosen)->text());
        QVERIFY(toolbox.page()->isAncestorOf(QApplication::focusWidget()));
        QWidget* first = QApplication::focusWidget();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Tab);  // the same control Tab takes from the list
        QCOMPARE(QApplication::focusWidget(), first);
    }
}

void ToolboxTest::is_opened_once_and_raised()
{
    start_from_default_settings();
    ToolboxWindow* first = open_toolbox();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    first->choose_tool(1);
    QCOMPARE(open_toolbox(), first);
    QCOMPARE(open_toolbox()->chosen_tool(), 1);
    first->close();  // deleted on closing
    QTRY_VERIFY(QApplication::topLevelWidgets().count(first) == 0);
    ToolboxWindow* second = open_toolbox();
    QCOMPARE(second->chosen_tool(), 1);  // kept when it closed
    second->close();
}

void ToolboxTest::its_frame_and_tool_are_kept()
{
    start_from_default_settings();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    {
        ToolboxWindow toolbox(design_tools());
        toolbox.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toolbox));
        QVERIFY(toolbox.width() <= 820 && toolbox.height() <= 620);
        QVERIFY2(area.contains(toolbox.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                        .arg(toolbox.frameGeometry().x())
                                                                        .arg(toolbox.frameGeometry().y())
                                                                        .arg(toolbox.frameGeometry().width())
                                                                        .arg(toolbox.frameGeometry().height())));
        toolbox.choose_tool(1);
        toolbox.resize(700, 500);
        toolbox.move(area.topLeft() + QPoint(30, 40));
        toolbox.close();
    }
    ToolboxWindow again(design_tools());
    QCOMPARE(again.size(), QSize(700, 500));
    QCOMPARE(again.pos(), area.topLeft() + QPoint(30, 40));
    QCOMPARE(again.chosen_tool(), 1);
}

// Quit maximised: the normal frame and the flag are kept; the next window
// opens maximised, and un-maximised it has the earlier frame again.
void ToolboxTest::a_maximised_window_keeps_its_normal_frame()
{
    start_from_default_settings();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint place = area.topLeft() + QPoint(30, 40);
    {
        ToolboxWindow toolbox(design_tools());
        toolbox.resize(700, 500);
        toolbox.move(place);
        toolbox.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toolbox));
        toolbox.setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(toolbox.size() != QSize(700, 500));
        toolbox.close();
    }
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "quillora", "quillora");
    QCOMPARE(settings.value("toolbox/maximised").toString(), "true");
    QCOMPARE(settings.value("toolbox/frame").toList(), (QList<QVariant>{place.x(), place.y(), 700, 500}));

    ToolboxWindow again(design_tools());
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QVERIFY(again.isMaximized());
    QTRY_VERIFY(again.width() > 700 && again.height() > 500);
    again.showNormal();
    QTRY_COMPARE(again.size(), QSize(700, 500));
    QCOMPARE(again.pos(), place);

    // Closed un-maximised, it is not maximised the next time.
    again.close();
    ToolboxWindow third(design_tools());
    third.show();
    QVERIFY(QTest::qWaitForWindowExposed(&third));
    QVERIFY(!third.isMaximized());
    QCOMPARE(third.size(), QSize(700, 500));
}

void ToolboxTest::it_opens_beside_the_main_window_where_there_is_room()
{
    start_from_default_settings();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size(300, 200);
    const QRect main(area.topLeft() + QPoint(10, 10), QSize(100, 80));
    const QRect beside = window_frame_beside(main, size);
    QCOMPARE(beside.topLeft(), QPoint(main.right() + 9, main.top()));
    QVERIFY(!beside.intersects(main));
    // No room to the right of a window at the screen's right edge.
    QVERIFY(!window_frame_beside(main.translated(area.width() - 120, 0), size).isValid());
    // A remembered place wins.
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "quillora", "quillora");
        settings.setValue("toolbox/frame", QList<QVariant>{area.x() + 200, area.y() + 150, 300, 200});
    }
    ToolboxWindow toolbox(design_tools());
    toolbox.place_beside(main);
    QCOMPARE(toolbox.pos(), area.topLeft() + QPoint(200, 150));
}

void ToolboxTest::nonsense_settings_give_the_defaults_data()
{
    QTest::addColumn<QVariant>("frame");
    QTest::addColumn<QVariant>("tool");
    QTest::addColumn<QVariant>("series");
    QTest::newRow("off every screen") << QVariant(QList<QVariant>{-30000, -30000, 700, 500}) << QVariant(7)
                                      << QVariant(99);
    QTest::newRow("words") << QVariant("left") << QVariant("分压") << QVariant("E24");
    QTest::newRow("larger than any screen")
        << QVariant(QList<QVariant>{0, 0, 90000, 90000}) << QVariant(-1) << QVariant(-3);
}

void ToolboxTest::nonsense_settings_give_the_defaults()
{
    QFETCH(QVariant, frame);
    QFETCH(QVariant, tool);
    QFETCH(QVariant, series);
    start_from_default_settings();
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "quillora", "quillora");
        settings.setValue("toolbox/frame", frame);
        settings.setValue("toolbox/tool", tool);
        settings.setValue("combination/series", series);
    }
    ToolboxWindow toolbox(design_tools());
    toolbox.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolbox));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(area.intersects(toolbox.frameGeometry()), "the window opened off every screen");
    QVERIFY(toolbox.width() <= area.width() && toolbox.height() <= area.height());
    QCOMPARE(toolbox.chosen_tool(), 0);
    QCOMPARE(child<QComboBox>(&toolbox, "系列")->currentText(), "E24");
}

// A file Qt cannot read is moved aside with its content, the window says
// where, and starts from its defaults; the next save writes a new file.
void ToolboxTest::an_unreadable_settings_file_is_kept_aside()
{
    start_from_default_settings();
    const QByteArray damaged("[toolbox\ntool=1\n");  // a section never closed
    {
        QFile file(settings_path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    ToolboxWindow toolbox(design_tools());
    toolbox.show();
    auto* line = child<QLabel>(&toolbox, "设置提示");
    QVERIFY(line->isVisible());
    const QString aside = line->text().section("已另存为 ", 1).section("；", 0, 0);
    QFile kept(aside);
    QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(aside));
    QCOMPARE(kept.readAll(), damaged);
    QCOMPARE(toolbox.chosen_tool(), 0);
    QFile::remove(aside);
}

// Typed inputs reach the settings file a moment later, the window still
// open, as a logout that ends the program by a signal would need; a word
// typed key by key is written once.
void ToolboxTest::inputs_are_written_soon_after_they_change()
{
    ToolboxFixture toolbox(0);
    QVERIFY(QTest::qWaitForWindowExposed(toolbox.window.get()));
    QFile::remove(settings_path());
    QTest::keyClicks(toolbox.child<QLineEdit>("目标阻值"), "4.7");
    const auto file_text = [] {
        QFile file(settings_path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QVERIFY(!file_text().contains("4.7"));
    QTRY_VERIFY_WITH_TIMEOUT(file_text().contains("4.7"), 5000);
    QCOMPARE(QSettings(settings_path(), QSettings::IniFormat).value("toolbox/tool").toInt(), 0);

    // Another tool chosen: written too.
    toolbox.window->choose_tool(1);
    QTRY_COMPARE_WITH_TIMEOUT(QSettings(settings_path(), QSettings::IniFormat).value("toolbox/tool").toInt(), 1, 5000);
    QVERIFY(!toolbox.child<QLabel>("设置提示")->isVisible());
}

// A file where the settings' directory should be: no one, not even root,
// can write there. The line under the tools says so in words of its own,
// and goes once a write succeeds.
void ToolboxTest::a_settings_write_that_failed_is_said()
{
    ToolboxFixture toolbox(0);
    QVERIFY(QTest::qWaitForWindowExposed(toolbox.window.get()));
    const QString directory = QFileInfo(settings_path()).absolutePath();
    QVERIFY(QDir(directory).removeRecursively());
    {
        QFile blocking(directory);
        QVERIFY(blocking.open(QIODevice::WriteOnly));
    }
    toolbox.window->save_settings();
    auto* line = toolbox.child<QLabel>("设置提示");
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), QStringLiteral("设置没有保存：无法写入（同名的文件已经存在）"));
    QVERIFY(QFile::remove(directory));
    toolbox.window->save_settings();
    QVERIFY(!line->isVisible());
    QVERIFY(QFile::exists(settings_path()));
}

// Five lines of 阻值组合 stand whole in the table at the window's default
// size, with no scroll bar; ctest runs this at scale 1 and 2.
void ToolboxTest::a_whole_answer_fits_its_default_size()
{
    ToolboxFixture toolbox(0);
    toolbox.window->resize(820, 620);  // the default on a screen large enough
    QVERIFY(QTest::qWaitForWindowExposed(toolbox.window.get()));
    child<QComboBox>(toolbox.window.get(), "系列")->setCurrentIndex(6);  // E192: the longest lines
    type_and_enter(child<QLineEdit>(toolbox.window.get(), "目标阻值"), "1234.5678");
    auto* table = child<AnswerTable>(toolbox.window.get(), "组合结果");
    QTRY_COMPARE(table->rowCount(), 5);
    QApplication::processEvents();
    QVERIFY(!table->verticalScrollBar()->isVisible());
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    auto* scroll = child<QScrollArea>(toolbox.window.get(), "工具页");
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
}

void ToolboxTest::answers_are_worked_out_off_the_windows_thread()
{
    LatestAnswer latest;
    QSemaphore release;
    QThread* worked_on = nullptr;
    int shown = 0;
    QVERIFY(!latest.working());
    latest.ask<int>(
        [&] {
            worked_on = QThread::currentThread();
            release.acquire();  // a search that takes as long as the test wants
            return 42;
        },
        [&](const int& answer) { shown = answer; });
    QVERIFY(latest.working());
    // The window answers meanwhile: a timer of its event loop fires.
    bool ticked = false;
    QTimer::singleShot(0, [&] { ticked = true; });
    QTRY_VERIFY(ticked);
    QCOMPARE(shown, 0);
    release.release();
    QTRY_COMPARE(shown, 42);
    QVERIFY(worked_on && worked_on != QThread::currentThread());
    QVERIFY(!latest.working());
}

// Three questions while the first is worked out: the second is skipped, and
// only the third's answer is shown, never the first's after it.
void ToolboxTest::only_the_newest_answer_is_shown()
{
    LatestAnswer latest;
    QSemaphore release;
    QStringList worked, shown;
    const auto ask = [&](const QString& question, bool wait) {
        latest.ask<QString>(
            [&, question, wait] {
                if (wait)
                    release.acquire();
                return question;
            },
            [&](const QString& answer) { shown << answer; });
        Q_UNUSED(worked);
    };
    ask("first", true);
    ask("second", false);
    ask("third", false);
    release.release();
    QTRY_VERIFY(!latest.working());
    QTest::qWait(50);  // any late answer of the first would arrive now
    QCOMPARE(shown, QStringList{"third"});
}

QTEST_MAIN(ToolboxTest)
#include "toolbox_test.moc"
