#include "divider/divider_page.h"

#include "core/solvers/divider_reading.h"
#include "core/solvers/divider_references.h"
#include "core/solvers/divider_text.h"
#include "divider/divider_table.h"
#include "divider/divider_boxes.h"
#include "divider/divider_circuit.h"
#include "divider/divider_spread_chart.h"
#include "toolkit/answer_life.h"
#include "toolkit/background_work.h"
#include "toolkit/box_choices.h"
#include "toolkit/drop_down_list.h"
#include "toolkit/latest_answer.h"
#include "toolkit/number_edit.h"
#include "toolkit/qt_text.h"
#include "toolkit/spoken_line.h"
#include "toolkit/tool_widgets.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollArea>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace {

// The settings' group of a mode's texts.
QString mode_settings_key(DividerMode mode)
{
    switch (mode) {
    case DividerMode::Divider: return QStringLiteral("divider");
    case DividerMode::FeedbackAcrossR2: return QStringLiteral("fb");
    case DividerMode::FeedbackAcrossR1: return QStringLiteral("adj");
    case DividerMode::NonInvertingGain: return QStringLiteral("non_inverting");
    case DividerMode::InvertingGain: return QStringLiteral("inverting");
    case DividerMode::Ratio: return QStringLiteral("ratio");
    }
    return {};
}

QLabel* make_label(QWidget* parent, const QString& text)
{
    return new QLabel(text, parent);
}

QComboBox* make_list(QWidget* parent, const char* name, const QString& tooltip)
{
    auto* list = named(new DropDownList(parent), QString::fromUtf8(name));
    list->setToolTip(tooltip);
    return list;
}

// A line's cells: a leg's total, R2's current or power, and each part's
// power, on a line of their own; the column's header names them, so
// "I1 = " goes.
QString on_lines(const std::string& text)
{
    QString cell = to_qstring(text);
    cell.replace(QStringLiteral("（"), QStringLiteral("\n（"));
    cell.replace(QStringLiteral("，"), QStringLiteral("\n"));
    // A leg's parts' powers one under the other, as narrow as the legs' cells.
    for (const char* joint : {" + ", " ∥ "})
        cell.replace(QString::fromUtf8(joint), QStringLiteral("\n") + QString::fromUtf8(joint).trimmed() + ' ');
    for (const char* name : {"I1 = ", "I2 = ", "P1 = ", "P2 = "})
        cell.remove(QString::fromLatin1(name));
    return cell;
}

}  // namespace

