// The table 阻值表 of the page 我的电阻: the values of one 元件盒, ascending,
// those that match the filter typed, in three columns 阻值 ("4.7 KΩ", edited
// as the code "4K7"), 数量 (empty: unknown) and 备注 (the value's own). An
// edit goes to the store as a change; one the store refuses is reported,
// and the table stays. After a change the table is brought up to date row
// by row, not filled anew, so that a box of 100,000 values takes a value
// without the view laying out every row again.
#pragma once

#include "core/parts/part_box.h"

#include <QAbstractTableModel>

#include <functional>

class PartsStore;

class PartValuesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { ValueColumn, QuantityColumn, NoteColumn };
    // The value in centiohms, in either column.
    static constexpr int centiohms_role = Qt::UserRole;

    // `unit_exponent` gives the unit a plain decimal typed into 阻值 is in.
    PartValuesModel(PartsStore& store, std::function<int()> unit_exponent, QObject* parent = nullptr);

    // Shows the box of this name (none: an empty table).
    void show_box(const std::string& name);
    const std::string& box() const { return box_; }
    // Shows only the values whose code ("4K7"), ohms ("4700") or text
    // ("4.7 KΩ") holds `filter`, blanks and case aside.
    void set_filter(const QString& filter);

    Centiohms value_at(int row) const { return rows_.at(std::size_t(row)).value; }
    // The row of the value, or -1 when it is not shown.
    int row_of(Centiohms value) const;
    // The value a value became by the last edit of the table, or itself.
    Centiohms edited_into(Centiohms value) const { return value == edited_.first ? edited_.second : value; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // An edit that could not be made, and why.
    void refused(const QString& why);
    // Around every bringing up to date, filled anew or row by row.
    void about_to_refresh();
    void refreshed();

private:
    // The rows the box and the filter give now.
    std::vector<PartValue> rows_wanted() const;
    void refresh();
    void fill_anew();
    // From the rows shown to the rows wanted, both ascending: rows taken
    // out and put in where they differ, a row's cells told where it changed.
    void bring_up_to_date(const std::vector<PartValue>& wanted);

    PartsStore& store_;
    std::function<int()> unit_exponent_;
    std::string box_;
    QString filter_;
    std::vector<PartValue> rows_;
    std::pair<Centiohms, Centiohms> edited_{0, 0};
};
