#include "toolkit/focus_frame.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double least_contrast(const QColor& colour, const QPalette& palette, std::initializer_list<QPalette::ColorRole> around)
{
    double least = 21;
    // A face as the style shades it: Fusion lightens a button's or a
    // header's top by a gradient, up to about half as light again.
    for (const QPalette::ColorRole role : around) {
        const QColor face = palette.color(QPalette::Active, role);
        least = std::min({least, contrast_ratio(colour, face), contrast_ratio(colour, face.lighter(150))});
    }
    return least;
}

// In whole 8-bit channels, as it is painted.
QColor mixed(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](int from, int to) { return int(std::lround(from + (to - from) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

// The roles a frame inside a control's edge stands between: the control's
// own faces and the window around it.
constexpr std::initializer_list<QPalette::ColorRole> faces_and_window = {QPalette::Window, QPalette::Base,
                                                                         QPalette::Button};

// The 2-pixel frame, drawn inside the edge of the control that has the
// focus. It is a child of the window, raised over every other, so that it
// draws over the control's own children (a table's cells) and lives on when
// the control is deleted; it follows the control's place at each of its
// paints (a scrolled page moves it without a move of its own) and is cut to
// what the control's parents show. It takes no clicks.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* window) : QWidget(window), window_(window)
    {
        setObjectName(QStringLiteral("焦点框"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == control_)
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Paint:
            case QEvent::Show:
            case QEvent::Hide: place(); break;
            default: break;
            }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override
    {
        if (!control_)
            return;
        QPainter painter(this);
        painter.setPen(QPen(focus_frame_colour(control_->palette(), faces_and_window), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    void follow(QWidget* now)
    {
        if (control_)
            control_->removeEventFilter(this);
        control_ = now && now->window() == window_ ? now : nullptr;
        if (control_)
            control_->installEventFilter(this);
        place();
    }

    void place()
    {
        if (!control_ || !control_->isVisible()) {
            hide();
            return;
        }
        QRect shown(control_->mapTo(window_, QPoint(0, 0)), control_->size());
        for (QWidget* parent = control_->parentWidget(); parent && parent != window_; parent = parent->parentWidget())
            shown &= QRect(parent->mapTo(window_, QPoint(0, 0)), parent->size());
        if (shown.isEmpty()) {
            hide();
            return;
        }
        // Only a change is made: the frame's own repaint paints the control
        // beneath it again, which must not move it once more.
        if (geometry() != shown) {
            setGeometry(shown);
            update();
        }
        if (window_->children().constLast() != this)
            raise();
        if (!isVisible())
            show();
    }

    QWidget* window_;
    QPointer<QWidget> control_;
};

}  // namespace

double contrast_ratio(const QColor& one, const QColor& other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor focus_frame_colour(const QPalette& palette, std::initializer_list<QPalette::ColorRole> around)
{
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    for (int step = 0; step <= 10; ++step) {
        const QColor colour = mixed(highlight, text, step / 10.0);
        if (least_contrast(colour, palette, around) >= least_focus_contrast)
            return colour;
    }
    return text.toRgb();
}

void show_focus_frames(QWidget* window)
{
    new FocusFrame(window);
}
