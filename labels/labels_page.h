// The tool 标签 of 工具箱: printed labels for a resistor collection. What to
// print comes from a source chosen in 来源: a standard series between two
// values, the values typed into 标签阻值, or a list handed in by another
// tool (a parts box of 我的电阻, through set_source_items). What each label
// shows, the tolerance of its bands, black and white (黑白), the label stock
// (标签纸: sheets, 12 mm tape, thermal labels or custom), the place to start
// on a partly used sheet, outlines and the printer's offset are chosen on
// the left; on the right the preview shows the pages as they print. 导出 PDF
// writes a vector PDF, 打印… opens the system's print dialog, 导出 PNG…
// writes a 1-bit picture a label for label printers. The rules are in
// core/labels; the painting in label_painting.h.
#pragma once

// Qt's headers first: moc cannot parse <compare>, which the core includes,
// before them.
#include <QString>
#include <QVariant>
#include <QWidget>

#include "labels/label_painting.h"
#include "toolkit/tool_page.h"

#include <array>
#include <utility>
#include <vector>

class LabelPreview;
class LatestAnswer;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QSettings;
class QSpinBox;
class QTimer;
class SpokenLine;

class LabelsPage : public ToolPage {
    Q_OBJECT

public:
    explicit LabelsPage(QWidget* parent = nullptr);

    // Adds a source of values to 来源 under `name`, or replaces the items of
    // the source of that name: a parts box with its quantities and notes.
    void set_source_items(const QString& name, std::vector<LabelItem> items);
    // Chooses the source of this name in 来源; false when there is none.
    bool choose_source(const QString& name);

    // The inputs read from the settings' current group. A value missing or
    // out of its range is read as the input's default.
    void restore_inputs(QSettings& settings) override;
    // Puts the page's controls next after `before` (the tool list) in the
    // order Tab takes.
    void follow_in_tab_order(QWidget* before) override;

    // What would print now, and the message that says why nothing can
    // (empty when the job can print).
    const LabelJob& job() const { return job_; }
    QString problem() const { return problem_; }

    // Writes the job as a PDF at `path`; false, and the page says why, when
    // it cannot. 导出 PDF asks for the path, then calls this.
    bool export_pdf(const QString& path);
    // Writes the pictures into `folder`; the number written, or -1.
    int export_pictures(const QString& folder);

private:
    void build_source_inputs(QFormLayout* form);
    void build_label_inputs(QFormLayout* form);
    void build_stock_inputs(QFormLayout* form);
    void build_output_inputs(QFormLayout* form);
    void watch(QWidget* input);
    void schedule_update();
    void update_job();
    void show_layouts(const LabelJob& job, std::vector<LabelLayout> layouts);
    // "N 个标签，M 页", and how many lost a part.
    QString summary(int lost = 0) const;
    // "；注意：…" when the offset pushes labels off the page; else empty.
    QString off_page_warning() const;
    void enable_inputs_in_use();
    std::vector<LabelItem> chosen_items(QString& problem) const;
    LabelStock chosen_stock() const;
    void choose_pdf();
    void choose_printer();
    void choose_picture_folder();
    void say(const QString& text);
    // The table of remembered inputs, in the order restoring sets them.
    void remember_inputs();
    RememberedInput remembered_parts();

    // The sources in 来源 beyond the series and typed values, by name.
    std::vector<std::pair<QString, std::vector<LabelItem>>> other_sources_;

    QComboBox* source_ = nullptr;
    QComboBox* series_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* typed_ = nullptr;
    std::array<QCheckBox*, label_part_count> parts_{};
    QComboBox* four_band_tolerance_ = nullptr;
    QComboBox* five_band_tolerance_ = nullptr;
    QSpinBox* copies_ = nullptr;
    QComboBox* fill_ = nullptr;
    QCheckBox* black_and_white_ = nullptr;
    QCheckBox* band_letters_ = nullptr;
    QComboBox* stock_ = nullptr;
    QFormLayout* stock_form_ = nullptr;
    QGridLayout* custom_grid_ = nullptr;  // the custom stock's sizes, shown only for it
    QDoubleSpinBox* tape_length_ = nullptr;
    std::array<QDoubleSpinBox*, 8> custom_lengths_{};  // page, margins, label, gaps
    QSpinBox* custom_columns_ = nullptr;
    QSpinBox* custom_rows_ = nullptr;
    QSpinBox* start_ = nullptr;
    QCheckBox* outlines_ = nullptr;
    QDoubleSpinBox* offset_right_ = nullptr;
    QDoubleSpinBox* offset_down_ = nullptr;
    QCheckBox* calibration_ = nullptr;
    QComboBox* dpi_ = nullptr;
    QPushButton* export_pdf_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* export_pictures_ = nullptr;
    SpokenLine* message_ = nullptr;
    LabelPreview* preview_ = nullptr;
    QTimer* update_timer_ = nullptr;
    LatestAnswer* latest_layouts_ = nullptr;

    LabelJob job_;
    QString problem_;
    bool restoring_ = false;
};
