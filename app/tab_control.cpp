#include "app/tab_control.h"

void TabControl::place(int page, QWidget* control, const QRect& rect)
{
    control->setParent(widget(page));
    placements_.push_back({page, control, rect});
    lay_out_pages();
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
