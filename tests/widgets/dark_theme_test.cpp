// The windows under a dark desktop theme. Such a theme hands Qt programs a
// dark palette, for the whole program and for classes of controls; here it is
// set before the windows are made, as a platform theme sets it. The main
// window and the About window must still show their own colours, exactly,
// and look as they do on a light desktop.
#include "tests/widgets/widget_fixture.h"

#include "about/about_window.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

const QColor blue(0, 136, 255);
const QColor white(Qt::white);
const QColor black(Qt::black);
const QColor red(255, 0, 0);

QPalette dark_palette()
{
    const QColor window(0x31, 0x36, 0x3B), base(0x1B, 0x1E, 0x20), text(0xEF, 0xF0, 0xF1);
    QPalette palette(text, window, window.lighter(), window.darker(), window, text, text, base, window);
    palette.setColor(QPalette::ButtonText, text);
    return palette;
}

// How many pixels within `area` of `image` differ from `colour` by at most
// `tolerance` in each channel.
int count_pixels(const QImage& image, const QRect& area, const QColor& colour, int tolerance = 0)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += qAbs(pixel.red() - colour.red()) <= tolerance &&
                     qAbs(pixel.green() - colour.green()) <= tolerance &&
                     qAbs(pixel.blue() - colour.blue()) <= tolerance;
        }
    return count;
}

// The main window as shown, the resistance box holding a value.
QImage main_window_picture()
{
    MainWindowFixture main;
    main.child<QLineEdit>("编辑框1")->setText("4.7");
    if (!QTest::qWaitForWindowExposed(&main.window))
        return {};
    return main.window.grab().toImage();
}

QImage about_window_picture()
{
    const std::unique_ptr<QDialog> about(create_about_window());
    about->show();
    if (!QTest::qWaitForWindowExposed(about.get()))
        return {};
    return about->grab().toImage();
}

// Where two pictures first differ, or an empty text.
QString first_difference(const QImage& one, const QImage& other)
{
    if (one.size() != other.size())
        return "sizes differ";
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            if (one.pixel(x, y) != other.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(one.pixelColor(x, y).name(), other.pixelColor(x, y).name());
    return {};
}

}  // namespace

class DarkThemeTest : public QObject {
    Q_OBJECT

    QImage light_main_;
    QImage light_about_;

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        QApplication::setCursorFlashTime(0);  // the text cursor always shown, in every picture
        light_main_ = main_window_picture();
        light_about_ = about_window_picture();
        QVERIFY(!light_main_.isNull() && !light_about_.isNull());

        const QPalette dark = dark_palette();
        QApplication::setPalette(dark);
        for (const char* control_class : {"QLineEdit", "QComboBox", "QAbstractButton", "QTabBar"})
            QApplication::setPalette(dark, control_class);
    }

    void main_window_keeps_its_colours_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::newRow("window") << "主窗口" << black << blue;
        QTest::newRow("阻值：") << "标签1" << black << blue;
        QTest::newRow("±") << "标签5" << red << blue;
        QTest::newRow("%") << "标签4" << red << blue;
        QTest::newRow("temperature coefficient") << "标签6" << black << blue;
        QTest::newRow("ppm/K") << "标签7" << black << blue;
        QTest::newRow("coefficient box") << "编辑框3" << black << white;
        QTest::newRow("resistance box") << "编辑框1" << black << white;
        QTest::newRow("tolerance box") << "编辑框2" << black << white;
        QTest::newRow("band count") << "组合框1" << black << white;
        QTest::newRow("unit") << "组合框2" << black << white;
    }

    // The colours each control draws with, and on the screen: the exact
    // background inside it and its text in the exact text colour.
    void main_window_keeps_its_colours()
    {
        QFETCH(QString, control);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        MainWindowFixture main;
        QVERIFY(QTest::qWaitForWindowExposed(&main.window));
        QWidget* widget = control == main.window.objectName() ? &main.window : main.child<QWidget>(control);

        const QPalette colours = widget->palette();
        if (qobject_cast<QLineEdit*>(widget)) {
            QCOMPARE(colours.color(QPalette::Base), background);
            QCOMPARE(colours.color(QPalette::Text), text);
            static_cast<QLineEdit*>(widget)->setText("0.25");
        } else if (qobject_cast<QComboBox*>(widget)) {
            QCOMPARE(colours.color(QPalette::Button), background);
            QCOMPARE(colours.color(QPalette::ButtonText), text);
        } else {
            QCOMPARE(colours.color(QPalette::Window), background);
            QCOMPARE(colours.color(QPalette::WindowText), text);
        }

        // Fusion shades a combo box's face from its button colour; the
        // labels' and boxes' backgrounds are flat.
        if (qobject_cast<QComboBox*>(widget))
            return;
        if (main.child<QWidget>("选择夹1")->isAncestorOf(widget))
            main.child<QComboBox>("组合框1")->setCurrentIndex(2);  // the 6-band page, the only one tested here
        const QImage image = main.window.grab().toImage();
        const QRect area = widget == &main.window ? QRect(150, 215, 100, 10)
                                                  : QRect(widget->mapTo(&main.window, QPoint(0, 0)), widget->size());
        QVERIFY(count_pixels(image, area, background) >= area.width() * area.height() / 3);
        if (widget != &main.window)  // thin glyphs are drawn blended into the background
            QVERIFY(count_pixels(image, area, text, 60) > 0);
    }

    void windows_look_as_on_a_light_desktop()
    {
        QCOMPARE(first_difference(main_window_picture(), light_main_), QString());
        QCOMPARE(first_difference(about_window_picture(), light_about_), QString());
    }

    void about_window_keeps_its_colours()
    {
        const std::unique_ptr<QDialog> about(create_about_window());
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about.get()));
        const QImage image = about->grab().toImage();
        for (const QPoint point : {QPoint(372, 100), QPoint(220, 170), QPoint(150, 130), QPoint(30, 240)})
            QCOMPARE(image.pixelColor(point), blue);
        for (QLabel* label : about->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;  // a picture
            QCOMPARE(label->palette().color(QPalette::WindowText), black);
            QVERIFY2(count_pixels(image, label->geometry(), black) > 0, qPrintable(label->text()));
        }
        // 确定 keeps the light face it has on a light desktop.
        auto* ok = child<QPushButton>(about.get(), "按钮1");
        QVERIFY(ok->palette().color(QPalette::Button).lightness() > 200);
        QCOMPARE(ok->palette().color(QPalette::ButtonText), black);
    }
};

QTEST_MAIN(DarkThemeTest)
#include "dark_theme_test.moc"
