/*
 * Two spin boxes, one for whole numbers and one for decimals, work the same way. validate lets a
 * number outside the range stay as Intermediate text when the box's locale can read it, instead of
 * dropping the keystroke. When editing ends on such text, fixup emits refused with the range and
 * the typed value. The base class then puts back the previous value. The helpers strip the prefix
 * and suffix, read the number and build the message.
 */
#include "labels/refusing_boxes.h"

#include <optional>

namespace {

// A box's text without its prefix and suffix ("第 41 个" is "41").
QString bare(QString text, const QString& prefix, const QString& suffix)
{
    if (text.startsWith(prefix))
        text.remove(0, prefix.size());
    if (text.endsWith(suffix))
        text.chop(suffix.size());
    return text.trimmed();
}

// The number a box's text holds, or none.
std::optional<double> typed_number(const QAbstractSpinBox& box, const QString& text, const QString& prefix,
                                   const QString& suffix)
{
    bool read = false;
    const double number = box.locale().toDouble(bare(text, prefix, suffix), &read);
    return read ? std::optional(number) : std::nullopt;
}

// Unreadable text counts as within range, so it stays Invalid and the keystroke is dropped as
// usual.
bool beyond(std::optional<double> number, double lowest, double highest)
{
    return number && (*number < lowest || *number > highest);
}

QString refusal(const QAbstractSpinBox& box, const QString& lowest, const QString& highest, const QString& text)
{
    return QStringLiteral("%1须在 %2 与 %3 之间：%4 未采用").arg(box.accessibleName(), lowest, highest, text);
}

}  // namespace

RefusingCountBox::RefusingCountBox(QWidget* parent) : QSpinBox(parent)
{
    setKeyboardTracking(false);
}

QValidator::State RefusingCountBox::validate(QString& text, int& pos) const
{
    const QValidator::State state = QSpinBox::validate(text, pos);
    // E.g. range 1 to 40 and "41" typed: the base says Invalid, but 41 reads and is beyond 40, so
    // the text stays in the box until editing ends.
    if (state == QValidator::Invalid && beyond(typed_number(*this, text, prefix(), suffix()), minimum(), maximum()))
        return QValidator::Intermediate;  // typed whole, refused when editing ends
    return state;
}

void RefusingCountBox::fixup(QString& text) const
{
    // Qt calls fixup, a const function, just before it goes back to the
    // value before: the moment to say why.
    if (beyond(typed_number(*this, text, prefix(), suffix()), minimum(), maximum()))
        emit const_cast<RefusingCountBox*>(this)->refused(
            refusal(*this, textFromValue(minimum()), textFromValue(maximum()), bare(text, prefix(), suffix())));
    QSpinBox::fixup(text);
}

RefusingLengthBox::RefusingLengthBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    setKeyboardTracking(false);
}

QValidator::State RefusingLengthBox::validate(QString& text, int& pos) const
{
    const QValidator::State state = QDoubleSpinBox::validate(text, pos);
    if (state == QValidator::Invalid && beyond(typed_number(*this, text, prefix(), suffix()), minimum(), maximum()))
        return QValidator::Intermediate;
    return state;
}

void RefusingLengthBox::fixup(QString& text) const
{
    // Unlike the count box's message, the length box's message carries the suffix on both bounds
    // and on the typed value.
    if (beyond(typed_number(*this, text, prefix(), suffix()), minimum(), maximum()))
        emit const_cast<RefusingLengthBox*>(this)->refused(refusal(*this, textFromValue(minimum()) + suffix(),
                                                                   textFromValue(maximum()) + suffix(),
                                                                   bare(text, prefix(), suffix()) + suffix()));
    QDoubleSpinBox::fixup(text);
}
