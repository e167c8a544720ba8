/*
 * Builds the labels tool: input groups on the left of a splitter, a LabelPreview on the right, and
 * a message line that can also speak. Outside restoring, each watched input restarts a 120 ms
 * single-shot timer, so a burst of changes ends in one call to update_job. update_job reads every
 * input into job_ and problem_, then either asks the background helper for the job's layouts or
 * shows an empty preview beside the problem. The export and print paths first apply any pending
 * update, so they act on the inputs as they stand, and do nothing while problem_ is non-empty.
 */
#include "labels/labels_page.h"

#include "labels/label_output.h"
#include "labels/label_preview.h"
#include "labels/print_translation.h"
#include "labels/refusing_boxes.h"
#include "toolkit/latest_answer.h"
#include "toolkit/drop_down_list.h"
#include "toolkit/qt_text.h"
#include "toolkit/spoken_line.h"
#include "toolkit/tool_widgets.h"
#include "core/labels/label_sources.h"
#include "core/values/number_text.h"
#include "core/values/standard_series.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The sources every page has; sources handed in follow them in 来源.
constexpr int series_source = 0;
// Handed-in sources follow in 来源 in the order set_source_items added them, so other_sources_[i]
// sits at index typed_source + 1 + i; chosen_items undoes this, the first handed-in source at
// index 2 giving other = 0.
constexpr int typed_source = 1;

// The parts' check boxes, in the order of LabelPart.
constexpr std::array<const char*, label_part_count> part_names = {"代号",     "阻值", "4色环", "5色环",
                                                                  "贴片代码", "数量", "备注"};
constexpr std::array<const char*, label_part_count> part_hints = {"阻值的代号，如 4K7",
                                                                  "阻值带单位，如 4.7 KΩ",
                                                                  "4色环电阻的色环",
                                                                  "5色环电阻的色环",
                                                                  "贴片电阻的 3 位、4 位和 EIA-96 代码",
                                                                  "元件盒中的数量",
                                                                  "元件盒中的备注"};

// The custom stock's lengths, in the order of LabelsPage::custom_lengths_.
constexpr std::array<const char*, 8> custom_length_names = {"纸宽",   "纸高",   "左边距", "上边距",
                                                            "标签宽", "标签高", "列间距", "行间距"};

// Each change restarts the single-shot update timer, so typing 4K7 key by key produces a single
// update_job, 120 ms after the last key.
constexpr int update_delay_ms = 120;

// The top of the copies box; update_job compares the item count after with_copies against
// most_labels.
constexpr int most_copies = 20;

// Room for the most labels a job makes, each a long value and a separator.
constexpr int longest_typed_list = most_labels * 16;

QString tolerance_text(int tolerance)
{
    // The tolerance is held in hundredths of a percent: 500 is divided to 5.0 before
    // number_to_text formats it.
    return QStringLiteral("±%1 %").arg(to_qstring(number_to_text(tolerance / 100.0)));
}

// A spin box of millimetres, named for screen readers.
RefusingLengthBox* length_box(const QString& name, double lowest, double highest, double value)
{
    auto* box = new RefusingLengthBox;
    box->setObjectName(name);
    box->setAccessibleName(name);
    // The range is set before the value: QDoubleSpinBox starts with a range of 0 to 99.99, which
    // would clamp a 297 mm page height.
    box->setRange(lowest, highest);
    box->setDecimals(2);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(value);
    return box;
}

RefusingCountBox* count_box(const QString& name, int lowest, int highest, int value)
{
    auto* box = new RefusingCountBox;
    box->setObjectName(name);
    box->setAccessibleName(name);
    // Range before value for the same reason: QSpinBox's default top of 99 would cut off the 100
    // rows allowed for custom stock.
    box->setRange(lowest, highest);
    box->setValue(value);
    return box;
}

// The tolerances a band form can be printed with, `chosen` at the start.
QComboBox* tolerance_list(const QString& name, int chosen)
{
    auto* list = named(new DropDownList, name);
    for (const int tolerance : label_tolerances)
        list->addItem(tolerance_text(tolerance), tolerance);
    list->setCurrentIndex(list->findData(chosen));
    return list;
}

}  // namespace

