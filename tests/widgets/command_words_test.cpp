// The command line and the window say the same: 阻值组合's page asked a
// question copies the same lines as `quillora combine` prints for it, the
// main window describes the bands an Enter paints as `quillora bands` does,
// and the commands find 我的电阻 in the file the window keeps.
#include "tests/widgets/widget_fixture.h"

#include "cli/my_parts.h"
#include "cli/run_command.h"
#include "parts/parts_store.h"
#include "toolkit/answer_table.h"

#include <QtTest>

#include <memory>
#include <optional>
#include <sstream>

class CommandWordsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void the_command_finds_the_windows_parts_file_data();
    void the_command_finds_the_windows_parts_file();
    void combine_prints_what_the_page_copies_data();
    void combine_prints_what_the_page_copies();
    void bands_prints_what_the_main_window_describes_data();
    void bands_prints_what_the_main_window_describes();
};

void CommandWordsTest::the_command_finds_the_windows_parts_file_data()
{
    QTest::addColumn<QByteArray>("data_home");  // empty: unset
    QTest::newRow("XDG_DATA_HOME set") << QByteArray("/tmp/quillora-data");
    QTest::newRow("XDG_DATA_HOME unset: HOME's") << QByteArray();
}

namespace {

// The command's stdout for `args`, none when it did not end with 0 and
// nothing on stderr.
std::optional<QString> command_out(const QStringList& args)
{
    std::vector<std::string> texts;
    for (const QString& arg : args)
        texts.push_back(arg.toStdString());
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    std::ostringstream out;
    std::ostringstream err;
    if (run_command(views, out, err) != 0 || !err.str().empty())
        return std::nullopt;
    return QString::fromStdString(out.str());
}

}  // namespace

// The program's own name and Qt's real locations, as the program runs.
void CommandWordsTest::the_command_finds_the_windows_parts_file()
{
    QFETCH(QByteArray, data_home);
    const QString test_name = QCoreApplication::applicationName();
    const QByteArray old_data_home = qgetenv("XDG_DATA_HOME");
    QCoreApplication::setApplicationName(QStringLiteral("quillora"));
    QStandardPaths::setTestModeEnabled(false);
    if (data_home.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", data_home);
    const QString window_path = PartsStore::default_path();
    const std::string command_path = parts_file_path();
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(test_name);
    if (old_data_home.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", old_data_home);
    QCOMPARE(QString::fromStdString(command_path), window_path);
}

void CommandWordsTest::combine_prints_what_the_page_copies_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unit");  // the selector's index: 0 Ω, 1 KΩ, 2 MΩ
    QTest::addColumn<int>("series");
    QTest::addColumn<QString>("left_out");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("4.3 KΩ in E12") << "4.3" << 1 << 2 << ""
                                   << QStringList{"combine", "4.3", "--unit", "KΩ", "--series", "E12"};
    QTest::newRow("4K99 in E24 without 4K7 and 10K")
        << "4K99" << 0 << 3 << "4K7, 10K" << QStringList{"combine", "4K99", "--leave-out", "4K7, 10K"};
    QTest::newRow("0.47 Ω in E6") << "0.47" << 0 << 1 << "" << QStringList{"combine", "0.47", "--series", "e6"};
}

void CommandWordsTest::combine_prints_what_the_page_copies()
{
    QFETCH(QString, typed);
    QFETCH(int, unit);
    QFETCH(int, series);
    QFETCH(QString, left_out);
    QFETCH(QStringList, args);
    ToolboxFixture toolbox(0);
    QVERIFY(QTest::qWaitForWindowExposed(toolbox.window.get()));
    toolbox.child<QComboBox>("目标单位")->setCurrentIndex(unit);
    toolbox.child<QComboBox>("系列")->setCurrentIndex(series);
    type_and_enter(toolbox.child<QLineEdit>("不用的阻值"), left_out);
    type_and_enter(toolbox.child<QLineEdit>("目标阻值"), typed);
    auto* table = toolbox.child<AnswerTable>("组合结果");
    QTRY_VERIFY(!table->plain_text().isEmpty());

    QCOMPARE(command_out(args), std::optional(table->plain_text() + "\n"));
}

void CommandWordsTest::bands_prints_what_the_main_window_describes_data()
{
    QTest::addColumn<int>("resistor");  // 组合框1's index
    QTest::addColumn<int>("unit");      // 组合框2's index
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("4.75 KΩ cut to 4.7 KΩ on 4 bands")
        << 0 << 1 << "4.75" << QStringList{"bands", "4.75", "--unit", "KΩ"};
    QTest::newRow("the code 4K99 on 5 bands, in Ω")
        << 1 << 0 << "4K99" << QStringList{"bands", "4K99", "--bands", "5", "--unit", "Ω"};
    QTest::newRow("2.2 MΩ on 6 bands") << 2 << 2 << "2.2" << QStringList{"bands", "2.2", "--bands", "6", "--unit", "M"};
}

// The tooltip of 编辑框1 after the Enter is the command's answer after its
// line of colours; both tell 我的电阻 of an empty data directory.
void CommandWordsTest::bands_prints_what_the_main_window_describes()
{
    QFETCH(int, resistor);
    QFETCH(int, unit);
    QFETCH(QString, typed);
    QFETCH(QStringList, args);
    QTemporaryDir data_home;
    QVERIFY(data_home.isValid());
    qputenv("XDG_DATA_HOME", data_home.path().toUtf8());
    MainWindowFixture main;
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));
    main.choose(resistor, unit);
    type_and_enter(main.child<QLineEdit>("编辑框1"), typed);
    const std::optional<QString> out = command_out(args);
    qunsetenv("XDG_DATA_HOME");
    QVERIFY(out);
    QCOMPARE(out->section('\n', 1), main.child<QLineEdit>("编辑框1")->toolTip() + "\n");
    QCOMPARE(main.errors, QStringList());
}

QTEST_MAIN(CommandWordsTest)
#include "command_words_test.moc"
