#include "combination/combination_page.h"

#include "core/markings/choices.h"
#include "core/solvers/combination_text.h"
#include "core/values/standard_series.h"
#include "toolkit/answer_life.h"
#include "toolkit/answer_table.h"
#include "toolkit/box_choices.h"
#include "toolkit/drop_down_list.h"
#include "toolkit/latest_answer.h"
#include "toolkit/number_edit.h"
#include "toolkit/qt_text.h"
#include "toolkit/spoken_line.h"
#include "toolkit/tool_widgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

namespace {

constexpr int first_series = 3;  // E24

}  // namespace

CombinationPage::CombinationPage(QWidget* parent) : ToolPage(parent)
{
    target_ = typed_box(this, QStringLiteral("目标阻值"));
    target_->setToolTip(QStringLiteral("如 4.7（单位见右侧）、4K7、10k、1MΩ"));
    unit_ = named(new DropDownList(this), QStringLiteral("目标单位"));
    unit_->setAccessibleName(QStringLiteral("单位"));
    for (const Unit& unit : units)
        unit_->addItem(to_qstring(unit.sign));
    series_ = named(new DropDownList(this), QStringLiteral("系列"));
    for (const StandardSeries& series : standard_series)
        series_->addItem(to_qstring(series.name));
    series_->setCurrentIndex(first_series);
    boxes_ = std::make_unique<BoxChoices>(series_, int(standard_series.size()), first_series);
    // Values the user does not have, in the unit of the selector or as the
    // code, separated by blanks or commas; one that is no value is named on
    // the page.
    left_out_ = typed_box(this, QStringLiteral("不用的阻值"));
    left_out_->setPlaceholderText(QStringLiteral("如 3.3, 4K7，1M"));

    message_ = named(new SpokenLine(this), QStringLiteral("组合提示"));
    message_->setWordWrap(true);
    question_ = named(new QLabel(this), QStringLiteral("组合问题"));
    question_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    question_->hide();
    answer_ = named(
        new AnswerTable(
            {QStringLiteral("个数"), QStringLiteral("组合"), QStringLiteral("阻值"), QStringLiteral("误差")}, this),
        QStringLiteral("组合结果"));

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
    column->addWidget(question_);
    column->addWidget(answer_, 1);

    connect(series_, &QComboBox::currentIndexChanged, this, [this] {
        boxes_->forget_remembered();  // the user's choice now
    });
    life_ = new AnswerLife(
        this, message_, [this] { answer(); },
        [this] {
            answer_->clear_answer();
            question_->hide();
        });
    life_->watch(target_);
    life_->watch(unit_);
    life_->watch(series_);
    life_->watch(left_out_);

    remembered_ = {remembered_text("target", target_), remembered_index("unit", unit_)};
    for (RememberedInput& series : boxes_->remembered("series"))
        remembered_.push_back(std::move(series));
    remembered_.push_back(remembered_text("left_out", left_out_));
}

CombinationPage::~CombinationPage() = default;

void CombinationPage::set_parts(const PartsCollection& collection)
{
    if (boxes_->set_parts(collection) && !target_->text().isEmpty())
        life_->renew();
}

void CombinationPage::follow_renamed_box(const QString& from, const QString& to)
{
    boxes_->follow_rename(from, to);
    // The question names the chosen box: asked again under its new name.
    const std::optional<StockChoice> chosen = boxes_->chosen();
    if (chosen && chosen->name == to.toStdString() && !target_->text().isEmpty())
        life_->renew();
}

void CombinationPage::restore_inputs(QSettings& settings)
{
    {
        const QSignalBlocker quiet_unit(unit_);
        const QSignalBlocker quiet_series(series_);
        restore_remembered(settings, remembered_);
    }
    if (!target_->text().isEmpty())
        life_->renew();
    else
        life_->leave_unasked();
}

void CombinationPage::follow_in_tab_order(QWidget* before)
{
    set_tab_order(before, {target_, unit_, series_, left_out_, answer_});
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
        show_reply({false, refused.toStdString(), {}, {}, {}});
        return;
    }
    if (const std::optional<StockChoice> box = boxes_->chosen()) {
        // A 元件盒: its tables are built on the background thread too, and
        // again only when its values change.
        life_->latest()->ask<CombinationReply>([=] { return combination_reply(typed, unit, *box, left_out); }, show);
        return;
    }
    const StandardSeries& series = standard_series.at(std::min(index, standard_series.size() - 1));
    life_->latest()->ask<CombinationReply>([=, &series] { return combination_reply(typed, unit, series, left_out); },
                                           show);
}

// Either the question and the answer's rows, or the line says why there is
// none. Whichever it is, a screen reader says it at once through the line
// after the series it is for, the focus staying where it is.
void CombinationPage::show_reply(const CombinationReply& reply)
{
    const QString text = to_qstring(reply.text);
    QString said = text;
    if (reply.answered) {
        std::vector<QStringList> rows;
        for (const CombinationRow& row : reply.rows)
            rows.push_back({to_qstring(row.label), to_qstring(row.parts), to_qstring(row.made), to_qstring(row.error)});
        const QString question = to_qstring(reply.question);
        question_->setText(question);
        question_->show();
        answer_->show_answer(rows, question + "\n" + text);
        message_->setText(to_qstring(reply.note));
        said = question + "\n" + text;
    } else {
        message_->setText(text);
    }
    message_->say(series_->currentText() + "\n" + said + (reply.note.empty() ? "" : "\n" + to_qstring(reply.note)));
}
