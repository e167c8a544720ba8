// What every tool of 工具箱 builds its page from, written once: a control
// named for tests and screen readers, the box a value is typed into, the
// order Tab takes, and the line that says an answer is being worked out.
#pragma once

#include <QList>
#include <QString>

class NumberEdit;
class QWidget;

// The line a page shows while its answer is worked out off the window's thread.
inline constexpr const char* busy_text = "正在计算…";

// The widget with `name` as its objectName, which tests find it by, and as
// the name a screen reader says.
template <typename Widget>
Widget* named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    widget->setAccessibleName(name);
    return widget;
}

// A box a value is typed into: any text stands as typed, for the one reader
// of typed values (core/values/typed_value.h) to read whole or refuse with
// a message. Unlike the main window's boxes it has no input filter.
NumberEdit* typed_box(QWidget* parent, const QString& name);

// Puts `controls` next after `before` in the order Tab takes, in the order given.
void set_tab_order(QWidget* before, const QList<QWidget*>& controls);
