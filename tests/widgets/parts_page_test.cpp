// The page 我的电阻 on its own, driven as a user drives it: values typed
// with quantities, a text that is no value named, edits in place, the
// filter typed into the table, 删除 and Ctrl+Z, a pasted column, a series,
// the 元件盒 made, renamed and removed, import and export, a file problem
// told, and every control whole from the smallest size to a full screen.
#include "parts/parts_page.h"
#include "parts/parts_store.h"
#include "tests/widgets/kept_files.h"
#include "core/parts/part_value_text.h"
#include "core/parts/parts_file.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <random>

namespace {

const std::string my_box(first_box_name);

// Types TEXT into WIDGET as a keyboard or an input method does: one key
// press per character, Chinese ones included.
void type(QWidget* widget, const QString& text)
{
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
    }
}

}  // namespace

class PartsPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void starts_with_one_empty_box_and_names_its_controls();
    void enter_adds_the_values_typed_data();
    void enter_adds_the_values_typed();
    void a_text_that_is_no_value_is_named_and_nothing_added();
    void values_are_edited_in_place();
    void typing_in_the_table_filters_it();
    void the_table_follows_every_change_row_by_row();
    void ctrl_z_puts_back_deleted_values_and_boxes();
    void a_pasted_column_adds_its_values();
    void a_series_adds_every_value_between_its_limits();
    void boxes_are_made_renamed_and_noted();
    void export_and_import_carry_the_values_data();
    void export_and_import_carry_the_values();
    void a_file_that_is_no_list_is_refused_with_its_line();
    void a_gbk_file_is_read_and_kept_as_utf8_data();
    void a_gbk_file_is_read_and_kept_as_utf8();
    void a_decimal_comma_is_refused_wherever_values_come_in_data();
    void a_decimal_comma_is_refused_wherever_values_come_in();
    void an_edit_never_lands_in_another_box_data();
    void an_edit_never_lands_in_another_box();
    void a_file_problem_is_told_with_its_path();
    void a_save_that_failed_is_told_not_saved();
    void tab_reaches_every_control_in_order();
    void every_control_stands_whole_at_every_size_data();
    void every_control_stands_whole_at_every_size();

private:
    template <typename T = QWidget>
    T* child(const QString& name) const
    {
        auto* found = page_->findChild<T*>(name);
        if (!found)
            qFatal("no control named %s", qPrintable(name));
        return found;
    }
    QTableView* table() const { return child<QTableView>("阻值表"); }
    QString message() const { return child<QLabel>("我的电阻提示")->text(); }
    // The rows of the table as shown: "4.7\u00A0KΩ ×20", "0.47\u00A0Ω".
    QStringList rows() const;
    void enter(const QString& name, const QString& text);
    // Opens the cell with KEY, types TEXT over it and presses Enter;
    // returns the text the cell opened with.
    QString edit_cell(int row, int column, Qt::Key key, const QString& text);
    void make_page();
    std::vector<PartValue> saved_values(const std::string& box = my_box) const;

    QTemporaryDir data_home_;
    std::unique_ptr<QTemporaryDir> directory_;
    QString path_;
    std::unique_ptr<PartsStore> store_;
    std::unique_ptr<PartsPage> page_;
};

void PartsPageTest::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    qputenv("XDG_DATA_HOME", data_home_.path().toUtf8());
}

void PartsPageTest::init()
{
    directory_ = std::make_unique<QTemporaryDir>();
    path_ = directory_->filePath(QStringLiteral("parts.txt"));
    make_page();
}

void PartsPageTest::make_page()
{
    page_.reset();
    store_ = std::make_unique<PartsStore>(path_);
    page_ = std::make_unique<PartsPage>(*store_);
    page_->resize(480, 520);
    page_->show();
    QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
}

void PartsPageTest::cleanup()
{
    page_.reset();
    store_.reset();
}

QStringList PartsPageTest::rows() const
{
    QStringList shown;
    const QAbstractItemModel* model = table()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString quantity = model->index(row, 1).data().toString();
        shown << model->index(row, 0).data().toString() + (quantity.isEmpty() ? QString() : " ×" + quantity);
    }
    return shown;
}

