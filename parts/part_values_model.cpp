/*
 * Keeps rows_, a copy of the chosen box's values that match the folded filter, in ascending value
 * order. show_box and set_filter reset the model in full through fill_anew. A store change arrives
 * queued and goes to refresh, which walks rows_ against rows_wanted() and removes, inserts or
 * updates only the runs that differ. Both paths are wrapped in about_to_refresh and refreshed, so
 * the page can keep its current cell. setData turns a cell edit into a store change and emits
 * refused with the store's reason. edited_ records which value the last 阻值 edit turned into what.
 */
#include "parts/part_values_model.h"

#include "parts/parts_store.h"
#include "core/parts/part_value_text.h"

#include <algorithm>

namespace {

QString folded(QString text)
{
    // Removes plain spaces and no-break spaces, then case-folds, so "4.7 KΩ" and "4.7kω" compare
    // equal.
    return text.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).toCaseFolded();
}

bool before(const PartValue& one, Centiohms other)
{
    // The order lower_bound in row_of needs: a row against a bare value, compared by value only.
    return one.value < other;
}

}  // namespace

PartValuesModel::PartValuesModel(PartsStore& store, std::function<int()> unit_exponent, QObject* parent)
    : QAbstractTableModel(parent), store_(store), unit_exponent_(std::move(unit_exponent))
{
    // After the edit that caused it has ended: rows taken out while the
    // view commits an edit would pull the row from under it.
    connect(&store_, &PartsStore::changed, this, &PartValuesModel::refresh, Qt::QueuedConnection);
}

void PartValuesModel::show_box(const std::string& name)
{
    box_ = name;
    fill_anew();
}

void PartValuesModel::set_filter(const QString& filter)
{
    filter_ = folded(filter);
    fill_anew();
}

std::vector<PartValue> PartValuesModel::rows_wanted() const
{
    // An empty name, or a box that is no longer in the store, gives no rows.
    const PartBox* box = box_named(store_.collection(), box_);
    if (!box)
        return {};
    // Unfiltered rows keep the box's own order. bring_up_to_date and row_of both rely on that
    // order being ascending by value.
    if (filter_.isEmpty())
        return box->values;
    std::vector<PartValue> shown;
    // A value is kept when any one of its three texts contains the filter. An empty filter never
    // gets here.
    for (const PartValue& value : box->values)
        if (folded(QString::fromStdString(part_code(value.value))).contains(filter_) ||
            folded(QString::fromStdString(ohms_text(value.value))).contains(filter_) ||
            folded(QString::fromStdString(part_value_text(value.value))).contains(filter_))
            shown.push_back(value);
    return shown;
}

void PartValuesModel::fill_anew()
{
    emit about_to_refresh();
    // A full reset, used when the box or the filter changes. The view lays out all rows again.
    beginResetModel();
    rows_ = rows_wanted();
    endResetModel();
    emit refreshed();
}

void PartValuesModel::refresh()
{
    emit about_to_refresh();
    // After a store change, only the rows that differ are told to the view.
    bring_up_to_date(rows_wanted());
    emit refreshed();
}

void PartValuesModel::bring_up_to_date(const std::vector<PartValue>& wanted)
{
    // A merge of two ascending lists. `row` walks rows_, which is edited in place, and `next`
    // walks wanted. For example, shown [1, 3, 5] against wanted [3, 4, 5]: 1 is removed; 3 matches
    // 3; 4 is inserted before 5; then 5 matches 5.
    std::size_t row = 0;
    auto next = wanted.begin();
    while (row < rows_.size() || next != wanted.end()) {
        // A shown value below the next wanted value, or any shown value once wanted is used up, is
        // no longer wanted.
        if (next == wanted.end() || (row < rows_.size() && rows_[row].value < next->value)) {
            // Rows shown that are wanted no more, taken out in one run.
            std::size_t end = row;
            while (end < rows_.size() && (next == wanted.end() || rows_[end].value < next->value))
                ++end;
            beginRemoveRows({}, int(row), int(end) - 1);
            rows_.erase(rows_.begin() + std::ptrdiff_t(row), rows_.begin() + std::ptrdiff_t(end));
            endRemoveRows();
        } else if (row == rows_.size() || next->value < rows_[row].value) {
            // Rows wanted that are not shown, put in in one run.
            auto end = next;
            while (end != wanted.end() && (row == rows_.size() || end->value < rows_[row].value))
                ++end;
            beginInsertRows({}, int(row), int(row + std::size_t(end - next)) - 1);
            rows_.insert(rows_.begin() + std::ptrdiff_t(row), next, end);
            endInsertRows();
            row += std::size_t(end - next);
            next = end;
        } else {
            // Same value on both sides: only a changed quantity or note is reported, and then
            // across all three columns.
            if (!(rows_[row] == *next)) {
                rows_[row] = *next;
                emit dataChanged(index(int(row), 0), index(int(row), NoteColumn));
            }
            ++row;
            ++next;
        }
    }
}