LabelsPage::LabelsPage(QWidget* parent) : ToolPage(parent)
{
    auto* inputs = new QWidget;
    auto* column = new QVBoxLayout(inputs);
    // Each call appends a titled group to the column and returns its form, so the four calls below
    // fix the groups' order from top to bottom.
    const auto group = [&](const char* title) {
        auto* box = new QGroupBox(QString::fromUtf8(title));
        column->addWidget(box);
        return new QFormLayout(box);
    };
    build_source_inputs(group("打印什么"));
    build_label_inputs(group("标签上写什么"));
    build_stock_inputs(group("标签纸"));
    build_output_inputs(group("输出"));
    message_ = named(new SpokenLine, QStringLiteral("标签提示"));
    message_->setWordWrap(true);
    message_->show();
    column->addWidget(message_);
    // The stretch keeps the groups packed at the top when the scroll area is taller than they are.
    column->addStretch();

    auto* input_scroll = new QScrollArea;
    input_scroll->setWidget(inputs);
    input_scroll->setWidgetResizable(true);
    input_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Horizontal scrolling is off, so the pane is kept at least as wide as the inputs ask for,
    // plus 24 px.
    input_scroll->setMinimumWidth(inputs->sizeHint().width() + 24);
    input_scroll->setFocusPolicy(Qt::NoFocus);  // Tab goes to its inputs, and it scrolls to them

    preview_ = new LabelPreview;
    preview_->setObjectName(QStringLiteral("预览"));
    auto* preview_scroll = new QScrollArea;
    preview_scroll->setWidget(preview_);
    // Being resizable, the preview takes the viewport's width, and its heightForWidth then sets
    // how far the area scrolls at that width.
    preview_scroll->setWidgetResizable(true);
    preview_scroll->setAccessibleName(QStringLiteral("预览页面"));

    auto* splitter = new QSplitter;
    splitter->addWidget(input_scroll);
    splitter->addWidget(preview_scroll);
    // Extra width goes to the preview; the inputs keep their minimum width.
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);

    latest_layouts_ = new LatestAnswer(this);
    // The timer is made only after the build functions, which set each input's starting value
    // before watching it; that order keeps any signal from reaching schedule_update while
    // update_timer_ is still null.
    update_timer_ = new QTimer(this);
    update_timer_->setSingleShot(true);
    update_timer_->setInterval(update_delay_ms);
    connect(update_timer_, &QTimer::timeout, this, &LabelsPage::update_job);
    remember_inputs();
    enable_inputs_in_use();
    // The first job is built at once instead of after the timer, so the page opens with its
    // preview and message already filled.
    update_job();
}

void LabelsPage::build_source_inputs(QFormLayout* form)
{
    // These two items must stay at series_source and typed_source; chosen_items and
    // enable_inputs_in_use compare the current index with those constants.
    source_ = named(new DropDownList, QStringLiteral("来源"));
    source_->addItem(QStringLiteral("系列"));
    source_->addItem(QStringLiteral("输入的阻值"));
    form->addRow(QStringLiteral("来源："), source_);
    // This connection switches which inputs are enabled at once; watch below adds the delayed job
    // update.
    connect(source_, &QComboBox::currentIndexChanged, this, &LabelsPage::enable_inputs_in_use);

    series_ = named(new DropDownList, QStringLiteral("系列"));
    for (const StandardSeries& series : standard_series)
        series_->addItem(to_qstring(series.name));
    // E12 is chosen by its text among the standard series.
    series_->setCurrentText(QStringLiteral("E12"));
    form->addRow(QStringLiteral("系列："), series_);
    // Both ends are plain text, parsed by typed_value only when chosen_items runs.
    from_ = named(new QLineEdit(QStringLiteral("10")), QStringLiteral("系列起点"));
    to_ = named(new QLineEdit(QStringLiteral("1M")), QStringLiteral("系列终点"));
    from_->setToolTip(QStringLiteral("如 10、4K7、R47（Ω）"));
    to_->setToolTip(from_->toolTip());
    auto* range = new QHBoxLayout;
    range->addWidget(from_);
    range->addWidget(new QLabel(QStringLiteral("到")));
    range->addWidget(to_);
    form->addRow(QStringLiteral("从："), range);

    typed_ = named(new QLineEdit, QStringLiteral("标签阻值"));
    typed_->setPlaceholderText(QStringLiteral("4K7, 10K, 0.47"));
    // QLineEdit would cut text at its default of 32767 characters; this limit grows with
    // most_labels, so typed_items sees a pasted list of the most labels in full.
    typed_->setMaxLength(longest_typed_list);  // a pasted list is read whole
    typed_->setToolTip(
        QStringLiteral("阻值以 Ω 为单位或写作 4K7、R47、1M5、4.7Ω，0 为跳线，以空格、逗号、“，”或换行分隔"));
    form->addRow(QStringLiteral("标签阻值："), typed_);

    for (QWidget* input : {static_cast<QWidget*>(source_), static_cast<QWidget*>(series_), static_cast<QWidget*>(from_),
                           static_cast<QWidget*>(to_), static_cast<QWidget*>(typed_)})
        watch(input);
}