void PartsPageTest::enter(const QString& name, const QString& text)
{
    auto* edit = child<QLineEdit>(name);
    edit->setFocus();
    edit->selectAll();
    type(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

QString PartsPageTest::edit_cell(int row, int column, Qt::Key key, const QString& text)
{
    QTableView* view = table();
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row, column));
    QTest::keyClick(view, key);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor)
        return QStringLiteral("no editor opened");
    const QString opened = editor->text();
    editor->selectAll();
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    type(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    return opened;
}

std::vector<PartValue> PartsPageTest::saved_values(const std::string& box) const
{
    // Saved on the background worker: read once its save has ended.
    if (!settled(*store_))
        return {};
    const PartsFileReading reading = read_parts_file(contents(path_).toStdString());
    const PartBox* found = box_named(reading.collection, box);
    return found ? found->values : std::vector<PartValue>{};
}

void PartsPageTest::starts_with_one_empty_box_and_names_its_controls()
{
    auto* boxes = child<QComboBox>("元件盒");
    QCOMPARE(boxes->count(), 1);
    QCOMPARE(boxes->currentText(), QStringLiteral("我的元件盒"));
    QCOMPARE(child<QLineEdit>("元件盒名称")->text(), QStringLiteral("我的元件盒"));
    QCOMPARE(table()->model()->rowCount(), 0);
    QCOMPARE(table()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("阻值"));
    QCOMPARE(table()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("数量"));
    QCOMPARE(table()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("备注"));
    for (const char* name : {"元件盒", "元件盒名称", "阻值表", "添加阻值", "单位", "筛选阻值", "从系列添加"})
        QCOMPARE(child(QString::fromUtf8(name))->accessibleName(), QString::fromUtf8(name));
    for (const char* name : {"新建元件盒", "重命名元件盒", "删除元件盒", "删除阻值", "撤销", "导入", "导出"})
        QVERIFY(!child<QPushButton>(QString::fromUtf8(name))->accessibleName().isEmpty());
    QVERIFY(child<QLabel>("文件位置")->text().contains(path_));
    QVERIFY(child<QLabel>("文件提示")->isHidden());
}

void PartsPageTest::enter_adds_the_values_typed_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("the code with quantities")
        << "Ω" << QStringList{"4K7×20, 10K*50"} << QStringList{"4.7\u00A0KΩ ×20", "10\u00A0KΩ ×50"};
    QTest::newRow("decimals in the unit chosen, blanks and the Chinese comma")
        << "KΩ" << QStringList{"4.7 0.47，1"} << QStringList{"470\u00A0Ω", "1\u00A0KΩ", "4.7\u00A0KΩ"};
    QTest::newRow("a value already there adds to its quantity")
        << "Ω" << QStringList{"4K7×20", "4K7 ×5", "R47", "0.47×3"} << QStringList{"0.47\u00A0Ω ×3", "4.7\u00A0KΩ ×25"};
}

void PartsPageTest::enter_adds_the_values_typed()
{
    QFETCH(QString, unit);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, rows);
    child<QComboBox>("单位")->setCurrentText(unit);
    for (const QString& line : lines) {
        enter("添加阻值", line);
        QCOMPARE(child<QLineEdit>("添加阻值")->text(), QString());
    }
    QTRY_COMPARE(this->rows(), rows);
    QCOMPARE(saved_values().size(), std::size_t(rows.size()));
}

void PartsPageTest::a_text_that_is_no_value_is_named_and_nothing_added()
{
    enter("添加阻值", "4K7");
    const QStringList before{"4.7\u00A0KΩ"};
    QTRY_COMPARE(rows(), before);
    for (const QString& line :
         {QStringLiteral("10K, abc, 22K"), QStringLiteral("10K 4.701"), QStringLiteral("2000M")}) {
        enter("添加阻值", line);
        QCOMPARE(child<QLineEdit>("添加阻值")->text(), line);  // kept, to be mended
        QTest::qWait(0);
        QCOMPARE(rows(), before);
    }
    QCOMPARE(message(), QStringLiteral("没有添加：「2000M」不在 0.01 Ω 到 1 GΩ 之间"));
    enter("添加阻值", "10K, abc, 22K");
    QCOMPARE(message(), QStringLiteral("没有添加：「abc」不是阻值"));
    QCOMPARE(saved_values(), (std::vector<PartValue>{{470000, std::nullopt}}));
}

