#include "app/toolbox_opening.h"

#include "combination/combination_page.h"
#include "divider/divider_page.h"
#include "labels/labels_page.h"
#include "led/led_page.h"
#include "network/network_page.h"
#include "parts/parts_page.h"
#include "parts/parts_store.h"
#include "power/power_page.h"
#include "toolbox/toolbox_window.h"

#include <QCoreApplication>

#include <algorithm>
#include <QPointer>

namespace {

// The labels of a 元件盒: its values with their quantities and its note.
std::vector<LabelItem> label_items(const PartBox& box)
{
    std::vector<LabelItem> items;
    for (const PartValue& part : box.values)
        items.push_back({part.value,
                         part.quantity ? std::optional<int>(int(std::min<std::int64_t>(*part.quantity, 1'000'000'000)))
                                       : std::nullopt,
                         box.note});
    return items;
}

// 标签, its sources 元件盒：<name> for every 元件盒 of 我的电阻, following the
// store's changes. They are handed in before its inputs are restored, so a
// remembered 元件盒 is chosen again.
LabelsPage* labels_page(PartsStore& store)
{
    auto* page = new LabelsPage;
    const auto hand_in = [page, &store] {
        for (const PartBox& box : store.collection().boxes)
            page->set_source_items(QStringLiteral("元件盒：") + QString::fromStdString(box.name), label_items(box));
    };
    hand_in();
    QObject::connect(&store, &PartsStore::changed, page, hand_in);
    return page;
}

}  // namespace

namespace {

QPointer<PartsStore> the_parts_store;

}  // namespace

PartsStore& parts_store()
{
    if (!the_parts_store)
        the_parts_store = new PartsStore(PartsStore::default_path(), QCoreApplication::instance());
    return *the_parts_store;
}

PartsStore* made_parts_store()
{
    return the_parts_store;
}

namespace {

// A design tool offers the 元件盒 of 我的电阻 beside its series, and follows
// their changes.
template <typename Page>
Page* with_parts(Page* page)
{
    PartsStore& store = parts_store();
    page->set_parts(store.collection());
    QObject::connect(&store, &PartsStore::box_renamed, page,
                     [page](const QString& from, const QString& to) { page->follow_renamed_box(from, to); });
    QObject::connect(&store, &PartsStore::changed, page, [page, &store] { page->set_parts(store.collection()); });
    return page;
}

}  // namespace

std::vector<Tool> design_tools()
{
    return {
        {QStringLiteral("阻值组合"), QStringLiteral("combination"), [] { return with_parts(new CombinationPage); }},
        {QStringLiteral("分压"), QStringLiteral("divider"), [] { return with_parts(new DividerPage); }},
        {QStringLiteral("我的电阻"), QStringLiteral("parts"), [] { return new PartsPage(parts_store()); }},
        {QStringLiteral("标签"), QStringLiteral("labels"), [] { return labels_page(parts_store()); }},
        {QStringLiteral("LED 限流"), QStringLiteral("led"), [] { return with_parts(new LedPage); }},
        {QStringLiteral("功率与封装"), QStringLiteral("power"), [] { return new PowerPage; }},
        {QStringLiteral("电阻网络"), QStringLiteral("network"), [] { return new NetworkPage; }},
    };
}

ToolboxWindow* open_toolbox(const QWidget* main_window)
{
    static QPointer<ToolboxWindow> toolbox;
    if (!toolbox) {
        toolbox = new ToolboxWindow(design_tools());
        if (main_window)
            toolbox->place_beside(main_window->frameGeometry());
        toolbox->setAttribute(Qt::WA_DeleteOnClose);
        // At the end of the program, whichever window ended it.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, toolbox, [] {
            if (toolbox) {
                toolbox->save_settings();
                delete toolbox;
            }
        });
    }
    toolbox->show();
    toolbox->raise();
    toolbox->activateWindow();
    return toolbox;
}
