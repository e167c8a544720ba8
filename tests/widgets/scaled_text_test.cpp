// On a scaled screen (QT_SCALE_FACTOR 1, 1.25, 1.5 and 2, one run each, set
// by ctest) every text of the main window's row of selectors and labels is
// drawn whole: its ink is as wide as that of the same text drawn in a
// control of ample width, so none of it is cut at the control's edge or by
// a combo box's arrow.
#include "tests/widgets/widget_fixture.h"

#include "about/about_window.h"
#include "toolkit/drop_down_list.h"

#include <QLabel>
#include <QtTest>

#include <QDialog>

#include <functional>
#include <memory>

namespace {

// How many columns of device pixels the text of a control covers: the
// columns where its picture with the text differs from its picture without.
int ink_width(QWidget* control, const std::function<void(const QString&)>& set_text, const QString& text)
{
    set_text(QString());
    const QImage blank = control->grab().toImage();
    set_text(text);
    const QImage written = control->grab().toImage();
    int first = written.width(), last = -1;
    for (int y = 0; y < written.height(); ++y)
        for (int x = 0; x < written.width(); ++x)
            if (written.pixel(x, y) != blank.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return last - first + 1;
}

constexpr int ample_width = 400;

}  // namespace

class ScaledTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void window_keeps_its_layout()
    {
        MainWindowFixture main;
        QCOMPARE(main.window.size(), QSize(376, 263));
        QCOMPARE(main.child<QWidget>("组合框1")->geometry(), QRect(8, 192, 56, 20));
        QCOMPARE(main.child<QWidget>("编辑框2")->geometry(), QRect(304, 192, 50, 20));
    }

    void combo_texts_are_whole_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("item");
        QTest::newRow("4色环") << "组合框1" << 0;
        QTest::newRow("5色环") << "组合框1" << 1;
        QTest::newRow("6色环") << "组合框1" << 2;
        QTest::newRow("Ω") << "组合框2" << 0;
        QTest::newRow("KΩ") << "组合框2" << 1;
        QTest::newRow("MΩ") << "组合框2" << 2;
    }

    void combo_texts_are_whole()
    {
        QFETCH(QString, combo);
        QFETCH(int, item);
        MainWindowFixture main;
        auto* shown = main.child<QComboBox>(combo);
        shown->setCurrentIndex(item);
        const QString text = shown->itemText(item);

        DropDownList ample;
        ample.setFont(shown->font());
        ample.addItem(text);
        ample.resize(ample_width, shown->height());
        const int whole = ink_width(
            &ample, [&](const QString& t) { ample.setItemText(0, t); }, text);
        QVERIFY(whole > 0);
        QCOMPARE(ink_width(
                     shown, [&](const QString& t) { shown->setItemText(item, t); }, text),
                 whole);
    }

    void labels_are_whole_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("阻值：") << "标签1";
        QTest::newRow("±") << "标签5";
        QTest::newRow("%") << "标签4";
        QTest::newRow("温度系数：100 ppm/K") << "标签6";
        QTest::newRow("ppm/K") << "标签7";
    }

    void labels_are_whole()
    {
        QFETCH(QString, label);
        MainWindowFixture main;
        expect_whole(main.child<QLabel>(label));
    }

    void about_window_labels_are_whole()
    {
        const std::unique_ptr<QDialog> about(create_about_window());
        int labels = 0;
        for (QLabel* label : about->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;  // a picture
            expect_whole(label);
            if (QTest::currentTestFailed())
                qWarning() << "cut:" << label->objectName() << label->text();
            ++labels;
        }
        QVERIFY(labels > 0);
    }

private:
    static void expect_whole(QLabel* shown)
    {
        const QString text = shown->text();
        QLabel ample;
        ample.setFont(shown->font());
        ample.setAlignment(shown->alignment());
        ample.resize(ample_width, shown->height());
        const int whole = ink_width(
            &ample, [&](const QString& t) { ample.setText(t); }, text);
        QVERIFY(whole > 0);
        QCOMPARE(ink_width(
                     shown, [&](const QString& t) { shown->setText(t); }, text),
                 whole);
    }
};

QTEST_MAIN(ScaledTextTest)
#include "scaled_text_test.moc"
