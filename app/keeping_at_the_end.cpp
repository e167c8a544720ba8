/*
 * Turns the end signals and the main window's closing into orderly ends that keep 我的电阻's changes.
 * An async-signal handler and a QSocketNotifier share signal_pipe: the handler writes a byte, and
 * the event loop reads it and exits. quit_on_end_signals needs the QCoreApplication to exist,
 * since the notifier is parented to it. The close filter tries save_now first and asks only when
 * that fails, looping until one answer ends it. offer_recovered_parts runs once at start, after
 * the window is shown.
 */
#include "app/keeping_at_the_end.h"

#include "app/toolbox_opening.h"
#include "parts/parts_store.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Both ends stay -1 until pipe2 succeeds; the handler is installed only after that, so it never
// writes to -1.
int signal_pipe[2] = {-1, -1};

extern "C" void on_end_signal(int)
{
    // write may change errno, and the interrupted code may be about to read it.
    const int saved_errno = errno;
    const char byte = 1;
    // The write end is non-blocking, so a full pipe makes write fail instead of blocking inside
    // the handler; the bytes already waiting still wake the loop.
    [[maybe_unused]] const ssize_t written = write(signal_pipe[1], &byte, 1);
    errno = saved_errno;
}

enum class Answer { retry, save_as, discard, stay };

// Closing the box without one of the three buttons leaves clickedButton matching none of them,
// which gives stay.
Answer ask_about_unsaved(QWidget* window, const PartsStore& store)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("我的电阻没有保存"),
                    QStringLiteral("我的电阻的修改还没有保存：\n%1\n\n这些修改暂存在 %2，下次启动时可以恢复。")
                        .arg(store.problem(), QDir::toNativeSeparators(store.recovery_path())),
                    QMessageBox::NoButton, window);
    box.setObjectName(QStringLiteral("未保存提问"));
    // Plain text, so that the store's problem text and the path are shown as they are and not read
    // as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* retry = box.addButton(QStringLiteral("重试"), QMessageBox::AcceptRole);
    QPushButton* save_as = box.addButton(QStringLiteral("另存为…"), QMessageBox::ActionRole);
    QPushButton* discard = box.addButton(QStringLiteral("放弃修改"), QMessageBox::DestructiveRole);
    box.setDefaultButton(retry);
    box.exec();
    if (box.clickedButton() == retry)
        return Answer::retry;
    if (box.clickedButton() == save_as)
        return Answer::save_as;
    if (box.clickedButton() == discard)
        return Answer::discard;
    return Answer::stay;
}

// Closing the main window ends the program: while 我的电阻 has changes not
// saved, it asks until they are saved, saved elsewhere or given up, or the
// window stays.
class PartsAtTheEnd : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning false passes every other event on untouched.
        if (event->type() != QEvent::Close)
            return false;
        PartsStore* store = made_parts_store();
        // With no store made, or a save that succeeds, the window closes without a question.
        if (!store || store->save_now())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        // A failed retry or a failed or cancelled 另存为… falls to the end of the switch and asks
        // again.
        for (;;) {
            switch (ask_about_unsaved(window, *store)) {
            case Answer::retry:
                if (store->save_now())
                    return false;
                break;
            case Answer::save_as: {
                const QString path = QFileDialog::getSaveFileName(window, QStringLiteral("另存为…"),
                                                                  QDir::homePath() + QStringLiteral("/parts.txt"));
                // An empty path means the file dialog was cancelled.
                if (path.isEmpty())
                    break;
                const QString failure = store->save_copy(path);
                if (failure.isEmpty()) {
                    // The copy now holds the changes, so they are dropped from the store before
                    // the window closes.
                    store->drop_unsaved();
                    return false;
                }
                QMessageBox::warning(window, QStringLiteral("没有保存"),
                                     QStringLiteral("无法写入 %1：%2").arg(QDir::toNativeSeparators(path), failure));
                break;
            }
            case Answer::discard: store->drop_unsaved(); return false;
            // Ignoring the event and reporting it consumed keeps the window open.
            case Answer::stay: event->ignore(); return true;
            }
        }
    }
};

}  // namespace

void quit_on_end_signals()
{
    // On failure no handler is installed, and both signals keep their default action.
    if (pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        // Several signals may have left several bytes; the non-blocking read fails once the pipe
        // is empty, which ends the loop.
        while (read(signal_pipe[0], bytes, sizeof bytes) > 0) {
        }
        // exit(), not quit(), which asks the windows to close: a logout is
        // not held by the question about changes not saved, which are kept
        // for recovery when the store ends.
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = on_end_signal;
    sigemptyset(&action.sa_mask);
    // Calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void ask_before_dropping_parts(QWidget* main_window)
{
    // The filter is the window's child, so it is deleted with it.
    main_window->installEventFilter(new PartsAtTheEnd(main_window));
}

void offer_recovered_parts(QWidget* main_window)
{
    if (!PartsStore::recovery_waiting())
        return;
    PartsStore& store = parts_store();
    if (!store.recovered())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("恢复我的电阻"),
                    QStringLiteral("上次没有保存的我的电阻修改暂存在 %1。\n恢复这些修改吗？")
                        .arg(QDir::toNativeSeparators(store.recovery_path())),
                    QMessageBox::NoButton, main_window);
    box.setObjectName(QStringLiteral("恢复提问"));
    box.setTextFormat(Qt::PlainText);
    QPushButton* restore = box.addButton(QStringLiteral("恢复"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("丢弃"), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    box.exec();
    // Closing the box without a button neither restores nor discards the kept changes.
    if (box.clickedButton() == restore)
        store.restore_recovered();
    else if (box.clickedButton() == discard)
        store.discard_recovered();
}
