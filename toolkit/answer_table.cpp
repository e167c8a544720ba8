/*
 * A read-only table for a tool's answer: show_answer fills every cell from the given rows and
 * clear_answer empties it, and both go through set_plain_text, which keeps the stored text, the
 * accessible description and the copy action's enabled state in step. Copying, from Ctrl+C or the
 * context menu, puts that plain text on the clipboard rather than a cell. The size hints grow with
 * the rows, so a layout with room shows the whole answer.
 */
#include "toolkit/answer_table.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

AnswerTable::AnswerTable(const QStringList& headers, QWidget* parent) : QTableWidget(0, int(headers.size()), parent)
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
    copy_ = new QAction(QStringLiteral("复制"), this);
    copy_->setShortcut(QKeySequence::Copy);
    // Scoped to the focused table, so several tables in one window do not make Ctrl+C ambiguous.
    copy_->setShortcutContext(Qt::WidgetShortcut);
    copy_->setEnabled(false);
    connect(copy_, &QAction::triggered, this, &AnswerTable::copy_answer);
    addAction(copy_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void AnswerTable::show_answer(const std::vector<QStringList>& rows, const QString& plain_text)
{
    setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row)
        for (int column = 0; column < columnCount(); ++column) {
            // A row shorter than the headers leaves its last cells empty, and cells beyond the
            // headers are dropped: a two-cell row in a three-column table gets an empty third
            // cell.
            const QString cell = column < rows[std::size_t(row)].size() ? rows[std::size_t(row)][column] : QString();
            auto* item = new QTableWidgetItem(cell);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(row, column, item);
        }
    set_plain_text(plain_text);
    scrollToTop();
    // The size hint depends on the row count, so the layout is told to ask for it again.
    updateGeometry();
}

void AnswerTable::clear_answer()
{
    setRowCount(0);
    set_plain_text({});
    updateGeometry();
}

void AnswerTable::set_plain_text(const QString& plain_text)
{
    plain_text_ = plain_text;
    setAccessibleDescription(plain_text);
    copy_->setEnabled(!plain_text.isEmpty());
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
    // For a 25-pixel header, a frame width of 1 and four rows of 30 pixels, the height is 25 + 2 +
    // 120 = 147.
    int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth();
    for (int row = 0; row < rowCount(); ++row)
        height += rowHeight(row);
    int width = 2 * frameWidth();
    for (int column = 0; column < columnCount(); ++column)
        width += horizontalHeader()->sectionSize(column);
    // At least 200 wide, even when the columns are narrower.
    return {std::max(width, 200), height};
}

QSize AnswerTable::minimumSizeHint() const
{
    // Room for the header and two rows at the default height, however many rows are filled.
    return {160,
            horizontalHeader()->sizeHint().height() + 2 * frameWidth() + 2 * verticalHeader()->defaultSectionSize()};
}

void AnswerTable::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy_answer();
        return;
    }
    QTableWidget::keyPressEvent(event);
}
