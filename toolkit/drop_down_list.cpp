#include "toolkit/drop_down_list.h"

#include "toolkit/focus_frame.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QStyleOptionComboBox>
#include <QPen>
#include <QStylePainter>

namespace {

// What screen readers see of a DropDownList, as Qt's own combo box gives it
// on other systems: the name, the current item as the value, the list as its
// one child, and opening the list as an action. The current item is its text
// too: Orca reads a combo box's item from its selected child or, failing
// that, from its text, and Qt's bridge offers no selection on Linux.
class AccessibleDropDownList : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleDropDownList(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text text) const override
    {
        return text == QAccessible::Value ? item() : QAccessibleWidget::text(text);
    }

    int childCount() const override { return 1; }

    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == combo()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

    // The text: the current item, read-only, with no selection and the caret
    // at its start.
    QString text(int start, int end) const override { return item().mid(start, end - start); }
    int characterCount() const override { return int(item().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
    QString item() const { return combo()->currentText(); }
};

QAccessibleInterface* accessible_drop_down_list(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String(DropDownList::staticMetaObject.className()) && object->isWidgetType())
        return new AccessibleDropDownList(static_cast<QWidget*>(object));
    return nullptr;
}

// Half the width of the arrow that Fusion draws in the middle of its button.
constexpr int arrow_half_width = 5;

}  // namespace

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent)
{
    static const bool factory_installed = [] {
        QAccessible::installFactory(accessible_drop_down_list);
        return true;
    }();
    Q_UNUSED(factory_installed);
}

void DropDownList::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QString text = option.currentText;
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    // Where the style would put the item, widened to a few pixels short of
    // the arrow, which is drawn in the middle of its button.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    QRect room = field.adjusted(1, 0, -1, 0);
    room.setRight(std::max(room.right(), arrow.center().x() - arrow_half_width - 2));
    painter.save();
    painter.setClipRect(room);
    style()->drawItemText(&painter, room, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), text);
    painter.restore();

    // Where the keyboard is: the style draws nothing for a list whose colours
    // are set, so the list draws a frame of the highlight's colour itself,
    // made to stand out from its face.
    if (hasFocus()) {
        painter.setPen(QPen(focus_frame_colour(palette(), {QPalette::Button}), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}
