/*
 * Builds the 电阻网络 page and carries each question to its answer. AnswerLife watches the four
 * inputs, takes the answer down through take_down_answer on any change, and calls answer() when a
 * question is due. answer() copies the inputs into a NetworkQuestion, which is solved by
 * network_answer on the background thread; the reply comes back to show_reply. show_reply shows
 * either the refusal or the summary, the drawing, the table and the rating lines, and in both
 * cases it ends by emitting answer_shown. restore_inputs puts back the remembered inputs, then
 * either asks once or leaves the page unasked.
 */
#include "network/network_page.h"

#include "core/solvers/divider_text.h"
#include "core/solvers/network_answer.h"
#include "core/values/value_text.h"
#include "network/network_drawing.h"
#include "toolkit/answer_life.h"
#include "toolkit/answer_table.h"
#include "toolkit/drop_down_list.h"
#include "toolkit/latest_answer.h"
#include "toolkit/number_edit.h"
#include "toolkit/qt_text.h"
#include "toolkit/shown_answer.h"
#include "toolkit/spoken_line.h"
#include "toolkit/tool_widgets.h"

#include <algorithm>

#include <QFormLayout>
#include <QLineEdit>
#include <QLabel>
#include <QScrollArea>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// Over the rating: the dark red 分压 marks its powers with, and a light
// red on a dark desktop, where the dark one would hardly show.
QColor over_colour(const QWidget* widget)
{
    // QColor lightness runs from 0 to 255, so a Base colour below 128 counts as a dark desktop. A
    // base of #202020 has lightness 32 and gets the light red.
    return widget->palette().color(QPalette::Base).lightness() < 128 ? QColor(0xFF, 0x80, 0x80) : QColor(0xC0, 0, 0);
}

// Each answer line starts hidden until an answer fills it. It wraps so that a long line cannot
// widen the page, and it can be selected so the user can copy from it.
QLabel* answer_label(QWidget* parent, const QString& name)
{
    auto* label = named(new QLabel(parent), name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->hide();
    return label;
}

// Joins the texts with newlines and adds none at the end: {"a", "b"} gives "a\nb", and an empty
// vector gives an empty string.
QString lines(const std::vector<std::string>& texts)
{
    QStringList joined;
    for (const std::string& text : texts)
        joined << to_qstring(text);
    return joined.join('\n');
}

}  // namespace