void LabelsPage::build_label_inputs(QFormLayout* form)
{
    auto* grid = new QGridLayout;
    // Box p stands for LabelPart p, because update_job copies box p into job.style.shown[p]. With
    // four to a row, the seven parts take rows 0 and 1, and 数量 (p = 5) lands at row 1, column 1.
    for (int p = 0; p < label_part_count; ++p) {
        parts_[std::size_t(p)] = named(new QCheckBox(QString::fromUtf8(part_names[std::size_t(p)])),
                                       QString::fromUtf8(part_names[std::size_t(p)]));
        parts_[std::size_t(p)]->setChecked(true);
        parts_[std::size_t(p)]->setToolTip(QString::fromUtf8(part_hints[std::size_t(p)]));
        grid->addWidget(parts_[std::size_t(p)], p / 4, p % 4);
        watch(parts_[std::size_t(p)]);
    }
    form->addRow(grid);

    // A default BandTolerances supplies each list's starting choice.
    const BandTolerances usual;
    four_band_tolerance_ = tolerance_list(QStringLiteral("4色环误差"), usual.four_band);
    five_band_tolerance_ = tolerance_list(QStringLiteral("5色环误差"), usual.five_band);
    form->addRow(QStringLiteral("4色环误差："), four_band_tolerance_);
    form->addRow(QStringLiteral("5色环误差："), five_band_tolerance_);
    black_and_white_ = named(new QCheckBox(QStringLiteral("黑白")), QStringLiteral("黑白"));
    black_and_white_->setToolTip(QStringLiteral("只用黑和白，色环中写颜色的名字，供单色打印机"));
    form->addRow(black_and_white_);
    band_letters_ = named(new QCheckBox(QStringLiteral("色环写字")), QStringLiteral("色环写字"));
    band_letters_->setToolTip(QStringLiteral("彩色标签的色环中也写颜色的第一个字（棕 红 橙 …）"));
    form->addRow(band_letters_);
    watch(four_band_tolerance_);
    watch(five_band_tolerance_);
    watch(black_and_white_);
    watch(band_letters_);
}

