// How Quillora fits together. main() owns the one AppState and shows this
// window. Every piece of work is a handler of one of three windows: this one,
// the colour picker (picker/) and the About window (about/). The band controls
// themselves hold the bands: the picker and the encoders paint them and the
// decoder reads them, through QtControls, the Qt side of the few control
// operations that the colour code (core/) is written against. 组合框1, not the
// tab shown, decides which resistor every conversion uses.
#include "app/main_window.h"

#include "about/about_window.h"
#include "app/toolkit/colour_button.h"
#include "app/toolkit/colours.h"
#include "app/toolkit/number_edit.h"
#include "picker/picker_window.h"
#include "core/reading.h"
#include "core/resistance.h"
#include "app/tab_control.h"
#include "core/tolerance.h"

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>

namespace {

// The layout gives the outer size, 380 × 286, of a window with a 2-pixel
// border and a 21-pixel title bar; Qt sizes the client area, which holds the
// controls at their layout positions.
constexpr QSize client_size(376, 263);
constexpr QPoint window_position(50, 50);

// Where each band control stands on its page, by slot; all are 20 × 60 at y 50.
constexpr int band_left[9] = {110, 150, 190, 248, 110, 140, 170, 200, 248};

const char* const band_tooltips[5] = {
    "单击选择第一环颜色...", "单击选择第二环颜色...", "单击选择第三环颜色...",
    "单击选择第四环颜色...", "单击选择第五环颜色...",
};
const char* const decode_tooltip = "单击计算阻值...";

void set_colours(QWidget* widget, ColourRef text, ColourRef background, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, to_qcolor(text));
    palette.setColor(QPalette::Text, to_qcolor(text));
    palette.setColor(QPalette::ButtonText, to_qcolor(text));
    palette.setColor(role, to_qcolor(background));
    widget->setPalette(palette);
}

QLabel* make_label(QWidget* parent, const char* name, const char* text, ColourRef colour, const QRect& rect)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(rect);
    set_colours(label, colour, window_colour, QPalette::Window);
    return label;
}

QComboBox* make_combo(QWidget* parent, const char* name, const QStringList& items, const QRect& rect)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromUtf8(name));
    combo->addItems(items);
    combo->setGeometry(rect);
    set_colours(combo, black_colour, white_colour, QPalette::Button);
    return combo;
}

NumberEdit* make_edit(QWidget* parent, const char* name, const QRect& rect)
{
    auto* edit = new NumberEdit(parent);
    edit->setObjectName(QString::fromUtf8(name));
    edit->setGeometry(rect);
    return edit;
}

QPushButton* make_button(QWidget* parent, const char* name, const char* caption, const QRect& rect)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(rect);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

