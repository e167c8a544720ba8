// The answer of a design tool as a table: one row a line of the answer, its
// columns aligned (the parts, what they make, the error). Ctrl+C and the
// context menu's 复制 copy the whole answer as the plain lines a screen
// reader also reads as the table's description; a cell is never edited.
// 分压's table (divider/divider_table.h) builds on it.
#pragma once

#include <QStringList>
#include <QTableWidget>

class QAction;

#include <vector>

class AnswerTable : public QTableWidget {
    Q_OBJECT

public:
    explicit AnswerTable(const QStringList& headers, QWidget* parent = nullptr);

    // Shows `rows` (each as many cells as there are headers) from the top;
    // `plain_text` is what a copy gives.
    void show_answer(const std::vector<QStringList>& rows, const QString& plain_text);
    // Leaves the table empty: no answer stands for the question asked.
    void clear_answer();
    // What a copy gives and a screen reader reads, for a table filled by
    // its page itself.
    void set_plain_text(const QString& plain_text);

    const QString& plain_text() const { return plain_text_; }
    void copy_answer() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The view would copy the current cell alone.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString plain_text_;
    QAction* copy_ = nullptr;  // 复制, in the context menu
};
