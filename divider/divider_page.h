// The page 分压: what is asked (a divider, a regulator's feedback, a gain or
// a ratio), the boxes that mode reads, the series, the resistors' tolerance
// and the limits of R1 + R2 at the top; below them, in a scroll area, the
// best divider of two, three and four parts, the worst case and the circuit
// drawn. Enter in any box, or a change of a selector, answers from
// core/solvers/divider_text.h; input without an answer is told on a line of the
// page, and nothing else changes.
#pragma once

#include "toolkit/tool_page.h"

#include <vector>

class DividerCircuit;
class NumberEdit;
class QComboBox;
class QLabel;
class QScrollArea;
class QTextEdit;
class SpokenLine;
enum class DividerBox;
enum class DividerMode;

class DividerPage : public ToolPage {
    Q_OBJECT

public:
    explicit DividerPage(QWidget* parent = nullptr);

    void save_inputs(QSettings& settings) const override;
    void restore_inputs(QSettings& settings) override;
    // Puts the page's controls next after `before` (the tool list) in the
    // order Tab takes, the order in which they read.
    void follow_in_tab_order(QWidget* before) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A box with its caption and unit, shown only in the modes that read it.
    struct Box {
        DividerBox box;
        QWidget* edit;
        QLabel* caption;
        QLabel* unit;
    };

    void build_boxes();
    void show_mode_boxes();
    void answer();
    DividerMode chosen_mode() const;
    QString text_of(DividerBox box) const;

    QComboBox* mode_ = nullptr;
    QComboBox* series_ = nullptr;
    QComboBox* reference_ = nullptr;
    QComboBox* tolerance_ = nullptr;
    std::vector<Box> boxes_;
    SpokenLine* message_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QTextEdit* answer_ = nullptr;
    DividerCircuit* circuit_ = nullptr;
};

// Builds the search tables of every series on a thread of its own, the
// first shown series first, so that no answer waits for them.
void prepare_divider_tables_ahead();
