// The edit boxes of the main window: they let through the text of a plain
// decimal number and nothing that could not become one (the resistance box the
// resistor code too), and report every key press with its key code (Enter is
// 13), an empty box included.
#pragma once

#include <QLineEdit>
#include <QValidator>

#include <optional>

// Accepts an optional sign, digits and at most one point ("", "-" and "." too,
// on the way to a number). Full-width digits, point and signs, as a Chinese
// input method types them, become their ASCII forms; blanks and line breaks
// in a paste are dropped.
class DecimalValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;

protected:
    // The state of the text with blanks dropped and full-width forms made ASCII.
    virtual State judge(const QString& normalised) const;
};

// The validator of 编辑框1: plain decimals as above, and the resistor code
// ("4K7", "R47", "470R", "1M5Ω") as read_resistance_text reads it, full-width
// letters made ASCII. A text on its way to the code ("K", "47Ω") is let
// through as it stands; a paste that can never become a value is refused whole.
class ResistanceValidator : public DecimalValidator {
    Q_OBJECT

public:
    using DecimalValidator::DecimalValidator;

protected:
    State judge(const QString& normalised) const override;
};

class NumberEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit NumberEdit(QWidget* parent = nullptr);

signals:
    void key_down(int key_code);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void take_pending_focus();

    // A focus by Tab or Shift+Tab not yet taken (see focusInEvent).
    std::optional<Qt::FocusReason> pending_focus_;
};