void PartsPageTest::values_are_edited_in_place()
{
    enter("添加阻值", "4K7×20 10K");
    QTRY_COMPARE(rows().size(), 2);
    // The quantity of 4.7 KΩ: Enter opens the cell, typing replaces it.
    QCOMPARE(edit_cell(0, 1, Qt::Key_Return, "7"), QStringLiteral("20"));
    QTRY_COMPARE(rows(), (QStringList{"4.7\u00A0KΩ ×7", "10\u00A0KΩ"}));
    // 10 KΩ made 1 KΩ (F2 opens the cell too): the table stays in order.
    QCOMPARE(edit_cell(1, 0, Qt::Key_F2, "1K"), QStringLiteral("10K"));
    QTRY_COMPARE(rows(), (QStringList{"1\u00A0KΩ", "4.7\u00A0KΩ ×7"}));
    QCOMPARE(table()->currentIndex(), table()->model()->index(0, 0));  // the keyboard stays on the value
    // A quantity that is none is refused, and the cell keeps its own.
    QCOMPARE(edit_cell(1, 1, Qt::Key_Return, "many"), QStringLiteral("7"));
    QTRY_VERIFY(message().startsWith(QStringLiteral("数量须是 0 到")));
    QCOMPARE(rows(), (QStringList{"1\u00A0KΩ", "4.7\u00A0KΩ ×7"}));
    QCOMPARE(saved_values(), (std::vector<PartValue>{{100000, std::nullopt}, {470000, 7}}));
    // An emptied cell makes the quantity unknown; a value's own note.
    QCOMPARE(edit_cell(1, 1, Qt::Key_Return, ""), QStringLiteral("7"));
    QTRY_COMPARE(rows(), (QStringList{"1\u00A0KΩ", "4.7\u00A0KΩ"}));
    QCOMPARE(edit_cell(0, 2, Qt::Key_Return, "卷 A"), QString());
    QTRY_COMPARE(table()->model()->index(0, 2).data().toString(), QStringLiteral("卷 A"));
    QCOMPARE(saved_values(), (std::vector<PartValue>{{100000, std::nullopt, "卷 A"}, {470000, std::nullopt}}));
}

void PartsPageTest::typing_in_the_table_filters_it()
{
    enter("添加阻值", "4K7 47K 4K75 10K R47");
    QTRY_COMPARE(rows().size(), 5);
    table()->setFocus();
    type(table(), "4");  // into the filter, where the next keys go
    type(QApplication::focusWidget(), "k7");
    QCOMPARE(child<QLineEdit>("筛选阻值")->text(), QStringLiteral("4k7"));
    QVERIFY(child<QLineEdit>("筛选阻值")->hasFocus());
    QCOMPARE(rows(), (QStringList{"4.7\u00A0KΩ", "4.75\u00A0KΩ"}));
    // By ohms and by the value's text too; ↓ goes back to the table.
    child<QLineEdit>("筛选阻值")->setText("47000");
    QCOMPARE(rows(), (QStringList{"47\u00A0KΩ"}));
    child<QLineEdit>("筛选阻值")->setText("0.47\u00A0Ω");
    QCOMPARE(rows(), (QStringList{"0.47\u00A0Ω"}));
    QTest::keyClick(child<QLineEdit>("筛选阻值"), Qt::Key_Down);
    QVERIFY(table()->hasFocus());
    child<QLineEdit>("筛选阻值")->clear();
    QCOMPARE(rows().size(), 5);
}

