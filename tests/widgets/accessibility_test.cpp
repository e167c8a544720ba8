// The program as a screen reader and a keyboard user meet it: Qt's own texts
// in Chinese under the C locale, a Chinese name for every control, kept
// current on the bands, and the colour picker opened, used and closed from
// the keyboard. Runs with LANG=C; the translation is installed as main() does.
#include "about/about_window.h"
#include "app/main_window.h"
#include "app/toolkit/colour_button.h"
#include "app/toolkit/error_box.h"
#include "app/translation.h"
#include "picker/picker_window.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResource>
#include <QtTest>

#include <memory>

namespace {

enum class Opening { Space, Return, KeypadEnter, Mouse };

QString accessible_text(QObject* object, QAccessible::Text text)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(text) : QStringLiteral("(no interface)");
}

}  // namespace

Q_DECLARE_METATYPE(Opening)

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppState> state_;
    std::unique_ptr<MainWindow> window_;
    QStringList errors_;

    template <typename T = QWidget> T* child(const QString& name) const
    {
        auto* found = window_->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    PickerWindow* picker() const
    {
        const auto pickers = window_->findChildren<PickerWindow*>();
        return pickers.size() == 1 ? pickers.first() : nullptr;
    }

    void press_enter_in(const char* box, const QString& typed)
    {
        auto* edit = child<QLineEdit>(QString::fromUtf8(box));
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        QVERIFY(install_chinese_translation(*qApp));
    }

    void init()
    {
        QCursor::setPos(10, 10);
        state_ = std::make_unique<AppState>();
        window_ = std::make_unique<MainWindow>(*state_);
        errors_.clear();
        window_->controls().show_error_box = [this](const QString& text) { errors_ << text; };
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void cleanup()
    {
        QCOMPARE(errors_, QStringList());
        window_.reset();
    }

    void qtTextsAreChinese()
    {
        ErrorBox box(window_.get(), QStringLiteral("非法数值，请重新输入"));
        QCOMPARE(box.buttons().size(), 1);
        QCOMPARE(box.buttons().first()->text(), QStringLiteral("确定"));

        const std::unique_ptr<QMenu> menu(child<QLineEdit>("编辑框1")->createStandardContextMenu());
        QStringList items;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                items << action->text().section('\t', 0, 0);
        QCOMPARE(items, (QStringList{"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除", "全选"}));

        // Read in place at start: stored without compression.
        const QResource translation(QStringLiteral(":/translations/qtbase_zh_CN.qm"));
        QVERIFY(translation.isValid());
        QCOMPARE(translation.compressionAlgorithm(), QResource::NoCompression);
    }

    void everyControlHasAChineseName_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");  // what a screen reader says after the name

        const struct {
            const char* control;
            const char* name;
            const char* description;
        } rows[] = {
            {"色环按钮4_1", "第一环：棕色", "单击选择第一环颜色..."},
            {"色环按钮4_2", "第二环：黑色", "单击选择第二环颜色..."},
            {"色环按钮4_3", "第三环：红色", "单击选择第三环颜色..."},
            {"色环按钮4_4", "第四环（误差）：金色", "单击选择第四环颜色..."},
            {"色环按钮5_1", "第一环：棕色", "单击选择第一环颜色..."},
            {"色环按钮5_2", "第二环：黑色", "单击选择第二环颜色..."},
            {"色环按钮5_3", "第三环：黑色", "单击选择第三环颜色..."},
            {"色环按钮5_4", "第四环：红色", "单击选择第四环颜色..."},
            {"色环按钮5_5", "第五环（误差）：金色", "单击选择第五环颜色..."},
            {"按钮4", "计算阻值", "单击计算阻值..."},
            {"按钮5", "计算阻值", "单击计算阻值..."},
            {"图片框1", "4色环电阻图", ""},
            {"图片框2", "5色环电阻图", ""},
            {"组合框1", "色环数", ""},
            {"编辑框1", "阻值", ""},
            {"组合框2", "单位", ""},
            {"编辑框2", "误差（%）", ""},
            {"按钮2", "关于", ""},
            {"按钮1", "关闭", ""},
            {"ScrollLeftButton", "向左滚动", ""},
            {"ScrollRightButton", "向右滚动", ""},
            {"关于/图片框1", "Quillora标志", ""},
            {"关于/图片框2", "色环颜色轮", ""},
            {"关于/按钮1", "确定", ""},
        };
        for (const auto& row : rows)
            QTest::newRow(row.control) << QString::fromUtf8(row.control) << QString::fromUtf8(row.name)
                                       << QString::fromUtf8(row.description);
    }

    void everyControlHasAChineseName()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        const std::unique_ptr<QDialog> about(create_about_window());
        const bool in_about = control.startsWith("关于/");
        QWidget* widget = in_about ? about->findChild<QWidget*>(control.section('/', 1))
                                   : window_->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(accessible_text(widget, QAccessible::Name), name);
        QCOMPARE(accessible_text(widget, QAccessible::Description), description);
    }

    void comboBoxReadsItsItemAsTheValue()
    {
        auto* unit = child<QComboBox>("组合框2");
        unit->setCurrentIndex(1);
        QCOMPARE(accessible_text(unit, QAccessible::Name), QStringLiteral("单位"));
        QCOMPARE(accessible_text(unit, QAccessible::Value), QStringLiteral("KΩ"));
    }

    void bandNamesFollowTheirColours_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("name");
        QTest::newRow("pick 金 色 for the 3rd band") << "pick" << "色环按钮4_3" << "第三环：金色";
        QTest::newRow("47 Ω: 4-band 2nd band purple") << "resistance" << "色环按钮4_2" << "第二环：紫色";
        QTest::newRow("47 Ω: 4-band multiplier black") << "resistance" << "色环按钮4_3" << "第三环：黑色";
        QTest::newRow("47 Ω: 5-band multiplier gold") << "resistance 5-band" << "色环按钮5_4" << "第四环：金色";
        QTest::newRow("1 %: 4-band tolerance brown") << "tolerance" << "色环按钮4_4" << "第四环（误差）：棕色";
        QTest::newRow("0.5 %: 5-band tolerance green") << "tolerance 5-band" << "色环按钮5_5"
                                                        << "第五环（误差）：绿色";
    }

    void bandNamesFollowTheirColours()
    {
        QFETCH(QString, how);
        QFETCH(QString, band);
        QFETCH(QString, name);
        if (how.endsWith("5-band"))
            child<QComboBox>("组合框1")->setCurrentIndex(1);
        if (how == "pick") {
            child(band)->setFocus();
            QTest::keyClick(child(band), Qt::Key_Space);
            QTRY_VERIFY(picker() && QApplication::activeWindow() == picker());
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return})  // silver is first, gold next
                QTest::keyClick(picker()->windowHandle(), key);
            QTRY_VERIFY(!picker());
        } else if (how.startsWith("resistance")) {
            press_enter_in("编辑框1", "47");
        } else {
            press_enter_in("编辑框2", how.endsWith("5-band") ? "0.5" : "1");
        }
        QCOMPARE(accessible_text(child(band), QAccessible::Name), name);
    }

    void pickerNamesItsWindowAndEntries()
    {
        child("色环按钮4_4")->setFocus();
        QTest::keyClick(child("色环按钮4_4"), Qt::Key_Space);
        QTRY_VERIFY(picker());
        QCOMPARE(accessible_text(picker(), QAccessible::Name), QStringLiteral("选择颜色"));
        const QList<int> not_a_tolerance{3, 6, 7, 12};  // black, orange, yellow, white
        for (int row = 1; row <= palette_size; ++row) {
            auto* entry = picker()->findChild<ColourButton*>(QStringLiteral("颜色按钮%1").arg(row));
            QVERIFY(entry);
            QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(entry);
            QCOMPARE(interface->text(QAccessible::Name), to_qstring(palette_row(row).name));
            QCOMPARE(bool(interface->state().disabled), not_a_tolerance.contains(row));
        }
    }

    // Space or Enter on a band opens the picker at the band's centre, where
    // a click there would open it; a click opens it at the pointer, wherever
    // the pointer is.
    void pickerOpensWhereTheUserIsLooking_data()
    {
        QTest::addColumn<Opening>("opening");
        QTest::newRow("Space") << Opening::Space;
        QTest::newRow("Return") << Opening::Return;
        QTest::newRow("keypad Enter") << Opening::KeypadEnter;
        QTest::newRow("mouse click, pointer elsewhere") << Opening::Mouse;
    }

    void pickerOpensWhereTheUserIsLooking()
    {
        QFETCH(Opening, opening);
        auto* band = child("色环按钮4_3");
        const QPoint pointer(600, 500);
        QCursor::setPos(pointer);
        band->setFocus();
        switch (opening) {
        case Opening::Space:
            QTest::keyClick(band, Qt::Key_Space);
            break;
        case Opening::Return:
            QTest::keyClick(band, Qt::Key_Return);
            break;
        case Opening::KeypadEnter:
            QTest::keyClick(band, Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case Opening::Mouse:
            QTest::mouseClick(band, Qt::LeftButton);  // moves no pointer: the click stands for one at `pointer`
            break;
        }
        QVERIFY(picker());
        const QPoint expected = opening == Opening::Mouse ? pointer : band->mapToGlobal(QPoint(10, 30));
        QCOMPARE(picker()->pos(), expected);
        QCOMPARE(state_->current_slot, 3);
    }

    void focusReturnsToTheBand_data()
    {
        QTest::addColumn<QList<int>>("keys");  // in the picker of the 5-band 2nd band, from 黑 色
        QTest::addColumn<QString>("caption");
        QTest::newRow("Down Down Return picks 红 色") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}
                                                 << "红色";
        QTest::newRow("Escape keeps 黑 色") << QList<int>{Qt::Key_Escape} << "黑色";
    }

    void focusReturnsToTheBand()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, caption);
        child<QComboBox>("组合框1")->setCurrentIndex(1);
        auto* band = child<ColourButton>("色环按钮5_2");
        band->setFocus();
        QTest::keyClick(band, Qt::Key_Space);
        QTRY_VERIFY(picker() && QApplication::activeWindow() == picker());
        for (int key : keys)
            QTest::keyClick(picker()->windowHandle(), Qt::Key(key));
        QTRY_VERIFY(!picker());
        QTRY_COMPARE(QApplication::activeWindow(), window_.get());
        QCOMPARE(QApplication::focusWidget(), band);
        QCOMPARE(band->text(), caption);
    }

    // Tab goes round every control of the window once, the bands and ↓ of
    // the page shown among them, and never into the hidden page.
    void tabReachesTheShownPageOnly_data()
    {
        QTest::addColumn<int>("band_count");
        QTest::addColumn<QStringList>("page");
        QTest::newRow("4-band page") << 0 << QStringList{"色环按钮4_1", "色环按钮4_2", "色环按钮4_3", "色环按钮4_4", "按钮4"};
        QTest::newRow("5-band page") << 1
                                     << QStringList{"色环按钮5_1", "色环按钮5_2", "色环按钮5_3", "色环按钮5_4",
                                                    "色环按钮5_5", "按钮5"};
    }

    void tabReachesTheShownPageOnly()
    {
        QFETCH(int, band_count);
        QFETCH(QStringList, page);
        child<QComboBox>("组合框1")->setCurrentIndex(band_count);
        QCOMPARE(QApplication::focusWidget(), child("编辑框1"));
        QStringList reached;
        do {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        } while (QApplication::focusWidget() != child("编辑框1") && reached.size() < 40);
        const QStringList expected = QStringList{"组合框2", "编辑框2", "按钮2", "按钮1", "qt_tabwidget_tabbar"} + page
                                     + QStringList{"组合框1", "编辑框1"};
        QCOMPARE(reached, expected);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