void LabelsPage::build_stock_inputs(QFormLayout* form)
{
    stock_ = named(new DropDownList, QStringLiteral("标签纸"));
    for (const StockPreset& preset : stock_presets)
        stock_->addItem(to_qstring(preset.name), to_qstring(preset.key));
    // The default stock is found by its key, which each item holds as its data.
    stock_->setCurrentIndex(stock_->findData(QStringLiteral("a4-4x10")));
    form->addRow(QStringLiteral("标签纸："), stock_);
    // The tape's length starts at the 12 mm tape preset's label width and stays within 10 to 500
    // mm.
    tape_length_ = length_box(QStringLiteral("胶带长度"), 10, 500, preset_named("tape-12")->stock.label_width);
    form->addRow(QStringLiteral("胶带长度："), tape_length_);

    const LabelStock& custom = preset_named("custom")->stock;
    // This array uses the order of custom_length_names and custom_lengths_; chosen_stock reads the
    // boxes back by the same indices.
    const std::array<double, 8> starts = {custom.page_width, custom.page_height, custom.left_margin,
                                          custom.top_margin, custom.label_width, custom.label_height,
                                          custom.column_gap, custom.row_gap};
    // Kept so enable_inputs_in_use can show or hide the tape and custom rows of this form.
    stock_form_ = form;
    auto* grid = custom_grid_ = new QGridLayout;
    for (std::size_t i = 0; i < custom_lengths_.size(); ++i) {
        const QString name = QString::fromUtf8(custom_length_names[i]);
        custom_lengths_[i] = length_box(name, 0, 2000, starts[i]);
        // Two lengths a row, each label followed by its box: i = 5 (标签高) lands in row 2, with the
        // label at column 2 and the box at column 3. The eight lengths fill rows 0 to 3 and the
        // two counts fill row 4.
        grid->addWidget(new QLabel(name + QStringLiteral("：")), int(i / 2), int(i % 2) * 2);
        grid->addWidget(custom_lengths_[i], int(i / 2), int(i % 2) * 2 + 1);
        watch(custom_lengths_[i]);
    }
    custom_columns_ = count_box(QStringLiteral("列数"), 1, 50, custom.columns);
    custom_rows_ = count_box(QStringLiteral("行数"), 1, 100, custom.rows);
    grid->addWidget(new QLabel(QStringLiteral("列数：")), 4, 0);
    grid->addWidget(custom_columns_, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("行数：")), 4, 2);
    grid->addWidget(custom_rows_, 4, 3);
    form->addRow(grid);

    copies_ = count_box(QStringLiteral("每个阻值的份数"), 1, most_copies, 1);
    copies_->setSuffix(QStringLiteral(" 份"));
    copies_->setToolTip(QStringLiteral("每个阻值印几张，如 2：抽屉正面一张，袋子一张"));
    form->addRow(QStringLiteral("每个阻值："), copies_);
    // update_job compares the item data, rows or columns; the text is only for display.
    fill_ = named(new DropDownList, QStringLiteral("填充顺序"));
    fill_->addItem(QStringLiteral("按行"), QStringLiteral("rows"));
    fill_->addItem(QStringLiteral("按列"), QStringLiteral("columns"));
    fill_->setToolTip(QStringLiteral("按行：从左到右，再下一行；按列：从上到下，再下一列"));
    form->addRow(QStringLiteral("填充顺序："), fill_);

    // Starts with the range 1 to 1; each update_job raises the top to the stock's labels_per_page.
    start_ = count_box(QStringLiteral("从第几个标签开始"), 1, 1, 1);
    start_->setPrefix(QStringLiteral("第 "));
    start_->setSuffix(QStringLiteral(" 个"));
    start_->setToolTip(QStringLiteral("用过一部分的纸：从左上起按填充顺序数，跳过用过的标签"));
    form->addRow(QStringLiteral("从第 N 个标签开始："), start_);
    outlines_ = named(new QCheckBox(QStringLiteral("外框")), QStringLiteral("外框"));
    outlines_->setChecked(true);
    form->addRow(outlines_);

    // Connected before watch(stock_) below, so on a change this runs before schedule_update.
    connect(stock_, &QComboBox::currentIndexChanged, this, [this] {
        // While restoring_ is set, the custom boxes are left as they are and not overwritten from
        // job_.
        if (!restoring_ && stock_->currentData().toString() == QStringLiteral("custom")) {
            // The custom stock starts from the last stock shown.
            const LabelStock& last = job_.stock;
            // job_ still holds the stock from before this change, since update_job has not yet run
            // for it, so choosing custom after an A4 sheet starts from that sheet's sizes.
            const std::array<double, 8> lengths = {last.page_width, last.page_height, last.left_margin,
                                                   last.top_margin, last.label_width, last.label_height,
                                                   last.column_gap, last.row_gap};
            // Each setValue restarts the watched timer, so all ten changes end in one update.
            for (std::size_t i = 0; i < lengths.size(); ++i)
                custom_lengths_[i]->setValue(lengths[i]);
            custom_columns_->setValue(last.columns);
            custom_rows_->setValue(last.rows);
        }
        enable_inputs_in_use();
    });
    for (QWidget* input :
         {static_cast<QWidget*>(stock_), static_cast<QWidget*>(tape_length_), static_cast<QWidget*>(custom_columns_),
          static_cast<QWidget*>(custom_rows_), static_cast<QWidget*>(copies_), static_cast<QWidget*>(fill_),
          static_cast<QWidget*>(start_), static_cast<QWidget*>(outlines_)})
        watch(input);
}