DividerPage::DividerPage(QWidget* parent) : ToolPage(parent)
{
    // The page follows the desktop's palette, light or dark, as the other
    // tools do; only the drawing keeps its light card (divider_circuit.h).

    auto* contents = new QWidget;

    mode_caption_ = make_label(contents, QStringLiteral("计算方式："));
    mode_ = make_list(contents, "计算方式", {});
    for (const DividerModeChoice& choice : divider_modes) {
        mode_->addItem(to_qstring(choice.label));
        mode_->setItemData(mode_->count() - 1, to_qstring(choice.tooltip), Qt::ToolTipRole);
    }
    mode_->setToolTip(to_qstring(divider_modes[0].tooltip));
    connect(mode_, &QComboBox::currentIndexChanged, this, [this](int index) {
        mode_->setToolTip(to_qstring(divider_modes.at(std::size_t(std::max(index, 0))).tooltip));
        show_mode_inputs();
        switched_->clear();
        switched_->hide();
        lay_out_boxes();
    });

    series_caption_ = make_label(contents, QStringLiteral("系列："));
    series_ = make_list(contents, "分压系列", QStringLiteral("电阻取自的标准系列；E24+E96 为两者的全部阻值"));
    series_->setAccessibleName(QStringLiteral("系列"));
    for (const std::string_view name : divider_series_names)
        series_->addItem(to_qstring(name));
    series_->setCurrentIndex(default_divider_series);
    part_boxes_ = std::make_unique<BoxChoices>(series_, int(divider_series_names.size()), default_divider_series);

    tolerance_caption_ = make_label(contents, QStringLiteral("电阻误差："));
    tolerance_ =
        make_list(contents, "电阻误差",
                  QStringLiteral("电阻的误差：最坏情况按它计算；★ 推荐误差不超过它十分之一的答案中元件最少的一个"));
    for (int choice = 0; choice < tolerance_choice_count; ++choice)
        tolerance_->addItem(to_qstring(tolerance_choice_text(default_divider_series, choice)));
    // The series' usual tolerance is the first choice: its text follows the series.
    connect(series_, &QComboBox::currentIndexChanged, this, [this](int series) {
        part_boxes_->forget_remembered();  // the user's choice now
        tolerance_->setItemText(0, to_qstring(tolerance_choice_text(series, 0)));
    });

    power_caption_ = make_label(contents, QStringLiteral("额定功率："));
    power_ =
        make_list(contents, "额定功率", QStringLiteral("每个电阻允许的功率：有电阻超过它的答案标出并说明，★ 不推荐它"));
    for (const CommonRating& rating : power_ratings)
        power_->addItem(to_qstring(rating.text));
    power_->setCurrentIndex(default_power_rating);

    limit_unit_ =
        make_list(contents, "总阻值单位", QStringLiteral("总阻值写成数值时的单位；写成 4K7、1M 的代码自带单位"));
    for (const LimitUnit& unit : limit_units)
        limit_unit_->addItem(to_qstring(unit.sign));

    message_ = named(new SpokenLine(contents), QStringLiteral("分压提示"));
    // What a pick in the reference list changed besides the reference: the mode, the pin current.
    switched_ = named(new SpokenLine(contents), QStringLiteral("分压方式提示"));
    switched_->setWordWrap(true);
    life_ = new AnswerLife(
        this, message_, [this] { answer(); }, [this] { take_down_answer(); });
    build_boxes();
    message_->setWordWrap(true);

    table_ =
        named(new DividerTable({QStringLiteral("★"), QStringLiteral("元件"), QStringLiteral("R1"), QStringLiteral("R2"),
                                QStringLiteral("结果"), QStringLiteral("电流 R1/R2"), QStringLiteral("功率 R1/R2")},
                               contents),
              QStringLiteral("分压结果"));
    table_->setToolTip(QStringLiteral("选一行，画出它的电路并给出它的最坏情况；Ctrl+C 复制全部答案"));
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) { show_line(row); });
    question_ = named(make_label(contents, {}), QStringLiteral("分压问题"));
    question_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    notes_ = named(make_label(contents, {}), QStringLiteral("分压说明"));
    notes_->setWordWrap(true);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    worst_ = named(make_label(contents, {}), QStringLiteral("最坏情况"));
    worst_->setWordWrap(true);
    worst_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    spread_ = named(new DividerSpreadChart(contents), QStringLiteral("输出分布"));

    // The drawings beside the boxes: the circuit, and the spread under it.
    drawings_ = new QWidget(contents);
    circuit_ = new DividerCircuit(drawings_);
    circuit_->setObjectName(QStringLiteral("分压电路图"));
    circuit_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    spread_->setParent(drawings_);
    auto* drawn = new QVBoxLayout(drawings_);
    drawn->setContentsMargins(0, 0, 0, 0);
    drawn->addWidget(circuit_, 1);
    drawn->addWidget(spread_);

    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(6);
    grid_->setVerticalSpacing(4);
    grid_->setColumnStretch(3, 1);
    auto* column = new QVBoxLayout(contents);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    column->addLayout(grid_);
    column->addWidget(switched_);
    column->addWidget(message_);
    column->addWidget(question_);
    column->addWidget(table_);
    column->addWidget(notes_);
    column->addWidget(worst_);
    column->addStretch();

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("分压答案"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(contents);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(scroll);

    list_references();
    lay_out_boxes();
    take_down_answer();
    for (QComboBox* list : {mode_, series_, tolerance_, power_, limit_unit_})
        life_->watch(list);
    remember_inputs();
}

