// The tool 电阻网络 of 工具箱: a network typed as "4K7 + 10K ∥ 10K" (∥,
// // or || for parallel, binding tighter than +, parentheses, "10K/1%" for
// a part's own tolerance, a line of 阻值组合's answer pasted, or a value
// alone), the tolerance of parts that name none (picked or typed), an
// optional voltage across it or current through it, and the power rating
// each part is held to. The answer, made by core/solvers/network_answer.h
// off the window's thread, stands under the question it answers: the
// value and its range, the network drawn with each part's bands, a table
// of the parts with their loads, and a line for each part over its rating;
// 复制 and Ctrl+C in the table copy all of it. It lives as every tool's
// does (toolkit/answer_life.h): any change takes it down, drawing
// included; Enter, leaving a box, a pause in typing or a pick asks again.
// A refused input says why on the page's spoken line.
#pragma once

#include "toolkit/tool_page.h"

class AnswerLife;
class AnswerTable;
class NetworkDrawing;
class QComboBox;
class QLabel;
class QLineEdit;
class SpokenLine;
struct NetworkAnswer;

class NetworkPage : public ToolPage {
    Q_OBJECT

public:
    explicit NetworkPage(QWidget* parent = nullptr);

    void restore_inputs(QSettings& settings) override;
    void follow_in_tab_order(QWidget* before) override;

    // The whole answer as 复制 gives it; empty while none is shown.
    QString answer_text() const;

signals:
    // An answer or a refusal was shown: the newest question's.
    void answer_shown();

private:
    void answer();
    void take_down_answer();
    void show_reply(const NetworkAnswer& answer);

    QLineEdit* network_ = nullptr;
    QComboBox* tolerance_ = nullptr;
    QLineEdit* drive_ = nullptr;
    QComboBox* rating_ = nullptr;
    SpokenLine* message_ = nullptr;
    QLabel* question_ = nullptr;  // the question the answer answers
    QLabel* summary_ = nullptr;   // the value, its range, what the whole carries
    NetworkDrawing* drawing_ = nullptr;
    AnswerTable* table_ = nullptr;
    QLabel* ratings_ = nullptr;  // the parts over the rating, or that none is
    AnswerLife* life_ = nullptr;
};
