// The tool 阻值组合 of 工具箱: a target box that takes what 编辑框1 takes, in
// the unit of its own selector, a series selector and a box of values not to
// use. Enter in either box, or a change of a selector, asks for the best
// single part, the best two in series and in parallel, the best three and
// the best four, found exactly by core/solvers/combination.h from the parts
// not left out, off the window's thread; they stand in a table. An input
// without an answer is told on a line of the page and clears the table, so
// that no answer stands under a question it does not answer.
#pragma once

#include "toolkit/tool_page.h"

class AnswerTable;
class LatestAnswer;
class NumberEdit;
class QComboBox;
class SpokenLine;
struct CombinationReply;

class CombinationPage : public ToolPage {
    Q_OBJECT

public:
    explicit CombinationPage(QWidget* parent = nullptr);

    void save_inputs(QSettings& settings) const override;
    void restore_inputs(QSettings& settings) override;
    void follow_in_tab_order(QWidget* before) override;

    // Asks for the answer to what the boxes say now.
    void answer();

private:
    void show_reply(const CombinationReply& reply);

    NumberEdit* target_ = nullptr;
    QComboBox* unit_ = nullptr;
    QComboBox* series_ = nullptr;
    NumberEdit* left_out_ = nullptr;
    SpokenLine* message_ = nullptr;
    AnswerTable* answer_ = nullptr;
    LatestAnswer* latest_ = nullptr;
};