// Each mode's texts under its own keys ("adj/pin_current"), kept for the
// modes not shown in typed_.
void DividerPage::remember_inputs()
{
    remembered_ = {formerly(remembered_index("mode", mode_), QStringLiteral("计算方式"))};
    for (RememberedInput& series : part_boxes_->remembered("series", QStringLiteral("系列")))
        remembered_.push_back(std::move(series));
    remembered_.push_back(formerly(remembered_index("tolerance", tolerance_), QStringLiteral("电阻误差")));
    remembered_.push_back(formerly(remembered_index("power", power_), QStringLiteral("额定功率")));
    remembered_.push_back(formerly(remembered_index("limit_unit", limit_unit_), QStringLiteral("总阻值单位")));
    for (const DividerModeChoice& choice : divider_modes) {
        const DividerMode mode = choice.mode;
        for (const BoxName& name : divider_boxes()) {
            if (!uses_box(mode, name.box))
                continue;
            const DividerBox box = name.box;
            QLineEdit* edit = box_edit(box);
            remembered_.push_back({mode_settings_key(mode) + '/' + QString::fromLatin1(name.settings_key),
                                   to_qstring(default_box_text(mode, box)),
                                   [this, mode, box, edit] {
                                       return QVariant(mode == shown_mode_ ? edit->text() : typed_[int(mode)][box]);
                                   },
                                   [this, mode, box](const QVariant& value) {
                                       if (value.typeId() != QMetaType::QString || value.toString().size() > 200)
                                           return false;
                                       typed_[int(mode)][box] = value.toString();
                                       return true;
                                   }});
        }
    }
}

// Earlier versions kept one text a box for every mode, under its key or,
// before that, its caption: each mode that reads the box starts from it.
void DividerPage::spread_shared_inputs(QSettings& settings) const
{
    for (const BoxName& name : divider_boxes())
        for (const QString& old_key : {QString::fromLatin1(name.settings_key), QString::fromUtf8(name.name)}) {
            if (!settings.contains(old_key))
                continue;
            for (const DividerModeChoice& choice : divider_modes) {
                const QString key = mode_settings_key(choice.mode) + '/' + QString::fromLatin1(name.settings_key);
                if (uses_box(choice.mode, name.box) && !settings.contains(key))
                    settings.setValue(key, settings.value(old_key));
            }
            settings.remove(old_key);
        }
}

QLineEdit* DividerPage::box_edit(DividerBox which) const
{
    for (const Box& box : boxes_)
        if (box.box == which)
            return box.edit;
    return nullptr;
}

void DividerPage::build_boxes()
{
    QWidget* contents = mode_->parentWidget();
    for (const BoxName& name : divider_boxes()) {
        const QString object_name = QString::fromUtf8(name.name);
        // The reference's box is the line edit of its list, which carries the name.
        QLineEdit* edit = typed_box(contents, name.box == DividerBox::ReferenceVoltage ? QString() : object_name);
        QWidget* field = edit;
        if (name.box == DividerBox::ReferenceVoltage) {
            // The common references to pick, with the parts they belong to,
            // and any value typed.
            reference_ = make_list(contents, name.name, {});
            reference_->setEditable(true);
            reference_->setInsertPolicy(QComboBox::NoInsert);
            reference_->setLineEdit(edit);
            // A value typed stays a value: completing it to a part would pick
            // that part, and with it a mode and a pin current.
            reference_->setCompleter(nullptr);
            reference_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            reference_->setMinimumContentsLength(6);
            connect(reference_, &QComboBox::activated, this, [this](int index) { pick_reference_at(index); });
            field = reference_;
        }
        field->setToolTip(QString::fromUtf8(name.tooltip));
        if (name.box == DividerBox::LowerLimit)
            edit->setText(to_qstring(default_lower_limit));
        if (name.box == DividerBox::UpperLimit)
            edit->setText(to_qstring(default_upper_limit));
        if (name.box == DividerBox::MinimumLoad)
            edit->setText(to_qstring(default_minimum_load));
        if (name.box == DividerBox::PinCurrent || name.box == DividerBox::ReferenceTolerance ||
            name.box == DividerBox::InputTolerance)
            edit->setPlaceholderText(QStringLiteral("0"));
        if (name.box == DividerBox::Load)
            edit->setPlaceholderText(QStringLiteral("可不填"));
        if (name.box == DividerBox::R1 || name.box == DividerBox::R2)
            edit->setPlaceholderText(QStringLiteral("不填为搜索"));
        life_->watch(edit);
        boxes_.push_back({name.box, edit, field, make_label(contents, object_name + QStringLiteral("：")),
                          make_label(contents, QString::fromUtf8(name.unit))});
    }
}

