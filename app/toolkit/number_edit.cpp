#include "app/toolkit/number_edit.h"

#include "core/controls.h"  // enter_key

#include <QKeyEvent>
#include <QRegularExpression>

QValidator::State DecimalValidator::validate(QString& input, int& position) const
{
    QString normalised;
    int new_position = 0;
    for (int i = 0; i < input.size(); ++i) {
        QChar character = input.at(i);
        if (character.isSpace())
            continue;
        if (character.unicode() >= 0xFF01 && character.unicode() <= 0xFF5E)  // full-width ASCII
            character = QChar(character.unicode() - 0xFEE0);
        if (character == QChar(0x3002))  // the ideographic full stop "。" stands for the point
            character = '.';
        normalised += character;
        if (i < position)
            ++new_position;
    }
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]*\\.?[0-9]*$"));
    if (!decimal.match(normalised).hasMatch())
        return Invalid;
    input = normalised;
    position = new_position;
    return Acceptable;
}

NumberEdit::NumberEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new DecimalValidator(this));
}

void NumberEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QLineEdit::keyPressEvent(event);
    emit key_down(enter ? enter_key : event->key());
}
