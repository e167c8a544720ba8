#include "parts/part_values_model.h"

#include "parts/parts_store.h"
#include "core/parts/part_value_text.h"

namespace {

QString folded(QString text)
{
    return text.remove(QLatin1Char(' ')).toCaseFolded();
}

}  // namespace

PartValuesModel::PartValuesModel(PartsStore& store, std::function<int()> unit_exponent, QObject* parent)
    : QAbstractTableModel(parent), store_(store), unit_exponent_(std::move(unit_exponent))
{
    // After the edit that caused it has ended: a reset while the view
    // commits an edit would pull the row from under it.
    connect(&store_, &PartsStore::changed, this, &PartValuesModel::refresh, Qt::QueuedConnection);
}

void PartValuesModel::show_box(const std::string& name)
{
    box_ = name;
    refresh();
}

void PartValuesModel::set_filter(const QString& filter)
{
    filter_ = folded(filter);
    refresh();
}

void PartValuesModel::refresh()
{
    beginResetModel();
    rows_.clear();
    if (const PartBox* box = box_named(store_.collection(), box_)) {
        for (const PartValue& value : box->values) {
            const bool shown = filter_.isEmpty() ||
                               folded(QString::fromStdString(part_code(value.value))).contains(filter_) ||
                               folded(QString::fromStdString(ohms_text(value.value))).contains(filter_) ||
                               folded(QString::fromStdString(part_value_text(value.value))).contains(filter_);
            if (shown)
                rows_.push_back(value);
        }
    }
    endResetModel();
}

int PartValuesModel::row_of(Centiohms value) const
{
    const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const PartValue& row) { return row.value == value; });
    return found == rows_.end() ? -1 : int(found - rows_.begin());
}

int PartValuesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int PartValuesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant PartValuesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PartValue& row = rows_[std::size_t(index.row())];
    if (role == centiohms_role)
        return QVariant::fromValue(row.value);
    if (index.column() == ValueColumn) {
        if (role == Qt::DisplayRole)
            return QString::fromStdString(part_value_text(row.value));
        if (role == Qt::EditRole)
            return QString::fromStdString(part_code(row.value));
    } else if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return row.quantity ? QString::number(*row.quantity) : QString();
    } else if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant PartValuesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section == ValueColumn ? tr("阻值") : tr("数量");
}

Qt::ItemFlags PartValuesModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool PartValuesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    const Centiohms held = rows_[std::size_t(index.row())].value;
    const std::string text = value.toString().trimmed().toStdString();
    const std::string box = box_;
    QString refusal;
    if (index.column() == ValueColumn) {
        const ValueReading reading = read_part_value(text, unit_exponent_());
        if (reading.value)
            edited_ = {held, *reading.value};
        refusal = !reading.value ? QString::fromStdString(reading.refusal)
                                 : store_.change([=, to = *reading.value](PartsCollection& parts) {
                                       return change_value(parts, box, held, to);
                                   });
    } else {
        const std::optional<std::int64_t> quantity = read_quantity(text);
        refusal = !text.empty() && !quantity
                      ? tr("数量须是 0 到 %1 的整数，或空着表示未知").arg(largest_quantity)
                      : store_.change([=](PartsCollection& parts) { return set_quantity(parts, box, held, quantity); });
    }
    if (!refusal.isEmpty()) {
        emit refused(refusal);
        return false;
    }
    return true;
}