// Seeded changes of every kind, some from another program: after each the
// table, brought up to date row by row, shows the box exactly, and Qt's
// model checker finds every row taken out and put in told as it should be.
void PartsPageTest::the_table_follows_every_change_row_by_row()
{
    QAbstractItemModelTester checker(table()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    PartsStore other(path_);
    std::mt19937 random(36);
    const auto some_values = [&] {
        std::vector<PartValue> values;
        for (std::uint32_t n = random() % 6; n > 0; --n)
            values.push_back({Centiohms(100 * (1 + random() % 40)), std::int64_t(random() % 3)});
        return values;
    };
    for (int step = 0; step < 60; ++step) {
        PartsStore& store = step % 5 == 4 ? other : *store_;
        const std::vector<PartValue> values = some_values();
        std::vector<Centiohms> removed;
        for (const PartValue& value : values)
            removed.push_back(value.value);
        const Centiohms any = values.empty() ? 100 : values.front().value;
        switch (random() % 4) {
        case 0:
        case 1: store.change([=](PartsCollection& p) { return add_values(p, my_box, values); }); break;
        case 2: store.remove_values(my_box, removed); break;
        default: store.change([=](PartsCollection& p) { return set_quantity(p, my_box, any, std::nullopt); });
        }
        QStringList wanted;
        QTRY_COMPARE_WITH_TIMEOUT(store_->collection(), other.collection(), 10000);
        for (const PartValue& value : box_named(store_->collection(), my_box)->values)
            wanted << QString::fromStdString(part_value_text(value.value)) +
                          (value.quantity ? " ×" + QString::number(*value.quantity) : QString());
        QTRY_COMPARE(rows(), wanted);
    }
}

void PartsPageTest::ctrl_z_puts_back_deleted_values_and_boxes()
{
    enter("添加阻值", "4K7×20 10K 1M×0");
    QTRY_COMPARE(rows().size(), 3);
    QTableView* view = table();
    view->setFocus();
    view->selectionModel()->select(view->model()->index(0, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->selectionModel()->select(view->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(view, Qt::Key_Delete);
    QTRY_COMPARE(rows(), (QStringList{"10\u00A0KΩ"}));
    QCOMPARE(view->currentIndex(), view->model()->index(0, 0));  // the keyboard goes on from the row left
    QCOMPARE(saved_values().size(), std::size_t(1));
    auto* undo = child<QPushButton>("撤销");
    QCOMPARE(undo->text(), QStringLiteral("撤销（2）"));  // the add, the deletion
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(rows(), (QStringList{"4.7\u00A0KΩ ×20", "10\u00A0KΩ", "1\u00A0MΩ ×0"}));
    QCOMPARE(saved_values().size(), std::size_t(3));

    // The box itself, from its 删除 button, then Ctrl+Z from the table.
    child<QPushButton>("删除元件盒")->click();
    QCOMPARE(child<QComboBox>("元件盒")->count(), 0);
    QVERIFY(!view->isEnabled());
    QVERIFY(message().contains(QStringLiteral("Ctrl+Z")));
    // Ready the moment the message offers it, and one step puts it all back.
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("撤销（2）"));
    QCOMPARE(undo->accessibleName(), undo->text());
    child<QComboBox>("元件盒")->setFocus();
    QTest::keyClick(child<QComboBox>("元件盒"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(child<QComboBox>("元件盒")->currentText(), QStringLiteral("我的元件盒"));
    QTRY_COMPARE(rows(), (QStringList{"4.7\u00A0KΩ ×20", "10\u00A0KΩ", "1\u00A0MΩ ×0"}));
    QCOMPARE(undo->text(), QStringLiteral("撤销（1）"));
    // The add itself, from the button; then nothing is left to undo.
    undo->click();
    QTRY_COMPARE(rows(), QStringList{});
    QCOMPARE(undo->text(), QStringLiteral("撤销"));
    QVERIFY(!undo->isEnabled());
    QVERIFY(saved_values().empty());
}

void PartsPageTest::a_pasted_column_adds_its_values()
{
    child<QComboBox>("单位")->setCurrentText("KΩ");
    table()->setFocus();
    QGuiApplication::clipboard()->setText("4.7\r\n10\r\n0.47\r\n");
    QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(rows(), (QStringList{"470\u00A0Ω", "4.7\u00A0KΩ", "10\u00A0KΩ"}));
    // Two columns, value and quantity, as a spreadsheet copies them.
    QGuiApplication::clipboard()->setText("4K7\t20\n1M\t\n");
    QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(rows(), (QStringList{"470\u00A0Ω", "4.7\u00A0KΩ ×20", "10\u00A0KΩ", "1\u00A0MΩ"}));
    // A column with a text that is no value adds nothing and names its line.
    QGuiApplication::clipboard()->setText("22\nabc\n");
    QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(message(), QStringLiteral("没有粘贴：第 2 行「abc」：「abc」不是阻值"));
    QCOMPARE(rows().size(), 4);
}

void PartsPageTest::a_series_adds_every_value_between_its_limits()
{
    child<QComboBox>("添加系列")->setCurrentText("E12");
    enter("系列下限", "3K3");  // up to 10K, the upper limit's first text
    QTRY_COMPARE(rows(), (QStringList{"3.3\u00A0KΩ", "3.9\u00A0KΩ", "4.7\u00A0KΩ", "5.6\u00A0KΩ", "6.8\u00A0KΩ",
                                      "8.2\u00A0KΩ", "10\u00A0KΩ"}));
    child<QComboBox>("添加系列")->setCurrentText("E3");
    child<QLineEdit>("系列下限")->setText("0.01");
    child<QLineEdit>("系列上限")->setText("1");
    child<QPushButton>("从系列添加")->click();
    QTRY_COMPARE(rows().first(), QStringLiteral("0.01\u00A0Ω"));
    QCOMPARE(rows().mid(0, 5), (QStringList{"0.01\u00A0Ω", "0.1\u00A0Ω", "0.22\u00A0Ω", "0.47\u00A0Ω", "1\u00A0Ω"}));
    QCOMPARE(rows().size(), 7 + 5);
    // Only the values not held yet are counted as added.
    child<QComboBox>("添加系列")->setCurrentText("E6");
    enter("系列上限", "10");
    QCOMPARE(message(), QStringLiteral("已从 E6 添加 9 个阻值，另有 5 个已在元件盒中"));
    QTRY_COMPARE(rows().size(), 7 + 5 + 9);
    // Limits that are no values add nothing.
    enter("系列上限", "abc");
    QCOMPARE(message(), QStringLiteral("没有添加：「abc」不是阻值"));
    QCOMPARE(rows().size(), 7 + 5 + 9);
}

void PartsPageTest::boxes_are_made_renamed_and_noted()
{
    auto* boxes = child<QComboBox>("元件盒");
    auto* name = child<QLineEdit>("元件盒名称");
    // A name typed, then 新建: a box of that name, shown.
    name->setText("0603 样品本");
    child<QPushButton>("新建元件盒")->click();
    QCOMPARE(boxes->count(), 2);
    QCOMPARE(boxes->currentText(), QStringLiteral("0603 样品本"));
    enter("添加阻值", "4K7×50");
    enter("元件盒备注", "1%，0.1 W");
    // 新建 with the shown box's name: a new name, ready to be typed over.
    child<QPushButton>("新建元件盒")->click();
    QCOMPARE(boxes->currentText(), QStringLiteral("新元件盒"));
    QVERIFY(name->hasFocus());
    QCOMPARE(name->selectedText(), QStringLiteral("新元件盒"));
    type(name, "直插 1/4W 电阻包");
    QTest::keyClick(name, Qt::Key_Return);  // Enter renames
    QCOMPARE(boxes->currentText(), QStringLiteral("直插 1/4W 电阻包"));
    QCOMPARE(rows(), QStringList{});
    // A taken name is refused and said.
    name->setText("0603 样品本");
    child<QPushButton>("重命名元件盒")->click();
    QCOMPARE(message(), QStringLiteral("已有元件盒「0603 样品本」"));
    QCOMPARE(boxes->currentText(), QStringLiteral("直插 1/4W 电阻包"));

    boxes->setCurrentIndex(1);
    QCOMPARE(name->text(), QStringLiteral("0603 样品本"));
    QCOMPARE(child<QLineEdit>("元件盒备注")->text(), QStringLiteral("1%，0.1 W"));
    QTRY_COMPARE(rows(), QStringList{"4.7\u00A0KΩ ×50"});
    // Removed, the next box is shown; put back, the box is shown again.
    child<QPushButton>("删除元件盒")->click();
    QCOMPARE(boxes->currentText(), QStringLiteral("直插 1/4W 电阻包"));
    child<QPushButton>("撤销")->click();
    QCOMPARE(boxes->currentText(), QStringLiteral("0603 样品本"));
    QTRY_COMPARE(rows(), QStringList{"4.7\u00A0KΩ ×50"});
    // All of it in the file, read by the next start.
    make_page();
    QCOMPARE(store_->collection(),
             (PartsCollection{{PartBox{my_box, "", {}}, PartBox{"0603 样品本", "1%，0.1 W", {{470000, 50}}},
                               PartBox{"直插 1/4W 电阻包", "", {}}}}));
}

void PartsPageTest::export_and_import_carry_the_values_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("CSV") << "values.csv" << QByteArray("阻值,数量,备注\n,,1%\nR47,,\n4K7,20,\n1M,0,\n");
    QTest::newRow("a list") << "values.txt" << QByteArray("R47\n4K7×20\n1M×0\n");
}

void PartsPageTest::export_and_import_carry_the_values()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, written);
    enter("添加阻值", "4K7×20 R47 1M×0");
    enter("元件盒备注", "1%");
    const QString path = directory_->filePath(file);
    QVERIFY(page_->export_file(path));
    QFile exported(path);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QCOMPARE(exported.readAll(), written);

    child<QLineEdit>("元件盒名称")->setText("别的盒子");
    child<QPushButton>("新建元件盒")->click();
    QVERIFY(page_->import_file(path));
    QTRY_COMPARE(rows(), (QStringList{"0.47\u00A0Ω", "4.7\u00A0KΩ ×20", "1\u00A0MΩ ×0"}));
    QCOMPARE(saved_values("别的盒子"), saved_values());
}

void PartsPageTest::a_file_that_is_no_list_is_refused_with_its_line()
{
    enter("添加阻值", "4K7");
    QTRY_COMPARE(rows(), QStringList{"4.7\u00A0KΩ"});
    const QString path = directory_->filePath("bad.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("阻值,数量,备注\n10K,5,\n22K,lots,\n");
    file.close();
    QVERIFY(!page_->import_file(path));
    QCOMPARE(message(), QStringLiteral("没有导入 %1：第 3 行「22K,lots,」：数量须是 0 到 999999999 的整数").arg(path));
    QTest::qWait(0);
    QCOMPARE(rows(), QStringList{"4.7\u00A0KΩ"});
    QVERIFY(!page_->import_file(directory_->filePath("missing.csv")));
    QVERIFY(message().startsWith(QStringLiteral("无法读取")));
}

namespace {

// GBK: "阻值,数量,备注", "精密", "卷".
const QByteArray gbk_titles("\xD7\xE8\xD6\xB5,\xCA\xFD\xC1\xBF,\xB1\xB8\xD7\xA2\n");
const QByteArray gbk_precise("\xBE\xAB\xC3\xDC");
const QByteArray gbk_reel("\xBE\xED");

}  // namespace

void PartsPageTest::a_gbk_file_is_read_and_kept_as_utf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QString>("said");  // what the message holds
    const QByteArray rows_of_notes = "4K7,20," + gbk_precise + "\n10K,,\n22K,1," + gbk_reel + "\n";
    QTest::newRow("GBK without a title row")
        << rows_of_notes << QStringList{"4.7\u00A0KΩ ×20", "10\u00A0KΩ", "22\u00A0KΩ ×1"}
        << QStringList{"精密", "", "卷"} << "已从";
    QTest::newRow("GBK with a title row")
        << gbk_titles + rows_of_notes << QStringList{"4.7\u00A0KΩ ×20", "10\u00A0KΩ", "22\u00A0KΩ ×1"}
        << QStringList{"精密", "", "卷"} << "已从";
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF阻值,数量,备注\n4K7,20,精密\n")
                                         << QStringList{"4.7\u00A0KΩ ×20"} << QStringList{"精密"} << "已从";
    QTest::newRow("a bad row of GBK named without mojibake")
        << gbk_titles + "4K7,20," + gbk_precise + "\n" + gbk_reel + ",1,\n"
        << QStringList{} << QStringList{} << "第 3 行「卷,1,」：「卷」不是阻值";
    QTest::newRow("UTF-16 refused by name") << QByteArray("\xFF\xFE"
                                                          "4\0K\0"
                                                          "7\0",
                                                          8)
                                            << QStringList{} << QStringList{} << "UTF-16";
    QTest::newRow("Latin-1 refused by name")
        << QByteArray("4K7,1,caf\xE9\n") << QStringList{} << QStringList{} << "Latin-1";
}

// Whatever the file's encoding, only UTF-8 reaches the box and its file.
void PartsPageTest::a_gbk_file_is_read_and_kept_as_utf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, notes);
    QFETCH(QString, said);
    const QString path = directory_->filePath("导入.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QCOMPARE(page_->import_file(path), !rows.isEmpty());
    QVERIFY2(message().contains(said), qPrintable(message()));
    QTRY_COMPARE(this->rows(), rows);
    QStringList shown_notes;
    for (int row = 0; row < table()->model()->rowCount(); ++row)
        shown_notes << table()->model()->index(row, 2).data().toString();
    QCOMPARE(shown_notes, notes);
    if (rows.isEmpty())
        return;
    QVERIFY(settled(*store_));
    const QByteArray text = contents(path_);
    QVERIFY(text.contains("value_note=精密"));
    const PartsFileReading reading = read_parts_file(text.toStdString());
    QVERIFY(!reading.problem);
    QCOMPARE(reading.collection, store_->collection());
}

void PartsPageTest::a_decimal_comma_is_refused_wherever_values_come_in_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("message");
    const QString why = QStringLiteral("「4,7K」中的逗号是小数点还是分隔？小数点请写“.”（4.7K），分隔请在逗号后加空格");
    QTest::newRow("typed") << "typed"
                           << "没有添加：" + why;
    QTest::newRow("pasted") << "pasted"
                            << "没有粘贴：第 1 行「4,7K」：" + why;
    QTest::newRow("imported") << "imported"
                              << "没有导入 %1：第 1 行「4,7K」：" + why;
}

