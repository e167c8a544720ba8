#include "combination/combination_page.h"

#include "core/markings/choices.h"
#include "core/markings/controls.h"
#include "core/solvers/combination_text.h"
#include "core/values/standard_series.h"
#include "toolkit/answer_table.h"
#include "toolkit/box_choices.h"
#include "toolkit/drop_down_list.h"
#include "toolkit/latest_answer.h"
#include "toolkit/number_edit.h"
#include "toolkit/qt_controls.h"
#include "toolkit/spoken_line.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

namespace {

constexpr int first_series = 3;  // E24
const char* const working_text = "正在计算…";

template <typename Widget>
Widget* named(Widget* widget, const char* object_name, const char* accessible_name)
{
    widget->setObjectName(QString::fromUtf8(object_name));
    widget->setAccessibleName(QString::fromUtf8(accessible_name));
    return widget;
}

}  // namespace

CombinationPage::CombinationPage(QWidget* parent)
    : ToolPage(parent)
{
    latest_ = new LatestAnswer(this);

    target_ = named(new NumberEdit(this), "目标阻值", "目标阻值");
    target_->setValidator(new ResistanceValidator(target_));  // "4K7" too, as in 编辑框1
    unit_ = named(new DropDownList(this), "目标单位", "单位");
    for (const Unit& unit : units)
        unit_->addItem(to_qstring(unit.sign));
    series_ = named(new DropDownList(this), "系列", "系列");
    for (const StandardSeries& series : standard_series)
        series_->addItem(to_qstring(series.name));
    series_->setCurrentIndex(first_series);
    boxes_ = std::make_unique<BoxChoices>(series_, int(standard_series.size()), first_series);
    // Values the user does not have, in the unit of the selector or as the
    // code, separated by blanks or commas; any text, one that is no value
    // being named on the page.
    left_out_ = named(new NumberEdit(this), "不用的阻值", "不用的阻值");
    left_out_->setValidator(nullptr);
    left_out_->setPlaceholderText(QStringLiteral("如 3.3, 4K7，1M"));

    message_ = named(new SpokenLine(this), "组合提示", "组合提示");
    message_->setWordWrap(true);
    answer_ = named(new AnswerTable({QStringLiteral("个数"), QStringLiteral("组合"), QStringLiteral("阻值"),
                                     QStringLiteral("误差")},
                                    this),
                    "组合结果", "组合结果");

    auto* target_row = new QHBoxLayout;
    target_row->addWidget(target_, 1);
    target_row->addWidget(unit_);
    // Captions as labels of their own, not buddies: a screen reader names
    // each box by its accessible name, without the caption's colon.
    auto* form = new QFormLayout;
    form->addRow(new QLabel(QStringLiteral("目标阻值：")), target_row);
    form->addRow(new QLabel(QStringLiteral("系列：")), series_);
    form->addRow(new QLabel(QStringLiteral("不用的阻值：")), left_out_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(message_);
    column->addWidget(answer_, 1);

    const auto answer_on_enter = [this](int key) {
        if (key == enter_key)
            answer();
    };
    connect(target_, &NumberEdit::key_down, this, answer_on_enter);
    connect(left_out_, &NumberEdit::key_down, this, answer_on_enter);
    connect(series_, &QComboBox::currentIndexChanged, this, [this] {
        boxes_->forget_remembered();  // the user's choice now
        answer();
    });
    connect(unit_, &QComboBox::currentIndexChanged, this, [this] {
        if (!target_->text().isEmpty())
            answer();
    });
    connect(latest_, &LatestAnswer::working_changed, this, [this](bool working) {
        if (working)
            message_->setText(QString::fromUtf8(working_text));
    });

    remembered_ = {remembered_text("target", target_), remembered_index("unit", unit_)};
    for (RememberedInput& series : boxes_->remembered("series"))
        remembered_.push_back(std::move(series));
    remembered_.push_back(remembered_text("left_out", left_out_));
}

CombinationPage::~CombinationPage() = default;

void CombinationPage::set_parts(const PartsCollection& collection)
{
    if (boxes_->set_parts(collection) && !target_->text().isEmpty())
        answer();
}

void CombinationPage::follow_renamed_box(const QString& from, const QString& to)
{
    boxes_->follow_rename(from, to);
}

void CombinationPage::restore_inputs(QSettings& settings)
{
    {
        const QSignalBlocker quiet_unit(unit_);
        const QSignalBlocker quiet_series(series_);
        restore_remembered(settings, remembered_);
    }
    if (!target_->text().isEmpty())
        answer();
}

void CombinationPage::follow_in_tab_order(QWidget* before)
{
    setTabOrder(before, target_);
    setTabOrder(target_, unit_);
    setTabOrder(unit_, series_);
    setTabOrder(series_, left_out_);
    setTabOrder(left_out_, answer_);
}

// The question is read here, on the window's thread; the search runs on the
// background thread and builds the series' tables there the first time.
void CombinationPage::answer()
{
    const std::string typed = target_->text().toStdString();
    const std::optional<Unit> unit =
        unit_->currentIndex() >= 0 ? std::optional<Unit>(units.at(std::size_t(unit_->currentIndex()))) : std::nullopt;
    const std::string left_out = left_out_->text().toStdString();
    const auto index = std::size_t(std::max(series_->currentIndex(), 0));
    const auto show = [this](const CombinationReply& reply) { show_reply(reply); };
    if (const QString refused = boxes_->refusal(); !refused.isEmpty()) {
        latest_->forget();
        show_reply({false, refused.toStdString(), {}, {}});
        return;
    }
    if (const std::optional<StockChoice> box = boxes_->chosen()) {
        // A 元件盒: its tables are built on the background thread too, and
        // again only when its values change.
        latest_->ask<CombinationReply>([=] { return combination_reply(typed, unit, *box, left_out); }, show);
        return;
    }
    const StandardSeries& series = standard_series.at(std::min(index, standard_series.size() - 1));
    latest_->ask<CombinationReply>([=, &series] { return combination_reply(typed, unit, series, left_out); }, show);
}

// Either the answer's rows replace the old ones, or the line says why there
// is none and the table is emptied. Whichever it is, a screen reader says it
// at once through the line after the series it is for, the focus staying
// where it is.
void CombinationPage::show_reply(const CombinationReply& reply)
{
    const QString text = QString::fromStdString(reply.text);
    if (reply.answered) {
        std::vector<QStringList> rows;
        for (const CombinationRow& row : reply.rows)
            rows.push_back({QString::fromStdString(row.label), QString::fromStdString(row.parts),
                            QString::fromStdString(row.made), QString::fromStdString(row.error)});
        answer_->show_answer(rows, text);
        message_->setText(QString::fromStdString(reply.note));
    } else {
        answer_->clear_answer();
        message_->setText(text);
    }
    message_->say(series_->currentText() + "\n" + text + (reply.note.empty() ? "" : "\n" + QString::fromStdString(reply.note)));
}
