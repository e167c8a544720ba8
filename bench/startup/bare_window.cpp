// The start-up baseline: a window with the main window's widgets, captions,
// colours, picture and size, built from stock Qt widgets with nothing
// connected and no AppState. run.sh times it against quillora; whatever the
// program takes beyond this is its own.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTabWidget>

namespace {

const QColor blue(0, 136, 255);

struct Band {
    int left;
    const char* caption;  // stacked, one character a line
    QColor colour;
};

// The starting colours of the 4-band and the 5-band resistor, left to right.
const QColor brown(192, 96, 0), black(0, 0, 0), red(255, 0, 0), gold(255, 255, 0);
const Band four_bands[] = {{110, "棕\n色", brown}, {150, "黑\n色", black}, {190, "红\n色", red}, {248, "金\n色", gold}};
const Band five_bands[] = {{110, "棕\n色", brown},
                           {140, "黑\n色", black},
                           {170, "黑\n色", black},
                           {200, "红\n色", red},
                           {248, "金\n色", gold}};

QLabel* coloured_label(QWidget* parent, const char* text, const QColor& text_colour, const QColor& background)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text_colour);
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}

QComboBox* white_combo(QWidget* parent, const QStringList& items)
{
    auto* combo = new QComboBox(parent);
    combo->addItems(items);
    QPalette palette = combo->palette();
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    combo->setPalette(palette);
    return combo;
}

// Fills a page of the tab widget: the picture, the bands and the ↓ button,
// at the main window's positions, which are relative to the tab widget.
template <std::size_t N>
void fill_page(QWidget* page, const QPixmap& resistor, const Band (&bands)[N])
{
    auto* picture = new QLabel(page);
    picture->setPixmap(resistor);
    picture->setGeometry(40, 47, 300, 70);
    for (const Band& band : bands) {
        const double luminance = 0.299 * band.colour.red() + 0.587 * band.colour.green() + 0.114 * band.colour.blue();
        const QColor text = luminance > 140 ? QColor(Qt::black) : QColor(Qt::white);
        QLabel* label = coloured_label(page, band.caption, text, band.colour);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(band.left, 50, 20, 60);
    }
    (new QPushButton(QStringLiteral("↓"), page))->setGeometry(192, 140, 20, 30);
}

// Moves a page's contents from the tab widget's coordinates to the page's,
// once the tab widget has placed the page.
void shift_to_page(QWidget* page, QWidget* tabs)
{
    const QPoint origin = page->mapTo(tabs, QPoint(0, 0));
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->move(child->pos() - origin);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font = QApplication::font();
    font.setPixelSize(12);
    QApplication::setFont(font);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Quillora"));
    window.setFixedSize(376, 263);
    window.move(50, 50);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, blue);
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(0, 0, 375, 192);
    auto* four = new QWidget;
    auto* five = new QWidget;
    four->setAutoFillBackground(true);
    five->setAutoFillBackground(true);
    tabs->addTab(four, QStringLiteral("4色环电阻"));
    tabs->addTab(five, QStringLiteral("5色环电阻"));
    auto* chip = new QWidget;  // the page 贴片电阻, empty until first shown
    chip->setAutoFillBackground(true);
    tabs->addTab(chip, QStringLiteral("贴片电阻"));
    const QPixmap resistor(QStringLiteral(":/resistor.png"));
    fill_page(four, resistor, four_bands);
    fill_page(five, resistor, five_bands);

    white_combo(&window, {QStringLiteral("4色环"), QStringLiteral("5色环")})->setGeometry(8, 192, 56, 20);
    coloured_label(&window, "阻值：", Qt::black, blue)->setGeometry(73, 192, 36, 20);
    auto* resistance = new QLineEdit(&window);
    resistance->setGeometry(110, 192, 120, 20);
    white_combo(&window, {QStringLiteral("Ω"), QStringLiteral("KΩ"), QStringLiteral("MΩ")})
        ->setGeometry(232, 192, 50, 20);
    coloured_label(&window, "±", Qt::red, blue)->setGeometry(290, 192, 10, 20);
    (new QLineEdit(&window))->setGeometry(304, 192, 50, 20);
    coloured_label(&window, "%", Qt::red, blue)->setGeometry(360, 192, 10, 20);
    (new QPushButton(QStringLiteral("关于"), &window))->setGeometry(8, 230, 80, 25);
    (new QPushButton(QStringLiteral("关闭"), &window))->setGeometry(288, 230, 80, 25);
    resistance->setFocus();

    // show() lays out the tab widget, which places its pages; the contents
    // move before the event loop paints the first frame.
    window.show();
    shift_to_page(four, tabs);
    shift_to_page(five, tabs);
    return application.exec();
}