void PartsPageTest::a_decimal_comma_is_refused_wherever_values_come_in()
{
    QFETCH(QString, how);
    QFETCH(QString, message);
    const QString path = directory_->filePath("values.csv");
    if (how == "typed") {
        enter("添加阻值", "4,7K");
    } else if (how == "pasted") {
        table()->setFocus();
        QGuiApplication::clipboard()->setText("4,7K\n");
        QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("4,7K\n");
        file.close();
        QVERIFY(!page_->import_file(path));
    }
    QCOMPARE(this->message(), message.contains("%1") ? message.arg(path) : message);
    QTest::qWait(0);
    QCOMPARE(rows(), QStringList{});
    QVERIFY(!store_->can_undo());
}

void PartsPageTest::an_edit_never_lands_in_another_box_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("a pending add") << "添加阻值";
    QTest::newRow("a half-typed note") << "元件盒备注";
}

// Another program removes the box shown while an edit is under way: the
// page stays on it, the edit is refused and said, and the box the page
// could have slid onto keeps what it had.
void PartsPageTest::an_edit_never_lands_in_another_box()
{
    QFETCH(QString, edit);
    QCOMPARE(store_->change([](PartsCollection& p) { return add_values(p, my_box, {{470000, 1}}); }), QString());
    QCOMPARE(store_->change([](PartsCollection& p) {
        add_box(p, "别的");
        return set_box_note(p, "别的", "原来的备注");
    }),
             QString());
    auto* boxes = child<QComboBox>("元件盒");
    QCOMPARE(boxes->currentText(), QString::fromStdString(my_box));
    auto* typed = child<QLineEdit>(edit);
    typed->setFocus();
    typed->selectAll();
    type(typed, "4K7");  // not yet entered

    PartsStore other(path_);
    QCOMPARE(other.remove_box(my_box), QString());
    QTRY_COMPARE_WITH_TIMEOUT(boxes->currentIndex(), -1, 10000);  // seen through the file's change
    QVERIFY(message().contains(QStringLiteral("已被另一个程序删除")));
    QCOMPARE(typed->text(), QStringLiteral("4K7"));  // what was typed stays
    if (edit == "添加阻值") {
        QTest::keyClick(typed, Qt::Key_Return);
        QCOMPARE(message(), QStringLiteral("没有添加：没有元件盒「我的元件盒」"));
    } else {
        child("添加阻值")->setFocus();  // the note's editing ends
        QCOMPARE(message(), QStringLiteral("备注没有保存：没有元件盒「我的元件盒」"));
    }
    const PartsCollection kept{{PartBox{"别的", "原来的备注", {}}}};
    QCOMPARE(store_->collection(), kept);
    QCOMPARE(PartsStore(path_).collection(), kept);
    // Chosen by the user, the other box takes edits.
    boxes->setCurrentIndex(0);
    enter("添加阻值", "10K");
    QTRY_COMPARE(rows(), QStringList{"10\u00A0KΩ"});
    QCOMPARE(child<QLineEdit>("元件盒备注")->text(), QStringLiteral("原来的备注"));
}

