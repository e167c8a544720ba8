// 标签 printed through a real print queue: the test starts a CUPS daemon of
// its own, with a private configuration in a temporary folder and one queue
// whose backend keeps what it is sent, prints page 2 of a job in two copies,
// and compares what the queue got with page 2 of the export. Where CUPS
// cannot run (no cupsd, or it does not start) the test says so and is
// skipped; the printer's code path is then checked by labels_render_test
// through a PDF printer.
// Qt first: moc cannot parse <compare>, which the core includes, before Qt's
// headers have been read.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "labels/label_output.h"
#include "core/labels/label_sources.h"
#include "toolkit/qt_text.h"

namespace {

// Runs a program to its end: its standard output, empty when it failed.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString cups_program(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name),
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
}

bool write_file(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// The queue's backend: keeps the job it is sent, and the copies asked for.
constexpr char backend[] = R"(#!/bin/sh
[ $# -eq 0 ] && { echo 'direct keep "Unknown" "Quillora test queue"'; exit 0; }
out="${DEVICE_URI#keep:}"
echo "$4" > "$out.copies"
if [ -n "$6" ]; then cat "$6" > "$out.part"; else cat > "$out.part"; fi
mv "$out.part" "$out"
)";

}  // namespace

class LabelsCupsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        const QString cupsd = cups_program("cupsd");
        const QString lpadmin = cups_program("lpadmin");
        if (cupsd.isEmpty() || lpadmin.isEmpty())
            QSKIP("CUPS cannot run here: no cupsd or lpadmin (Debian packages cups-daemon and cups-client); "
                  "labels_render_test checks the printer's code path through a PDF printer");
        QVERIFY(dir_.isValid());
        const QDir dir(dir_.path());
        for (const char* sub : {"state", "cache", "spool/tmp", "log", "out", "bin/backend"})
            QVERIFY(dir.mkpath(QString::fromLatin1(sub)));
        QVERIFY(QFile::link(QStringLiteral("/usr/lib/cups/daemon"), dir.filePath(QStringLiteral("bin/daemon"))));
        const QString keep = dir.filePath(QStringLiteral("bin/backend/keep"));
        QVERIFY(write_file(keep, QString::fromLatin1(backend)));
        // Backends readable by others run as the queue's user; this one runs as whoever runs the test.
        QVERIFY(QFile::setPermissions(keep, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        socket_ = dir.filePath(QStringLiteral("cups.sock"));
        QVERIFY(write_file(dir.filePath(QStringLiteral("cupsd.conf")),
                           QStringLiteral("Listen %1\nLogLevel info\nBrowsing No\nWebInterface No\n"
                                          "DefaultAuthType None\n<Location />\nOrder allow,deny\nAllow all\n"
                                          "</Location>\n<Policy default>\n<Limit All>\nOrder deny,allow\n"
                                          "</Limit>\n</Policy>\n")
                               .arg(socket_)));
        QVERIFY(write_file(dir.filePath(QStringLiteral("cups-files.conf")),
                           QStringLiteral("ServerRoot %1\nStateDir %1/state\nCacheDir %1/cache\n"
                                          "RequestRoot %1/spool\nTempDir %1/spool/tmp\nServerBin %1/bin\n"
                                          "DataDir /usr/share/cups\nAccessLog %1/log/access_log\n"
                                          "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                                          "SystemGroup root\n")
                               .arg(dir_.path())));
        cupsd_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), dir.filePath(QStringLiteral("cupsd.conf")),
                             QStringLiteral("-s"), dir.filePath(QStringLiteral("cups-files.conf"))});
        if (!cupsd_.waitForStarted(10'000))
            QSKIP("CUPS cannot run here: cupsd did not start");
        // The client library and Qt's CUPS support read the server from here.
        qputenv("CUPS_SERVER", socket_.toLocal8Bit());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket_) || cupsd_.state() == QProcess::NotRunning, 30'000);
        if (cupsd_.state() == QProcess::NotRunning)
            QSKIP(qPrintable(QStringLiteral("CUPS cannot run here: cupsd stopped: ") +
                             QString::fromLocal8Bit(cupsd_.readAllStandardError())));
        printed_ = dir.filePath(QStringLiteral("out/printed.pdf"));
        // Raw: the queue passes on what Qt sends, so that it can be read back.
        const QStringList queue = {QStringLiteral("-p"), QStringLiteral("labels"),           QStringLiteral("-E"),
                                   QStringLiteral("-v"), QStringLiteral("keep:") + printed_, QStringLiteral("-m"),
                                   QStringLiteral("raw")};
        QTRY_COMPARE_WITH_TIMEOUT(QProcess::execute(lpadmin, queue), 0, 30'000);
    }

    void cleanupTestCase()
    {
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(10'000))
                cupsd_.kill();
        }
    }

    // Page 2 of 2 chosen, two copies: the queue gets page 2 once, as the
    // export has it, and is asked for two copies, which it makes itself.
    void a_print_queue_gets_page_2_alone()
    {
        LabelJob job;
        job.stock = preset_named("a4-4x10")->stock;
        for (const LabelItem& item : series_items(series_named("E24"), 1'000, 1'000'000))
            job.contents.push_back(label_content(item, {}));
        job.contents.resize(45);
        job.style.shown = {true, false, false, false, false, false, false};
        QCOMPARE(job_pages(job), 2);

        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(QStringLiteral("labels"));
        QVERIFY2(printer.isValid(), "Qt does not see the test's queue");
        QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
        prepare_printer(printer, job.stock);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 2);
        printer.setCopyCount(2);
        QVERIFY(printer.supportsMultipleCopies());
        const std::vector<int> pages = chosen_pages(printer, job);
        QCOMPARE(QList<int>(pages.begin(), pages.end()), QList<int>{2});
        paint_job_pages(printer, job, pages);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printed_), 60'000);

        QVERIFY(
            run(QStringLiteral("pdfinfo"), {printed_}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        const QString exported = dir_.filePath(QStringLiteral("whole.pdf"));
        QVERIFY(write_labels_pdf(exported, job));
        const QString second =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                              QStringLiteral("2"), exported, QStringLiteral("-")});
        QVERIFY(second.contains(to_qstring(job.contents.back().code)));
        QCOMPARE(run(QStringLiteral("pdftotext"), {printed_, QStringLiteral("-")}), second);
        QFile copies(printed_ + QStringLiteral(".copies"));
        QVERIFY(copies.open(QIODevice::ReadOnly));
        QCOMPARE(copies.readAll().trimmed(), QByteArray("2"));
    }

private:
    QTemporaryDir dir_{QStringLiteral("/tmp/quillora-cups-XXXXXX")};  // short: the socket's path has a limit
    QProcess cupsd_;
    QString socket_;
    QString printed_;
};

QTEST_MAIN(LabelsCupsTest)

#include "labels_cups_test.moc"
