// The page 阻值组合 of 选择夹1: a target box that takes what 编辑框1 takes, in
// the unit of 组合框2, a series selector and a box of values not to use;
// Enter in either box or a change of the series shows the best single part,
// the best two in series and in parallel, the best three and the best four,
// found exactly by core/solvers/combination.h from the parts not left out. A target
// without an answer, or a value left out that cannot be read, is told on a
// line of the page, and nothing else changes.
#pragma once

#include <QWidget>

class Controls;
class NumberEdit;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class SpokenLine;

class CombinationPage : public QWidget {
    Q_OBJECT

public:
    // Reads the unit of 组合框2 through `controls`.
    CombinationPage(const Controls& controls, QWidget* parent = nullptr);

    // Shows the unit chosen in 组合框2 beside the target box; called when it changes.
    void show_unit();

    // Puts the page's controls next after `before` (the tab bar) in the order
    // Tab takes, as if they had been there from the start.
    void follow_in_tab_order(QWidget* before);

private:
    void answer();

    const Controls& controls_;
    NumberEdit* target_ = nullptr;
    QLabel* unit_ = nullptr;
    QComboBox* series_ = nullptr;
    NumberEdit* left_out_ = nullptr;
    SpokenLine* message_ = nullptr;
    QPlainTextEdit* answer_ = nullptr;
};

// Builds the tables of the larger series one at a time in the background
// (toolkit/background_work.h), so that their first answer finds them ready.
void prepare_combination_tables();
