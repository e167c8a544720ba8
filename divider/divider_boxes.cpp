/*
 * Holds the page's one table of boxes. Each entry ties a DividerBox to its caption, settings key,
 * unit, tooltip and a pointer to the DividerRequest string its text fills, so code can reach a
 * request field by box through .*. divider_boxes hands out the whole table. boxes_of lists the
 * boxes that one mode shows, in reading order.
 */
#include "divider/divider_boxes.h"

namespace {

// An empty unit marks a box whose unit is typed or chosen beside it, or a plain number such as the
// gain or the ratio.
const BoxName box_names[] = {
    {DividerBox::InputVoltage, "输入电压", "input_voltage", "V",
     "分压：加在 R1 与 R2 两端的电压 Vin。增益：放大器的输入电压，可不填，填了才算各臂的电流与功率",
     &DividerRequest::input_voltage},
    {DividerBox::InputTolerance, "输入电压误差", "input_tolerance", "%", "输入电压的误差，计入最坏情况；不填为 0",
     &DividerRequest::input_tolerance},
    {DividerBox::ReferenceVoltage, "参考电压", "reference_voltage", "V",
     "稳压器的基准电压 Vref：反馈分压（FB）跨在 R2 上，可调稳压（ADJ）跨在 R1 上。可从列表选常见值",
     &DividerRequest::reference_voltage},
    {DividerBox::ReferenceTolerance, "参考电压误差", "reference_tolerance", "%", "Vref 的误差，用于最坏情况；不填为 0",
     &DividerRequest::reference_tolerance},
    {DividerBox::OutputVoltage, "输出电压", "output_voltage", "V", "要得到的电压 Vout",
     &DividerRequest::output_voltage},
    {DividerBox::Load, "负载", "load", "",
     "输出所接的负载：电阻（100K、4K7，数值为 Ω）或电流（2mA、0.5A）；计入每个答案与最坏情况，"
     "可调稳压时它的电流计入最小负载电流。不填为无负载",
     &DividerRequest::load},
    {DividerBox::PinCurrent, "引脚电流", "pin_current", "µA",
     "流入 FB 或 ADJ 脚的电流 I：Vout 因此多出 I × R1（FB）或 I × R2（ADJ）；不填为 0", &DividerRequest::pin_current},
    {DividerBox::Gain, "增益", "gain", "", "同相增益 = 1 + R1/R2；反相增益 = R1/R2，负号是电路的，按绝对值计算",
     &DividerRequest::gain},
    {DividerBox::Ratio, "比值", "ratio", "", "R1 / R2", &DividerRequest::ratio},
    {DividerBox::R1, "R1", "r1", "",
     "已有的 R1：一个阻值或网络（10K+4K7、10K∥10K、(1K+2K)//3K）；只填一个时搜索另一个，两个都填时检查这一对。"
     "不填为搜索",
     &DividerRequest::r1},
    {DividerBox::R2, "R2", "r2", "", "已有的 R2，写法同 R1", &DividerRequest::r2},
    {DividerBox::LowerLimit, "总阻值下限", "lower_limit", "",
     "R1 + R2 的下限：可写代码 4K7、1M，或写数值并在旁边选单位", &DividerRequest::lower_limit},
    {DividerBox::UpperLimit, "总阻值上限", "upper_limit", "",
     "R1 + R2 的上限：可写代码 4K7、1M，或写数值，单位与下限相同", &DividerRequest::upper_limit},
    {DividerBox::MinimumLoad, "最小负载电流", "minimum_load", "mA",
     "三端可调稳压器要求输出至少流出的电流（常见的几 mA）。R1 上的电流 Vref/R1 须不低于它，"
     "所以 R1 + R2 不超过 Vout 除以它，代替总阻值上限",
     &DividerRequest::minimum_load},
};

}  // namespace

// Returns a span over the static table, which stays valid for the whole run.
std::span<const BoxName> divider_boxes()
{
    return box_names;
}

// The order of the boxes a mode shows, as they read.
std::vector<DividerBox> boxes_of(DividerMode mode)
{
    using enum DividerBox;
    std::vector<DividerBox> boxes;
    switch (mode) {
    // The load box shows in the divider and ADJ modes but not in FeedbackAcrossR2.
    case DividerMode::Divider: boxes = {InputVoltage, InputTolerance, OutputVoltage, Load}; break;
    case DividerMode::FeedbackAcrossR2:
        boxes = {ReferenceVoltage, ReferenceTolerance, OutputVoltage, PinCurrent};
        break;
    case DividerMode::FeedbackAcrossR1:
        boxes = {ReferenceVoltage, ReferenceTolerance, OutputVoltage, PinCurrent, Load};
        break;
    case DividerMode::NonInvertingGain:
    // Both gain modes ask for the same boxes.
    case DividerMode::InvertingGain: boxes = {Gain, InputVoltage, InputTolerance}; break;
    case DividerMode::Ratio: boxes = {Ratio}; break;
    }
    // The resistors already chosen, in every mode.
    boxes.insert(boxes.end(), {R1, R2});
    return boxes;
}
