// The tool LED 限流 of 工具箱: the series resistor of a string of LEDs. The
// supply with its tolerance, the forward voltage (typed, or picked from the
// typical colours) with its spread, the forward current, the LEDs in series
// per string and the number of strings are read by the one reader of typed
// values; the resistor comes from a standard series or a 元件盒 of 我的电阻
// ("我的：样品本"), and 额定功率 is the rating of the parts at hand. The
// answer (core/solvers/led_resistor.h) is a table: the exact resistance, the
// nearest value above (★) and the nearest either way, each with its current
// over the spreads, its power, the rating it needs and the packages that
// carry it; the notes on the line below the inputs. It lives as every tool's
// answer does (toolkit/answer_life.h).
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
struct LedReply;
struct PartsCollection;

class LedPage : public ToolPage {
    Q_OBJECT

public:
    explicit LedPage(QWidget* parent = nullptr);
    ~LedPage() override;

    void restore_inputs(QSettings& settings) override;
    void follow_in_tab_order(QWidget* before) override;

    // The 元件盒 the series selector offers, as 阻值组合's (toolkit/box_choices.h).
    void set_parts(const PartsCollection& collection);
    void follow_renamed_box(const QString& from, const QString& to);

private:
    void answer();
    void show_reply(const LedReply& reply);
    // The colour whose typical voltage the forward box holds, else 自定义.
    void follow_forward_voltage();
    bool has_question() const;

    NumberEdit* supply_ = nullptr;
    NumberEdit* supply_tolerance_ = nullptr;
    NumberEdit* forward_ = nullptr;
    QComboBox* colour_ = nullptr;
    NumberEdit* forward_spread_ = nullptr;
    NumberEdit* current_ = nullptr;
    NumberEdit* in_series_ = nullptr;
    NumberEdit* strings_ = nullptr;
    QComboBox* series_ = nullptr;
    QComboBox* rating_ = nullptr;
    SpokenLine* message_ = nullptr;
    QLabel* question_ = nullptr;
    AnswerTable* answer_ = nullptr;
    AnswerLife* life_ = nullptr;
    std::unique_ptr<BoxChoices> boxes_;
};
