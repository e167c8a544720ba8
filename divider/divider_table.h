// The answers of the page 分压 as a table (toolkit/answer_table.h): one row a
// line, a row chosen at a time, the page filling the cells itself. As tall
// as its rows and never narrower than its columns, so that the page shows
// every line whole, scrolling the page rather than the table where the page
// is small. A cell that warns keeps its colours on a chosen row.
#pragma once

#include "toolkit/answer_table.h"

class DividerTable : public AnswerTable {
public:
    explicit DividerTable(const QStringList& headers, QWidget* parent = nullptr);

    // Makes each column as wide as its widest line, with room for the cell's
    // margins; the last one stretches to the table's width.
    void fit_columns();

    // Marks a cell as warning of `warning`: dark red on amber, selected or
    // not, so that a chosen row keeps it readable; the warning is its
    // tooltip and follows its text for a screen reader.
    void mark_warning(int row, int column, const QString& warning);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Taking the keys with no current row, the row shown chosen (★'s)
    // becomes the current one, where the arrows start.
    void focusInEvent(QFocusEvent* event) override;

private:
    int fitted_width_ = 0;  // the columns as fitted, before the last stretches
};
