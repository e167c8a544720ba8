#include "about/about_window.h"

#include "toolkit/colours.h"
#include "toolkit/fixed_size.h"
#include "toolkit/light_palette.h"
#include "toolkit/picture.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <memory>

namespace {

// A group box without caption drawn as an etched gray and white line around
// the window's exact blue. The style's own frame tints the inside, so the
// pictures' blue would stand out from it.
class EtchedFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect dark_line = rect().adjusted(0, fontMetrics().height() / 2, -2, -2);
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(dark_line);
        painter.setPen(to_qcolor(white_colour));
        painter.drawRect(dark_line.translated(1, 1));
    }
};

// Gives a control its layout name and its place within its container.
template <typename Widget>
Widget* place(Widget* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

QGroupBox* add_group_box(QWidget* container, const char* name, int left, int top, int width, int height)
{
    auto* box = place(new EtchedFrame(container), name, left, top, width, height);
    box->setAutoFillBackground(true);  // the window's blue inside the frame too
    return box;
}

// Labels and pictures lie on the window but inside the frames' area: they
// must stay above the group boxes.
QLabel* add_label(QWidget* window, const char* name, int left, int top, int width, int height, const QString& text)
{
    auto* label = place(new QLabel(text, window), name, left, top, width, height);
    label->raise();
    return label;
}

// A picture, named for screen readers by what it shows.
QLabel* add_picture(QWidget* window, const char* name, int left, int top, int width, int height, const QPixmap& picture,
                    const QString& shows)
{
    auto* box = add_label(window, name, left, top, width, height, QString());
    box->setPixmap(picture);
    box->setAccessibleName(shows);
    return box;
}

}  // namespace

QDialog* create_about_window()
{
    auto* window = new QDialog;
    window->setWindowTitle(QStringLiteral("关于Quillora"));
    // The layout's 380 x 303 is the outer size: a 2-pixel frame on each side
    // and a 21-pixel title bar leave a client area of 376 x 280.
    fix_window_size(window, QSize(376, 280), Qt::Dialog);

    // Light colours whatever the desktop's theme, so 确定 stays light too.
    QPalette palette = light_palette();
    palette.setColor(QPalette::Window, to_qcolor(window_colour));
    palette.setColor(QPalette::WindowText, to_qcolor(black_colour));
    window->setPalette(palette);  // the group boxes and labels inherit it
    window->setAutoFillBackground(true);

    auto* upper_frame = add_group_box(window, "分组框1", 4, 0, 365, 208);
    add_group_box(upper_frame, "分组框3", 8, 24, 188, 160);
    auto* lower_frame = add_group_box(window, "分组框2", 4, 208, 365, 64);

    // The @2x drawing is picked on a screen of device pixel ratio 2; the
    // boxes keep their logical size. The wheel is shrunk smoothly into its box.
    const qreal ratio = window->devicePixelRatio();
    add_picture(window, "图片框1", 32, 56, 150, 60,
                load_picture(QStringLiteral(":/about_logo.png"), QSize(150, 60), ratio),
                QStringLiteral("Quillora标志"));
    add_label(window, "标签5", 16, 144, 60, 24, QStringLiteral("出品："));
    add_label(window, "标签6", 88, 144, 110, 24, QStringLiteral("Quillora工作室"));
    add_label(window, "标签1", 208, 24, 40, 24, QStringLiteral("版本："));
    add_label(window, "标签2", 280, 24, 80, 24, QStringLiteral(QUILLORA_VERSION));
    add_label(window, "标签4", 264, 60, 80, 24, QStringLiteral("Quillora团队"));
    add_label(window, "标签3", 208, 116, 40, 24, QStringLiteral("作者："));
    add_picture(window, "图片框2", 255, 88, 100, 100,
                load_picture(QStringLiteral(":/about_picture.png"), QSize(100, 100), ratio),
                QStringLiteral("色环颜色轮"));

    auto* ok = place(new QPushButton(QStringLiteral("确定"), lower_frame), "按钮1", 140, 24, 80, 25);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, window, &QDialog::accept);
    return window;
}

void open_about()
{
    // Closing from the title bar ends exec() just as 确定 does.
    const std::unique_ptr<QDialog> window(create_about_window());
    window->exec();
}
