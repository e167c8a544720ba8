// The program as a screen reader and a keyboard user meet it: Qt's own texts
// in Chinese under the C locale, a Chinese name for every control, kept
// current on the bands, and the colour picker opened, used and closed from
// the keyboard. Runs with LANG=C; the translation is installed as main() does.
#include "tests/widgets/widget_fixture.h"

#include "about/about_window.h"
#include "toolkit/colour_button.h"
#include "toolkit/error_box.h"
#include "app/translation.h"
#include "picker/picker_window.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResource>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// How picker_opens_where_the_user_is_looking opens a band's picker: one of three keys, or a mouse
// click.
enum class Opening { Space, Return, KeypadEnter, Mouse };

// Reads one of Qt's accessible texts of an object; an object without an interface yields a marker
// string, so the comparison fails showing it instead of dereferencing null.
QString accessible_text(QObject* object, QAccessible::Text text)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(text) : QStringLiteral("(no interface)");
}

}  // namespace

// Lets the Opening enum travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(Opening)

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> main_;

    // Opens the picker of BAND with Space, as a keyboard user does; true once
    // it is the active window.
    bool open_from_keyboard(QWidget* band) const
    {
        // The band must hold the focus for the key click to reach it.
        band->setFocus();
        QTest::keyClick(band, Qt::Key_Space);
        // qWaitFor keeps the event loop running while it polls, up to its default five seconds;
        // the picker is created in response to the key, so both its existence and its being active
        // are waited for.
        return QTest::qWaitFor([&] { return main_->picker() && QApplication::activeWindow() == main_->picker(); });
    }

