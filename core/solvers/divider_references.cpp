/*
 * Builds the page's reference list and its replies from the constant table reference_voltages,
 * sharing no other state. reference_list orders the table's places for the mode shown,
 * reference_choice_text writes one entry with its parts and any adjust-pin figures, and
 * pick_reference turns a chosen entry into the mode to show, the box texts and one joined message.
 */
#include "core/solvers/divider_references.h"

#include "core/values/number_text.h"
#include "core/values/value_text.h"

namespace {

std::string microamps_text(int microamps)
{
    // Scales µA to amperes before formatting, so 3'500 is given as 0.0035 A.
    return tool_value_text(microamps * 1e-6, ampere_units);
}

bool has_reference(DividerMode mode)
{
    return mode == DividerMode::FeedbackAcrossR2 || mode == DividerMode::FeedbackAcrossR1;
}

std::string_view topology(DividerMode mode)
{
    return mode == DividerMode::FeedbackAcrossR1 ? "ADJ" : "FB";
}

std::string_view mode_name(DividerMode mode)
{
    return mode == DividerMode::FeedbackAcrossR1 ? "可调稳压（ADJ，Vref 在 R1 上）" : "反馈分压（FB，Vref 在 R2 上）";
}

}  // namespace

std::vector<std::size_t> reference_list(DividerMode shown)
{
    std::vector<std::size_t> own, other;
    // A stable split: each group keeps table order. A mode without a reference matches no entry,
    // so the whole table comes back in order.
    for (std::size_t i = 0; i < reference_voltages.size(); ++i)
        (reference_voltages[i].mode == shown ? own : other).push_back(i);
    own.insert(own.end(), other.begin(), other.end());
    return own;
}

std::string reference_choice_text(const ReferenceChoice& choice, DividerMode shown)
{
    std::string text = std::string(choice.volts) + "\u00A0V";
    std::string about;
    // The topology tag appears only when the mode shown has a reference and the part's differs.
    if (has_reference(shown) && choice.mode != shown)
        about = std::string(topology(choice.mode)) + "：";
    about += choice.parts;
    if (choice.pin_typical != 0)
        about += "；调整脚电流 " + microamps_text(choice.pin_typical) + " 典型 / " + microamps_text(choice.pin_most) +
                 " 最大，最小负载 " + microamps_text(choice.load_typical) + " 典型 / " +
                 microamps_text(choice.load_most) + " 最大";
    // An entry with no parts and no pin figures, such as 0.5 in FB mode, gives only "0.5 V".
    return about.empty() ? text : text + "（" + about + "）";
}

ReferencePick pick_reference(const ReferenceChoice& choice, DividerMode shown)
{
    ReferencePick pick{choice.mode, std::string(choice.volts), {}, {}, {}};
    std::vector<std::string> said;
    if (choice.mode != shown)
        said.push_back(std::string(choice.parts) + " 的基准" +
                       (choice.mode == DividerMode::FeedbackAcrossR1 ? "在 R1 上" : "在 R2 上") + "，已换到“" +
                       std::string(mode_name(choice.mode)) + "”");
    if (choice.pin_typical != 0) {
        // The typical pin current is the output's expected offset; the
        // minimum load at its largest keeps every part in regulation. The
        // boxes read µA and mA.
        pick.pin_current = number_to_text(choice.pin_typical);
        // The box reads mA, so 10'000 µA becomes 10.
        pick.minimum_load = number_to_text(choice.load_most / 1000.0);
        said.push_back("引脚电流填入典型值 " + microamps_text(choice.pin_typical) + "，最小负载电流填入最大值 " +
                       microamps_text(choice.load_most));
    }
    // Joins the lines with "；". This stays empty for an FB part picked in its own mode.
    for (const std::string& line : said)
        pick.said += (pick.said.empty() ? "" : "；") + line;
    return pick;
}
