/*
 * Builds the LED series-resistor form and ties every input to one answer. The typed values stay
 * raw text in NumberEdits. The colour list and the forward-voltage box keep each other in step,
 * and BoxChoices lets the series choice offer the parts boxes. An AnswerLife watches the inputs
 * and calls answer(), which shows the refusal from BoxChoices or packs the texts and choices into
 * a LedRequest for led_reply, then passes the reply to show_reply. restore_inputs reads back the
 * remembered list built at the end of the constructor, holding the signals of the series and
 * rating lists until every value is in.
 */
#include "led/led_page.h"

#include "core/solvers/led_resistor.h"
#include "core/values/resistor_packages.h"
#include "core/values/standard_series.h"
#include "toolkit/answer_life.h"
#include "toolkit/answer_table.h"
#include "toolkit/box_choices.h"
#include "toolkit/drop_down_list.h"
#include "toolkit/latest_answer.h"
#include "toolkit/number_edit.h"
#include "toolkit/qt_text.h"
#include "toolkit/shown_answer.h"
#include "toolkit/spoken_line.h"
#include "toolkit/tool_widgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

namespace {

constexpr int first_series = 3;  // E24
constexpr int first_rating = 3;  // 1/4 W

// The boxes in a row of the form, each after its caption; a caption
// without a box ends the row ("%").
QHBoxLayout* in_a_row(std::initializer_list<std::pair<QString, QWidget*>> parts)
{
    auto* row = new QHBoxLayout;
    for (const auto& [caption, widget] : parts) {
        if (!caption.isEmpty())
            row->addWidget(new QLabel(caption));
        // A NumberEdit takes the spare width (stretch 1); labels and drop-downs keep their size.
        // E.g. the supply row becomes: supply box, "±", tolerance box, "%".
        if (widget)
            row->addWidget(widget, qobject_cast<NumberEdit*>(widget) ? 1 : 0);
    }
    return row;
}

}  // namespace