// Fills the grid with the rows of the chosen mode: its boxes, then the
// tolerance, the power rating and the limits; the circuit beside them.
void DividerPage::lay_out_boxes()
{
    const DividerMode mode = chosen_mode();
    for (const Box& box : boxes_)
        for (QWidget* widget : {box.field, static_cast<QWidget*>(box.caption), static_cast<QWidget*>(box.unit)}) {
            grid_->removeWidget(widget);
            widget->hide();
        }
    for (QWidget* widget :
         std::initializer_list<QWidget*>{mode_caption_, mode_, series_caption_, series_, tolerance_caption_, tolerance_,
                                         power_caption_, power_, limit_unit_, drawings_})
        grid_->removeWidget(widget);

    int row = 0;
    std::vector<QWidget*> order;
    const auto add_row = [&](QWidget* caption, QWidget* field, QWidget* unit) {
        grid_->addWidget(caption, row, 0);
        if (unit) {
            grid_->addWidget(field, row, 1);
            grid_->addWidget(unit, row, 2);
        } else {
            grid_->addWidget(field, row, 1, 1, 2);
        }
        for (QWidget* widget : {caption, field, unit})
            if (widget)
                widget->show();
        order.push_back(field);
        ++row;
    };
    const auto add_box = [&](DividerBox which, QWidget* unit = nullptr) {
        for (const Box& box : boxes_)
            if (box.box == which) {
                // The gains' input voltage only adds the currents: it may stay empty.
                const bool optional_input = which == DividerBox::InputVoltage && mode != DividerMode::Divider;
                box.edit->setPlaceholderText(optional_input ? QStringLiteral("可不填") : QString());
                add_row(box.caption, box.field, unit ? unit : box.unit->text().isEmpty() ? nullptr : box.unit);
                if (unit)
                    order.push_back(unit);
            }
    };
    add_row(mode_caption_, mode_, nullptr);
    add_row(series_caption_, series_, nullptr);
    for (const DividerBox box : boxes_of(mode))
        add_box(box);
    add_row(tolerance_caption_, tolerance_, nullptr);
    add_row(power_caption_, power_, nullptr);
    add_box(DividerBox::LowerLimit, limit_unit_);
    add_box(uses_box(mode, DividerBox::UpperLimit) ? DividerBox::UpperLimit : DividerBox::MinimumLoad);
    // The drawing spans the rows and one empty row below them, the only one
    // that grows: the boxes keep their height while a wide page gives the
    // drawing the height to grow in.
    for (int other = 0; other < grid_->rowCount(); ++other)
        grid_->setRowStretch(other, 0);
    grid_->setRowStretch(row, 1);
    grid_->addWidget(drawings_, 0, 3, row + 1, 1);

    // Tab walks the shown controls as they read, then the answer; the
    // hidden boxes follow, for Qt to pass over.
    if (tab_before_) {
        QList<QWidget*> tab_order(order.begin(), order.end());
        tab_order << table_;
        for (const Box& box : boxes_)
            if (!tab_order.contains(box.field))
                tab_order << box.field;
        set_tab_order(tab_before_, tab_order);
    }
}

// Each mode keeps its own texts: those of the mode left are kept, those of
// the mode shown put back in the boxes (its defaults the first time), and
// the reference list puts that mode's parts first.
void DividerPage::show_mode_inputs()
{
    const DividerMode mode = chosen_mode();
    for (const Box& box : boxes_) {
        typed_[int(shown_mode_)][box.box] = box.edit->text();
        const auto kept = typed_[int(mode)].find(box.box);
        box.edit->setText(kept != typed_[int(mode)].end() ? kept->second : to_qstring(default_box_text(mode, box.box)));
    }
    shown_mode_ = mode;
    list_references();
}

void DividerPage::list_references()
{
    const QString typed = reference_->currentText();
    const QSignalBlocker quiet(reference_);
    reference_->clear();
    for (const std::size_t place : reference_list(shown_mode_))
        reference_->addItem(to_qstring(reference_choice_text(reference_voltages[place], shown_mode_)), int(place));
    reference_->view()->setMinimumWidth(reference_->view()->sizeHintForColumn(0) + 24);
    reference_->setCurrentIndex(-1);
    reference_->setEditText(typed);
}

