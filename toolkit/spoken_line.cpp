#include "toolkit/spoken_line.h"

#include <QAccessibleWidget>

namespace {

// What a screen reader hears of a line: nothing to see, a notification.
class Notification : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

class AccessibleNotification : public QAccessibleWidget {
public:
    explicit AccessibleNotification(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
};

QAccessibleInterface* accessible_notification(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String(Notification::staticMetaObject.className()) && object->isWidgetType())
        return new AccessibleNotification(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

SpokenLine::SpokenLine(QWidget* parent) : QLabel(parent)
{
    static const bool factory_installed = [] {
        QAccessible::installFactory(accessible_notification);
        return true;
    }();
    Q_UNUSED(factory_installed);
    notification_ = new Notification(this);
    notification_->resize(0, 0);
    notification_->hide();
    hide();
}

void SpokenLine::say(const QString& text)
{
    setAccessibleDescription(text);
    notification_->setAccessibleName(accessibleName());
    notification_->setAccessibleDescription(text);
    show();
    if (notification_->isHidden()) {
        notification_->show();  // tells the screen reader itself
        return;
    }
    // Shown anew, as far as a screen reader knows.
    QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

// Hidden with the page, so that the page's next showing does not show it,
// and say it, again.
void SpokenLine::hideEvent(QHideEvent* event)
{
    QLabel::hideEvent(event);
    notification_->hide();
}

#include "spoken_line.moc"
