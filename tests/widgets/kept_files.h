// For the tests of what the program keeps: a file's bytes, and a wait for
// the save a store runs on the background worker.
#pragma once

#include "parts/parts_store.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

inline QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Waits, the events handled, until the store's save under way has ended.
inline bool settled(const PartsStore& store)
{
    QDeadlineTimer deadline(30000);
    while (store.saving() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return !store.saving();
}
