/*
 * The 我的电阻 page edits the boxes of a PartsStore: it chooses, names, notes, adds values, deletes,
 * undoes, imports and exports. Every action targets box(), the model's box name. Each change goes
 * through the store, and the store returns a refusal text, empty on success, which the page speaks
 * through say. The store's changed signal rebuilds the selector in show_boxes, which then calls
 * show_box. The model refreshes on the same signal through its queued connection. The
 * about_to_refresh and refreshed pair keeps the keyboard's cell current across every refresh.
 */
#include "parts/parts_page.h"

#include "parts/part_values_model.h"
#include "parts/parts_store.h"
#include "toolkit/drop_down_list.h"
#include "toolkit/spoken_line.h"
#include "toolkit/tool_widgets.h"
#include "core/markings/choices.h"
#include "core/parts/part_value_text.h"
#include "core/parts/parts_exchange.h"
#include "core/parts/text_encoding.h"
#include "core/values/standard_series.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QSettings>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStringDecoder>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int first_series = 3;  // E24
// The base that unique_box_name makes a new box's default name from.
constexpr const char* new_box_name = "新元件盒";

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// A file's text as UTF-8, whichever of the two encodings read it was in;
// none when this Qt cannot decode GB18030 (it needs ICU for that).
std::optional<std::string> utf8_text(const QByteArray& bytes, TextEncoding encoding)
{
    // UTF-8 bytes are passed through as they are. Only GB18030 is decoded and then re-encoded as
    // UTF-8.
    if (encoding == TextEncoding::Utf8)
        return bytes.toStdString();
    QStringDecoder decoder("GB18030");
    if (!decoder.isValid())
        return std::nullopt;
    const QString text = decoder.decode(bytes);
    // A single undecodable sequence refuses the whole file, rather than importing it with
    // replacement characters.
    if (decoder.hasError())
        return std::nullopt;
    return text.toStdString();
}

QPushButton* button(const QString& name, const QString& text)
{
    auto* made = new QPushButton(text);
    made->setObjectName(name);
    // The accessible name is the visible text, so a screen reader says what is shown.
    made->setAccessibleName(text);
    return made;
}