void LabelsPage::build_output_inputs(QFormLayout* form)
{
    // Offsets are limited to 20 mm either way; positive values move the labels right or down.
    offset_right_ = length_box(QStringLiteral("水平偏移"), -20, 20, 0);
    offset_down_ = length_box(QStringLiteral("垂直偏移"), -20, 20, 0);
    offset_right_->setToolTip(QStringLiteral("正数向右移"));
    offset_down_->setToolTip(QStringLiteral("正数向下移"));
    form->addRow(QStringLiteral("水平偏移："), offset_right_);
    form->addRow(QStringLiteral("垂直偏移："), offset_down_);
    calibration_ = named(new QCheckBox(QStringLiteral("校准页")), QStringLiteral("校准页"));
    calibration_->setToolTip(QStringLiteral("印一页量尺和标签外框，以 100% 打印后量一量"));
    form->addRow(calibration_);

    export_pdf_ = named(new QPushButton(QStringLiteral("导出 PDF")), QStringLiteral("导出 PDF"));
    print_ = named(new QPushButton(QStringLiteral("打印…")), QStringLiteral("打印…"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(export_pdf_);
    buttons->addWidget(print_);
    form->addRow(buttons);

    dpi_ = named(new DropDownList, QStringLiteral("图片分辨率"));
    // Each item's data is the dpi that export_pictures passes to write_label_pictures.
    for (const int dpi : label_printer_dpis)
        dpi_->addItem(QStringLiteral("%1 dpi").arg(dpi), dpi);
    export_pictures_ = named(new QPushButton(QStringLiteral("导出 PNG…")), QStringLiteral("导出 PNG…"));
    export_pictures_->setToolTip(QStringLiteral("每个标签一张黑白图片，供收图片的标签打印机"));
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(dpi_);
    pictures->addWidget(export_pictures_);
    form->addRow(pictures);

    connect(export_pdf_, &QPushButton::clicked, this, &LabelsPage::choose_pdf);
    connect(print_, &QPushButton::clicked, this, &LabelsPage::choose_printer);
    connect(export_pictures_, &QPushButton::clicked, this, &LabelsPage::choose_picture_folder);
    for (QWidget* input : {static_cast<QWidget*>(offset_right_), static_cast<QWidget*>(offset_down_),
                           static_cast<QWidget*>(calibration_)})
        watch(input);
}

void LabelsPage::watch(QWidget* input)
{
    // A refusing box is also a spin box: it gets refused → say here and valueChanged →
    // schedule_update further down.
    if (auto* length = qobject_cast<RefusingLengthBox*>(input))
        connect(length, &RefusingLengthBox::refused, this, &LabelsPage::say);
    if (auto* count = qobject_cast<RefusingCountBox*>(input))
        connect(count, &RefusingCountBox::refused, this, &LabelsPage::say);
    // The chain takes the first type that matches; a widget of none of these types gets no update
    // connection.
    if (auto* box = qobject_cast<QComboBox*>(input))
        connect(box, &QComboBox::currentIndexChanged, this, &LabelsPage::schedule_update);
    else if (auto* check = qobject_cast<QCheckBox*>(input))
        connect(check, &QCheckBox::toggled, this, &LabelsPage::schedule_update);
    else if (auto* line = qobject_cast<QLineEdit*>(input))
        connect(line, &QLineEdit::textChanged, this, &LabelsPage::schedule_update);
    else if (auto* length = qobject_cast<QDoubleSpinBox*>(input))
        connect(length, &QDoubleSpinBox::valueChanged, this, &LabelsPage::schedule_update);
    else if (auto* count = qobject_cast<QSpinBox*>(input))
        connect(count, &QSpinBox::valueChanged, this, &LabelsPage::schedule_update);
}

void LabelsPage::schedule_update()
{
    // start() on a running single-shot timer restarts its 120 ms, so only the last change of a
    // burst counts; nothing is scheduled while restoring_ is set.
    if (!restoring_)
        update_timer_->start();
}

void LabelsPage::enable_inputs_in_use()
{
    const QString key = stock_->currentData().toString();
    // Only the sizes the stock lets the user choose are shown.
    stock_form_->setRowVisible(tape_length_, key == QStringLiteral("tape-12"));
    stock_form_->setRowVisible(custom_grid_, key == QStringLiteral("custom"));
    // Indices past typed_source are handed-in sources, which disable all four of these inputs.
    const int source = source_->currentIndex();
    series_->setEnabled(source == series_source);
    from_->setEnabled(source == series_source);
    to_->setEnabled(source == series_source);
    typed_->setEnabled(source == typed_source);
}

void LabelsPage::set_source_items(const QString& name, std::vector<LabelItem> items)
{
    // A known name keeps its place in 来源 and only swaps its items; the update is scheduled whether
    // or not that source is the one chosen.
    for (auto& [source, source_items] : other_sources_)
        if (source == name) {
            source_items = std::move(items);
            schedule_update();
            return;
        }
    // A new name is appended here and in 来源 together, which keeps other_sources_[i] at index
    // typed_source + 1 + i; adding an item leaves the current choice unchanged, so no update is
    // needed.
    other_sources_.emplace_back(name, std::move(items));
    source_->addItem(name);
}

bool LabelsPage::choose_source(const QString& name)
{
    // findText matches the whole text. If the source is already current, no change signal fires
    // and no update runs.
    const int index = source_->findText(name);
    if (index < 0)
        return false;
    source_->setCurrentIndex(index);
    return true;
}

std::vector<LabelItem> LabelsPage::chosen_items(QString& problem) const
{
    const int source = source_->currentIndex();
    if (source == series_source) {
        const std::optional<std::int64_t> from = typed_value(from_->text().toStdString());
        const std::optional<std::int64_t> to = typed_value(to_->text().toStdString());
        // If either end fails to parse, the result is a problem and no items.
        if (!from || !to) {
            problem = QStringLiteral("系列的起点和终点须各是一个阻值，如 10 与 1M");
            return {};
        }
        return series_items(series_named(series_->currentText().toStdString()), *from, *to);
    }
    if (source == typed_source) {
        TypedItems typed = typed_items(typed_->text().toStdString());
        // problem always takes typed.message, so it is empty exactly when that message is; the
        // items are returned either way.
        problem = to_qstring(typed.message);
        return std::move(typed.items);
    }
    // Index 2 maps to other_sources_[0]; an index past the list gives no items.
    const std::size_t other = std::size_t(source - typed_source - 1);
    return other < other_sources_.size() ? other_sources_[other].second : std::vector<LabelItem>();
}

LabelStock LabelsPage::chosen_stock() const
{
    const QString key = stock_->currentData().toString();
    if (key == QStringLiteral("tape-12"))
        return tape_stock(tape_length_->value());
    if (key == QStringLiteral("custom")) {
        std::array<double, 8> lengths{};
        for (std::size_t i = 0; i < lengths.size(); ++i)
            lengths[i] = custom_lengths_[i]->value();
        // These braces follow LabelStock's member order (page size, margins, columns and rows,
        // label size, gaps), while the boxes keep the order of custom_length_names.
        return {lengths[0], lengths[1], lengths[2], lengths[3], custom_columns_->value(), custom_rows_->value(),
                lengths[4], lengths[5], lengths[6], lengths[7]};
    }
    const StockPreset* preset = preset_named(key.toStdString());
    // An unknown key falls back to the first preset's stock.
    return preset ? preset->stock : stock_presets.front().stock;
}

void LabelsPage::update_job()
{
    // Stopped first, so a direct call from an export or from printing leaves no update queued
    // behind it.
    update_timer_->stop();
    enable_inputs_in_use();
    QString problem;
    // The count checked against most_labels is the count after with_copies has applied the copies.
    std::vector<LabelItem> items = with_copies(chosen_items(problem), copies_->value());
    if (items.size() > std::size_t(most_labels)) {
        problem = QStringLiteral("标签太多：%1 个，一次最多 %2 个").arg(items.size()).arg(most_labels);
        items.clear();
    }
    LabelJob job;
    job.stock = chosen_stock();
    // A stock problem replaces any problem found in the items, so the stock problem is the one
    // shown.
    const std::string stock_problem_text = stock_problem(job.stock);
    if (!stock_problem_text.empty())
        problem = to_qstring(stock_problem_text);
    const BandTolerances tolerances{four_band_tolerance_->currentData().toInt(),
                                    five_band_tolerance_->currentData().toInt()};
    for (const LabelItem& item : items)
        job.contents.push_back(label_content(item, tolerances));
    for (int p = 0; p < label_part_count; ++p)
        job.style.shown[std::size_t(p)] = parts_[std::size_t(p)]->isChecked();
    job.style.black_and_white = black_and_white_->isChecked();
    job.style.band_letters = band_letters_->isChecked();
    // setMaximum clamps the value, so start 40 on a stock with 24 labels a page is read as 24.
    start_->setMaximum(labels_per_page(job.stock));
    job.start = start_->value();
    job.fill = fill_->currentData().toString() == QStringLiteral("columns") ? FillOrder::Columns : FillOrder::Rows;
    job.offset = {offset_right_->value(), offset_down_->value()};
    job.outlines = outlines_->isChecked();
    job.calibration = calibration_->isChecked();
    // job_ and problem_ are set before the layouts arrive, so the exports and job() already see
    // this job.
    job_ = job;
    problem_ = problem;

    // The layout measures every text at many sizes (about a quarter of a
    // second for 1,000 labels): it is worked out on the background thread,
    // the newest job's only, and the preview shows it when it is done.
    if (problem.isEmpty()) {
        // The job is copied into both lambdas, so the work and the preview use this job even if
        // job_ changes in the meantime.
        latest_layouts_->ask<std::vector<LabelLayout>>(
            [job = job_] { return lay_out_labels(job); },
            [this, job = job_](const std::vector<LabelLayout>& layouts) { show_layouts(job, layouts); });
    } else {
        latest_layouts_->forget();
        // The preview gets the stock with no labels and no layouts; when the stock itself is the
        // problem, show_job counts zero pages.
        LabelJob shown = job_;
        shown.contents.clear();
        show_layouts(shown, {});
    }

    // A calibration page prints without labels, so PDF and printing need only the absence of a
    // problem; PNG export also needs at least one label.
    const bool printable = problem.isEmpty() && (job_.calibration || !job_.contents.empty());
    for (QPushButton* button : {export_pdf_, print_})
        button->setEnabled(printable);
    export_pictures_->setEnabled(problem.isEmpty() && !job_.contents.empty());
    if (!problem.isEmpty()) {
        if (problem != message_->text())  // said once, not again at every key
            say(problem);
    } else if (job_.calibration) {
        message_->setText(QStringLiteral("校准页：以 100% 打印，量两条量尺；差多少，就在偏移中补多少"));
    } else if (!off_page_warning().isEmpty() && !message_->text().contains(off_page_warning())) {
        say(summary());  // said as it appears, before anything is printed
    } else {
        message_->setText(summary());
    }
}

QString LabelsPage::off_page_warning() const
{
    // off_page gives how far, in mm, the offset labels reach past the paper's edge; zero or less
    // means they stay on it.
    const double beyond = off_page(job_.stock, job_.offset);
    if (beyond <= 0)
        return {};
    return QStringLiteral("；注意：偏移后标签超出纸边 %1 mm，超出的部分印不出来")
        .arg(to_qstring(number_to_text(beyond)));
}

QString LabelsPage::summary(int lost) const
{
    QString summary = QStringLiteral("%1 个标签，%2 页").arg(job_.contents.size()).arg(job_pages(job_));
    if (lost > 0)
        summary += QStringLiteral("；%1 个标签放不下全部内容（预览中右上角标红）").arg(lost);
    return summary + off_page_warning();
}

// The layouts of `job`, which is the page's job still: a newer one would
// have overtaken it.
void LabelsPage::show_layouts(const LabelJob& job, std::vector<LabelLayout> layouts)
{
    int lost = 0;
    for (const LabelLayout& layout : layouts)
        lost += layout.lost_a_part() ? 1 : 0;
    preview_->show_job(job, std::move(layouts));
    // The lost count is known only once layouts arrive, so the summary from update_job is replaced
    // here; a problem or the calibration text is kept.
    if (problem_.isEmpty() && !job_.calibration && lost > 0)
        message_->setText(summary(lost));
}

void LabelsPage::say(const QString& text)
{
    message_->setText(text);
    message_->say(text);
}

bool LabelsPage::export_pdf(const QString& path)
{
    // A pending change is applied first, so the file matches the inputs as they stand now.
    if (update_timer_->isActive())
        update_job();
    if (!problem_.isEmpty())
        return false;
    QString error;
    if (!write_labels_pdf(path, job_, &error)) {
        say(QStringLiteral("无法写入 %1：%2").arg(path, error));
        return false;
    }
    say(QStringLiteral("已导出 %1").arg(path));
    return true;
}

int LabelsPage::export_pictures(const QString& folder)
{
    if (update_timer_->isActive())
        update_job();
    if (!problem_.isEmpty())
        return -1;
    QString error;
    const int written = write_label_pictures(folder, job_, dpi_->currentData().toInt(), &error);
    // A -1 from write_label_pictures is said as an error and returned as is.
    say(written < 0 ? QStringLiteral("无法写入图片：%1").arg(error)
                    : QStringLiteral("已在 %1 写入 %2 张图片").arg(folder).arg(written));
    return written;
}

void LabelsPage::choose_pdf()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("导出 PDF"),
                                                QDir(folder).filePath(QStringLiteral("标签.pdf")),
                                                QStringLiteral("PDF 文件 (*.pdf)"));
    if (path.isEmpty())
        return;
    // The check ignores case, so 标签.PDF keeps its name.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    export_pdf(path);
}

