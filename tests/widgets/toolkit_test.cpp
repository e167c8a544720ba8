// Our colour button and error box, on their own.
#include "app/toolkit/colour_button.h"
#include "app/toolkit/colours.h"
#include "app/toolkit/error_box.h"

#include <QClipboard>
#include <QtTest>

class ToolkitTest : public QObject {
    Q_OBJECT

private slots:
    void bandFaceIsExactlyItsColour_data();
    void bandFaceIsExactlyItsColour();
    void captionIsReadableOnEveryBandColour();
    void entryShowsItsColourAsASwatchOnWhite();
    void errorBoxHasTheTitleIconAndOneButton();
    void errorBoxCopiesTitleAndTextWithCtrlC();
};

void ToolkitTest::bandFaceIsExactlyItsColour_data()
{
    QTest::addColumn<uint>("colour");
    for (const BandColour& colour : palette)
        QTest::newRow(colour.name.data()) << uint(colour.colour);
}

void ToolkitTest::bandFaceIsExactlyItsColour()
{
    QFETCH(uint, colour);
    ColourButton band;
    band.resize(20, 60);
    band.set_background_colours(colour);
    band.set_caption("棕色");
    const QImage face = band.grab().toImage();
    // The corners carry no text: they show the face colour itself.
    for (const QPoint corner : {QPoint(1, 1), QPoint(18, 1), QPoint(1, 58), QPoint(18, 58)})
        QCOMPARE(face.pixelColor(corner), to_qcolor(colour));
}

void ToolkitTest::captionIsReadableOnEveryBandColour()
{
    for (const BandColour& colour : palette) {
        const QColor text = readable_text_colour(colour.colour);
        const QColor face = to_qcolor(colour.colour);
        const int contrast = qAbs(qGray(text.rgb()) - qGray(face.rgb()));
        QVERIFY2(contrast > 90, colour.name.data());
    }
}

void ToolkitTest::entryShowsItsColourAsASwatchOnWhite()
{
    for (const ColourRef colour : {0xFFFFFFu, 0xECECECu, 0xFF0090u}) {
        ColourButton entry;
        entry.resize(146, 20);
        entry.set_background_colours(white_colour);
        entry.set_third_colour(colour);
        entry.set_caption("白 色");
        const QImage face = entry.grab().toImage();
        QCOMPARE(face.pixelColor(145, 10), QColor(Qt::white));
        QCOMPARE(face.pixelColor(20, 10), to_qcolor(colour));
        QVERIFY(face.pixelColor(6, 10) != QColor(Qt::white));  // the outline shows on white
    }
}

void ToolkitTest::errorBoxHasTheTitleIconAndOneButton()
{
    ErrorBox box(nullptr, "第一行\r\n第二行");
    QCOMPARE(box.windowTitle(), QString("错误："));
    QCOMPARE(box.icon(), QMessageBox::Critical);
    QCOMPARE(box.buttons().size(), 1);
    QCOMPARE(box.text(), QString("第一行\n第二行"));
}

void ToolkitTest::errorBoxCopiesTitleAndTextWithCtrlC()
{
    ErrorBox box(nullptr, "非法数值，请重新输入");
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("错误：\n\n非法数值，请重新输入"));
    QVERIFY(box.isVisible());
}

QTEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
