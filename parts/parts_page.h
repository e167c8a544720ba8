// The tool 我的电阻: the 元件盒 the user keeps and their values. A selector
// of the box with 新建, 重命名 and 删除 and boxes for its name and note; a
// line 添加阻值 that takes values as 编辑框1 does, in the unit of the
// selector beside it, each optionally ×N; every value of a series between
// two limits in one step; the table 阻值表, ascending, edited in place and
// filtered by typing; paste of a column (Ctrl+V), import and export of CSV
// files (UTF-8 or GB18030/GBK) and plain lists; Ctrl+Z undoes any change,
// the last first. Every change goes to the store (parts_store.h), which
// saves it at once; what the page cannot do, and what is wrong with the
// file, it says on its lines. A change applies to the box shown when the
// user acted: a box removed by another program meanwhile refuses it.
#pragma once

#include "core/parts/part_box.h"
#include "toolkit/tool_page.h"

#include <QWidget>

#include <string>
#include <vector>

class PartValuesModel;
class PartsStore;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class SpokenLine;

class PartsPage : public ToolPage {
    Q_OBJECT

public:
    explicit PartsPage(PartsStore& store, QWidget* parent = nullptr);

    // The values live in the store's own file; the settings keep the box shown.
    void restore_inputs(QSettings& settings) override;
    void follow_in_tab_order(QWidget* before) override;

    // Reads values from a file into the box shown: a CSV file by its
    // suffix .csv, else a plain list. Returns whether they were added.
    bool import_file(const QString& path);
    // Writes the box shown to a file, CSV or a list as above.
    bool export_file(const QString& path);

    // As small as the controls allow, tall enough at that width for the
    // form's rows laid one under another and the lines wrapped.
    QSize minimumSizeHint() const override;

private:
    void show_boxes();
    void show_box(int index);
    void show_undo_depth();
    std::string box() const;
    int unit_exponent() const;
    void say(const QString& text);
    void add_typed_values();
    void add_series_values();
    void new_box();
    void rename_box();
    void delete_box();
    void change_note();
    void delete_values();
    void undo();
    void paste_values();
    void choose_import();
    void choose_export();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The table's current cell, kept across the table's filling anew.
    struct KeptCell {
        Centiohms value = 0;
        int row = -1;
        int column = 0;
    };

    PartsStore& store_;
    KeptCell kept_cell_;
    std::vector<std::string> listed_names_;  // the selector's entries
    std::string leaving_;                    // the box this page is deleting
    PartValuesModel* model_ = nullptr;
    QComboBox* boxes_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* note_ = nullptr;
    QLineEdit* added_ = nullptr;
    QComboBox* unit_ = nullptr;
    QComboBox* series_ = nullptr;
    QLineEdit* low_ = nullptr;
    QLineEdit* high_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QTableView* table_ = nullptr;
    QPushButton* undo_ = nullptr;
    QLabel* file_problem_ = nullptr;
    SpokenLine* message_ = nullptr;
};
