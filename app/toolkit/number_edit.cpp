/*
 * Cleans and checks what is typed into the number boxes and reports their key presses. validate
 * normalises the text and asks the class's judge whether to take it: a plain decimal for
 * DecimalValidator, the resistance verdict for ResistanceValidator. NumberEdit installs a
 * DecimalValidator and emits key_down after Qt has handled each key.
 */
#include "app/toolkit/number_edit.h"

#include "core/controls.h"  // enter_key
#include "core/resistance_text.h"

#include <QKeyEvent>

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
        // The cursor follows the characters before it. For " 1２" with the cursor at 3, the blank
        // is dropped and the cursor lands at 2.
        if (i < position)
            new_position = static_cast<int>(normalised.size());
    }
    const State state = judge(normalised);
    // Rejected text and its cursor are left as typed.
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
    case BoxVerdict::Value:
        return Acceptable;
    case BoxVerdict::OnTheWay:
        return Intermediate;
    default:
        return Invalid;
    }
}

NumberEdit::NumberEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new DecimalValidator(this));
}

void NumberEdit::keyPressEvent(QKeyEvent* event)
{
    // Return and the keypad's Enter both become enter_key.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QLineEdit::keyPressEvent(event);
    emit key_down(enter ? enter_key : event->key());
}