void PartsPageTest::a_file_problem_is_told_with_its_path()
{
    page_.reset();
    store_.reset();
    QFile file(path_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("version=1\n[box]\nname=我的元件盒\nvalue=4700 20\nvalue=oops\n");
    file.close();
    make_page();
    auto* told = child<QLabel>("文件提示");
    QVERIFY(told->isVisible());
    QVERIFY2(told->text().contains(QStringLiteral("第 5 行「value=oops」")), qPrintable(told->text()));
    QVERIFY(told->text().contains(path_ + ".unreadable-"));
    QCOMPARE(rows(), QStringList{"4.7\u00A0KΩ ×20"});
}

// The change is shown at once and its save runs after: when the disk is
// full, what was said added is then said not saved, with the cause, beside
// the file's line.
void PartsPageTest::a_save_that_failed_is_told_not_saved()
{
    store_->set_write_fault([](WriteStep step) { return step == WriteStep::piece ? ENOSPC : 0; });
    enter("添加阻值", "4K7×20");
    QTRY_COMPARE(rows(), QStringList{"4.7\u00A0KΩ ×20"});
    QTRY_VERIFY2(
        message().startsWith(QStringLiteral("修改已记在本窗口中，但还没有保存：磁盘已满（设备上没有剩余空间）")),
        qPrintable(message()));
    auto* told = child<QLabel>("文件提示");
    QTRY_VERIFY(told->isVisible());
    QVERIFY2(told->text().contains(QStringLiteral("无法写入 %1：磁盘已满").arg(QDir::toNativeSeparators(path_))),
             qPrintable(told->text()));
    QVERIFY(!QFile::exists(path_));
    // Saved with the next change once there is room.
    store_->set_write_fault({});
    enter("添加阻值", "10K");
    QCOMPARE(saved_values(), (std::vector<PartValue>{{470000, 20}, {1000000, std::nullopt}}));
    QTRY_VERIFY(!told->isVisible());
}

void PartsPageTest::tab_reaches_every_control_in_order()
{
    const QStringList order{"元件盒",   "新建元件盒", "重命名元件盒", "删除元件盒", "元件盒名称", "元件盒备注",
                            "添加阻值", "单位",       "添加系列",     "系列下限",   "系列上限",   "从系列添加",
                            "筛选阻值", "阻值表",     "删除阻值",     "导入",       "导出"};
    child("元件盒")->setFocus(Qt::TabFocusReason);
    QStringList reached{QApplication::focusWidget()->objectName()};
    for (int tab = 1; tab < order.size(); ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, order);  // 撤销删除 waits, disabled, for something to undo
}

void PartsPageTest::every_control_stands_whole_at_every_size_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("smallest") << QSize(0, 0);
    QTest::newRow("a window") << QSize(640, 480);
    QTest::newRow("a full screen") << QSize(1920, 1080);
}

