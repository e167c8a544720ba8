#include "toolkit/tool_page.h"

void ToolPage::follow_in_order_made(QWidget* before)
{
    QList<QWidget*> controls;
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain())
        if (isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus))
            controls << next;
    QWidget* previous = before;
    for (QWidget* control : controls) {
        setTabOrder(previous, control);
        previous = control;
    }
}