void LabelsPage::choose_printer()
{
    // A pending change is applied first, as in export_pdf.
    if (update_timer_->isActive())
        update_job();
    if (!problem_.isEmpty())
        return;
    load_print_dialog_translation();
    QPrinter printer(QPrinter::HighResolution);
    prepare_printer(printer, job_.stock);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("打印标签"));
    // A spoiled sheet can be printed again alone.
    dialog.setMinMax(1, job_pages(job_));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The printer's own margins, where it cannot print, checked before the
    // job goes out and said with it.
    const QMarginsF least = printer.pageLayout().minimumMargins();
    const LabelsExtent extent = labels_extent(job_.stock, job_.offset);
    // The largest amount, over the four sides, by which labels reach into the printer's
    // unprintable border. A 3 mm left margin with labels starting 1.5 mm from the edge gives 1.5
    // on the left; labels ending at 208 mm on a 210 mm page with a 4 mm margin give 208 − 206 = 2
    // on the right.
    const double unprinted = std::max({least.left() - extent.left, least.top() - extent.top,
                                       extent.right - (job_.stock.page_width - least.right()),
                                       extent.bottom - (job_.stock.page_height - least.bottom())});
    // At 100 % on the stock's own page, whatever the dialog suggested.
    prepare_printer(printer, job_.stock);
    paint_job_pages(printer, job_, chosen_pages(printer, job_));
    QString said = QStringLiteral("已送往打印机 %1").arg(printer.printerName());
    // Amounts of a hundredth of a millimetre or less go unreported; the message names the widest
    // of the printer's four margins.
    if (unprinted > 0.01)
        said +=
            QStringLiteral("；注意：这台打印机印不到纸边 %1 mm 以内，标签有 %2 mm 落在其中")
                .arg(to_qstring(number_to_text(std::max({least.left(), least.top(), least.right(), least.bottom()}))))
                .arg(to_qstring(number_to_text(unprinted)));
    say(said);
}

void LabelsPage::choose_picture_folder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, QStringLiteral("导出 PNG 到文件夹"), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    // An empty folder means the dialog was cancelled.
    if (!folder.isEmpty())
        export_pictures(folder);
}

void LabelsPage::follow_in_tab_order(QWidget* before)
{
    follow_in_order_made(before);
}
