#include "app/tab_control.h"

#include <QStackedWidget>
#include <QVBoxLayout>

TabControl::TabControl(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, &TabControl::name_page_area);
}

void TabControl::place(int page, QWidget* control, const QRect& rect)
{
    control->setParent(widget(page));
    placements_.push_back({page, control, rect});
    lay_out_pages();
}

void TabControl::add_page_built_when_shown(const QString& title, std::function<QWidget*(QWidget* page)> build)
{
    auto* page = new QWidget;
    page->setAutoFillBackground(true);  // the window's blue, as on the resistors' pages
    addTab(page, title);
    connect(this, &QTabWidget::currentChanged, page, [this, page, build = std::move(build)] {
        if (currentWidget() != page || page->layout())
            return;
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        QWidget* contents = build(page);
        layout->addWidget(contents);
        contents->show();  // at once: the layout would show it only from the event loop
    });
}

void TabControl::resizeEvent(QResizeEvent* event)
{
    QTabWidget::resizeEvent(event);  // moves the page area first
    lay_out_pages();
}

void TabControl::showEvent(QShowEvent* event)
{
    QTabWidget::showEvent(event);
    lay_out_pages();
}

void TabControl::lay_out_pages()
{
    for (const Placement& placement : placements_) {
        const QPoint page_origin = widget(placement.page)->mapTo(this, QPoint(0, 0));
        placement.control->setGeometry(placement.rect.translated(-page_origin));
    }
}

void TabControl::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    widget(index)->setAccessibleName(tabText(index));
    name_page_area();
}

// The page area (a "layered pane" to screen readers) is what Orca names when
// the focus enters a page; without a name it says only its role.
void TabControl::name_page_area()
{
    if (auto* area = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly))
        area->setAccessibleName(currentIndex() < 0 ? QString() : tabText(currentIndex()));
}