LedPage::LedPage(QWidget* parent) : ToolPage(parent)
{
    // Nothing is parsed here; answer() copies each box's text as it stands into the request.
    supply_ = typed_box(this, QStringLiteral("电源电压"));
    supply_->setToolTip(QStringLiteral("如 5、12V、3.3"));
    supply_tolerance_ = typed_box(this, QStringLiteral("电源误差"));
    supply_tolerance_->setToolTip(QStringLiteral("电源电压的误差，±%；不填为 0"));
    forward_ = typed_box(this, QStringLiteral("正向电压"));
    forward_->setToolTip(QStringLiteral("LED 的正向电压 Vf，V；可从右边选常见颜色的典型值"));
    colour_ = named(new DropDownList(this), QStringLiteral("LED颜色"));
    colour_->setAccessibleName(QStringLiteral("LED 颜色"));
    // Item 0 is 自定义, so colour n of led_colours sits at item n + 1. The activated handler and
    // follow_forward_voltage both rely on this offset.
    colour_->addItem(QStringLiteral("自定义"));
    for (const LedColour& colour : led_colours)
        colour_->addItem(to_qstring(colour.name) + " " + to_qstring(colour.volts) + " V");
    forward_spread_ = typed_box(this, QStringLiteral("正向电压偏差"));
    forward_spread_->setToolTip(QStringLiteral("正向电压的离散，±V；不填为 0"));
    current_ = typed_box(this, QStringLiteral("正向电流"));
    current_->setToolTip(QStringLiteral("每串 LED 的电流，mA"));
    in_series_ = typed_box(this, QStringLiteral("每串LED数"));
    in_series_->setAccessibleName(QStringLiteral("每串 LED 数"));
    // The two counts start at 1, so they are not empty on a fresh form; has_question leaves them
    // out for that reason.
    in_series_->setText(QStringLiteral("1"));
    strings_ = typed_box(this, QStringLiteral("串数"));
    strings_->setText(QStringLiteral("1"));
    strings_->setToolTip(QStringLiteral("并联的串数：每串一个电阻"));
    series_ = named(new DropDownList(this), QStringLiteral("LED系列"));
    series_->setAccessibleName(QStringLiteral("系列"));
    for (const StandardSeries& series : standard_series)
        series_->addItem(to_qstring(series.name));
    // BoxChoices gets this same starting index and the count of standard series, which are the
    // items just added.
    series_->setCurrentIndex(first_series);
    boxes_ = std::make_unique<BoxChoices>(series_, int(standard_series.size()), first_series);
    rating_ = named(new DropDownList(this), QStringLiteral("LED额定功率"));
    rating_->setAccessibleName(QStringLiteral("额定功率"));
    rating_->setToolTip(QStringLiteral("手头电阻的额定功率：不够两倍余量时说明"));
    for (const CommonRating& rating : common_ratings)
        rating_->addItem(to_qstring(rating.text));
    rating_->setCurrentIndex(first_rating);

    message_ = named(new SpokenLine(this), QStringLiteral("LED提示"));
    message_->setWordWrap(true);
    question_ = named(new QLabel(this), QStringLiteral("LED问题"));
    question_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Hidden until an answer is shown; the clearing callback given to life_ hides it again.
    question_->hide();
    answer_ = named(new AnswerTable({QStringLiteral("选择"), QStringLiteral("阻值"), QStringLiteral("电流"),
                                     QStringLiteral("电阻功率"), QStringLiteral("额定功率"), QStringLiteral("封装")},
                                    this),
                    QStringLiteral("LED结果"));
    answer_->setToolTip(QStringLiteral("电流括号内为电源与正向电压变化时的范围；额定功率取最大功率两倍以上的常用规格"));

    auto* form = new QFormLayout;
    form->addRow(new QLabel(QStringLiteral("电源电压（V）：")),
                 in_a_row({{{}, supply_}, {QStringLiteral("±"), supply_tolerance_}, {QStringLiteral("%"), nullptr}}));
    form->addRow(
        new QLabel(QStringLiteral("正向电压（V）：")),
        in_a_row(
            {{{}, forward_}, {{}, colour_}, {QStringLiteral("±"), forward_spread_}, {QStringLiteral("V"), nullptr}}));
    form->addRow(new QLabel(QStringLiteral("正向电流（mA）：")), current_);
    form->addRow(new QLabel(QStringLiteral("每串 LED 数：")),
                 in_a_row({{{}, in_series_}, {QStringLiteral("串数："), strings_}}));
    form->addRow(new QLabel(QStringLiteral("系列：")), series_);
    form->addRow(new QLabel(QStringLiteral("额定功率：")), rating_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(message_);
    column->addWidget(question_);
    column->addWidget(answer_, 1);

    // Any change of series, whether made by the user or by code, calls this. restore_inputs blocks
    // series_ signals so it does not run while saved values are read back.
    connect(series_, &QComboBox::currentIndexChanged, this, [this] { boxes_->forget_remembered(); });
    // A colour picked writes its typical voltage; a voltage typed names its colour, if any.
    connect(colour_, &QComboBox::activated, this, [this](int index) {
        // activated comes only from a user's pick, never from setCurrentIndex, so
        // follow_forward_voltage changing the index cannot write the box back. Item 0 (自定义) leaves
        // the typed voltage alone.
        if (index > 0)
            forward_->setText(to_qstring(led_colours.at(std::size_t(index - 1)).volts));
    });
    // Every text change, whether typed, picked or restored, works out the colour again; after a
    // pick this only selects the same item again.
    connect(forward_, &QLineEdit::textChanged, this, [this] { follow_forward_voltage(); });

    // life_ gets answer() to compute and a second callback that empties the table and hides the
    // question; watch registers each input below with it.
    life_ = new AnswerLife(
        this, message_, [this] { answer(); },
        [this] {
            answer_->clear_answer();
            question_->hide();
        });
    for (NumberEdit* box : {supply_, supply_tolerance_, forward_, forward_spread_, current_, in_series_, strings_})
        life_->watch(box);
    life_->watch(series_);
    life_->watch(rating_);

    // The keys each input is saved and restored under: the seven texts, then the entries
    // BoxChoices gives under "series", then the rating by its index.
    remembered_ = {remembered_text("supply", supply_),   remembered_text("supply_tolerance", supply_tolerance_),
                   remembered_text("forward", forward_), remembered_text("forward_spread", forward_spread_),
                   remembered_text("current", current_), remembered_text("in_series", in_series_),
                   remembered_text("strings", strings_)};
    for (RememberedInput& series : boxes_->remembered("series"))
        remembered_.push_back(std::move(series));
    remembered_.push_back(remembered_index("rating", rating_));
}

LedPage::~LedPage() = default;

void LedPage::set_parts(const PartsCollection& collection)
{
    // Recomputes only when boxes_ reports a change and the form holds a question, so an empty form
    // stays unasked.
    if (boxes_->set_parts(collection) && has_question())
        life_->renew();
}

void LedPage::follow_renamed_box(const QString& from, const QString& to)
{
    boxes_->follow_rename(from, to);
    const std::optional<StockChoice> chosen = boxes_->chosen();
    // A rename matters to the answer only when the renamed box is the chosen one; the check
    // compares against the new name.
    if (chosen && chosen->name == to.toStdString() && has_question())
        life_->renew();
}

bool LedPage::has_question() const
{
    // A typed supply, forward voltage or current makes a question. Tolerance, spread and the two
    // counts alone do not, since blank tolerance and spread mean 0 and the counts start at 1.
    return !supply_->text().isEmpty() || !forward_->text().isEmpty() || !current_->text().isEmpty();
}

void LedPage::follow_forward_voltage()
{
    // Changes the index without emitting any signal of colour_.
    const QSignalBlocker quiet(colour_);
    colour_->setCurrentIndex(0);
    // The match is by exact text after trimming, so a voltage typed with an extra trailing zero
    // names no colour. The first match wins, and no match leaves 自定义.
    for (std::size_t at = 0; at < led_colours.size(); ++at)
        if (forward_->text().trimmed() == to_qstring(led_colours[at].volts)) {
            colour_->setCurrentIndex(int(at) + 1);
            break;
        }
}

void LedPage::restore_inputs(QSettings& settings)
{
    {
        // While the saved values go in, nothing connected to the two lists fires for each value.
        // The text boxes are not blocked, so the colour still follows the restored voltage.
        const QSignalBlocker quiet_series(series_);
        const QSignalBlocker quiet_rating(rating_);
        restore_remembered(settings, remembered_);
    }
    // Then one decision for the whole restored form: compute it if it holds a question, else leave
    // it unasked.
    if (has_question())
        life_->renew();
    else
        life_->leave_unasked();
}

void LedPage::follow_in_tab_order(QWidget* before)
{
    set_tab_order(before, {supply_, supply_tolerance_, forward_, colour_, forward_spread_, current_, in_series_,
                           strings_, series_, rating_, answer_});
}

void LedPage::answer()
{
    // A refusal from the parts-box choice ends the question before any text is read; it is shown
    // as a reply carrying only that refusal.
    if (const QString refused = boxes_->refusal(); !refused.isEmpty()) {
        LedReply reply;
        reply.refusal = refused.toStdString();
        show_reply(reply);
        return;
    }
    LedRequest request;
    request.supply = supply_->text().toStdString();
    request.supply_tolerance = supply_tolerance_->text().toStdString();
    request.forward = forward_->text().toStdString();
    request.forward_spread = forward_spread_->text().toStdString();
    request.current = current_->text().toStdString();
    request.in_series = in_series_->text().toStdString();
    request.strings = strings_->text().toStdString();
    // Clamped so that any index outside the standard series, or −1 with nothing chosen, still
    // names one of them; a chosen box goes separately in request.box.
    request.series = std::clamp(series_->currentIndex(), 0, int(standard_series.size()) - 1);
    request.box = boxes_->chosen();
    // −1 (nothing chosen) becomes the first rating.
    request.rating = std::max(rating_->currentIndex(), 0);
    // The lambda captures its own copy of the request, so led_reply reads no widget; the reply is
    // handed to show_reply.
    life_->latest()->ask<LedReply>([request] { return led_reply(request); },
                                   [this](const LedReply& reply) { show_reply(reply); });
}

// The question and the table, the notes on the line; or the line says why
// there is none. A screen reader says either at once.
void LedPage::show_reply(const LedReply& reply)
{
    const ShownAnswerPlaces places{question_, answer_, message_};
    // A reply without an answer shows only its refusal on the line.
    if (!reply.answered()) {
        show_refusal(places, reply.refusal);
        return;
    }
    // Each row's cells follow the column headers given to answer_: choice, resistance, current,
    // resistor power, rating and packages.
    std::vector<QStringList> rows;
    for (const LedRow& row : reply.rows)
        rows.push_back({to_qstring(row.label), to_qstring(row.resistance), to_qstring(row.current),
                        to_qstring(row.power), to_qstring(row.rating), to_qstring(row.packages)});
    show_answer(places, reply.question, rows, reply.text(), reply.notes);
}
