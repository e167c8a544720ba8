// The page 分压, a tool of 工具箱: what is asked (a divider, a regulator's
// feedback, a gain or a ratio), the boxes that mode reads, the series, the
// resistors' tolerance, the legs' power rating and the limits of R1 + R2 in
// a grid, the circuit drawn beside them; below, the best divider of two,
// three and four parts as a table, what was left out of it, and the worst
// case of the chosen line, under the question they answer ("分压 12 V → 5 V ·
// E24 · 1 KΩ–1 MΩ"), which a copy carries too. The answer lives as every
// tool's does (toolkit/answer_life.h): any change takes it down, drawing
// included, and Enter, leaving a box, a pause in typing or a pick asks
// core/solvers/divider_text.h again on the background thread, "正在计算…"
// on the message line meanwhile. A refused input says why there. The series
// selector lists, after the series, each 元件盒 of 我的电阻 that holds values
// ("我的：样品本"): the answer then uses only its values, within their
// quantities.
#pragma once

#include "toolkit/tool_page.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

class AnswerLife;
class BoxChoices;
class DividerTable;
class DividerCircuit;
class DividerSpreadChart;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class SpokenLine;
enum class DividerBox;
enum class DividerMode;
struct DividerReply;
struct DividerRequest;
struct PartsCollection;

class DividerPage : public ToolPage {
    Q_OBJECT

public:
    explicit DividerPage(QWidget* parent = nullptr);
    ~DividerPage() override;

    void restore_inputs(QSettings& settings) override;
    // Puts the page's controls next after `before` in the order Tab takes,
    // the order in which they read.
    void follow_in_tab_order(QWidget* before) override;

    // The 元件盒 the series selector offers: those of the collection that
    // hold values; the answer follows a change of the chosen one's values.
    void set_parts(const PartsCollection& collection);
    // 我的电阻 renamed a 元件盒: a choice of it stays on it.
    void follow_renamed_box(const QString& from, const QString& to);

    // The whole answer as plain text, as 复制 puts it on the clipboard; empty
    // while none is shown.
    QString answer_text() const;

signals:
    // An answer or a refusal was shown: the newest question's.
    void answer_shown();

private:
    // A box with its caption and unit, shown only in the modes that read it.
    struct Box {
        DividerBox box;
        QLineEdit* edit;  // the line edit of 参考电压's list for that box
        QWidget* field;   // the box itself: the line edit, or the list
        QLabel* caption;
        QLabel* unit;
    };

    void build_boxes();
    void lay_out_boxes();
    void answer();
    void take_down_answer();
    void show_reply(const DividerReply& reply);
    void show_line(int line);
    DividerRequest request() const;
    DividerMode chosen_mode() const;
    void show_mode_inputs();
    void list_references();
    void pick_reference_at(int index);
    void remember_inputs();
    void spread_shared_inputs(QSettings& settings) const;
    QLineEdit* box_edit(DividerBox which) const;

    QGridLayout* grid_ = nullptr;
    QComboBox* mode_ = nullptr;
    QComboBox* series_ = nullptr;
    std::unique_ptr<BoxChoices> part_boxes_;  // the 元件盒 listed in series_ after the series
    QComboBox* reference_ = nullptr;
    QComboBox* tolerance_ = nullptr;
    QComboBox* power_ = nullptr;
    QComboBox* limit_unit_ = nullptr;
    QLabel* mode_caption_ = nullptr;
    QLabel* series_caption_ = nullptr;
    QLabel* tolerance_caption_ = nullptr;
    QLabel* power_caption_ = nullptr;
    std::vector<Box> boxes_;
    SpokenLine* message_ = nullptr;
    SpokenLine* switched_ = nullptr;  // what a reference's pick changed: the mode, the pin current
    DividerTable* table_ = nullptr;
    QLabel* question_ = nullptr;  // the question the table answers
    QLabel* notes_ = nullptr;
    QLabel* worst_ = nullptr;
    DividerSpreadChart* spread_ = nullptr;  // the chosen line's spread, under its worst case
    QWidget* drawings_ = nullptr;           // the circuit and the spread, beside the boxes
    DividerCircuit* circuit_ = nullptr;
    AnswerLife* life_ = nullptr;
    QWidget* tab_before_ = nullptr;
    std::shared_ptr<const DividerReply> reply_;  // the answer shown, none while working
    int shown_line_ = -1;
    // The texts each mode keeps while another is shown, by box.
    DividerMode shown_mode_{};
    std::array<std::map<DividerBox, QString>, 6> typed_;
};
