#include "toolkit/spoken_line.h"

#include <QAccessibleWidget>

namespace {

class AccessibleSpokenLine : public QAccessibleWidget {
public:
    explicit AccessibleSpokenLine(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {
    }
};

QAccessibleInterface* accessible_spoken_line(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String(SpokenLine::staticMetaObject.className()) && object->isWidgetType())
        return new AccessibleSpokenLine(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

SpokenLine::SpokenLine(QWidget* parent)
    : QLabel(parent)
{
    static const bool factory_installed = [] {
        QAccessible::installFactory(accessible_spoken_line);
        return true;
    }();
    Q_UNUSED(factory_installed);
    // Hidden until it has something to say: a screen reader says a
    // notification whenever it shows, its page's first showing included.
    hide();
}

void SpokenLine::say(const QString& text)
{
    setAccessibleDescription(text);
    if (isHidden()) {
        show();  // tells the screen reader itself
        return;
    }
    // Shown anew, as far as a screen reader knows.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
