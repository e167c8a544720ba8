// On a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2, set by ctest) the
// windows keep their layout in logical pixels and show the 2x pictures.
#include "tests/widgets/widget_fixture.h"

#include "about/about_window.h"
#include "app/main_window.h"

#include <QDialog>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void pictures_are_drawn_at_twice_their_size();
    void the_tabs_fit_the_tab_bar();
};

void HighDpiTest::pictures_are_drawn_at_twice_their_size()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    AppState state;
    MainWindow window(state);
    QCOMPARE(window.size(), QSize(376, 263));
    std::unique_ptr<QDialog> about(create_about_window());
    const struct {
        QWidget* window;
        const char* name;
        QSize logical;
    } boxes[] = {
        {&window, "图片框1", {300, 70}},     {&window, "图片框2", {300, 70}},      {&window, "图片框3", {300, 70}},
        {about.get(), "图片框1", {150, 60}}, {about.get(), "图片框2", {100, 100}},
    };
    for (const auto& box : boxes) {
        const auto* label = child<QLabel>(box.window, box.name);
        const QPixmap picture = label->pixmap();
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.size(), box.logical * 2);
        QCOMPARE(label->size(), box.logical);
    }
}

// All the tabs show whole, without scroll buttons, and the chip page's
// picture, made when the page is first shown, is the 2x drawing.
void HighDpiTest::the_tabs_fit_the_tab_bar()
{
    MainWindowFixture main;
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));
    auto* tabs = main.child<QTabWidget>("选择夹1");
    QVERIFY(tabs->tabBar()->tabRect(tabs->count() - 1).right() < tabs->width());
    QVERIFY(!main.child<QWidget>("ScrollRightButton")->isVisible());
    tabs->setCurrentIndex(int(band_counts.size()));  // 贴片电阻, after the resistors
    const QPixmap chip = main.child<QLabel>("贴片图片框")->pixmap();
    QCOMPARE(chip.devicePixelRatio(), 2.0);
    QCOMPARE(chip.size(), QSize(240, 100));
}

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