// Every control within the page and clear of the others, no smaller than
// it asks to be, the table growing with the page.
void PartsPageTest::every_control_stands_whole_at_every_size()
{
    QFETCH(QSize, size);
    enter("添加阻值", "4K7×20 10K");
    page_->resize(size.expandedTo(page_->minimumSizeHint()));
    QTRY_COMPARE(page_->size(), size.expandedTo(page_->minimumSizeHint()));
    QVERIFY(page_->minimumSizeHint().width() <= 480);
    QList<QWidget*> controls;
    for (QWidget* widget : page_->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                             qobject_cast<QPushButton*>(widget) || qobject_cast<QTableView*>(widget);
        if (control && widget->isVisible() && widget->parentWidget() == child("我的电阻内容"))
            controls << widget;
    }
    QCOMPARE(controls.size(), 18);
    for (QWidget* control : controls) {
        const QRect place(control->mapTo(page_.get(), QPoint(0, 0)), control->size());
        QVERIFY2(page_->rect().contains(place), qPrintable(control->objectName()));
        QVERIFY2(control->width() >= control->minimumSizeHint().width(), qPrintable(control->objectName()));
        QVERIFY2(control->height() >= control->minimumSizeHint().height(), qPrintable(control->objectName()));
        for (QWidget* other : controls)
            if (other != control)
                QVERIFY2(!place.intersects(QRect(other->mapTo(page_.get(), QPoint(0, 0)), other->size())),
                         qPrintable(control->objectName() + " " + other->objectName()));
    }
    QVERIFY(table()->height() >= page_->height() / 4);
    // On a wide screen the contents stand in the middle, at a readable width.
    const QRect contents(child("我的电阻内容")->mapTo(page_.get(), QPoint(0, 0)), child("我的电阻内容")->size());
    QVERIFY(contents.width() <= 60 * page_->fontMetrics().height());
    QVERIFY(qAbs(contents.left() - (page_->width() - contents.right() - 1)) <= 2);
}

QTEST_MAIN(PartsPageTest)
#include "parts_page_test.moc"