NetworkPage::NetworkPage(QWidget* parent) : ToolPage(parent)
{
    // The page follows the desktop's palette; only the drawing keeps its light card.
    auto* contents = new QWidget;

    network_ = typed_box(contents, QStringLiteral("网络"));
    network_->setPlaceholderText(QStringLiteral("如 4K7 + 10K ∥ 10K、(1K+2K)//3K、10K/1% + 4K7"));
    network_->setToolTip(QStringLiteral("∥、// 或 || 表示并联，先于 + 串联计算；可用括号；10K/1% 为该电阻自己的误差；"
                                        "阻值组合的答案行可整行粘贴"));

    // The tolerance: one of the usual, or any typed into its box.
    tolerance_ = named(new DropDownList(contents), QStringLiteral("误差"));
    tolerance_->setEditable(true);
    // A tolerance typed into the box stays in the box's text and is not added to the list, so the
    // list keeps only the usual tolerances.
    tolerance_->setInsertPolicy(QComboBox::NoInsert);
    tolerance_->setLineEdit(typed_box(contents, {}));  // the list carries the name
    for (const double percent : network_tolerances)
        tolerance_->addItem(to_qstring(tolerance_text(percent)));
    tolerance_->setCurrentIndex(int(default_network_tolerance));
    tolerance_->setToolTip(QStringLiteral("未写明误差的电阻的误差：选一个，或输入如 3%"));

    drive_ = typed_box(contents, QStringLiteral("电压或电流"));
    drive_->setPlaceholderText(QStringLiteral("可不填，如 12V 或 20mA"));
    drive_->setToolTip(QStringLiteral("网络两端的电压，或流过网络的电流：给出每个电阻的电压、电流和功率"));

    rating_ = named(new DropDownList(contents), QStringLiteral("额定功率"));
    for (const CommonRating& rating : power_ratings)
        rating_->addItem(to_qstring(rating.text));
    rating_->setCurrentIndex(default_power_rating);
    rating_->setToolTip(QStringLiteral("每个电阻允许的功率：超过它的电阻标出并说明"));

    message_ = named(new SpokenLine(contents), QStringLiteral("网络提示"));
    message_->setWordWrap(true);
    question_ = answer_label(contents, QStringLiteral("网络问题"));
    summary_ = answer_label(contents, QStringLiteral("网络阻值"));
    drawing_ = new NetworkDrawing(contents);
    drawing_->setObjectName(QStringLiteral("电阻网络图"));
    QStringList headers;
    for (const std::string_view header : network_columns)
        headers << to_qstring(header);
    table_ = named(new AnswerTable(headers, contents), QStringLiteral("网络结果"));
    table_->setToolTip(QStringLiteral("Ctrl+C 复制全部答案"));
    ratings_ = answer_label(contents, QStringLiteral("网络额定"));

    // Captions as labels of their own, not buddies: a screen reader names
    // each box by its accessible name, without the caption's colon.
    auto* form = new QFormLayout;
    form->addRow(new QLabel(QStringLiteral("网络：")), network_);
    form->addRow(new QLabel(QStringLiteral("误差：")), tolerance_);
    form->addRow(new QLabel(QStringLiteral("电压或电流：")), drive_);
    form->addRow(new QLabel(QStringLiteral("额定功率：")), rating_);
    auto* column = new QVBoxLayout(contents);
    column->setContentsMargins(6, 6, 6, 6);
    column->addLayout(form);
    column->addWidget(message_);
    column->addWidget(question_);
    column->addWidget(summary_);
    column->addWidget(drawing_);
    column->addWidget(table_);
    column->addWidget(ratings_);
    column->addStretch();

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("网络答案"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the drawing scrolls on its own
    scroll->setWidget(contents);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(scroll);

    life_ = new AnswerLife(
        this, message_, [this] { answer(); }, [this] { take_down_answer(); });
    life_->watch(network_);
    life_->watch(tolerance_);
    // Both the list and its line edit are watched: a pick changes the index, and typing such as
    // "3%" changes only the edit's text.
    life_->watch(tolerance_->lineEdit());
    life_->watch(drive_);
    life_->watch(rating_);
    // Starts with every answer part hidden and the drawing empty, before anything has been asked.
    take_down_answer();

    // The tolerance is remembered as the text of its line edit, so a typed tolerance comes back as
    // typed. The rating is remembered by its index.
    remembered_ = {remembered_text("network", network_), remembered_text("tolerance", tolerance_->lineEdit()),
                   remembered_text("drive", drive_), remembered_index("power", rating_)};
}

void NetworkPage::restore_inputs(QSettings& settings)
{
    {
        // Restoring sets the two lists' indexes. With the lists blocked, those changes do not
        // reach life_ one by one; a single renew or leave_unasked follows once the blockers lift
        // at the end of the scope.
        const QSignalBlocker quiet_tolerance(tolerance_);
        const QSignalBlocker quiet_rating(rating_);
        restore_remembered(settings, remembered_);
    }
    // A network that is blank once trimmed has nothing to answer, so the page is left unasked and
    // no refusal is shown.
    if (!network_->text().trimmed().isEmpty())
        life_->renew();
    else
        life_->leave_unasked();
}

void NetworkPage::follow_in_tab_order(QWidget* before)
{
    set_tab_order(before, {network_, tolerance_, drive_, rating_, table_});
}

// The question is read here, on the window's thread, and answered on the
// background thread.
void NetworkPage::answer()
{
    // Everything is copied out of the widgets here, so the work lambda holds only `asked` and
    // never touches a widget. currentIndex is -1 when nothing is picked, and std::max turns that
    // into the first rating.
    const NetworkQuestion asked{network_->text().toStdString(), tolerance_->currentText().toStdString(),
                                drive_->text().toStdString(), std::max(rating_->currentIndex(), 0)};
    life_->latest()->ask<NetworkAnswer>([asked] { return network_answer(asked); },
                                        [this](const NetworkAnswer& answer) { show_reply(answer); });
}

void NetworkPage::take_down_answer()
{
    question_->hide();
    summary_->hide();
    ratings_->hide();
    table_->clear_answer();
    table_->hide();
    // With no network the drawing is emptied and hidden, so the tolerance passed here plays no
    // part.
    drawing_->show_network(std::nullopt, 0);
}

// Either the whole answer or the refusal; whichever it is, a screen reader
// says it at once through the spoken line, the focus staying where it is.
void NetworkPage::show_reply(const NetworkAnswer& answer)
{
    // The question label, the table and the spoken line, which both show_refusal and show_answer
    // write to.
    const ShownAnswerPlaces places{question_, table_, message_};
    if (!answer.answered()) {
        // On a refusal the summary, drawing and rating lines stay as take_down_answer left them.
        // answer_shown is still emitted, so listeners learn that the newest question has a reply.
        show_refusal(places, answer.refusal);
        emit answer_shown();
        return;
    }
    summary_->setText(lines(answer.summary));
    summary_->show();
    drawing_->show_network(answer.network, answer.tolerance_percent);

    std::vector<QStringList> rows;
    // One row of cells for each part, in the order of answer.parts. The colouring loop below
    // relies on this order, because table row i is parts[i].
    for (const NetworkPartRow& part : answer.parts) {
        QStringList cells;
        for (const std::string& cell : part.cells())
            cells << to_qstring(cell);
        rows.push_back(cells);
    }
    show_answer(places, answer.question, rows, answer.lines(), {});
    // Every column from network_columns_without_drive to the end is hidden when no voltage or
    // current was given. Those columns carry the loads, and an undriven answer has none.
    for (int column = int(network_columns_without_drive); column < table_->columnCount(); ++column)
        table_->setColumnHidden(column, !answer.driven);
    // A part over its rating is coloured across all of its cells. The colour is chosen from the
    // table's own palette.
    for (int row = 0; row < int(answer.parts.size()); ++row)
        if (answer.parts[std::size_t(row)].over_rating)
            for (int column = 0; column < table_->columnCount(); ++column)
                table_->item(row, column)->setForeground(over_colour(table_));
    table_->show();

    ratings_->setText(lines(answer.rating_lines));
    const bool over = std::any_of(answer.parts.begin(), answer.parts.end(),
                                  [](const NetworkPartRow& part) { return part.over_rating; });
    // When no part is over the rating, the style sheet is cleared, so the red bold of an earlier
    // answer does not carry over.
    ratings_->setStyleSheet(over ? QStringLiteral("color: %1; font-weight: bold;").arg(over_colour(ratings_).name())
                                 : QString());
    // With no rating lines at all, the line stays hidden.
    ratings_->setVisible(!answer.rating_lines.empty());
    emit answer_shown();
}

QString NetworkPage::answer_text() const
{
    // The copied text is the table's plain text; the table's own comment covers what it holds.
    return table_->plain_text();
}
