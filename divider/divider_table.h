// The answers of the page 分压 as a table: one row a line, read-only, a row
// chosen at a time; Ctrl+C and 复制 in its menu copy the whole answer (the
// page says what that is). As tall as its rows and never narrower than its
// columns, so that the page shows every line whole, scrolling the page
// rather than the table where the page is small.
#pragma once

#include <QTableWidget>

#include <functional>

class DividerTable : public QTableWidget {
public:
    DividerTable(std::function<void()> copy, QWidget* parent = nullptr);

    // Makes each column as wide as its widest line, with room for the cell's
    // margins; the last one stretches to the table's width.
    void fit_columns();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Taking the keys with no current row, the row shown chosen (★'s)
    // becomes the current one, where the arrows start.
    void focusInEvent(QFocusEvent* event) override;

private:
    std::function<void()> copy_;
    int fitted_width_ = 0;  // the columns as fitted, before the last stretches
};
