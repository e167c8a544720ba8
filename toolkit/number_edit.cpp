#include "toolkit/number_edit.h"

#include "core/markings/controls.h"  // enter_key
#include "core/values/resistance_text.h"

#include <QKeyEvent>
#include <QTimer>

QValidator::State DecimalValidator::validate(QString& input, int& position) const
{
    // Character by character, so that the cursor keeps its place among the
    // characters that stay.
    QString normalised;
    int new_position = 0;
    for (int i = 0; i < input.size(); ++i) {
        const QChar character = input.at(i);
        if (character.isSpace())
            continue;
        normalised += QString::fromStdString(normalise_typed_text(QString(character).toStdString()));
        if (i < position)
            new_position = static_cast<int>(normalised.size());
    }
    const State state = judge(normalised);
    if (state != Invalid) {
        input = normalised;
        position = new_position;
    }
    return state;
}

QValidator::State DecimalValidator::judge(const QString& normalised) const
{
    return is_plain_decimal(normalised.toStdString()) ? Acceptable : Invalid;
}

QValidator::State ResistanceValidator::judge(const QString& normalised) const
{
    switch (resistance_box_verdict(normalised.toStdString())) {
    case BoxVerdict::Value: return Acceptable;
    case BoxVerdict::OnTheWay: return Intermediate;
    default: return Invalid;
    }
}

NumberEdit::NumberEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new DecimalValidator(this));
}

void NumberEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QLineEdit::keyPressEvent(event);
    emit key_down(enter ? enter_key : event->key());
}

// Qt tells screen readers of the focus only after the box has taken it, and a
// box reached by Tab selects its text then: Orca, hearing of the selection
// and the caret first, moves its own focus there in silence and finds nothing
// new in the focus report that follows, so the box is not spoken. Taking the
// focus one turn of the event loop later puts the focus report first; a key
// or click arriving before that turn has it taken first, so that typing
// straight after a Tab still replaces the text.
void NumberEdit::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    pending_focus_ = reason;
    QTimer::singleShot(0, this, &NumberEdit::take_pending_focus);
}

bool NumberEdit::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress: take_pending_focus(); break;
    default: break;
    }
    return QLineEdit::event(event);
}

void NumberEdit::take_pending_focus()
{
    if (!pending_focus_)
        return;
    QFocusEvent focus_in(QEvent::FocusIn, *pending_focus_);
    pending_focus_.reset();
    if (hasFocus())
        QLineEdit::focusInEvent(&focus_in);
}