int PartValuesModel::row_of(Centiohms value) const
{
    // Binary search over the ascending rows. A value that is not shown gives -1, whether the
    // search runs off the end or lands on a different value.
    const auto found = std::lower_bound(rows_.begin(), rows_.end(), value, before);
    return found == rows_.end() || found->value != value ? -1 : int(found - rows_.begin());
}

int PartValuesModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : int(rows_.size());
}

int PartValuesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant PartValuesModel::data(const QModelIndex& index, int role) const
{
    // Guards against an index a view holds across a change that shortened rows_.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PartValue& row = rows_[std::size_t(index.row())];
    // The centiohms role answers in every column, so a caller can read a row's value from any
    // cell.
    if (role == centiohms_role)
        return QVariant::fromValue(row.value);
    const bool text = role == Qt::DisplayRole || role == Qt::EditRole;
    switch (index.column()) {
    case ValueColumn:
        if (role == Qt::DisplayRole)
            return QString::fromStdString(part_value_text(row.value));
        if (role == Qt::EditRole)
            return QString::fromStdString(part_code(row.value));
        return {};
    case QuantityColumn:
        // An unknown quantity shows as an empty cell, and clearing the cell makes the quantity
        // unknown again.
        if (text)
            return row.quantity ? QString::number(*row.quantity) : QString();
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default: return text ? QString::fromStdString(row.note) : QVariant();
    }
}

QVariant PartValuesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section == ValueColumn ? tr("阻值") : section == QuantityColumn ? tr("数量") : tr("备注");
}

Qt::ItemFlags PartValuesModel::flags(const QModelIndex& index) const
{
    // Only a cell is edited; the table's root is not.
    return index.isValid() ? QAbstractTableModel::flags(index) | Qt::ItemIsEditable : QAbstractTableModel::flags(index);
}

bool PartValuesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only EditRole on a row that still exists is taken.
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    // The row's value, and a copy of the box name, are fixed here. The change lambdas capture
    // these copies, not the row or the member.
    const Centiohms held = rows_[std::size_t(index.row())].value;
    const std::string text = value.toString().trimmed().toStdString();
    const std::string box = box_;
    QString refusal;
    if (index.column() == ValueColumn) {
        const ValueReading reading = read_part_value(text, unit_exponent_());
        // Recorded before the store change, so the refresh that follows the change can find the
        // kept cell's row under its new value.
        if (reading.value)
            edited_ = {held, *reading.value};
        refusal = !reading.value ? QString::fromStdString(reading.refusal)
                                 : store_.change([=, to = *reading.value](PartsCollection& parts) {
                                       return change_value(parts, box, held, to);
                                   });
    } else if (index.column() == QuantityColumn) {
        // An emptied cell makes the quantity unknown.
        const std::optional<std::int64_t> quantity = read_quantity(text);
        // Empty text is accepted and stands for an unknown quantity. Only non-empty text that does
        // not read as a quantity is refused.
        refusal = !text.empty() && !quantity
                      ? tr("数量须是 0 到 %1 的整数，或空着表示未知").arg(largest_quantity)
                      : store_.change([=](PartsCollection& parts) { return set_quantity(parts, box, held, quantity); });
    } else {
        refusal = store_.change([=](PartsCollection& parts) { return set_value_note(parts, box, held, text); });
    }
    // Returning false leaves the cell as it was, and the reason goes out through refused.
    if (!refusal.isEmpty()) {
        emit refused(refusal);
        return false;
    }
    return true;
}
