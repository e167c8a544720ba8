#include "power/power_page.h"

#include "core/solvers/power_rating.h"
#include "toolkit/answer_life.h"
#include "toolkit/answer_table.h"
#include "toolkit/latest_answer.h"
#include "toolkit/number_edit.h"
#include "toolkit/qt_text.h"
#include "toolkit/shown_answer.h"
#include "toolkit/spoken_line.h"
#include "toolkit/tool_widgets.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

PowerPage::PowerPage(QWidget* parent) : ToolPage(parent)
{
    resistance_ = typed_box(this, QStringLiteral("阻值"));
    resistance_->setToolTip(QStringLiteral("如 100（Ω）、4K7、10k、1MΩ"));
    voltage_ = typed_box(this, QStringLiteral("电压"));
    voltage_->setToolTip(QStringLiteral("电阻两端的电压，V；与电流只填一个"));
    current_ = typed_box(this, QStringLiteral("电流"));
    current_->setToolTip(QStringLiteral("流过电阻的电流，mA；与电压只填一个"));
    ambient_ = typed_box(this, QStringLiteral("环境温度"));
    ambient_->setText(QStringLiteral("25"));
    ambient_->setToolTip(QStringLiteral("电阻周围的温度，°C：70 °C 以上额定功率按线性降额，155 °C 时为零"));

    message_ = named(new SpokenLine(this), QStringLiteral("功率提示"));
    message_->setWordWrap(true);
    question_ = named(new QLabel(this), QStringLiteral("功率问题"));
    question_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    question_->hide();
    load_ = named(new QLabel(this), QStringLiteral("功率负载"));
    load_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    answer_ = named(new AnswerTable({QStringLiteral("封装"), QStringLiteral("额定功率"), QStringLiteral("最高电压"),
                                     QStringLiteral("是否可用"), QStringLiteral("余量")},
                                    this),
                    QStringLiteral("功率结果"));
    answer_->setToolTip(QStringLiteral("余量：额定功率与功率之比、最高电压与电压之比中较小的一个"));
    // Fifteen packages: the table scrolls within the page, not the page
    // within 工具箱. A word-wrapped line makes the layout ask for its height
    // at a width, which would count every row of the table's size hint.
    answer_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    answer_->setMinimumHeight(answer_->minimumSizeHint().height());

    // Captions as labels of their own, the unit in the caption: a screen
    // reader names each box by its accessible name.
    auto* form = new QFormLayout;
    form->addRow(new QLabel(QStringLiteral("阻值（Ω）：")), resistance_);
    form->addRow(new QLabel(QStringLiteral("电压（V）：")), voltage_);
    form->addRow(new QLabel(QStringLiteral("或电流（mA）：")), current_);
    form->addRow(new QLabel(QStringLiteral("环境温度（°C）：")), ambient_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(message_);
    column->addWidget(question_);
    column->addWidget(load_);
    column->addWidget(answer_, 1);

    life_ = new AnswerLife(
        this, message_, [this] { answer(); },
        [this] {
            answer_->clear_answer();
            question_->hide();
            load_->clear();
        });
    for (NumberEdit* box : {resistance_, voltage_, current_, ambient_})
        life_->watch(box);

    remembered_ = {remembered_text("resistance", resistance_), remembered_text("voltage", voltage_),
                   remembered_text("current", current_), remembered_text("ambient", ambient_)};
}

void PowerPage::restore_inputs(QSettings& settings)
{
    restore_remembered(settings, remembered_);
    if (!resistance_->text().isEmpty())
        life_->renew();
    else
        life_->leave_unasked();
}

void PowerPage::follow_in_tab_order(QWidget* before)
{
    set_tab_order(before, {resistance_, voltage_, current_, ambient_, answer_});
}

void PowerPage::answer()
{
    const PowerRequest request{resistance_->text().toStdString(), voltage_->text().toStdString(),
                               current_->text().toStdString(), ambient_->text().toStdString()};
    life_->latest()->ask<PowerReply>([request] { return power_reply(request); },
                                     [this](const PowerReply& reply) { show_reply(reply); });
}

// The question, the load and the table, the notes on the line; or the line
// says why there is none. A screen reader says either at once.
void PowerPage::show_reply(const PowerReply& reply)
{
    const ShownAnswerPlaces places{question_, answer_, message_};
    if (!reply.answered()) {
        show_refusal(places, reply.refusal);
        return;
    }
    std::vector<QStringList> rows;
    for (const PackageRow& row : reply.rows)
        rows.push_back({to_qstring(row.package), to_qstring(row.rated), to_qstring(row.volts), to_qstring(row.within),
                        to_qstring(row.margin)});
    load_->setText(to_qstring(reply.load));
    show_answer(places, reply.question, rows, reply.text(), reply.notes);
    // ★ may lie below the rows the table shows at first. Scrolled to once
    // the layout has given the table its new height, which comes queued.
    const auto star =
        std::find_if(reply.rows.begin(), reply.rows.end(), [](const PackageRow& row) { return row.recommended; });
    if (star != reply.rows.end())
        QMetaObject::invokeMethod(
            answer_,
            [table = answer_, row = int(star - reply.rows.begin())] {
                if (QTableWidgetItem* item = table->item(row, 0))
                    table->scrollToItem(item);
            },
            Qt::QueuedConnection);
}
