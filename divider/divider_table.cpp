#include "divider/divider_table.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

DividerTable::DividerTable(std::function<void()> copy, QWidget* parent)
    : QTableWidget(parent), copy_(std::move(copy))
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* action = new QAction(QStringLiteral("复制"), this);
    action->setShortcut(QKeySequence::Copy);
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, [this] { copy_(); });
    addAction(action);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void DividerTable::fit_columns()
{
    const int margins = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
    fitted_width_ = 0;
    for (int column = 0; column < columnCount(); ++column) {
        int width = horizontalHeader()->fontMetrics().horizontalAdvance(horizontalHeaderItem(column)->text()) + 2 * margins;
        for (int row = 0; row < rowCount(); ++row)
            if (const QTableWidgetItem* cell = item(row, column))
                width = std::max(width, fontMetrics().size(0, cell->text()).width() + margins);
        setColumnWidth(column, width);
        fitted_width_ += width;
    }
    updateGeometry();
}

QSize DividerTable::sizeHint() const
{
    int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth();
    for (int row = 0; row < rowCount(); ++row)
        height += rowHeight(row);
    // Two pixels to spare: the header rounds its stretched last section.
    return {2 * frameWidth() + fitted_width_ + 2, height};
}

void DividerTable::keyPressEvent(QKeyEvent* event)
{
    // The view would copy the current cell alone.
    if (event->matches(QKeySequence::Copy)) {
        copy_();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void DividerTable::focusInEvent(QFocusEvent* event)
{
    const QModelIndexList chosen = selectionModel()->selectedRows();
    if (currentRow() < 0 && !chosen.isEmpty())
        setCurrentCell(chosen.first().row(), 0);
    QTableWidget::focusInEvent(event);
}
