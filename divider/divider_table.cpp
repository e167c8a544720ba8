/*
 * Lays out answers in a table whose cells can carry a warning text under a custom data role. The
 * delegate reads that role so a selected warning cell keeps its colours. fit_columns measures
 * header and cell texts, sets each column's width and sums them into fitted_width_. sizeHint adds
 * that sum to the row heights, so the table asks for room for everything and never scrolls. Call
 * fit_columns after filling the cells.
 */
#include "divider/divider_table.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// A non-empty string under this role marks a cell as warning; the delegate checks only that it is
// non-empty.
constexpr int warning_role = Qt::UserRole + 1;
const QColor warning_text(0xA0, 0, 0);
const QColor warning_ground(0xFF, 0xE4, 0x9A);

// Draws a warning cell in its own colours when its row is chosen too: the
// highlight would otherwise paint its text white on blue, the red lost.
class WarningDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only the highlight colours change, so an unselected cell keeps the foreground and
        // background that mark_warning set.
        if (!index.data(warning_role).toString().isEmpty()) {
            option->palette.setColor(QPalette::Highlight, warning_ground);
            option->palette.setColor(QPalette::HighlightedText, warning_text);
        }
    }
};

}  // namespace

DividerTable::DividerTable(const QStringList& headers, QWidget* parent) : AnswerTable(headers, parent)
{
    setItemDelegate(new WarningDelegate(this));
    // No scroll bars: sizeHint asks for every row and the fitted width, so a surrounding page
    // scrolls instead.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);  // fit_columns sets the widths
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DividerTable::fit_columns()
{
    // With a focus-frame margin of 2 this is 12 px: a 60 px header gets 84, a 90 px cell 102, so
    // the column is 102 wide.
    const int margins = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
    fitted_width_ = 0;
    for (int column = 0; column < columnCount(); ++column) {
        int width =
            horizontalHeader()->fontMetrics().horizontalAdvance(horizontalHeaderItem(column)->text()) + 2 * margins;
        for (int row = 0; row < rowCount(); ++row)
            if (const QTableWidgetItem* cell = item(row, column))
                width = std::max(width, fontMetrics().size(0, cell->text()).width() + margins);
        setColumnWidth(column, width);
        fitted_width_ += width;
    }
    // Makes the layout read sizeHint again with the new fitted_width_.
    updateGeometry();
}

QSize DividerTable::sizeHint() const
{
    // Height is header plus frame on both sides plus every row, whose heights follow their
    // contents.
    int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth();
    for (int row = 0; row < rowCount(); ++row)
        height += rowHeight(row);
    // Two pixels to spare: the header rounds its stretched last section.
    return {2 * frameWidth() + fitted_width_ + 2, height};
}

void DividerTable::focusInEvent(QFocusEvent* event)
{
    const QModelIndexList chosen = selectionModel()->selectedRows();
    // Only when no row is current: an existing current row is left where it is, and column 0 is
    // chosen before the base handler runs.
    if (currentRow() < 0 && !chosen.isEmpty())
        setCurrentCell(chosen.first().row(), 0);
    QTableWidget::focusInEvent(event);
}

void DividerTable::mark_warning(int row, int column, const QString& warning)
{
    // The item must already exist at row and column; it is used without a check.
    QTableWidgetItem* cell = item(row, column);
    cell->setData(warning_role, warning);
    cell->setForeground(warning_text);
    cell->setBackground(warning_ground);
    cell->setToolTip(warning);
    // A screen reader gets the cell's text, then the warning on its own line.
    cell->setData(Qt::AccessibleTextRole, cell->text() + QStringLiteral("\n") + warning);
}
