// Answers worked out on the program's background thread
// (toolkit/background_work.h), so that a long search never freezes the
// window, and shown only if no newer question was asked meanwhile. A
// question that a newer one overtakes before its turn comes is skipped, so
// a key held down or a list flicked through leaves one search to run, not
// hundreds.
#pragma once

#include "toolkit/background_work.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>

class LatestAnswer : public QObject {
    Q_OBJECT

public:
    explicit LatestAnswer(QObject* parent = nullptr) : QObject(parent) {}

    // Runs `work` off the window's thread, then `show` with its result on
    // the window's thread, unless ask or forget was called again meanwhile.
    template <typename Result>
    void ask(std::function<Result()> work, std::function<void(const Result&)> show)
    {
        const int question = ++*latest_;
        set_working(true);
        run_in_background([latest = latest_, question, work = std::move(work), show = std::move(show),
                           self = QPointer<LatestAnswer>(this)] {
            if (latest->load() != question)
                return;  // overtaken before its turn
            auto result = std::make_shared<Result>(work());
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [latest, question, result, show, self] {
                    if (!self || latest->load() != question)
                        return;
                    self->set_working(false);
                    show(*result);
                },
                Qt::QueuedConnection);
        });
    }

    // Drops the question under way: its answer will not be shown.
    void forget()
    {
        ++*latest_;
        set_working(false);
    }

    bool working() const { return working_; }

signals:
    // True from a question until its answer is shown or forgotten.
    void working_changed(bool working);

private:
    void set_working(bool working)
    {
        if (working_ == working)
            return;
        working_ = working;
        emit working_changed(working);
    }

    std::shared_ptr<std::atomic<int>> latest_ = std::make_shared<std::atomic<int>>(0);
    bool working_ = false;
};
