// The About window: its layout, its pictures, how it looks, and open_about
// returning once the window is closed.
#include "about/about_window.h"

#include "tests/widgets/widget_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The blue that the background of :/resistor.png and every frame of the rendered window are
// expected to show; one value serves both pixel tables, so a change of background colour is made
// in one place.
const QColor blue(0, 136, 255);

// Gives the caption a control shows, by its kind: a label's or a button's text, or a group box's
// title. Any other kind yields a fixed marker, which no pattern in the controls table accepts, so
// such a control fails the text check with the marker printed.
QString text_of(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title();
    return QStringLiteral("<no text>");
}

// The two ways open_about_returns_when_closed shuts the About window: by its 确定 button or as the
// title bar's close button would.
enum class Closing { ByOk, ByTitleBar };

}  // namespace

// Lets QTest::addColumn<Closing> and QFETCH carry the enum inside a QVariant; without it the
// data-driven test does not compile.
Q_DECLARE_METATYPE(Closing)

class AboutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QDialog> window;

private slots:
    // One window serves every test function: built before the first and destroyed after the last.
    // Each function here only inspects or renders it, so sharing it carries nothing from one to
    // the next.
    void initTestCase() { window.reset(create_about_window()); }
    void cleanupTestCase() { window.reset(); }

    // Equal minimum and maximum sizes fix the window at 376 by 280, so it cannot be resized.
    void has_caption_and_fixed_client_size()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("关于Quillora"));
        QCOMPARE(window->minimumSize(), QSize(376, 280));
        QCOMPARE(window->maximumSize(), QSize(376, 280));
    }

    // One row per control, tagged with its object name, which controls() uses to look the control
    // up. Geometry is relative to the parent named in container.
    void controls_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("container");  // empty: the window itself
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");   // a regular expression for the whole text
        QTest::addColumn<QSize>("picture");  // 0 x 0: no picture

        // Builds one data row; picture defaults to 0 by 0, the size a label without a pixmap
        // reports, so every text label is also checked to hold no picture.
        const auto row = [](const char* name, const char* kind, const char* container, QRect geometry, const char* text,
                            QSize picture = {0, 0}) {
            QTest::newRow(name) << kind << QString::fromUtf8(container) << geometry << QString::fromUtf8(text)
                                << picture;
        };
        // 分组框3 sits inside 分组框1 at (8, 24) of it, while the labels and pictures are children of
        // the window itself and lie over the frames only by position.
        row("分组框1", "QGroupBox", "", {4, 0, 365, 208}, "");
        row("分组框3", "QGroupBox", "分组框1", {8, 24, 188, 160}, "");
        row("图片框1", "QLabel", "", {32, 56, 150, 60}, "", {150, 60});
        row("标签5", "QLabel", "", {16, 144, 60, 24}, "出品：");
        row("标签6", "QLabel", "", {88, 144, 110, 24}, "Quillora工作室");
        row("标签1", "QLabel", "", {208, 24, 40, 24}, "版本：");
        // Only the shape of the version is fixed: with the anchored pattern "1.2.3" matches and
        // "1.2" or "v1.2.3" does not.
        row("标签2", "QLabel", "", {280, 24, 80, 24}, R"(\d+\.\d+\.\d+)");
        row("标签4", "QLabel", "", {264, 60, 80, 24}, "Quillora团队");
        row("标签3", "QLabel", "", {208, 116, 40, 24}, "作者：");
        row("图片框2", "QLabel", "", {255, 88, 100, 100}, "", {100, 100});
        row("分组框2", "QGroupBox", "", {4, 208, 365, 64}, "");
        row("按钮1", "QPushButton", "分组框2", {140, 24, 80, 25}, "确定");
    }

    void controls()
    {
        QFETCH(QString, kind);
        QFETCH(QString, container);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QSize, picture);

        auto* control = child<QWidget>(window.get(), QString::fromUtf8(QTest::currentDataTag()));
        // inherits() takes a class name and also accepts subclasses, so a subclass of the named
        // kind passes.
        QVERIFY(control->inherits(kind.toLatin1()));
        QWidget* expected_parent = container.isEmpty() ? window.get() : child<QWidget>(window.get(), container);
        QCOMPARE(control->parentWidget(), expected_parent);
        QCOMPARE(control->geometry(), geometry);
        // anchoredPattern makes the expression cover the whole caption, so an empty pattern
        // accepts only an empty caption and "版本：" refuses "版本：x".
        const QRegularExpression text_pattern(QRegularExpression::anchoredPattern(text));
        QVERIFY2(text_pattern.match(text_of(control)).hasMatch(), qPrintable(text_of(control)));
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // For labels only: the pixmap must have exactly the size in the picture column, 0 by 0
            // meaning none.
            QCOMPARE(label->pixmap().size(), picture);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
            // The caption measured in the label's own font must fit its width, for example
            // "Quillora工作室" within 110 pixels; a wider font fails here with "text clipped".
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= geometry.width(), "text clipped");
        }
    }

    // The data tags are resource paths, so each picture is read straight from the compiled
    // resources and only its pixel size is checked.
    void stored_pictures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow(":/resistor.png") << QSize(300, 70);
        QTest::newRow(":/about_logo.png") << QSize(150, 60);
        QTest::newRow(":/about_picture.png") << QSize(120, 120);
    }

    void stored_pictures()
    {
        QFETCH(QSize, size);
        // A resource that is missing loads as a null image of size 0 by 0, which fails the
        // comparison.
        QCOMPARE(QImage(QString::fromUtf8(QTest::currentDataTag())).size(), size);
    }

    // Points of the 300 by 70 resistor picture by region: a grey outline at x 49 and 250 and y 2
    // and 63 around a fill from (50, 3) to (249, 62), the leads on the rows around 32 with
    // softened edge rows at 30 and 34, and the outline drawn over the lead where they cross.
    void resistor_pixels_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        const QColor outline(128, 128, 128), fill(247, 219, 247), lead(213, 213, 227), soft(107, 175, 241);
        QTest::newRow("background top left") << QPoint(0, 0) << blue;
        QTest::newRow("background above the lead") << QPoint(20, 29) << blue;
        QTest::newRow("background below the body") << QPoint(150, 64) << blue;
        QTest::newRow("outline top left") << QPoint(49, 2) << outline;
        QTest::newRow("outline bottom right") << QPoint(250, 63) << outline;
        QTest::newRow("outline crossing the lead") << QPoint(250, 32) << outline;
        QTest::newRow("fill top left") << QPoint(50, 3) << fill;
        QTest::newRow("fill bottom right") << QPoint(249, 62) << fill;
        QTest::newRow("left lead middle row") << QPoint(0, 32) << lead;
        QTest::newRow("right lead middle row at the body") << QPoint(251, 31) << lead;
        QTest::newRow("left lead softened top row") << QPoint(48, 30) << soft;
        QTest::newRow("right lead softened bottom row") << QPoint(299, 34) << soft;
    }

    void resistor_pixels()
    {
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        const QImage resistor(QStringLiteral(":/resistor.png"));
        // QColor compares every channel exactly, so an image re-encoded with any channel off by
        // one fails.
        QCOMPARE(resistor.pixelColor(at), colour);
    }

    // Pixels of the rendered window: the blue shows in every frame, and the
    // pictures lie above the frames, the larger one shrunk into its box.
    void rendered_window_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        // The frames end at x 369 (4 + 365), so x 372 shows the window's own background.
        QTest::newRow("window right of the frames") << QPoint(372, 100) << blue;
        QTest::newRow("upper frame") << QPoint(220, 170) << blue;
        // x 4 is the upper frame's left edge, where its grey etched line shows instead of blue.
        QTest::newRow("upper frame's etched left edge") << QPoint(4, 100) << QColor(128, 128, 128);
        QTest::newRow("inner frame") << QPoint(150, 130) << blue;
        QTest::newRow("lower frame") << QPoint(30, 240) << blue;
        // Logo points are given as offsets into 图片框1, placed at (32, 56); the picture point below
        // is an offset into 图片框2 at (255, 88).
        QTest::newRow("logo brown band") << QPoint(32 + 61, 56 + 13) << QColor(192, 96, 0);
        QTest::newRow("logo resistor body") << QPoint(32 + 80, 56 + 13) << QColor(247, 219, 247);
        QTest::newRow("picture red slice, scaled") << QPoint(255 + 73, 88 + 73) << QColor(255, 0, 0);
    }

    void rendered_window()
    {
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        // grab() paints the window and its children into a pixmap, so each point is read in the
        // window's own coordinates.
        QCOMPARE(window->grab().toImage().pixelColor(at), colour);
    }

    void open_about_returns_when_closed_data()
    {
        QTest::addColumn<Closing>("closing");
        QTest::newRow("确定 clicked") << Closing::ByOk;
        QTest::newRow("closed from the title bar") << Closing::ByTitleBar;
    }

    // open_about must block until the window closes; the test acts from timers that fire while it
    // runs and records what they saw in the locals below.
    void open_about_returns_when_closed()
    {
        QFETCH(Closing, closing);
        // QPointer clears itself when its widget is deleted, so a null pointer after open_about
        // returns means the window was destroyed, not merely hidden.
        QPointer<QWidget> shown;
        QString title;
        // Starts true so that the parentless check fails if the timer never caught a modal window;
        // title likewise stays empty then and fails its comparison.
        bool had_parent = true;
        bool forced = false;

        // Closes the About window as soon as it is the modal window.
        QTimer closer;
        // Polls every 10 ms; once shown is set the handler returns at once, so later ticks while
        // the window closes never click or close again.
        connect(&closer, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || shown)
                return;
            shown = modal;
            title = modal->windowTitle();
            had_parent = modal->parentWidget() != nullptr;
            // close() stands for the title bar's close button; the other branch clicks 按钮1, the 确定
            // button, found by its object name.
            if (closing == Closing::ByTitleBar)
                modal->close();
            else if (auto* ok = modal->findChild<QAbstractButton*>(QStringLiteral("按钮1")))
                QTest::mouseClick(ok, Qt::LeftButton);
        });
        closer.start(10);
        // Ends a window that failed to close, so that the test fails instead of hanging.
        QTimer::singleShot(5000, this, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                forced = true;
                dialog->done(QDialog::Rejected);
            }
        });

        open_about();

        QVERIFY(!forced);
        QCOMPARE(title, QStringLiteral("关于Quillora"));
        // The About window must be a top-level window with no parent.
        QVERIFY(!had_parent);
        QVERIFY2(shown.isNull(), "the About window is deleted once closed");
    }
};

// QTEST_MAIN builds the QApplication and runs the private slots in declaration order, each _data
// slot feeding the test of the same name.
QTEST_MAIN(AboutTest)
#include "about_test.moc"
