// 我的电阻 with large collections, on the window's thread: one value added to
// a 元件盒 of 100,000 values, and one note changed among 5,000 boxes with
// 阻值组合, 分压 and 标签 following the store, as the program wires them. Each is
// timed from the change to the table brought up to date, with the save
// (written whole to the file) and without it (the store told to stop before
// its first step, as when the save runs off the window's thread).
#include "combination/combination_page.h"
#include "divider/divider_page.h"
#include "labels/labels_page.h"
#include "parts/parts_page.h"
#include "parts/parts_store.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr std::string_view big_box = "大盒";

PartsCollection large_collection(std::size_t boxes, std::size_t values_each)
{
    PartsCollection collection;
    for (std::size_t b = 0; b < boxes; ++b) {
        PartBox box{boxes == 1 ? std::string(big_box) : "盒 " + std::to_string(b), "", {}};
        for (std::size_t v = 0; v < values_each; ++v)
            box.values.push_back({Centiohms(100 + 2 * v), 1});
        collection.boxes.push_back(std::move(box));
    }
    return collection;
}

struct Window {
    explicit Window(const PartsCollection& collection, bool with_tools) : store(directory.filePath("parts.txt"))
    {
        store.change([&](PartsCollection& parts) {
            parts = collection;
            return std::string();
        });
        page.show();
        if (with_tools) {
            for (auto* tool : {static_cast<QWidget*>(&combination), static_cast<QWidget*>(&divider)})
                tool->show();
            combination.set_parts(store.collection());
            divider.set_parts(store.collection());
            QObject::connect(&store, &PartsStore::changed, &combination,
                             [this] { combination.set_parts(store.collection()); });
            QObject::connect(&store, &PartsStore::changed, &divider, [this] { divider.set_parts(store.collection()); });
            // 标签 is handed every box's values after each change, as app/toolbox_opening.cpp does.
            const auto hand_in = [this] {
                for (const PartBox& box : store.collection().boxes) {
                    std::vector<LabelItem> items;
                    for (const PartValue& part : box.values)
                        items.push_back({part.value,
                                         part.quantity ? std::optional<int>(int(*part.quantity)) : std::nullopt,
                                         box.note});
                    labels.set_source_items(QStringLiteral("元件盒：") + QString::fromStdString(box.name), items);
                }
            };
            hand_in();
            labels.show();
            QObject::connect(&store, &PartsStore::changed, &labels, hand_in);
        }
        QCoreApplication::processEvents();
    }

    QTemporaryDir directory;
    PartsStore store;
    PartsPage page{store};
    CombinationPage combination;
    DividerPage divider;
    LabelsPage labels;
};

void with_or_without_the_save(benchmark::State& run, Window& window)
{
    if (run.range(0) == 0)
        window.store.set_save_interruption([] { return false; });
    run.SetLabel(run.range(0) ? "the save included" : "without the save");
}

void add_to_a_box_of_100000(benchmark::State& run)
{
    Window window(large_collection(1, 100'000), false);
    window.page.findChild<QWidget*>("元件盒")->setFocus();
    with_or_without_the_save(run, window);
    Centiohms added = 1'000'001;  // odd: never one of the box's
    for (auto _ : run) {
        const std::string box(big_box);
        window.store.change([=](PartsCollection& parts) { return add_values(parts, box, {{added, 1}}); });
        QCoreApplication::processEvents();  // the table brought up to date
        added += 2;
    }
}
BENCHMARK(add_to_a_box_of_100000)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

void note_among_5000_boxes(benchmark::State& run)
{
    Window window(large_collection(5000, 20), true);
    with_or_without_the_save(run, window);
    int count = 0;
    for (auto _ : run) {
        const std::string note = std::to_string(++count);
        window.store.change([=](PartsCollection& parts) { return set_box_note(parts, "盒 0", note); });
        QCoreApplication::processEvents();
    }
}
BENCHMARK(note_among_5000_boxes)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
