// Spin boxes that refuse a value beyond their range out loud. Qt's own boxes
// drop the keystroke that leaves the range, so typing 25 into a box of
// −20 … 20 keeps "2" without a word. These let the number be typed whole,
// and when editing ends on a value out of range they go back to the value
// before and say why through `refused`. They take a typed value when
// editing ends, not at each key: the value before is the one to go back to.
#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>

class RefusingCountBox : public QSpinBox {
    Q_OBJECT

public:
    explicit RefusingCountBox(QWidget* parent = nullptr);

signals:
    // "从第几个标签开始须在 1 与 40 之间：41 未采用"
    void refused(const QString& message);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
};

class RefusingLengthBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit RefusingLengthBox(QWidget* parent = nullptr);

signals:
    void refused(const QString& message);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
};
