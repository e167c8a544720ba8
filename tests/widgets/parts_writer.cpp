// A second program on the file of 我的电阻, for parts_store_test: `add PATH
// FIRST COUNT` adds the values FIRST to FIRST + COUNT - 1 centiohms to 我的元件盒,
// one change and one save each on the background worker (a save that finds
// the file locked made again as the program would), then exits; `churn PATH`
// saves a large collection again and again, saying "saving" after the first,
// until it is killed; `hold PATH` takes the file's lock, says "holding", and
// keeps it until it is killed.
#include "parts/parts_store.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLockFile>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3)
        return 2;
    if (arguments[1] == QStringLiteral("hold")) {
        QLockFile lock(arguments[2] + QStringLiteral(".lock"));
        if (!lock.tryLock(10000))
            return 1;
        std::printf("holding\n");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(60);
    }
    PartsStore store(arguments[2]);
    const std::string box(first_box_name);
    if (arguments[1] == QStringLiteral("add") && arguments.size() == 5) {
        const Centiohms first = arguments[3].toLongLong();
        QDeadlineTimer deadline(60000);
        for (Centiohms value = first; value < first + arguments[4].toLongLong(); ++value) {
            if (!store.change([=](PartsCollection& parts) { return add_values(parts, box, {{value, 1}}); }).isEmpty())
                return 1;
            while (store.saving() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        }
        // A last save that found the other's lock is made again shortly, as
        // in the program's own event loop.
        while (!store.all_saved() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        return store.all_saved() && store.problem().isEmpty() ? 0 : 1;
    }
    if (arguments[1] == QStringLiteral("churn")) {
        for (Centiohms round = 1;; ++round) {
            std::vector<PartValue> values;
            for (Centiohms value = 1; value <= 2000; ++value)
                values.push_back({value * 100 + round % 100, round});
            store.change([=](PartsCollection& parts) {
                parts.boxes = {{box, "round " + std::to_string(round), values}};
                return std::string();
            });
            store.save_now();
            if (round == 1) {
                std::printf("saving\n");
                std::fflush(stdout);
            }
        }
    }
    return 2;
}