// A line of text that wraps and gives way to a narrow window (a long path
// without blanks would otherwise hold it wide).
template <typename Label>
Label* wrapping(Label* label)
{
    label->setWordWrap(true);
    // An Ignored horizontal policy lets the layout make the label narrower than its text, and the
    // label then wraps.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

PartsPage::PartsPage(PartsStore& store, QWidget* parent) : ToolPage(parent), store_(store)
{
    setObjectName(QStringLiteral("我的电阻"));
    setAccessibleName(QStringLiteral("我的电阻"));

    boxes_ = named(new DropDownList, QStringLiteral("元件盒"));
    // The selector's width comes from about eight characters, not from its longest box name.
    boxes_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    boxes_->setMinimumContentsLength(8);
    auto* new_button = button(QStringLiteral("新建元件盒"), tr("新建"));
    auto* rename_button = button(QStringLiteral("重命名元件盒"), tr("重命名"));
    auto* delete_button = button(QStringLiteral("删除元件盒"), tr("删除"));
    auto* box_row = new QHBoxLayout;
    box_row->addWidget(boxes_, 1);
    box_row->addWidget(new_button);
    box_row->addWidget(rename_button);
    box_row->addWidget(delete_button);

    name_ = named(new QLineEdit, QStringLiteral("元件盒名称"));
    note_ = named(new QLineEdit, QStringLiteral("元件盒备注"));
    note_->setPlaceholderText(tr("封装、功率、误差"));

    added_ = named(new QLineEdit, QStringLiteral("添加阻值"));
    added_->setPlaceholderText(tr("4K7×20, 10K*50"));
    unit_ = named(new DropDownList, QStringLiteral("单位"));
    for (const Unit& unit : units)
        unit_->addItem(QString::fromUtf8(unit.sign.data(), qsizetype(unit.sign.size())));
    auto* added_row = new QHBoxLayout;
    added_row->addWidget(added_, 1);
    added_row->addWidget(unit_);

    series_ = named(new DropDownList, QStringLiteral("添加系列"));
    for (const StandardSeries& series : standard_series)
        series_->addItem(QString::fromUtf8(series.name.data(), qsizetype(series.name.size())));
    series_->setCurrentIndex(first_series);
    low_ = named(new QLineEdit, QStringLiteral("系列下限"));
    high_ = named(new QLineEdit, QStringLiteral("系列上限"));
    low_->setText(QStringLiteral("1K"));
    high_->setText(QStringLiteral("10K"));
    auto* series_button = button(QStringLiteral("从系列添加"), tr("从系列添加"));
    auto* series_row = new QHBoxLayout;
    series_row->addWidget(series_);
    series_row->addWidget(new QLabel(tr("从")));
    series_row->addWidget(low_, 1);
    series_row->addWidget(new QLabel(tr("到")));
    series_row->addWidget(high_, 1);
    series_row->addWidget(series_button);

    filter_ = named(new QLineEdit, QStringLiteral("筛选阻值"));
    filter_->setPlaceholderText(tr("在表中打字即可筛选"));
    filter_->setClearButtonEnabled(true);

    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(tr("元件盒："), box_row);
    form->addRow(tr("名称："), name_);
    form->addRow(tr("备注："), note_);
    form->addRow(tr("添加阻值："), added_row);
    form->addRow(tr("系列："), series_row);
    form->addRow(tr("筛选："), filter_);

    file_problem_ = wrapping(named(new QLabel, QStringLiteral("文件提示")));
    // Bold, not red: it stays readable under a dark desktop theme too.
    QFont bold = file_problem_->font();
    bold.setBold(true);
    file_problem_->setFont(bold);
    message_ = wrapping(named(new SpokenLine, QStringLiteral("我的电阻提示")));

    model_ = new PartValuesModel(
        store_, [this] { return unit_exponent(); }, this);
    table_ = named(new QTableView, QStringLiteral("阻值表"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Typing does not start an edit, because typed keys go to the filter (see eventFilter).
    // Double-click, F2 and Enter start one.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Tab leaves the table instead of moving between its cells.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    // Every row is one line of the font plus 8 pixels, and the table is never shorter than four
    // such rows.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Rows of one height: a box of 100,000 values is laid out without
    // asking each row its size.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->setMinimumHeight(table_->verticalHeader()->defaultSectionSize() * 4);
    // Key presses in the table and in the filter go through eventFilter first.
    table_->installEventFilter(this);
    filter_->installEventFilter(this);

    auto* delete_values_button = button(QStringLiteral("删除阻值"), tr("删除阻值"));
    undo_ = button(QStringLiteral("撤销"), tr("撤销"));
    auto* import_button = button(QStringLiteral("导入"), tr("导入…"));
    auto* export_button = button(QStringLiteral("导出"), tr("导出…"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(delete_values_button);
    buttons->addWidget(undo_);
    buttons->addStretch(1);
    buttons->addWidget(import_button);
    buttons->addWidget(export_button);

    auto* where = wrapping(named(new QLabel, QStringLiteral("文件位置")));
    where->setText(tr("保存在 %1").arg(QDir::toNativeSeparators(store_.path())));

    // Lines of a readable length on a wide screen: the page's contents
    // stop growing wider at about sixty characters and stand in the middle.
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("我的电阻内容"));
    // The width limit is 60 times the font's height. The stretches of 1, 100 and 1 give the
    // contents nearly all the width until they reach that limit, and then centre them.
    contents->setMaximumWidth(fontMetrics().height() * 60);
    auto* centred = new QHBoxLayout(this);
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addStretch(1);
    centred->addWidget(contents, 100);
    centred->addStretch(1);
    auto* page = new QVBoxLayout(contents);
    page->addLayout(form);
    page->addWidget(file_problem_);
    page->addWidget(message_);
    page->addWidget(table_, 1);
    page->addLayout(buttons);
    page->addWidget(where);

    connect(boxes_, &QComboBox::currentIndexChanged, this, &PartsPage::show_box);
    connect(new_button, &QPushButton::clicked, this, &PartsPage::new_box);
    connect(rename_button, &QPushButton::clicked, this, &PartsPage::rename_box);
    connect(name_, &QLineEdit::returnPressed, this, &PartsPage::rename_box);
    connect(delete_button, &QPushButton::clicked, this, &PartsPage::delete_box);
    connect(note_, &QLineEdit::editingFinished, this, &PartsPage::change_note);
    connect(added_, &QLineEdit::returnPressed, this, &PartsPage::add_typed_values);
    connect(series_button, &QPushButton::clicked, this, &PartsPage::add_series_values);
    connect(low_, &QLineEdit::returnPressed, this, &PartsPage::add_series_values);
    connect(high_, &QLineEdit::returnPressed, this, &PartsPage::add_series_values);
    // The filter goes straight to the model, which resets at each keystroke.
    connect(filter_, &QLineEdit::textChanged, model_, &PartValuesModel::set_filter);
    connect(delete_values_button, &QPushButton::clicked, this, &PartsPage::delete_values);
    connect(undo_, &QPushButton::clicked, this, &PartsPage::undo);
    connect(import_button, &QPushButton::clicked, this, &PartsPage::choose_import);
    connect(export_button, &QPushButton::clicked, this, &PartsPage::choose_export);
    connect(model_, &PartValuesModel::refused, this, &PartsPage::say);
    // After every change the cell the keyboard was on stays current, on
    // its value if still shown (or the value an edit made of it), else on
    // its row.
    connect(model_, &PartValuesModel::about_to_refresh, this, [this] {
        // The value, row and column of the current cell, taken before the rows change. With no
        // current cell, the default KeptCell's row is taken as none, which the check on
        // kept_cell_.row below treats as nothing to restore.
        const QModelIndex current = table_->currentIndex();
        kept_cell_ =
            current.isValid() ? KeptCell{model_->value_at(current.row()), current.row(), current.column()} : KeptCell{};
    });
    connect(model_, &PartValuesModel::refreshed, this, [this] {
        if (kept_cell_.row < 0 || model_->rowCount() == 0)
            return;
        // The cell follows its value, or the value an edit made of it. When that value is gone, it
        // stays on the same row, clamped to the last one: with row 9 kept and 9 rows left, the
        // cell goes to row 8.
        int row = model_->row_of(model_->edited_into(kept_cell_.value));
        if (row < 0)
            row = std::min(kept_cell_.row, model_->rowCount() - 1);
        // The current index is set only when it differs from the one already current.
        if (table_->currentIndex() != model_->index(row, kept_cell_.column))
            table_->setCurrentIndex(model_->index(row, kept_cell_.column));
    });

    auto* undo_key = new QShortcut(QKeySequence::Undo, this, this, &PartsPage::undo);
    // Ctrl+Z works wherever the focus is within the page.
    undo_key->setContext(Qt::WidgetWithChildrenShortcut);
    auto* paste_key = new QShortcut(QKeySequence::Paste, table_, this, &PartsPage::paste_values);
    // Paste adds values only when the table itself has the focus. In a line edit, Ctrl+V pastes
    // into the edit.
    paste_key->setContext(Qt::WidgetShortcut);

    connect(&store_, &PartsStore::changed, this, &PartsPage::show_boxes);
    // The box shown follows its own renaming, here or by an undo.
    connect(&store_, &PartsStore::box_renamed, this, [this](const QString& from, const QString& to) {
        if (from.toStdString() == box())
            model_->show_box(to.toStdString());
    });
    // Shown, and the line's description for a screen reader, which names
    // the line by its accessible name.
    const auto show_problem = [this](const QString& problem) {
        file_problem_->setText(problem);
        file_problem_->setAccessibleDescription(problem);
        file_problem_->setVisible(!problem.isEmpty());
    };
    connect(&store_, &PartsStore::problem_changed, this, show_problem);
    // The store may already hold a problem before any signal arrives.
    show_problem(store_.problem());
    // The save runs after the change is made and said: a save that failed
    // takes back an "已添加" that sounded saved.
    connect(&store_, &PartsStore::not_saved, this,
            [this](const QString& cause) { say(tr("修改已记在本窗口中，但还没有保存：%1").arg(cause)); });
    connect(&store_, &PartsStore::change_passed_over, this, &PartsPage::say);
    // Fills the selector and shows the first box before the remembered box is restored.
    show_boxes();
    // The box is remembered by its name and the unit by its index.
    remembered_ = {remembered_choice_text("box", boxes_), remembered_index("unit", unit_)};
}

QSize PartsPage::minimumSizeHint() const
{
    const QSize smallest = QWidget::minimumSizeHint();
    // The labels wrap, so the page needs more height when it is narrow. The hint's height is at
    // least what the layout needs at the hint's own width.
    return {smallest.width(), std::max(smallest.height(), layout()->totalHeightForWidth(smallest.width()))};
}

int PartsPage::unit_exponent() const
{
    // A list with nothing picked reports -1, which is read as the first unit.
    return units.at(std::size_t(std::max(unit_->currentIndex(), 0))).exponent;
}

std::string PartsPage::box() const
{
    // Empty when no box is shown; every action on the page goes to this name.
    return model_->box();
}

void PartsPage::say(const QString& text)
{
    // Shown on the line and spoken at once by the screen reader.
    message_->setText(text);
    message_->say(text);
}

// The selector anew from the store (its entries only when the names
// changed), the box shown kept where it still is. A box that another
// program removed or renamed stays the one the page acts on, so that
// nothing typed for it lands in another box: every change to it is refused
// until the user chooses a box.
void PartsPage::show_boxes()
{
    const std::string shown = box();
    const auto& boxes = store_.collection().boxes;
    std::vector<std::string> names;
    names.reserve(boxes.size());
    for (const PartBox& part_box : boxes)
        names.push_back(part_box.name);
    // A box is `gone` when the name being shown is no longer in the store. It is `left` when it
    // went through this page's own delete_box, and then the page moves on without a warning.
    const bool gone = !shown.empty() && !box_named(store_.collection(), shown);
    const bool left = gone && shown == leaving_;
    const int old_index = boxes_->currentIndex();
    // Clearing and refilling the list would emit currentIndexChanged at every step. Blocked here,
    // show_box runs once, at the end.
    const QSignalBlocker blocker(boxes_);
    // The list is rebuilt only when the names changed, so a change to values alone leaves the
    // selector as it is.
    if (names != listed_names_) {
        boxes_->clear();
        for (const std::string& name : names)
            boxes_->addItem(qs(name));
        listed_names_ = std::move(names);
    }
    show_undo_depth();
    if (gone && !left) {
        // The selector shows no box, but the model keeps the gone name. Its next refresh finds no
        // box of that name and empties the table.
        boxes_->setCurrentIndex(-1);
        return say(
            tr("元件盒「%1」已被另一个程序删除或改名：本页的修改不会写入别的元件盒，请重新选择元件盒").arg(qs(shown)));
    }
    const auto found = std::find(listed_names_.begin(), listed_names_.end(), shown);
    const int index = found != listed_names_.end() ? int(found - listed_names_.begin())
                                                   : std::min(std::max(old_index, 0), boxes_->count() - 1);
    boxes_->setCurrentIndex(index);
    show_box(index);
}

void PartsPage::show_undo_depth()
{
    const int depth = store_.undo_depth();
    // The button shows how many steps can be undone, and its accessible name and tooltip follow
    // the same count.
    undo_->setText(depth > 0 ? tr("撤销（%1）").arg(depth) : tr("撤销"));
    undo_->setAccessibleName(undo_->text());
    undo_->setToolTip(depth > 0 ? tr("Ctrl+Z：撤销上一步修改，还可撤销 %1 步").arg(depth) : tr("没有可撤销的修改"));
    undo_->setEnabled(depth > 0);
}

void PartsPage::show_box(int index)
{
    const auto& boxes = store_.collection().boxes;
    // An index of -1, or one past the list, shows no box.
    const PartBox* shown = index >= 0 && std::size_t(index) < boxes.size() ? &boxes[std::size_t(index)] : nullptr;
    const std::string name = shown ? shown->name : std::string();
    // Only a switch to another box resets the model. A change within the same box is left to the
    // model's row-by-row refresh.
    const bool another_box = name != box();
    if (another_box)
        model_->show_box(name);
    if (!name_->hasFocus() || another_box)  // a name being typed stays
        name_->setText(qs(name));
    if (!note_->hasFocus())
        note_->setText(shown ? qs(shown->note) : QString());
    // Without a box there is nothing to name, note, add to or edit, so these are disabled.
    for (QWidget* needs_a_box : std::initializer_list<QWidget*>{name_, note_, added_, table_})
        needs_a_box->setEnabled(shown);
}

void PartsPage::add_typed_values()
{
    const ValuesReading reading = read_part_values(added_->text().toStdString(), unit_exponent());
    if (!reading.refusal.empty())
        return say(tr("没有添加：%1").arg(qs(reading.refusal)));
    // Empty or blank text adds nothing and says nothing.
    if (reading.values.empty())
        return;
    const std::string name = box();
    const QString refusal =
        store_.change([=](PartsCollection& parts) { return add_values(parts, name, reading.values); });
    if (!refusal.isEmpty())
        return say(tr("没有添加：%1").arg(refusal));
    added_->clear();
    // The typed text is cleared only after the store has taken the values.
    say(tr("已添加 %1 个阻值").arg(reading.values.size()));
}

void PartsPage::add_series_values()
{
    const ValueReading low = read_part_value(low_->text().trimmed().toStdString(), unit_exponent());
    const ValueReading high = read_part_value(high_->text().trimmed().toStdString(), unit_exponent());
    // When both ends are unreadable, the low end's refusal is the one reported.
    if (!low.value || !high.value)
        return say(tr("没有添加：%1").arg(qs(!low.value ? low.refusal : high.refusal)));
    const StandardSeries& series = standard_series.at(std::size_t(series_->currentIndex()));
    const std::vector<Centiohms> found = series_values_between(series, *low.value, *high.value);
    if (found.empty())
        return say(tr("%1 在这两个阻值之间没有阻值").arg(series_->currentText()));
    std::vector<PartValue> values;
    for (const Centiohms value : found)
        values.push_back({value, std::nullopt});
    const std::string name = box();
    const PartBox* target = box_named(store_.collection(), name);
    // The new values are counted before the change, against the box as it stands. If the series
    // found 10 values and 7 are new, the message says 7 were added and 3 were already there. When
    // there is no box, every value counts as already held; the store's refusal then decides what
    // is said.
    const std::size_t fresh = target ? values_new_to(*target, values) : 0;
    const QString refusal = store_.change([=](PartsCollection& parts) { return add_values(parts, name, values); });
    if (!refusal.isEmpty())
        return say(tr("没有添加：%1").arg(refusal));
    const std::size_t held = values.size() - fresh;
    say(held == 0
            ? tr("已从 %1 添加 %2 个阻值").arg(series_->currentText()).arg(fresh)
            : tr("已从 %1 添加 %2 个阻值，另有 %3 个已在元件盒中").arg(series_->currentText()).arg(fresh).arg(held));
}

void PartsPage::new_box()
{
    // The name typed, if it is not the box's shown; else a new name to change.
    const QString typed = name_->text().trimmed();
    // A name typed that differs from the box shown becomes the new box's name. Otherwise a unique
    // default name is made, then selected in the name box so the user can type over it.
    const bool typed_new = !typed.isEmpty() && typed.toStdString() != box();
    const std::string name = typed_new ? typed.toStdString() : unique_box_name(store_.collection(), new_box_name);
    const QString refusal = store_.change([=](PartsCollection& parts) { return add_box(parts, name); });
    if (!refusal.isEmpty())
        return say(refusal);
    // The store keeps the cleaned name, so the selector is searched for that form.
    boxes_->setCurrentIndex(boxes_->findText(qs(clean_box_name(name))));
    say(tr("已新建元件盒「%1」").arg(qs(clean_box_name(name))));
    if (!typed_new) {
        name_->setFocus();
        name_->selectAll();
    }
}

void PartsPage::rename_box()
{
    const std::string old_name = box();
    // The text is passed on untrimmed. clean_box_name gives the form the store keeps it in.
    const std::string new_name = name_->text().toStdString();
    const QString refusal =
        store_.change([=](PartsCollection& parts) { return ::rename_box(parts, old_name, new_name); });
    if (!refusal.isEmpty())
        return say(refusal);
    // The model is switched to the new name before show_boxes runs. If it were not, box() would
    // still hold the old name, show_boxes would find that name gone, and it would warn instead of
    // keeping the box selected.
    model_->show_box(clean_box_name(new_name));
    show_boxes();
}

void PartsPage::delete_box()
{
    const std::string name = box();
    // leaving_ is set only around remove_box, so only a show_boxes that runs inside that call
    // treats the box's disappearance as this page's own.
    leaving_ = name;  // the page goes on to the next box
    const QString refusal = store_.remove_box(name);
    leaving_.clear();
    say(refusal.isEmpty() ? tr("已删除元件盒「%1」，按 Ctrl+Z 撤销").arg(qs(name)) : refusal);
}

void PartsPage::change_note()
{
    const std::string name = box();
    const PartBox* shown = box_named(store_.collection(), name);
    const std::string note = note_->text().toStdString();
    // editingFinished also fires when the focus merely leaves the box, so an unchanged note makes
    // no change.
    if (shown && shown->note == note)
        return;
    const QString refusal = store_.change([=](PartsCollection& parts) { return set_box_note(parts, name, note); });
    if (!refusal.isEmpty())
        say(tr("备注没有保存：%1").arg(refusal));
}

void PartsPage::delete_values()
{
    std::vector<Centiohms> values;
    // Rows are selected whole, so each selected row gives exactly one value.
    for (const QModelIndex& row : table_->selectionModel()->selectedRows())
        values.push_back(model_->value_at(row.row()));
    if (values.empty())
        return say(tr("先在阻值表中选中要删除的阻值"));
    const QString refusal = store_.remove_values(box(), values);
    say(refusal.isEmpty() ? tr("已删除 %1 个阻值，按 Ctrl+Z 撤销").arg(values.size()) : refusal);
}

void PartsPage::undo()
{
    if (!store_.can_undo())
        return say(tr("没有可撤销的修改"));
    // The names before the undo are compared with the list afterwards. The first name that was not
    // there before is a box the undo brought back, and picking it lets currentIndexChanged show
    // it.
    const std::vector<std::string> listed_before = listed_names_;
    const QString refusal = store_.undo();
    // A box the undo put back is the one shown.
    for (std::size_t i = 0; i < listed_names_.size(); ++i)
        if (std::find(listed_before.begin(), listed_before.end(), listed_names_[i]) == listed_before.end()) {
            boxes_->setCurrentIndex(int(i));
            break;
        }
    say(refusal.isEmpty() ? tr("已撤销上一步修改") : tr("无法撤销：%1").arg(refusal));
}

void PartsPage::paste_values()
{
    // Pasted values are read in the unit picked, like typed ones.
    const ImportedValues pasted = read_pasted_values(QApplication::clipboard()->text().toStdString(), unit_exponent());
    if (!pasted.refusal.empty())
        return say(tr("没有粘贴：%1").arg(qs(pasted.refusal)));
    const std::string name = box();
    const QString refusal =
        store_.change([=](PartsCollection& parts) { return add_values(parts, name, pasted.values); });
    say(refusal.isEmpty() ? tr("已粘贴 %1 个阻值").arg(pasted.values.size()) : tr("没有粘贴：%1").arg(refusal));
}

bool PartsPage::import_file(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        say(tr("无法读取 %1：%2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // Finds the file's encoding, or a refusal when none fits. Without an encoding there is nothing
    // to decode.
    const EncodingReading encoding = import_encoding(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    std::optional<std::string> decoded = encoding.encoding ? utf8_text(bytes, *encoding.encoding) : std::nullopt;
    if (!decoded) {
        // An empty refusal means the encoding was found and only the GB18030 decoding failed.
        say(tr("没有导入 %1：%2")
                .arg(QDir::toNativeSeparators(path), encoding.refusal.empty()
                                                         ? tr("本程序读不了 GB18030 编码：请另存为 UTF-8")
                                                         : qs(encoding.refusal)));
        return false;
    }
    const std::string& text = *decoded;
    // The suffix is compared ignoring case, so "data.CSV" is read as CSV and anything else as a
    // text list.
    const bool csv = QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0;
    const ImportedValues imported = csv ? read_csv_values(text) : read_listed_values(text, 0);
    if (!imported.refusal.empty()) {
        say(tr("没有导入 %1：%2").arg(QDir::toNativeSeparators(path), qs(imported.refusal)));
        return false;
    }
    const std::string name = box();
    // The note and the values go in as one change. The file's note is used only when the box has
    // no note of its own.
    const QString refusal = store_.change([=](PartsCollection& parts) {
        const PartBox* target = box_named(parts, name);
        if (target && target->note.empty() && !imported.note.empty())
            set_box_note(parts, name, imported.note);
        return add_values(parts, name, imported.values);
    });
    say(refusal.isEmpty() ? tr("已从 %1 导入 %2 个阻值").arg(QDir::toNativeSeparators(path)).arg(imported.values.size())
                          : tr("没有导入：%1").arg(refusal));
    return refusal.isEmpty();
}

bool PartsPage::export_file(const QString& path)
{
    const PartBox* shown = box_named(store_.collection(), box());
    if (!shown)
        return false;
    const bool csv = QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0;
    // QSaveFile writes beside the target and replaces it only on commit, so a failed export leaves
    // any existing file as it was.
    QSaveFile file(path);
    const QByteArray text = QByteArray::fromStdString(csv ? write_csv_values(*shown) : write_listed_values(*shown));
    // A short write counts as a failure, the same as a failed open or commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        say(tr("无法写入 %1：%2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    say(tr("已把 %1 个阻值导出到 %2").arg(shown->values.size()).arg(QDir::toNativeSeparators(path)));
    return true;
}

void PartsPage::choose_import()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("导入阻值"), QString(),
                                                      tr("CSV 文件 (*.csv);;文本列表 (*.txt);;所有文件 (*)"));
    if (!path.isEmpty())
        import_file(path);
}

void PartsPage::choose_export()
{
    QString file_name = qs(box()) + QStringLiteral(".csv");
    // The default name is the box's name with a .csv suffix.
    file_name.replace(QLatin1Char('/'), QLatin1Char('-'));  // "直插 1/4W 电阻包" is a name, not a folder
    const QString path =
        QFileDialog::getSaveFileName(this, tr("导出阻值"), file_name, tr("CSV 文件 (*.csv);;文本列表 (*.txt)"));
    if (!path.isEmpty())
        export_file(path);
}

// In the table: Enter edits the cell, Delete removes the rows chosen, and
// what is typed goes into the filter. In the filter, ↓ goes to the table.
bool PartsPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are handled; every other event passes on.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Down in the filter moves to the table, but only when the table has rows. It lands on the
    // first cell if no cell is current.
    if (watched == filter_ && key->key() == Qt::Key_Down && model_->rowCount() > 0) {
        table_->setFocus(Qt::OtherFocusReason);
        if (!table_->currentIndex().isValid())
            table_->setCurrentIndex(model_->index(0, 0));
        return true;
    }
    // Keys an open editor passes on (its Enter among them) are not the table's.
    if (watched != table_ || !table_->hasFocus())
        return QWidget::eventFilter(watched, event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && table_->currentIndex().isValid()) {
        table_->edit(table_->currentIndex());
        return true;
    }
    if (key->matches(QKeySequence::Delete) || key->key() == Qt::Key_Backspace) {
        delete_values();
        return true;
    }
    const QString text = key->text();
    // Shift is allowed so capitals reach the filter. Ctrl and Alt keys pass on, so shortcuts such
    // as Ctrl+Z and Ctrl+V still work in the table.
    const bool typed =
        !text.isEmpty() && text.at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed) {
        filter_->setFocus(Qt::OtherFocusReason);
        filter_->insert(text);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PartsPage::restore_inputs(QSettings& settings)
{
    // Restores the box by name and the unit by index; a remembered box that no longer exists is
    // handled by the restore.
    restore_remembered(settings, remembered_);
}

void PartsPage::follow_in_tab_order(QWidget* before)
{
    // Tab moves through the page's widgets in the order they were made.
    follow_in_order_made(before);
}