private slots:
    void initTestCase()
    {
        // With the C locale as default, Chinese in Qt's standard texts can come only from the
        // installed translation.
        QLocale::setDefault(QLocale::c());
        // A failed install fails initTestCase, which stops every test of the class.
        QVERIFY(install_chinese_translation(*qApp));
    }

    void init()
    {
        // Parks the pointer at one fixed point before each test, so each starts from the same
        // pointer position whatever the previous test left.
        QCursor::setPos(10, 10);
        // A fresh main window for every test, so a colour, page, text or focus changed by one test
        // does not carry into the next.
        main_ = std::make_unique<MainWindowFixture>();
        main_->window.activateWindow();
        // Key clicks and focus changes reach the window's controls only once it is active.
        QVERIFY(QTest::qWaitForWindowActive(&main_->window));
    }

    void cleanup()
    {
        // Every test must end with the fixture's error list empty, so an error message shown along
        // the way fails the test before the window is destroyed.
        QCOMPARE(main_->errors, QStringList());
        main_.reset();
    }

    void qt_texts_are_chinese()
    {
        // An error box built directly must have one button, captioned 确定 from the translation.
        ErrorBox box(&main_->window, QStringLiteral("非法数值，请重新输入"));
        QCOMPARE(box.buttons().size(), 1);
        QCOMPARE(box.buttons().first()->text(), QStringLiteral("确定"));

        // createStandardContextMenu hands the caller a menu it must delete, hence the unique_ptr.
        const std::unique_ptr<QMenu> menu(main_->child<QLineEdit>("编辑框1")->createStandardContextMenu());
        QStringList items;
        // Separators are skipped and the shortcut after a tab is cut off, so only the captions are
        // compared, in menu order.
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                items << action->text().section('\t', 0, 0);
        QCOMPARE(items, (QStringList{"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除", "全选"}));

        // Read in place at start: stored without compression.
        const QResource translation(QStringLiteral(":/translations/qtbase_zh_CN.qm"));
        QVERIFY(translation.isValid());
        QCOMPARE(translation.compressionAlgorithm(), QResource::NoCompression);
    }

    // Each row names a control by its object name, with its expected accessible name and
    // description; an empty description means none. A band's name ends with its present colour,
    // for example "第四环（误差）：金色" for the fourth band of a new 4-band resistor. A "关于/" prefix marks
    // a control of the About window.
    void every_control_has_a_chinese_name_data()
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
            {"色环按钮6_1", "第一环：棕色", "单击选择第一环颜色..."},
            {"色环按钮6_4", "第四环：红色", "单击选择第四环颜色..."},
            {"色环按钮6_5", "第五环（误差）：棕色", "单击选择第五环颜色..."},
            {"色环按钮6_6", "第六环（温度系数）：棕色", "单击选择第六环颜色..."},
            {"按钮4", "计算阻值", "单击计算阻值..."},
            {"按钮5", "计算阻值", "单击计算阻值..."},
            {"按钮6", "计算阻值", "单击计算阻值..."},
            {"编辑框3", "温度系数", "输入温度系数（ppm/K），回车写入第六环..."},
            {"标签6", "温度系数：100 ppm/K", ""},
            {"图片框1", "4色环电阻图", ""},
            {"图片框2", "5色环电阻图", ""},
            {"图片框3", "6色环电阻图", ""},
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
        // The row tags are the controls' object names.
        for (const auto& row : rows)
            QTest::newRow(row.control) << QString::fromUtf8(row.control) << QString::fromUtf8(row.name)
                                       << QString::fromUtf8(row.description);
    }

    void every_control_has_a_chinese_name()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        // A new About window is built for every row, but only rows with the 关于/ prefix look into
        // it.
        const std::unique_ptr<QDialog> about(create_about_window());
        const bool in_about = control.startsWith("关于/");
        // section('/', 1) drops the prefix, so "关于/按钮1" looks up 按钮1 in the About window.
        auto* widget = in_about ? child<QWidget>(about.get(), control.section('/', 1)) : main_->child<QWidget>(control);
        QCOMPARE(accessible_text(widget, QAccessible::Name), name);
        QCOMPARE(accessible_text(widget, QAccessible::Description), description);
    }

    // Orca reads a combo box's item from its text, Qt's bridge offering no
    // selected child: the item must be the value and the whole text.
    void combo_box_reads_its_item_as_the_value_data()
    {
        // Each row pairs a combo box and an index with the combo's accessible name and the item
        // text it must report.
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("item");
        QTest::newRow("组合框1 at start") << "组合框1" << 0 << "色环数"
                                          << "4色环";
        QTest::newRow("组合框1 on 5色环") << "组合框1" << 1 << "色环数"
                                          << "5色环";
        QTest::newRow("组合框1 on 6色环") << "组合框1" << 2 << "色环数"
                                          << "6色环";
        QTest::newRow("组合框2 at start") << "组合框2" << 0 << "单位"
                                          << "Ω";
        QTest::newRow("组合框2 on KΩ") << "组合框2" << 1 << "单位"
                                       << "KΩ";
        QTest::newRow("组合框2 on MΩ") << "组合框2" << 2 << "单位"
                                       << "MΩ";
    }

    void combo_box_reads_its_item_as_the_value()
    {
        QFETCH(QString, combo);
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, item);
        auto* box = main_->child<QComboBox>(combo);
        // Setting the index from code stands for a user's choice; the accessible value must follow
        // it without any event loop turn.
        box->setCurrentIndex(index);
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(interface->role(), QAccessible::ComboBox);
        QCOMPARE(interface->text(QAccessible::Name), name);
        QCOMPARE(interface->text(QAccessible::Value), item);
        // The text interface must hold exactly the item: its character count is the item's length,
        // 2 for "KΩ", its whole text equals the item and nothing is selected.
        QAccessibleTextInterface* text = interface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), item.size());
        QCOMPARE(text->text(0, text->characterCount()), item);
        QCOMPARE(text->selectionCount(), 0);
    }

    // A screen reader entering a page names it by the page area, which shows
    // the page of the tab chosen; every page, one added later too, carries
    // its tab's title.
    void pages_carry_their_tab_titles()
    {
        auto* tabs = main_->child<QTabWidget>("选择夹1");
        // The stacked area is the tab widget's direct child that holds the pages;
        // FindDirectChildrenOnly keeps a stacked widget inside a page from being found instead.
        auto* area = tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(area);
        QCOMPARE(accessible_text(area, QAccessible::Name), QStringLiteral("4色环电阻"));
        // Choosing 5色环 in 组合框1 shows the 5-band page, so the area must then be named "5色环电阻".
        main_->child<QComboBox>("组合框1")->setCurrentIndex(1);
        QCOMPARE(accessible_text(area, QAccessible::Name), QStringLiteral("5色环电阻"));
        main_->child<QComboBox>("组合框1")->setCurrentIndex(2);
        QCOMPARE(accessible_text(area, QAccessible::Name), QStringLiteral("6色环电阻"));
        // A page added at run time and made current must be named by its tab as well, so the names
        // cannot depend only on the pages present when the window was built.
        tabs->setCurrentIndex(tabs->addTab(new QWidget, QStringLiteral("新页")));
        QCOMPARE(accessible_text(area, QAccessible::Name), QStringLiteral("新页"));
        for (int page = 0; page < tabs->count(); ++page)
            QCOMPARE(accessible_text(tabs->widget(page), QAccessible::Name), tabs->tabText(page));
    }

    // Orca takes whatever it hears of a box first as the focus moving there,
    // so a box reached by Tab or Shift+Tab must select its text after Qt has
    // reported the focus, or Orca moves there in silence. Qt reports it to
    // screen readers right after QApplication::focusChanged (the offscreen
    // platform has no screen reader bridge to watch).
    void edit_box_selects_after_its_focus_is_reported_data()
    {
        // Each row gives the control focused first, the key pressed there and the edit box the
        // focus must reach.
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("box");
        QTest::newRow("Tab from 单位 to 误差（%）") << "组合框2" << int(Qt::Key_Tab) << "编辑框2";
        QTest::newRow("Shift+Tab from 关于 to 误差（%）") << "按钮2" << int(Qt::Key_Backtab) << "编辑框2";
        QTest::newRow("Tab from 色环数 to 阻值") << "组合框1" << int(Qt::Key_Tab) << "编辑框1";
    }

    void edit_box_selects_after_its_focus_is_reported()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, box);
        auto* edit = main_->child<QLineEdit>(box);
        // Gives the box a text, so that a selection can be seen.
        edit->setText(QStringLiteral("5"));  // a text to select
        main_->child<QWidget>(from)->setFocus();
        QStringList order;
        // Both connections are made before the key is pressed, so they see the focus change and
        // the selection it causes, and record them in the order they happen.
        const QMetaObject::Connection focus =
            connect(qApp, &QApplication::focusChanged, this, [&](QWidget*, QWidget* now) {
                if (now == edit)
                    order << "focus reported";
            });
        const QMetaObject::Connection selection = connect(edit, &QLineEdit::selectionChanged, this, [&] {
            if (edit->hasSelectedText())
                order << "text selected";
        });
        // The key goes to whichever widget holds the focus, as a real key press would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), edit);
        // QTRY_COMPARE keeps the event loop turning, since the selection is expected only after a
        // turn.
        QTRY_COMPARE(edit->selectedText(), QStringLiteral("5"));  // all of it, as a Tab selects
        // Both handlers capture locals by reference, so they are disconnected before the function
        // returns and can never run on freed variables.
        disconnect(focus);
        disconnect(selection);
        // Focus first, then selection: a box that selected its text before the focus was reported
        // would put "text selected" first and fail.
        QCOMPARE(order, (QStringList{"focus reported", "text selected"}));
    }

    // The selection waits for the event loop, but not past the next key: a
    // digit typed straight after the Tab replaces the text, as it always did.
    void typing_straight_after_tab_replaces_the_text()
    {
        auto* tolerance = main_->child<QLineEdit>("编辑框2");
        tolerance->setText(QStringLiteral("5"));
        main_->child<QWidget>("组合框2")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The digit arrives before any event loop turn, while the box's deferred selection is
        // still pending; it must replace the "5" all the same.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);  // no event loop turn between
        QCOMPARE(tolerance->text(), QStringLiteral("1"));
        // After the event loop has turned, the pending selection must neither select nor erase the
        // typed "1".
        QTest::qWait(20);
        QCOMPARE(tolerance->text(), QStringLiteral("1"));
        QVERIFY(!tolerance->hasSelectedText());
    }

    void band_names_follow_their_colours_data()
    {
        // how names the way the colour is set, with a "5-band" suffix for the 5-band page; band is
        // the button and name the accessible name it must take.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("name");
        QTest::newRow("pick 金 色 for the 3rd band") << "pick"
                                                     << "色环按钮4_3"
                                                     << "第三环：金色";
        QTest::newRow("47 Ω: 4-band 2nd band purple") << "resistance"
                                                      << "色环按钮4_2"
                                                      << "第二环：紫色";
        QTest::newRow("47 Ω: 4-band multiplier black") << "resistance"
                                                       << "色环按钮4_3"
                                                       << "第三环：黑色";
        QTest::newRow("47 Ω: 5-band multiplier gold") << "resistance 5-band"
                                                      << "色环按钮5_4"
                                                      << "第四环：金色";
        QTest::newRow("1 %: 4-band tolerance brown") << "tolerance"
                                                     << "色环按钮4_4"
                                                     << "第四环（误差）：棕色";
        QTest::newRow("0.5 %: 5-band tolerance green") << "tolerance 5-band"
                                                       << "色环按钮5_5"
                                                       << "第五环（误差）：绿色";
        QTest::newRow("pick 黑 色, the first offered, for the coefficient") << "pick first"
                                                                            << "色环按钮6_6"
                                                                            << "第六环（温度系数）：黑色";
        QTest::newRow("15 ppm/K: coefficient orange") << "coefficient"
                                                      << "色环按钮6_6"
                                                      << "第六环（温度系数）：橙色";
    }

    void band_names_follow_their_colours()
    {
        QFETCH(QString, how);
        QFETCH(QString, band);
        QFETCH(QString, name);
        // The "5-band" rows switch to the 5-band page before acting.
        if (how.endsWith("5-band"))
            main_->child<QComboBox>("组合框1")->setCurrentIndex(1);
        // A pick opens the picker with Space; "pick" moves down once from the first entry, "pick
        // first" takes the entry the picker starts on, and Return picks and closes it.
        if (how.startsWith("pick")) {
            QVERIFY(open_from_keyboard(main_->child<QWidget>(band)));
            if (how == "pick")
                QTest::keyClick(main_->picker()->windowHandle(), Qt::Key_Down);  // silver is first, gold next
            QTest::keyClick(main_->picker()->windowHandle(), Qt::Key_Return);
            // The picker closes after the pick, so the test waits until it is gone before reading
            // the band's name.
            QTRY_VERIFY(!main_->picker());
        } else if (how == "coefficient") {
            type_and_enter(main_->child<QLineEdit>("编辑框3"), "15");
        } else if (how.startsWith("resistance")) {
            type_and_enter(main_->child<QLineEdit>("编辑框1"), "47");
        } else {
            // The remaining rows type a tolerance: 0.5 on the 5-band page, 1 on the 4-band page.
            type_and_enter(main_->child<QLineEdit>("编辑框2"), how.endsWith("5-band") ? "0.5" : "1");
        }
        QCOMPARE(accessible_text(main_->child<QWidget>(band), QAccessible::Name), name);
    }

    void picker_offers_the_coefficients_for_the_sixth_band()
    {
        // Only the 6-band page has the sixth, coefficient band, so the page is switched to it
        // first.
        main_->child<QComboBox>("组合框1")->setCurrentIndex(2);
        QVERIFY(open_from_keyboard(main_->child<QWidget>("色环按钮6_6")));
        const QList<int> no_coefficient{1, 2, 12};  // silver, gold, white
        // Every palette row is checked: exactly rows 1, 2 and 12 must be disabled for the
        // coefficient band.
        for (int row = 1; row <= palette_size; ++row) {
            QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(picker_entry(main_->picker(), row));
            QCOMPARE(bool(interface->state().disabled), no_coefficient.contains(row));
        }
        // The arrows go round the nine: up from black, the first, is gray, the last.
        QTest::keyClick(main_->picker()->windowHandle(), Qt::Key_Up);
        QTest::keyClick(main_->picker()->windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(!main_->picker());
        QCOMPARE(accessible_text(main_->child<QWidget>("色环按钮6_6"), QAccessible::Name),
                 QStringLiteral("第六环（温度系数）：灰色"));
        // Picking gray must also update the coefficient label to 1 ppm/K.
        QCOMPARE(main_->child<QLabel>("标签6")->text(), QStringLiteral("温度系数：1 ppm/K"));
    }

    // The picker's window is named 选择颜色 and each entry carries its palette row's name; for the
    // 4-band tolerance band exactly rows 3, 6, 7 and 12 are disabled.
    void picker_names_its_window_and_entries()
    {
        QVERIFY(open_from_keyboard(main_->child<QWidget>("色环按钮4_4")));
        QCOMPARE(accessible_text(main_->picker(), QAccessible::Name), QStringLiteral("选择颜色"));
        const QList<int> not_a_tolerance{3, 6, 7, 12};  // black, orange, yellow, white
        for (int row = 1; row <= palette_size; ++row) {
            QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(picker_entry(main_->picker(), row));
            QCOMPARE(interface->text(QAccessible::Name), to_qstring(palette_row(row).name));
            QCOMPARE(bool(interface->state().disabled), not_a_tolerance.contains(row));
        }
    }

    // Space or Enter on a band opens the picker at the band's centre, where
    // a click there would open it; a click opens it at the pointer, wherever
    // the pointer is.
    void picker_opens_where_the_user_is_looking_data()
    {
        QTest::addColumn<Opening>("opening");
        QTest::newRow("Space") << Opening::Space;
        QTest::newRow("Return") << Opening::Return;
        QTest::newRow("keypad Enter") << Opening::KeypadEnter;
        QTest::newRow("mouse click, pointer elsewhere") << Opening::Mouse;
    }

    void picker_opens_where_the_user_is_looking()
    {
        QFETCH(Opening, opening);
        auto* band = main_->child<QWidget>("色环按钮4_3");
        // The pointer is placed far from the band, so a picker opened at the pointer is told apart
        // from one opened at the band.
        const QPoint pointer(600, 500);
        QCursor::setPos(pointer);
        band->setFocus();
        switch (opening) {
        case Opening::Space: QTest::keyClick(band, Qt::Key_Space); break;
        case Opening::Return: QTest::keyClick(band, Qt::Key_Return); break;
        case Opening::KeypadEnter: QTest::keyClick(band, Qt::Key_Enter, Qt::KeypadModifier); break;
        case Opening::Mouse:
            QTest::mouseClick(band, Qt::LeftButton);  // moves no pointer: the click stands for one at `pointer`
            break;
        }
        QVERIFY(main_->picker());
        // Opened from a key, the picker is expected at the band's point (10, 30) mapped to the
        // screen; opened by a click, at the pointer.
        const QPoint expected = opening == Opening::Mouse ? pointer : band->mapToGlobal(QPoint(10, 30));
        QCOMPARE(main_->picker()->pos(), expected);
        // The third band of the 4-band page becomes the current slot, whichever way the picker was
        // opened.
        QCOMPARE(main_->state.current_slot, 3);
    }

    void focus_returns_to_the_band_data()
    {
        QTest::addColumn<QList<int>>("keys");  // in the picker of the 5-band 2nd band, from 黑 色
        QTest::addColumn<QString>("caption");
        QTest::newRow("Down Down Return picks 红 色")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << "红色";
        QTest::newRow("Escape keeps 黑 色") << QList<int>{Qt::Key_Escape} << "黑色";
    }

    void focus_returns_to_the_band()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, caption);
        // The 5-band page is shown first, since 色环按钮5_2 lies on it.
        main_->child<QComboBox>("组合框1")->setCurrentIndex(1);
        auto* band = main_->child<ColourButton>("色环按钮5_2");
        QVERIFY(open_from_keyboard(band));
        for (int key : keys)
            QTest::keyClick(main_->picker()->windowHandle(), Qt::Key(key));
        // Wait until the picker is gone and the main window active again; the focus must then be
        // back on the band whose picker it was, and its caption shows the pick, or the old colour
        // after Escape.
        QTRY_VERIFY(!main_->picker());
        QTRY_COMPARE(QApplication::activeWindow(), &main_->window);
        QCOMPARE(QApplication::focusWidget(), band);
        QCOMPARE(band->text(), caption);
    }

    // Tab goes round every control of the window once, the bands and ↓ of
    // the page shown among them, and never into the hidden page.
    void tab_reaches_the_shown_page_only_data()
    {
        // band_count is 组合框1's index, 0 to 2; page lists the shown page's controls in the order
        // Tab must reach them.
        QTest::addColumn<int>("band_count");
        QTest::addColumn<QStringList>("page");
        QTest::newRow("4-band page") << 0
                                     << QStringList{"色环按钮4_1", "色环按钮4_2", "色环按钮4_3", "色环按钮4_4",
                                                    "按钮4"};
        QTest::newRow("5-band page") << 1 << QStringList{"色环按钮5_1", "色环按钮5_2", "色环按钮5_3",
                                                         "色环按钮5_4", "色环按钮5_5", "按钮5"};
        QTest::newRow("6-band page") << 2 << QStringList{"色环按钮6_1", "色环按钮6_2", "色环按钮6_3", "色环按钮6_4",
                                                         "色环按钮6_5", "色环按钮6_6", "按钮6",       "编辑框3"};
    }

    void tab_reaches_the_shown_page_only()
    {
        QFETCH(int, band_count);
        QFETCH(QStringList, page);
        // Switching the page must leave the focus in 编辑框1, where the round of Tabs starts and
        // ends.
        main_->child<QComboBox>("组合框1")->setCurrentIndex(band_count);
        QCOMPARE(QApplication::focusWidget(), main_->child<QWidget>("编辑框1"));
        QStringList reached;
        // Tab until the focus comes back to 编辑框1, at most 40 presses, so a round that never
        // returns ends and fails the comparison.
        do {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        } while (QApplication::focusWidget() != main_->child<QWidget>("编辑框1") && reached.size() < 40);
        // The fixed controls and the tab bar come first, then the shown page's bands, button and,
        // on the 6-band page, 编辑框3, then 组合框1 and 编辑框1; any control of a hidden page makes the
        // lists differ.
        const QStringList expected =
            QStringList{"组合框2", "编辑框2", "按钮2", "工具箱按钮", "按钮1", "qt_tabwidget_tabbar"} + page +
            QStringList{"组合框1", "编辑框1"};
        QCOMPARE(reached, expected);
    }
};

// QTEST_MAIN builds the QApplication and runs the private slots in declaration order, with init
// and cleanup around each test.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
