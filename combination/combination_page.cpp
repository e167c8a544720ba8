#include "combination/combination_page.h"

#include "toolkit/background_work.h"
#include "toolkit/colours.h"
#include "toolkit/drop_down_list.h"
#include "toolkit/number_edit.h"
#include "toolkit/qt_controls.h"
#include "toolkit/spoken_line.h"
#include "core/markings/choices.h"
#include "core/solvers/combination_tables.h"
#include "core/solvers/combination_text.h"
#include "core/values/standard_series.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

constexpr int first_series = 3;  // E24

// Places a control of the page by its name, at a rectangle of the page.
template <typename Widget>
Widget* place(Widget* widget, const char* name, const QRect& rect)
{
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(rect);
    return widget;
}

template <typename Label = QLabel>
Label* make_label(QWidget* page, const char* name, const char* text, const QRect& rect)
{
    auto* label = place(new Label(page), name, rect);
    label->setText(QString::fromUtf8(text));
    set_colours(label, black_colour, window_colour, QPalette::Window);
    return label;
}

}  // namespace

CombinationPage::CombinationPage(const Controls& controls, QWidget* parent)
    : QWidget(parent), controls_(controls)
{
    setAutoFillBackground(true);  // the window's blue, as on the other pages

    make_label(this, "目标阻值标签", "目标阻值：", QRect(8, 8, 62, 20));
    target_ = place(new NumberEdit(this), "目标阻值", QRect(70, 8, 120, 20));
    target_->setValidator(new ResistanceValidator(target_));  // "4K7" too, as in 编辑框1
    target_->setAccessibleName(QStringLiteral("目标阻值"));
    connect(target_, &NumberEdit::key_down, this, [this](int key) {
        if (key == enter_key)
            answer();
    });
    unit_ = make_label(this, "目标单位", "", QRect(194, 8, 30, 20));

    make_label(this, "系列标签", "系列：", QRect(236, 8, 36, 20));
    series_ = place(new DropDownList(this), "系列", QRect(272, 8, 64, 20));
    set_colours(series_, black_colour, white_colour, QPalette::Button);
    for (const StandardSeries& series : standard_series)
        series_->addItem(to_qstring(series.name));
    series_->setCurrentIndex(first_series);
    series_->setAccessibleName(QStringLiteral("系列"));
    connect(series_, &QComboBox::currentIndexChanged, this, &CombinationPage::answer);

    // Values the user does not have, in the unit of 组合框2 or as the code,
    // separated by blanks or commas; Enter answers without them.
    make_label(this, "不用的阻值标签", "不用的阻值：", QRect(8, 30, 74, 20));
    left_out_ = place(new NumberEdit(this), "不用的阻值", QRect(82, 30, 281, 20));
    left_out_->setValidator(nullptr);  // any text: one that is no value is named on the page
    left_out_->setAccessibleName(QStringLiteral("不用的阻值"));
    connect(left_out_, &NumberEdit::key_down, this, [this](int key) {
        if (key == enter_key)
            answer();
    });

    message_ = make_label<SpokenLine>(this, "组合提示", "", QRect(8, 50, 355, 17));
    message_->setAccessibleName(QStringLiteral("组合提示"));

    answer_ = place(new QPlainTextEdit(this), "组合结果", QRect(8, 68, 355, 94));
    answer_->setReadOnly(true);
    answer_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    answer_->setTabChangesFocus(true);
    answer_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Five lines and the scroll bar that a long line brings fit the box.
    answer_->document()->setDocumentMargin(2);
    answer_->setAccessibleName(QStringLiteral("组合结果"));
    set_colours(answer_, black_colour, white_colour, QPalette::Base);

    show_unit();
}

void CombinationPage::follow_in_tab_order(QWidget* before)
{
    setTabOrder(before, target_);
    setTabOrder(target_, series_);
    setTabOrder(series_, left_out_);
    setTabOrder(left_out_, answer_);
}

void CombinationPage::show_unit()
{
    const std::optional<Unit> unit = chosen_unit(controls_);
    unit_->setText(unit ? to_qstring(unit->sign) : QString());
}

// Either the answer's lines replace the old ones, or the message says why
// there is none and the old answer stays. Whichever it is, a screen reader
// says it at once through the message's line after the series it is for (a
// series chosen by the keyboard is heard so), the focus staying where it is.
void CombinationPage::answer()
{
    show_unit();
    const StandardSeries& series = standard_series.at(std::size_t(series_->currentIndex()));
    const CombinationReply reply =
        combination_reply(target_->text().toStdString(), controls_, series, left_out_->text().toStdString());
    const QString text = QString::fromStdString(reply.text);
    if (reply.answered) {
        answer_->setPlainText(text);
        message_->clear();
    } else {
        message_->setText(text);
    }
    message_->say(series_->currentText() + "\n" + text);
}

void prepare_combination_tables()
{
    // Smallest first, the series a user turns to next. An answer that needs
    // a table still being built waits for it (combination_tables builds each
    // once).
    run_in_background([] {
        for (std::size_t index = first_series + 1; index < standard_series.size(); ++index)
            combination_tables(standard_series[index]);
    });
}
