/*
 * Builds the typed box and links Tab order for tool pages.
 */
#include "toolkit/tool_widgets.h"

#include "toolkit/number_edit.h"

#include <QWidget>

NumberEdit* typed_box(QWidget* parent, const QString& name)
{
    auto* box = named(new NumberEdit(parent), name);
    box->setValidator(nullptr);
    return box;
}

void set_tab_order(QWidget* before, const QList<QWidget*>& controls)
{
    QWidget* previous = before;
    for (QWidget* control : controls) {
        // Each call links one pair, so chaining from `before` keeps the given order, and an empty
        // list changes nothing.
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
}