MainWindow::MainWindow(AppState& state)
    : state_(state)
{
    setObjectName("主窗口");
    setWindowTitle("Quillora");
    // A fixed size, so the title bar offers no maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(client_size);
    move(window_position);
    setAutoFillBackground(true);
    set_colours(this, black_colour, window_colour, QPalette::Window);

    build_tab_control();
    build_value_row();
    build_bottom_row();
    controls_ = std::make_unique<QtControls>(QtControls::Widgets{bands_, band_count_, unit_, resistance_, tolerance_, this});
    prepare_main_window();
    resistance_->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::build_tab_control()
{
    tabs_ = new TabControl(this);
    tabs_->setObjectName("选择夹1");
    tabs_->setGeometry(0, 0, 375, 192);
    for (const char* title : {"4色环电阻", "5色环电阻"}) {
        auto* page = new QWidget;
        page->setAutoFillBackground(true);  // the window's blue, into which the picture blends
        tabs_->addTab(page, QString::fromUtf8(title));
    }

    // Both pages show the same picture, decoded once: 300 × 70 logical pixels,
    // from resistor@2x.png on a screen of device pixel ratio 2, which QIcon
    // finds beside resistor.png.
    const QPixmap resistor = QIcon(":/resistor.png").pixmap(QSize(300, 70), devicePixelRatio());
    for (int page = 0; page < 2; ++page) {
        auto* picture = new QLabel;
        picture->setObjectName(page == 0 ? "图片框1" : "图片框2");
        picture->setPixmap(resistor);
        tabs_->place(page, picture, QRect(40, 47, 300, 70));
    }

    for (const SlotInfo& slot : slot_table) {
        auto* band = new ColourButton;
        band->setObjectName(QString::fromUtf8(slot.control.data(), qsizetype(slot.control.size())));
        const BandColour& colour = palette_row(slot.starting_row);
        band->set_caption(to_qstring(colour.name));
        band->set_background_colours(colour.colour);
        band->set_third_colour(white_colour);
        tabs_->place(slot.band_count == 4 ? 0 : 1, band, QRect(band_left[slot.slot - 1], 50, 20, 60));
        connect(band, &QAbstractButton::clicked, this,
                [this, number = slot.slot] { open_picker(state_, *controls_, this, number); });
        bands_.at(std::size_t(slot.slot - 1)) = band;
    }

    for (int page = 0; page < 2; ++page) {
        QPushButton* decode = make_button(nullptr, page == 0 ? "按钮4" : "按钮5", "↓", {});
        tabs_->place(page, decode, QRect(192, 140, 20, 30));
        connect(decode, &QAbstractButton::clicked, this, [this] { decode_bands(state_, *controls_); });
    }
}

void MainWindow::build_value_row()
{
    band_count_ = make_combo(this, "组合框1", {"4色环", "5色环"}, QRect(8, 192, 56, 20));
    connect(band_count_, &QComboBox::currentIndexChanged, this, &MainWindow::select_band_count);

    make_label(this, "标签1", "阻值：", black_colour, QRect(73, 192, 36, 20));

    resistance_ = make_edit(this, "编辑框1", QRect(110, 192, 120, 20));
    resistance_->setValidator(new ResistanceValidator(resistance_));  // the resistor code too: "4K7"
    connect(resistance_, &NumberEdit::key_down, this,
            [this](int key) { resistance_key_down(state_, *controls_, key); });

    unit_ = make_combo(this, "组合框2", {"Ω", "KΩ", "MΩ"}, QRect(232, 192, 50, 20));
    connect(unit_, &QComboBox::currentIndexChanged, this, &MainWindow::select_unit);

    make_label(this, "标签5", "±", red_colour, QRect(290, 192, 10, 20));

    tolerance_ = make_edit(this, "编辑框2", QRect(304, 192, 50, 20));
    connect(tolerance_, &NumberEdit::key_down, this,
            [this](int key) { tolerance_key_down(state_, *controls_, key); });

    make_label(this, "标签4", "%", red_colour, QRect(360, 192, 10, 20));
}

void MainWindow::build_bottom_row()
{
    QPushButton* about = make_button(this, "按钮2", "关于", QRect(8, 230, 80, 25));
    connect(about, &QAbstractButton::clicked, this, [] { open_about(); });

    QPushButton* close = make_button(this, "按钮1", "关闭", QRect(288, 230, 80, 25));
    connect(close, &QAbstractButton::clicked, this, [] { QCoreApplication::exit(0); });
}

// Switches on the visual style and attaches the tooltips, the hidden page's included.
void MainWindow::prepare_main_window()
{
    if (QApplication::style()->name() != "fusion")
        QApplication::setStyle(QStyleFactory::create("Fusion"));
    // The layout is fixed in pixels and made for 12-pixel text; a desktop's
    // larger default font would spill out of the labels.
    QFont font = QApplication::font();
    font.setPixelSize(12);
    QApplication::setFont(font);
    for (const SlotInfo& slot : slot_table)
        bands_.at(std::size_t(slot.slot - 1))->setToolTip(QString::fromUtf8(band_tooltips[slot.place - 1]));
    for (const char* name : {"按钮4", "按钮5"})
        findChild<QPushButton*>(QString::fromUtf8(name))->setToolTip(QString::fromUtf8(decode_tooltip));
}

// The page follows 组合框1; a tab clicked by hand never changes 组合框1.
void MainWindow::select_band_count()
{
    const int index = band_count_->currentIndex();
    if (index == 0 || index == 1)
        tabs_->setCurrentIndex(index);
    resistance_->setFocus();
}

void MainWindow::select_unit()
{
    resistance_->setFocus();
}
