/*
 * Gives a page's controls Tab order in the order they were made.
 */
#include "toolkit/tool_page.h"

#include "toolkit/tool_widgets.h"

void ToolPage::follow_in_order_made(QWidget* before)
{
    QList<QWidget*> controls;
    // The walk stops once it comes back round to the page, keeping only its descendants that take
    // Tab focus.
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain())
        if (isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus))
            controls << next;
    set_tab_order(before, controls);
}
