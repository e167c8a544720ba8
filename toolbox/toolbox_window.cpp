#include "toolbox/toolbox_window.h"

#include "toolbox/toolbox_settings.h"
#include "toolkit/focus_frame.h"
#include "toolkit/spoken_line.h"
#include "toolkit/tool_page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// At scale 1 the answers of every tool fit without a scroll bar; on a
// smaller screen the window takes the screen's available area instead.
constexpr QSize default_size(820, 620);

// Inputs are written this long after the last change: a word typed is
// written once, and a session ended by a logout loses at most this much.
constexpr int settings_gathering_ms = 1000;

const char* const window_key = "toolbox/frame";
const char* const maximised_key = "toolbox/maximised";
const char* const tool_key = "toolbox/tool";

}  // namespace

ToolboxWindow::ToolboxWindow(std::vector<Tool> tools, QWidget* parent)
    : QWidget(parent, Qt::Window), tools_(std::move(tools)), pages_(tools_.size(), nullptr)
{
    setObjectName(QStringLiteral("工具箱"));
    setWindowTitle(QStringLiteral("Quillora 工具箱"));
    // Closing 工具箱 leaves the main window; closing the main window ends
    // the program, this window included.
    setAttribute(Qt::WA_QuitOnClose, false);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("工具列表"));
    list_->setAccessibleName(QStringLiteral("工具列表"));
    for (const Tool& tool : tools_)
        list_->addItem(tool.name);
    list_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    list_->setFixedWidth(list_->sizeHintForColumn(0) + 2 * list_->frameWidth() + 24);

    stack_ = new QStackedWidget;
    for (std::size_t index = 0; index < tools_.size(); ++index)
        stack_->addWidget(new QWidget);  // a place holder until the tool is first chosen
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("工具页"));
    scroll_->setAccessibleName(QStringLiteral("工具页"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidget(stack_);

    tool_said_ = new SpokenLine(this);
    tool_said_->setObjectName(QStringLiteral("工具名称"));
    tool_said_->setAccessibleName(QStringLiteral("工具"));
    tool_said_->hide();

    // Said only when the settings could not be read.
    settings_line_ = new QLabel(this);
    settings_line_->setObjectName(QStringLiteral("设置提示"));
    settings_line_->setAccessibleName(QStringLiteral("设置提示"));
    settings_line_->setWordWrap(true);
    settings_line_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    settings_line_->hide();

    auto* row = new QHBoxLayout;
    row->addWidget(list_);
    row->addWidget(scroll_, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row, 1);
    column->addWidget(settings_line_);

    settings_timer_ = new QTimer(this);
    settings_timer_->setSingleShot(true);
    settings_timer_->setInterval(settings_gathering_ms);
    connect(settings_timer_, &QTimer::timeout, this, &ToolboxWindow::save_settings);
    connect(list_, &QListWidget::currentRowChanged, this, &ToolboxWindow::save_settings_soon);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int index) {
        if (index < 0)
            return;
        const bool from_list = list_->hasFocus();
        const bool from_page = stack_->isAncestorOf(QApplication::focusWidget());
        ToolPage* page = built_page(index);
        // Only the page shown asks for room: a hidden page's minimum size
        // would make the window scroll around one that needs less (分压,
        // which scrolls its answers itself, showed two scroll bars).
        for (int other = 0; other < stack_->count(); ++other)
            stack_->widget(other)->setSizePolicy(other == index ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                                 other == index ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        stack_->setCurrentIndex(index);
        // Its controls after the list in Tab's order, again at every choice:
        // Qt 6.4 loses a page's place in the order when another page is
        // built beside it.
        page->follow_in_tab_order(list_);
        // The keys stay in the pages: on the new page's first control, the
        // one Tab takes from the list.
        if (from_page)
            for (QWidget* next = list_->nextInFocusChain(); next != list_; next = next->nextInFocusChain())
                if (page->isAncestorOf(next) && next->isVisible() && next->isEnabled() &&
                    (next->focusPolicy() & Qt::TabFocus)) {
                    next->setFocus(Qt::TabFocusReason);
                    break;
                }
        // A screen reader entering the page from the list names the tool.
        stack_->setAccessibleName(tools_.at(std::size_t(index)).name);
        // The list says its own item; from elsewhere (Ctrl+PgDn) the line does.
        if (!from_list && isVisible())
            tool_said_->say(tools_.at(std::size_t(index)).name);
    });
    const auto step = [this](int by) {
        const int count = list_->count();
        if (count > 0)
            list_->setCurrentRow((list_->currentRow() + by + count) % count);
    };
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    connect(next, &QShortcut::activated, this, [step] { step(1); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    connect(previous, &QShortcut::activated, this, [step] { step(-1); });

    show_focus_frames(this);  // the pages follow the desktop's theme; their focus stays seen
    restore_settings();
    list_->setFocus();  // where the keyboard starts: Up and Down choose a tool, Tab enters it
}

ToolboxWindow::~ToolboxWindow() = default;

void ToolboxWindow::choose_tool(int index)
{
    if (index >= 0 && index < list_->count())
        list_->setCurrentRow(index);
}

int ToolboxWindow::chosen_tool() const
{
    return list_->currentRow();
}

ToolPage* ToolboxWindow::page(int index) const
{
    return index >= 0 && index < int(pages_.size()) ? pages_[std::size_t(index)] : nullptr;
}

// Builds the tool's page in place of its place holder, its inputs as they
// were left, its controls after the list in the order Tab takes.
ToolPage* ToolboxWindow::built_page(int index)
{
    ToolPage*& page = pages_.at(std::size_t(index));
    if (page)
        return page;
    const Tool& tool = tools_.at(std::size_t(index));
    page = tool.build();
    page->setAccessibleName(tool.name);
    QWidget* holder = stack_->widget(index);
    stack_->insertWidget(index, page);
    stack_->removeWidget(holder);
    delete holder;
    page->follow_in_tab_order(list_);
    const auto [settings, kept_aside] = open_settings();
    settings->beginGroup(tool.settings_key);
    page->restore_inputs(*settings);
    watch_inputs(page);
    return page;
}

// Every input of the page, whatever kind, writes the settings soon after it
// changes.
void ToolboxWindow::watch_inputs(QWidget* page)
{
    for (auto* edit : page->findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, &ToolboxWindow::save_settings_soon);
    for (auto* list : page->findChildren<QComboBox*>())
        connect(list, &QComboBox::currentIndexChanged, this, &ToolboxWindow::save_settings_soon);
    for (auto* button : page->findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::toggled, this, &ToolboxWindow::save_settings_soon);
    for (auto* spin : page->findChildren<QSpinBox*>())
        connect(spin, &QSpinBox::valueChanged, this, &ToolboxWindow::save_settings_soon);
    for (auto* spin : page->findChildren<QDoubleSpinBox*>())
        connect(spin, &QDoubleSpinBox::valueChanged, this, &ToolboxWindow::save_settings_soon);
}

void ToolboxWindow::save_settings_soon()
{
    settings_timer_->start();
}

void ToolboxWindow::save_settings() const
{
    settings_timer_->stop();
    const QString failure = write_settings([this](QSettings& settings) {
        const QRect frame = maximised() ? normal_frame() : QRect(pos(), size());
        settings.setValue(window_key, QList<QVariant>{frame.x(), frame.y(), frame.width(), frame.height()});
        settings.setValue(maximised_key, bool(windowState() & Qt::WindowMaximized));
        settings.setValue(tool_key, chosen_tool());
        for (std::size_t index = 0; index < tools_.size(); ++index) {
            if (!pages_[index])
                continue;
            settings.beginGroup(tools_[index].settings_key);
            pages_[index]->save_inputs(settings);
            settings.endGroup();
        }
    });
    const QString unsaved = QStringLiteral("设置没有保存：");
    if (!failure.isEmpty())
        show_settings_line(unsaved + failure);
    else if (settings_line_->text().startsWith(unsaved))
        settings_line_->hide();
}

void ToolboxWindow::show_settings_line(const QString& text) const
{
    settings_line_->setText(text);
    settings_line_->setAccessibleDescription(text);
    settings_line_->show();
}

// The window's frame and the last tool, each checked: a value that is
// missing or makes no sense gives the default.
void ToolboxWindow::restore_settings()
{
    const auto [settings, kept_aside] = open_settings();
    if (!kept_aside.isEmpty())
        show_settings_line(QStringLiteral("设置文件无法读取，已另存为 %1；工具箱从默认设置开始。").arg(kept_aside));
    QRect remembered;
    const QList<QVariant> frame = settings->value(window_key).toList();
    if (frame.size() == 4)
        remembered = QRect(frame[0].toInt(), frame[1].toInt(), frame[2].toInt(), frame[3].toInt());
    const QRect placed = window_frame_for(remembered, default_size);
    resize(placed.size());
    move(placed.topLeft());
    normal_frame_ = placed;
    place_remembered_ = placed.topLeft() == remembered.topLeft() && remembered.isValid();
    // Shown maximised, its normal frame the one above, which un-maximising gives back.
    if (settings->value(maximised_key).toString() == QStringLiteral("true"))
        setWindowState(windowState() | Qt::WindowMaximized);

    bool number = false;
    const int tool = settings->value(tool_key).toInt(&number);
    list_->setCurrentRow(number && tool >= 0 && tool < list_->count() ? tool : 0);
}

void ToolboxWindow::place_beside(const QRect& other)
{
    if (place_remembered_)
        return;
    const QRect beside = window_frame_beside(other, size());
    if (beside.isValid())
        move(beside.topLeft());
}

void ToolboxWindow::closeEvent(QCloseEvent* event)
{
    save_settings();
    QWidget::closeEvent(event);
}

// While maximised: a desktop that reported the maximised size before the
// maximised state had it noted as normal; the frame before it is the one.
QRect ToolboxWindow::normal_frame() const
{
    return normal_frame_.size() == size() && earlier_normal_frame_.isValid() ? earlier_normal_frame_ : normal_frame_;
}

void ToolboxWindow::note_normal_frame()
{
    const QRect frame(pos(), size());
    if (maximised() || frame == normal_frame_)
        return;
    earlier_normal_frame_ = normal_frame_;
    normal_frame_ = frame;
}

void ToolboxWindow::moveEvent(QMoveEvent* event)
{
    note_normal_frame();
    QWidget::moveEvent(event);
}

void ToolboxWindow::resizeEvent(QResizeEvent* event)
{
    note_normal_frame();
    QWidget::resizeEvent(event);
}