// A pick puts the value alone in the box and answers at once; a part of
// the other topology shows its own mode first, and an ADJ part fills its
// pin current and minimum load. The line below the mode says what changed.
void DividerPage::pick_reference_at(int index)
{
    const ReferenceChoice& choice = reference_voltages.at(std::size_t(reference_->itemData(index).toInt()));
    const ReferencePick pick = pick_reference(choice, chosen_mode());
    // The output wanted goes along to a mode where none is typed yet.
    const QString output = box_edit(DividerBox::OutputVoltage)->text();
    if (pick.mode != chosen_mode())
        mode_->setCurrentIndex(int(std::find_if(divider_modes.begin(), divider_modes.end(),
                                                [&](const DividerModeChoice& m) { return m.mode == pick.mode; }) -
                                   divider_modes.begin()));
    reference_->setEditText(to_qstring(pick.reference));
    // The mode's boxes laid out anew: the keys stay on the list picked from.
    reference_->setFocus();
    if (box_edit(DividerBox::OutputVoltage)->text().isEmpty())
        box_edit(DividerBox::OutputVoltage)->setText(output);
    for (const Box& box : boxes_) {
        if (box.box == DividerBox::PinCurrent && !pick.pin_current.empty())
            box.edit->setText(to_qstring(pick.pin_current));
        if (box.box == DividerBox::MinimumLoad && !pick.minimum_load.empty())
            box.edit->setText(to_qstring(pick.minimum_load));
    }
    if (!pick.said.empty()) {
        switched_->setText(to_qstring(pick.said));
        switched_->say(to_qstring(pick.said));
    }
    life_->renew();
}

void DividerPage::follow_in_tab_order(QWidget* before)
{
    tab_before_ = before;
    lay_out_boxes();
}

DividerMode DividerPage::chosen_mode() const
{
    return divider_modes.at(std::size_t(std::max(mode_->currentIndex(), 0))).mode;
}

DividerRequest DividerPage::request() const
{
    DividerRequest request;
    request.mode = chosen_mode();
    for (const BoxName& name : divider_boxes())
        for (const Box& box : boxes_)
            if (box.box == name.box)
                request.*name.text = box.edit->text().toStdString();
    request.series = series_->currentIndex();
    request.box = part_boxes_->chosen();
    request.tolerance = tolerance_->currentIndex();
    request.power_rating = power_->currentIndex();
    request.limit_unit = limit_unit_->currentIndex();
    return request;
}

// Asks the question the page shows now; the newest question's answer is
// the one shown.
void DividerPage::answer()
{
    const DividerRequest asked = request();
    if (const QString refused = part_boxes_->refusal(); !refused.isEmpty()) {
        message_->setText(refused);
        message_->say(series_->currentText() + "\n" + refused);
        emit answer_shown();
        return;
    }
    life_->latest()->ask<DividerReply>([asked] { return divider_reply(asked); },
                                       [this](const DividerReply& reply) { show_reply(reply); });
}

// Everything of the answer goes: the table, its question, the notes, the
// worst case and the drawing.
void DividerPage::take_down_answer()
{
    reply_.reset();
    shown_line_ = -1;
    table_->clear_answer();
    question_->hide();
    notes_->hide();
    worst_->hide();
    circuit_->show_drawing(std::nullopt);
    spread_->show_spread(std::nullopt);
}

