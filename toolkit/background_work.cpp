#include "toolkit/background_work.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

void run_in_background(std::function<void()> work)
{
    // Owned by the application, which deletes it, and so waits for it, at
    // its end; made anew for another application.
    static QPointer<QThreadPool> worker;
    if (!worker) {
        worker = new QThreadPool(QCoreApplication::instance());
        worker->setMaxThreadCount(1);
    }
    worker->start(std::move(work));
}
