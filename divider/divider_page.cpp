#include "divider/divider_page.h"

#include "core/markings/controls.h"
#include "core/solvers/divider_text.h"
#include "divider/divider_circuit.h"
#include "toolkit/background_work.h"
#include "toolkit/colours.h"
#include "toolkit/drop_down_list.h"
#include "toolkit/number_edit.h"
#include "toolkit/qt_controls.h"
#include "toolkit/spoken_line.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>
#include <span>
#include <string>

namespace {

constexpr int row_height = 20;
constexpr int first_row = 4;
constexpr int second_row = 28;
constexpr int third_row = 52;
constexpr int message_top = 74;
constexpr int answers_top = 92;

// Where a box stands in its row: its caption from `left`, the box right
// after it, then its unit. The captions are short; the boxes carry their
// full names for screen readers.
struct BoxPlace {
    DividerBox box;
    const char* caption;
    const char* unit;
    int left;
    int caption_width;
    int box_width;
    int unit_width;
};

// The second row, by what is asked.
constexpr BoxPlace divider_row[] = {
    {DividerBox::InputVoltage, "输入：", "V", 6, 36, 64, 12},
    {DividerBox::OutputVoltage, "输出：", "V", 128, 36, 64, 12},
};
constexpr BoxPlace feedback_row[] = {
    {DividerBox::ReferenceVoltage, "参考：", "V ±", 6, 36, 58, 22},
    {DividerBox::ReferenceTolerance, "", "%", 124, 0, 28, 12},
    {DividerBox::OutputVoltage, "输出：", "V", 172, 36, 46, 12},
    {DividerBox::PinCurrent, "电流：", "µA", 274, 36, 38, 16},
};
constexpr BoxPlace gain_row[] = {{DividerBox::Gain, "增益：", "", 6, 36, 64, 0}};
constexpr BoxPlace ratio_row[] = {{DividerBox::Ratio, "比值：", "", 6, 36, 64, 0}};
// The third row, in every mode, right of the resistors' tolerance.
constexpr BoxPlace limit_row[] = {
    {DividerBox::LowerLimit, "总阻值：", "～", 200, 48, 50, 14},
    {DividerBox::UpperLimit, "", "", 314, 0, 50, 0},
};

std::span<const BoxPlace> second_row_of(DividerMode mode)
{
    switch (mode) {
    case DividerMode::Divider: return divider_row;
    case DividerMode::FeedbackAcrossR2:
    case DividerMode::FeedbackAcrossR1: return feedback_row;
    case DividerMode::NonInvertingGain:
    case DividerMode::InvertingGain: return gain_row;
    case DividerMode::Ratio: return ratio_row;
    }
    return divider_row;
}

// Each box: its object and accessible name, and the field of the request
// that carries its text, in the order Tab takes them.
const struct {
    DividerBox box;
    const char* name;
    std::string DividerRequest::*text;
} box_names[] = {
    {DividerBox::InputVoltage, "输入电压", &DividerRequest::input_voltage},
    {DividerBox::ReferenceVoltage, "参考电压", &DividerRequest::reference_voltage},
    {DividerBox::ReferenceTolerance, "参考电压误差", &DividerRequest::reference_tolerance},
    {DividerBox::OutputVoltage, "输出电压", &DividerRequest::output_voltage},
    {DividerBox::PinCurrent, "引脚电流", &DividerRequest::pin_current},
    {DividerBox::Gain, "增益", &DividerRequest::gain},
    {DividerBox::Ratio, "比值", &DividerRequest::ratio},
    {DividerBox::LowerLimit, "总阻值下限", &DividerRequest::lower_limit},
    {DividerBox::UpperLimit, "总阻值上限", &DividerRequest::upper_limit},
};

template <typename Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromUtf8(name));
    widget->setAccessibleName(QString::fromUtf8(name));
    return widget;
}

QLabel* make_label(QWidget* page, const QString& text, const QRect& rect)
{
    auto* label = new QLabel(text, page);
    label->setGeometry(rect);
    set_colours(label, black_colour, window_colour, QPalette::Window);
    return label;
}

