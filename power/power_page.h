// The tool 功率与封装 of 工具箱: a resistance, a voltage across it or a
// current through it (either gives the power) and the ambient temperature,
// read by the one reader of typed values; the answer is a table of the
// common packages (core/values/resistor_packages.h) with each one's rated
// power at that temperature, its working voltage, whether the part stays
// within both and the margin, the smallest that does marked ★. The answer
// lives as every tool's does (toolkit/answer_life.h).
#pragma once

#include "toolkit/tool_page.h"

class AnswerLife;
class AnswerTable;
class NumberEdit;
class QLabel;
class SpokenLine;
struct PowerReply;

class PowerPage : public ToolPage {
    Q_OBJECT

public:
    explicit PowerPage(QWidget* parent = nullptr);

    void restore_inputs(QSettings& settings) override;
    void follow_in_tab_order(QWidget* before) override;

private:
    void answer();
    void show_reply(const PowerReply& reply);

    NumberEdit* resistance_ = nullptr;
    NumberEdit* voltage_ = nullptr;
    NumberEdit* current_ = nullptr;
    NumberEdit* ambient_ = nullptr;
    SpokenLine* message_ = nullptr;
    QLabel* question_ = nullptr;
    QLabel* load_ = nullptr;
    AnswerTable* answer_ = nullptr;
    AnswerLife* life_ = nullptr;
};
