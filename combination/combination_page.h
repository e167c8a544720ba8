// The tool 阻值组合 of 工具箱: a target box read by the one reader of typed
// values (a number in the unit of its own selector, the code, a prefix or
// unit sign), a series selector and a box of values not to use. The answer
// lives as every tool's does (toolkit/answer_life.h): any change takes it
// down, and Enter, leaving a box, a pause in typing or a pick asks for the
// best single part, the best two in series and in parallel, the best three
// and the best four, found exactly by core/solvers/combination.h from the
// parts not left out, off the window's thread. They stand in a table under
// the question they answer ("目标 3.3 KΩ · E24"), which a copy carries too.
// The series selector lists, after the series, each 元件盒 of 我的电阻 that
// holds values ("我的：样品本"): the answer then uses only its values,
// within their quantities. An input without an answer is told on a line of
// the page.
#pragma once

#include "toolkit/tool_page.h"

#include <memory>

class AnswerLife;
class AnswerTable;
class BoxChoices;
class NumberEdit;
class QComboBox;
class QLabel;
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

    // The 元件盒 the series selector offers: those of the collection that
    // hold values. The choice stays on its 元件盒 while it is there, and the
    // answer follows a change of its values.
    void set_parts(const PartsCollection& collection);
    // 我的电阻 renamed a 元件盒: a choice of it stays on it.
    void follow_renamed_box(const QString& from, const QString& to);

private:
    // Asks for the answer to what the boxes say now.
    void answer();
    void show_reply(const CombinationReply& reply);

    NumberEdit* target_ = nullptr;
    QComboBox* unit_ = nullptr;
    QComboBox* series_ = nullptr;
    NumberEdit* left_out_ = nullptr;
    SpokenLine* message_ = nullptr;
    QLabel* question_ = nullptr;  // the question the table answers
    AnswerTable* answer_ = nullptr;
    AnswerLife* life_ = nullptr;
    std::unique_ptr<BoxChoices> boxes_;  // listed after the series
};