QComboBox* make_list(QWidget* page, const char* name, const QRect& rect)
{
    auto* list = named(new DropDownList(page), name);
    list->setGeometry(rect);
    set_colours(list, black_colour, white_colour, QPalette::Button);
    return list;
}

// The answer: read-only text that selects and copies, as tall as its lines
// wrapped to its width, so that the page's scroll area scrolls it whole.
class AnswerBox : public QTextEdit {
public:
    explicit AnswerBox(QWidget* parent)
        : QTextEdit(parent)
    {
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setTabChangesFocus(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                [this](const QSizeF& size) { setFixedHeight(int(std::ceil(size.height())) + 2 * frameWidth()); });
    }
};

}  // namespace

DividerPage::DividerPage(QWidget* parent)
    : ToolPage(parent)
{
    setAutoFillBackground(true);  // the window's blue, as on the other pages

    make_label(this, QStringLiteral("计算方式："), QRect(6, first_row, 60, row_height));
    mode_ = make_list(this, "计算方式", QRect(66, first_row, 170, row_height));
    for (const DividerModeChoice& choice : divider_modes)
        mode_->addItem(to_qstring(choice.label));
    connect(mode_, &QComboBox::currentIndexChanged, this, [this] {
        show_mode_boxes();
        answer();
    });

    make_label(this, QStringLiteral("系列："), QRect(244, first_row, 36, row_height));
    series_ = make_list(this, "分压系列", QRect(280, first_row, 82, row_height));
    series_->setAccessibleName(QStringLiteral("系列"));
    for (const std::string_view name : divider_series_names)
        series_->addItem(to_qstring(name));
    series_->setCurrentIndex(default_divider_series);

    make_label(this, QStringLiteral("电阻误差："), QRect(6, third_row, 60, row_height));
    tolerance_ = make_list(this, "电阻误差", QRect(66, third_row, 126, row_height));
    for (int choice = 0; choice < tolerance_choice_count; ++choice)
        tolerance_->addItem(to_qstring(tolerance_choice_text(default_divider_series, choice)));
    connect(tolerance_, &QComboBox::currentIndexChanged, this, &DividerPage::answer);
    // The series' usual tolerance is the first choice: its text follows the series.
    connect(series_, &QComboBox::currentIndexChanged, this, [this](int series) {
        tolerance_->setItemText(0, to_qstring(tolerance_choice_text(series, 0)));
        answer();
    });

    build_boxes();

    message_ = named(new SpokenLine(this), "分压提示");
    set_colours(message_, black_colour, window_colour, QPalette::Window);

    auto* answers = new QWidget;
    answers->setAutoFillBackground(true);
    set_colours(answers, black_colour, window_colour, QPalette::Window);
    auto* column = new QVBoxLayout(answers);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    answer_ = named(new AnswerBox(answers), "分压结果");
    set_colours(answer_, black_colour, white_colour, QPalette::Base);
    circuit_ = new DividerCircuit(answers);
    circuit_->setObjectName(QStringLiteral("分压电路图"));
    column->addWidget(answer_);
    column->addWidget(circuit_, 0, Qt::AlignLeft);
    column->addStretch();

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("分压答案"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(answers);

    show_mode_boxes();
}

void DividerPage::build_boxes()
{
    for (const auto& name : box_names) {
        QWidget* edit = nullptr;
        if (name.box == DividerBox::ReferenceVoltage) {
            // The common references to pick, and any value typed.
            reference_ = make_list(this, name.name, {});
            reference_->setEditable(true);
            reference_->setInsertPolicy(QComboBox::NoInsert);
            auto* typed = new NumberEdit(reference_);
            reference_->setLineEdit(typed);
            for (const std::string_view volts : reference_voltages)
                reference_->addItem(to_qstring(volts));
            reference_->setCurrentIndex(-1);
            connect(typed, &NumberEdit::key_down, this, [this](int key) {
                if (key == enter_key)
                    answer();
            });
            edit = reference_;
        } else {
            auto* box = named(new NumberEdit(this), name.name);
            if (name.box == DividerBox::LowerLimit || name.box == DividerBox::UpperLimit) {
                box->setValidator(new ResistanceValidator(box));  // "4K7" too, as in 编辑框1
                const DividerRequest defaults;
                box->setText(QString::fromStdString(defaults.*name.text));
            }
            if (name.box == DividerBox::PinCurrent || name.box == DividerBox::ReferenceTolerance)
                box->setPlaceholderText(QStringLiteral("0"));
            connect(box, &NumberEdit::key_down, this, [this](int key) {
                if (key == enter_key)
                    answer();
            });
            edit = box;
        }
        boxes_.push_back({name.box, edit, make_label(this, {}, {}), make_label(this, {}, {})});
    }
}

// Shows the boxes the chosen mode reads, in their places for it, and hides the rest.
void DividerPage::show_mode_boxes()
{
    const DividerMode mode = chosen_mode();
    const auto place = [&](const BoxPlace& at, int top) {
        for (const Box& box : boxes_) {
            if (box.box != at.box || !uses_box(mode, box.box))
                continue;
            const int box_left = at.left + at.caption_width;
            box.caption->setText(QString::fromUtf8(at.caption));
            box.caption->setGeometry(at.left, top, at.caption_width, row_height);
            box.edit->setGeometry(box_left, top, at.box_width, row_height);
            box.unit->setText(QString::fromUtf8(at.unit));
            box.unit->setGeometry(box_left + at.box_width + 2, top, at.unit_width, row_height);
            box.caption->setVisible(at.caption_width > 0);
            box.edit->show();
            box.unit->setVisible(at.unit_width > 0);
        }
    };
    for (const Box& box : boxes_) {
        box.caption->hide();
        box.edit->hide();
        box.unit->hide();
    }
    for (const BoxPlace& at : second_row_of(mode))
        place(at, second_row);
    for (const BoxPlace& at : limit_row)
        place(at, third_row);
}

void DividerPage::save_inputs(QSettings&) const {}

void DividerPage::restore_inputs(QSettings&) {}

void DividerPage::resizeEvent(QResizeEvent* event)
{
    ToolPage::resizeEvent(event);
    message_->setGeometry(6, message_top, width() - 12, 16);
    scroll_->setGeometry(4, answers_top, width() - 8, height() - answers_top - 4);
}

void DividerPage::follow_in_tab_order(QWidget* before)
{
    QWidget* previous = before;
    const auto next = [&](QWidget* widget) {
        setTabOrder(previous, widget);
        previous = widget;
    };
    next(mode_);
    next(series_);
    for (const Box& box : boxes_)
        if (box.box != DividerBox::LowerLimit && box.box != DividerBox::UpperLimit)
            next(box.edit);
    next(tolerance_);
    for (const Box& box : boxes_)
        if (box.box == DividerBox::LowerLimit || box.box == DividerBox::UpperLimit)
            next(box.edit);
    next(answer_);
}

DividerMode DividerPage::chosen_mode() const
{
    return divider_modes.at(std::size_t(std::max(mode_->currentIndex(), 0))).mode;
}

QString DividerPage::text_of(DividerBox box) const
{
    for (const Box& shown : boxes_)
        if (shown.box == box) {
            if (auto* list = qobject_cast<QComboBox*>(shown.edit))
                return list->currentText();
            return static_cast<QLineEdit*>(shown.edit)->text();
        }
    return {};
}

// Either the answer's lines and drawing replace the old ones, or the message
// says why there is none and the old answer stays. Whichever it is, a screen
// reader says it at once through the message's line after the series it is
// for, the focus staying where it is.
void DividerPage::answer()
{
    DividerRequest request;
    request.mode = chosen_mode();
    for (const auto& name : box_names)
        request.*name.text = text_of(name.box).toStdString();
    request.series = series_->currentIndex();
    request.tolerance = tolerance_->currentIndex();
    const DividerReply reply = divider_reply(request);
    const QString text = QString::fromStdString(reply.text());
    if (reply.answered()) {
        answer_->setPlainText(text);
        circuit_->show_drawing(reply.drawing);
        message_->clear();
    } else {
        message_->setText(text);
    }
    message_->say(series_->currentText() + "\n" + text);
}

void prepare_divider_tables_ahead()
{
    run_in_background([] {
        prepare_divider_tables(default_divider_series);
        for (int series = int(divider_series_names.size()); series-- > 0;)
            prepare_divider_tables(series);
    });
}
