// The tool 阻值组合 of 工具箱: a target box that takes what 编辑框1 takes, in
// the unit of its own selector, a series selector and a box of values not to
// use. Enter in either box, or a change of a selector, asks for the best
// single part, the best two in series and in parallel, the best three and
// the best four, found exactly by core/solvers/combination.h from the parts
// not left out, off the window's thread; they stand in a table. The series
// selector lists, after the series, each 元件盒 of 我的电阻 that holds values
// ("我的：样品本"): the answer then uses only its values, within their
// quantities. An input
// without an answer is told on a line of the page and clears the table, so
// that no answer stands under a question it does not answer.
#pragma once

#include "toolkit/tool_page.h"

#include <memory>

class AnswerTable;
class BoxChoices;
class LatestAnswer;
class NumberEdit;
class QComboBox;
class SpokenLine;
struct CombinationReply;
struct PartsCollection;

class CombinationPage : public ToolPage {
    Q_OBJECT

public:
    explicit CombinationPage(QWidget* parent = nullptr);
    ~CombinationPage() override;

    void restore_inputs(QSettings& settings) override;
    void follow_in_tab_order(QWidget* before) override;

    // Asks for the answer to what the boxes say now.
    void answer();

    // The 元件盒 the series selector offers: those of the collection that
    // hold values. The choice stays on its 元件盒 while it is there, and the
    // answer follows a change of its values.
    void set_parts(const PartsCollection& collection);
    // 我的电阻 renamed a 元件盒: a choice of it stays on it.
    void follow_renamed_box(const QString& from, const QString& to);

private:
    void show_reply(const CombinationReply& reply);

    NumberEdit* target_ = nullptr;
    QComboBox* unit_ = nullptr;
    QComboBox* series_ = nullptr;
    NumberEdit* left_out_ = nullptr;
    SpokenLine* message_ = nullptr;
    AnswerTable* answer_ = nullptr;
    LatestAnswer* latest_ = nullptr;
    std::unique_ptr<BoxChoices> boxes_;  // listed after the series
};
