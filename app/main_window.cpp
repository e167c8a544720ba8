// The main window, and how it meets the rest. main() owns the one AppState
// and shows this window, which places the pages on the tab control 选择夹1,
// the row of selectors and boxes below it and the bottom row, and wires
// them. The band controls themselves hold the bands: the picker and the
// encoders paint them, through QtControls, and the decoder reads them.
// 组合框1, not the tab shown, decides which resistor every conversion uses.
// 编辑框1's tooltip describes that resistor's bands (core/markings/describing.h)
// and which 元件盒 of 我的电阻 hold their value (the one PartsStore, which
// 工具箱 shares), and is made again after every paint of a band, ↓ and change
// of a selector. The 6-band page reads its sixth band, the temperature
// coefficient, on a line of its own, and takes a typed one in 编辑框3. The
// button 工具箱 and Ctrl+T open the design tools (app/toolbox_opening.h).
// ARCHITECTURE.md draws the floors and follows a keypress to its answer.
#include "app/main_window.h"

#include "about/about_window.h"
#include "bands/band_page.h"
#include "app/tab_control.h"
#include "app/toolbox_opening.h"
#include "core/parts/parts_holding.h"
#include "parts/parts_store.h"
#include "toolkit/colour_button.h"
#include "toolkit/colours.h"
#include "toolkit/drop_down_list.h"
#include "toolkit/fixed_size.h"
#include "toolkit/light_palette.h"
#include "toolkit/number_edit.h"
#include "toolkit/picture.h"
#include "toolkit/spoken_line.h"
#include "chip/chip_page.h"
#include "core/markings/choices.h"
#include "core/markings/coefficient.h"
#include "core/markings/describing.h"
#include "core/markings/reading.h"
#include "core/markings/resistance.h"
#include "core/markings/tolerance.h"
#include "picker/picker_window.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyleFactory>

