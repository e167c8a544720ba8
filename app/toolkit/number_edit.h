// The edit boxes of the main window: they let through the text of a plain
// decimal number and nothing that could not become one, and report every key
// press with its key code (Enter is 13), an empty box included.
#pragma once

#include <QLineEdit>
#include <QValidator>

// Accepts an optional sign, digits and at most one point ("", "-" and "." too,
// on the way to a number). Full-width digits, point and signs, as a Chinese
// input method types them, become their ASCII forms; blanks and line breaks
// in a paste are dropped.
class DecimalValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

class NumberEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit NumberEdit(QWidget* parent = nullptr);

signals:
    void key_down(int key_code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