// Either the answer's lines, notes and ★'s drawing, or the message that says
// why there is none. Whichever it is, a screen reader says it at once
// through the message's line after the series it is for, the focus staying
// where it is.
void DividerPage::show_reply(const DividerReply& reply)
{
    reply_ = std::make_shared<const DividerReply>(reply);
    const QString series = series_->currentText();
    if (!reply.answered()) {
        message_->setText(to_qstring(reply.message));
        message_->say(series + "\n" + to_qstring(reply.message));
        emit answer_shown();
        return;
    }
    message_->clear();
    question_->setText(to_qstring(reply.question));
    question_->show();
    {
        const QSignalBlocker quiet(table_);
        table_->setRowCount(int(reply.lines.size()));
        for (int row = 0; row < int(reply.lines.size()); ++row) {
            const DividerLine& line = reply.lines[std::size_t(row)];
            const QString cells[] = {line.recommended ? QStringLiteral("★") : QString(),
                                     to_qstring(line.label),
                                     on_lines(line.r1),
                                     on_lines(line.r2),
                                     to_qstring(line.made).section(' ', 1) + "\n" + to_qstring(line.error) +
                                         (line.loaded.empty() ? QString() : "\n" + on_lines(line.loaded)),
                                     on_lines(line.currents),
                                     on_lines(line.powers)};
            for (int column = 0; column < 7; ++column) {
                table_->setItem(row, column, new QTableWidgetItem(cells[column]));
            }
            if (!line.warning.empty())
                table_->mark_warning(row, 6, to_qstring(line.warning));
        }
        table_->fit_columns();
        table_->resizeRowsToContents();
        table_->scrollToTop();
    }
    QStringList notes;
    for (const std::string& note : reply.notes)
        notes << to_qstring(note);
    for (const DividerLine& line : reply.lines)
        if (!line.warning.empty())
            notes << to_qstring(line.label + "：" + line.warning);
    notes_->setText(notes.join('\n'));
    notes_->setVisible(!notes.isEmpty());
    table_->updateGeometry();
    const int recommended = reply.recommended ? int(*reply.recommended) : -1;
    // ★'s row is shown chosen; it becomes the table's current row only when
    // the table has the keys: a current row set elsewhere is a focus event
    // for screen readers, and Orca read the table before the answer's line.
    if (recommended >= 0 && table_->hasFocus())
        table_->setCurrentCell(recommended, 0);
    else if (recommended >= 0)
        table_->selectionModel()->select(table_->model()->index(recommended, 0),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    show_line(recommended);
    message_->say(series + "\n" + answer_text());
    emit answer_shown();
}

// Draws the chosen line and shows its worst case; ★'s when none is chosen.
void DividerPage::show_line(int line)
{
    if (!reply_ || !reply_->answered())
        return;
    shown_line_ = line;
    const std::optional<std::size_t> shown =
        reply_->shown_line(line >= 0 ? std::optional<std::size_t>(std::size_t(line)) : std::nullopt);
    worst_->setText(to_qstring(reply_->worst_case(shown)));
    worst_->show();
    spread_->show_spread(shown ? std::optional(reply_->lines.at(*shown).spread) : std::nullopt);
    // What a copy gives, and what a screen reader says of the table.
    table_->set_plain_text(answer_text());
    circuit_->show_drawing(shown && reply_->lines.at(*shown).drawn ? std::optional(reply_->drawing(*shown))
                                                                   : std::nullopt);
}

QString DividerPage::answer_text() const
{
    if (!reply_ || !reply_->answered())
        return {};
    return to_qstring(
        reply_->question + "\n" +
        reply_->text(shown_line_ >= 0 ? std::optional<std::size_t>(std::size_t(shown_line_)) : std::nullopt));
}

DividerPage::~DividerPage() = default;

void DividerPage::set_parts(const PartsCollection& collection)
{
    const bool changed = part_boxes_->set_parts(collection);
    tolerance_->setItemText(0, to_qstring(tolerance_choice_text(series_->currentIndex(), 0)));
    // A chosen box gone or too large is said at once, the answer cleared.
    if (changed && (!part_boxes_->refusal().isEmpty() || read_divider_request(request()).message.empty()))
        life_->renew();
}

void DividerPage::follow_renamed_box(const QString& from, const QString& to)
{
    part_boxes_->follow_rename(from, to);
    // The question names the chosen box: asked again under its new name.
    const std::optional<StockChoice> chosen = part_boxes_->chosen();
    if (chosen && chosen->name == to.toStdString() && read_divider_request(request()).message.empty())
        life_->renew();
}

void DividerPage::restore_inputs(QSettings& settings)
{
    {
        const QSignalBlocker quiet_mode(mode_);
        const QSignalBlocker quiet_series(series_);
        const QSignalBlocker quiet_tolerance(tolerance_);
        const QSignalBlocker quiet_power(power_);
        const QSignalBlocker quiet_limit_unit(limit_unit_);
        spread_shared_inputs(settings);
        restore_remembered(settings, remembered_);
    }
    // The mode restored shows its own texts, none of the mode shown before.
    shown_mode_ = chosen_mode();
    for (const Box& box : boxes_)
        box.edit->setText(typed_[int(shown_mode_)][box.box]);
    list_references();
    switched_->hide();
    tolerance_->setItemText(0, to_qstring(tolerance_choice_text(series_->currentIndex(), 0)));
    mode_->setToolTip(to_qstring(divider_modes.at(std::size_t(std::max(mode_->currentIndex(), 0))).tooltip));
    lay_out_boxes();
    // Inputs that make a question are answered; an empty page stays quiet.
    if (read_divider_request(request()).message.empty())
        life_->renew();
    else
        life_->leave_unasked();
}