namespace {

// The layout gives the outer size, 380 × 286, of a window with a 2-pixel
// border and a 21-pixel title bar; Qt sizes the client area, which holds the
// controls at their layout positions.
constexpr QSize client_size(376, 263);
constexpr QPoint window_position(50, 50);

const char* const decode_tooltip = "单击计算阻值...";

// What a screen reader calls the controls without a caption of their own.
const char* const decode_name = "计算阻值";
const struct {
    const char* control;
    const char* name;
} accessible_names[] = {
    {"编辑框1", "阻值"},        {"编辑框2", "误差（%）"},   {"组合框1", "色环数"},      {"组合框2", "单位"},
    {"图片框1", "4色环电阻图"}, {"图片框2", "5色环电阻图"}, {"图片框3", "6色环电阻图"}, {"按钮4", decode_name},
    {"按钮5", decode_name},     {"按钮6", decode_name},
};

// Where the picker opens for a band: at the pointer for a click, but at the
// band's centre, where the user is looking, when the keyboard opened it.
QPoint picker_corner(const ColourButton* band)
{
    if (!band->clicked_from_keyboard())
        return QCursor::pos();
    return band->mapToGlobal(QPoint(band->width() / 2, band->height() / 2));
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
    auto* combo = new DropDownList(parent);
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

MainWindow::MainWindow(AppState& state) : state_(state)
{
    // The layout is fixed in pixels and made for 12-pixel text; a desktop's
    // larger default font would spill out of the labels. Set before the
    // controls exist, so that none of them has to be told of a change.
    QFont font = QApplication::font();
    font.setPixelSize(12);
    QApplication::setFont(font);

    setObjectName("主窗口");
    setWindowTitle("Quillora");
    fix_window_size(this, client_size, Qt::Window);  // no maximise button
    move(window_position);
    setAutoFillBackground(true);
    setPalette(light_palette());  // the controls' colours hold under a dark desktop theme
    set_colours(this, black_colour, window_colour, QPalette::Window);

    build_tab_control();
    build_value_row();
    build_bottom_row();
    controls_ = std::make_unique<QtControls>(
        QtControls::Widgets{bands_, band_count_, unit_, resistance_, tolerance_, this, coefficient_});
    controls_->band_painted = [this](BandSlot slot) {
        band_painted_ = true;
        if (slot == coefficient_slot(6))
            show_coefficient(true);
        if (slot_info(slot).band_count == chosen_band_count(*controls_))
            describe_bands();
    };
    show_coefficient(false);
    prepare_main_window();
    build_chip_page();
    resistance_->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::build_tab_control()
{
    tabs_ = new TabControl(this);
    tabs_->setObjectName("选择夹1");
    tabs_->setGeometry(0, 0, 375, 192);

    // Every resistor's page shows the same picture, decoded once: 300 × 70 logical pixels,
    // from resistor@2x.png on a screen of device pixel ratio 2.
    const QPixmap resistor = load_picture(":/resistor.png", QSize(300, 70), devicePixelRatio());
    for (int band_count : band_counts) {
        const BandPage band_page = build_band_page(band_count, resistor);
        auto* page = new QWidget;
        page->setAutoFillBackground(true);  // the window's blue, into which the picture blends
        const int index = tabs_->addTab(page, band_page.title);
        for (const PlacedControl& placed : band_page.controls)
            tabs_->place(index, placed.control, placed.rect);

        for (const BandControl& band : band_page.bands) {
            connect(band.button, &QAbstractButton::clicked, this, [this, button = band.button, slot = band.slot] {
                open_picker(state_, *controls_, this, slot, picker_corner(button));
            });
            bands_.at(std::size_t(band.slot - 1)) = band.button;
        }
        connect(band_page.decode, &QAbstractButton::clicked, this, [this] {
            decode_bands(state_, *controls_);
            describe_bands();
        });
        if (band_page.coefficient) {
            coefficient_ = band_page.coefficient;
            coefficient_reading_ = band_page.coefficient_reading;
            coefficient_reading_->show();  // always read, though spoken only when it changes
            connect(coefficient_, &NumberEdit::key_down, this,
                    [this](int key) { coefficient_key_down(state_, *controls_, key); });
        }
    }
}

void MainWindow::build_value_row()
{
    QStringList band_count_items;
    for (int band_count : band_counts)
        band_count_items << QStringLiteral("%1色环").arg(band_count);
    band_count_ = make_combo(this, "组合框1", band_count_items, QRect(8, 192, 56, 20));
    connect(band_count_, &QComboBox::currentIndexChanged, this, &MainWindow::select_band_count);

    make_label(this, "标签1", "阻值：", black_colour, QRect(73, 192, 36, 20));

    resistance_ = make_edit(this, "编辑框1", QRect(110, 192, 120, 20));
    resistance_->setValidator(new ResistanceValidator(resistance_));  // the resistor code too: "4K7"
    connect(resistance_, &NumberEdit::key_down, this, [this](int key) {
        band_painted_ = false;
        resistance_key_down(state_, *controls_, key);
        if (band_painted_)
            describe_bands(state_.typed_resistance);  // tells a value the bands cut
    });

    QStringList unit_signs;
    for (const Unit& unit : units)
        unit_signs << to_qstring(unit.sign);
    unit_ = make_combo(this, "组合框2", unit_signs, QRect(232, 192, 50, 20));
    connect(unit_, &QComboBox::currentIndexChanged, this, &MainWindow::select_unit);

    make_label(this, "标签5", "±", red_colour, QRect(290, 192, 10, 20));

    tolerance_ = make_edit(this, "编辑框2", QRect(304, 192, 50, 20));
    connect(tolerance_, &NumberEdit::key_down, this, [this](int key) { tolerance_key_down(state_, *controls_, key); });

    // 14 pixels wide, not the layout's 10: "%" is 11 pixels wide at 12 pixels
    // and more on a scaled screen, and a 10-pixel label cut off its right edge.
    make_label(this, "标签4", "%", red_colour, QRect(360, 192, 14, 20));
}

// The page 贴片电阻, after the resistors' pages; 组合框1 never
// turns to it. Its markings start from the bands of the moment it is built.
void MainWindow::build_chip_page()
{
    tabs_->add_page_built_when_shown(QStringLiteral("贴片电阻"), [this](QWidget* page) {
        // A marking read on the page takes the road of Enter in 编辑框1.
        chip_page_ = new ChipPage(
            *controls_, [this] { emit resistance_->key_down(enter_key); }, page);
        chip_page_->follow_in_tab_order(tabs_->tabBar());
        return chip_page_;
    });
}

void MainWindow::build_bottom_row()
{
    QPushButton* about = make_button(this, "按钮2", "关于", QRect(8, 230, 80, 25));
    connect(about, &QAbstractButton::clicked, this, [] { open_about(); });

    // 工具箱 between 关于 and 关闭, in the row's empty middle; Ctrl+T too.
    QPushButton* toolbox = make_button(this, "工具箱按钮", "工具箱", QRect(148, 230, 80, 25));
    toolbox->setToolTip(QStringLiteral("阻值组合、分压等设计工具 (Ctrl+T)"));
    connect(toolbox, &QAbstractButton::clicked, this, [this] { open_toolbox(this); });
    auto* toolbox_key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    connect(toolbox_key, &QShortcut::activated, this, [this] { open_toolbox(this); });

    QPushButton* close = make_button(this, "按钮1", "关闭", QRect(288, 230, 80, 25));
    // Closed as by its title bar, so that what watches its closing (the
    // question about changes not saved) is asked either way; the program
    // ends with its last window.
    connect(close, &QAbstractButton::clicked, this, &QWidget::close);
}

// Switches on the visual style and attaches the tooltips, the hidden page's
// included, and the names a screen reader gives the controls.
void MainWindow::prepare_main_window()
{
    if (QApplication::style()->name() != "fusion")
        QApplication::setStyle(QStyleFactory::create("Fusion"));
    for (const SlotInfo& slot : slot_table)
        bands_.at(std::size_t(slot.slot - 1))->setToolTip(band_tooltip(slot));
    for (const char* name : {"按钮4", "按钮5", "按钮6"})
        findChild<QPushButton*>(QString::fromUtf8(name))->setToolTip(QString::fromUtf8(decode_tooltip));
    for (const auto& control : accessible_names)
        findChild<QWidget*>(QString::fromUtf8(control.control))->setAccessibleName(QString::fromUtf8(control.name));
}

// The page follows 组合框1; a tab clicked by hand never changes 组合框1.
void MainWindow::select_band_count()
{
    // The resistors' pages come first, in the order of 组合框1's items.
    const int index = band_count_->currentIndex();
    if (index >= 0 && index < int(band_counts.size()))
        tabs_->setCurrentIndex(index);
    resistance_->setFocus();
    describe_bands();
}

void MainWindow::select_unit()
{
    resistance_->setFocus();
    describe_bands();
}

// 编辑框1's tooltip and accessible description tell what the chosen
// resistor's bands stand for; they only read the controls. The description
// names the two selectors' items first: a change of either puts the focus
// into 编辑框1, and what a screen reader then says of the box is all the
// user hears of the new choice.
void MainWindow::describe_bands(std::optional<double> typed_ohms)
{
    QString description = QString::fromStdString(band_description(*controls_, typed_ohms));
    // Last, which 元件盒 of 我的电阻 hold the value the bands stand for.
    if (const std::optional<BandCode> code = chosen_band_code(*controls_); code && !description.isEmpty())
        description += "\n" + QString::fromStdString(holding_text(parts_store().collection(), code->value));
    resistance_->setToolTip(description);
    const QString choice = QStringLiteral("%1，单位：%2\n").arg(band_count_->currentText(), unit_->currentText());
    resistance_->setAccessibleDescription(description.isEmpty() ? description : choice + description);
    if (chip_page_)
        chip_page_->show_band_markings();
}

// 标签6 reads the 6-band resistor's sixth band whichever resistor 组合框1
// chooses; a screen reader hears it when the band changes.
void MainWindow::show_coefficient(bool say)
{
    const QString text = QString::fromStdString(coefficient_text(*controls_));
    coefficient_reading_->setText(text);
    if (say)
        coefficient_reading_->say(text);
}
