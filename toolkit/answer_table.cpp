#include "toolkit/answer_table.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

AnswerTable::AnswerTable(const QStringList& headers, QWidget* parent)
    : QTableWidget(0, int(headers.size()), parent)
{
    setHorizontalHeaderLabels(headers);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);  // Tab leaves the table, as from any box
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void AnswerTable::show_answer(const std::vector<QStringList>& rows, const QString& plain_text)
{
    setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row)
        for (int column = 0; column < columnCount(); ++column) {
            const QString cell = column < rows[std::size_t(row)].size() ? rows[std::size_t(row)][column] : QString();
            auto* item = new QTableWidgetItem(cell);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(row, column, item);
        }
    plain_text_ = plain_text;
    setAccessibleDescription(plain_text);
    scrollToTop();
    updateGeometry();
}

void AnswerTable::clear_answer()
{
    setRowCount(0);
    plain_text_.clear();
    setAccessibleDescription({});
    updateGeometry();
}

void AnswerTable::copy_answer() const
{
    if (!plain_text_.isEmpty())
        QGuiApplication::clipboard()->setText(plain_text_);
}

// Tall enough for the header and every row shown, so that a layout with
// room for it needs no scroll bar.
QSize AnswerTable::sizeHint() const
{
    int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth();
    for (int row = 0; row < rowCount(); ++row)
        height += rowHeight(row);
    int width = 2 * frameWidth();
    for (int column = 0; column < columnCount(); ++column)
        width += horizontalHeader()->sectionSize(column);
    return {std::max(width, 200), height};
}

QSize AnswerTable::minimumSizeHint() const
{
    return {160, horizontalHeader()->sizeHint().height() + 2 * frameWidth() + 2 * verticalHeader()->defaultSectionSize()};
}

void AnswerTable::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy_answer();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void AnswerTable::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("复制"), this, &AnswerTable::copy_answer);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!plain_text_.isEmpty());
    menu.exec(event->globalPos());
}
