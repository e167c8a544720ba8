#include "core/divider_text.h"

bool uses_box(DividerMode mode, DividerBox box)
{
    switch (box) {
    case DividerBox::InputVoltage: return mode == DividerMode::Divider;
    case DividerBox::OutputVoltage: return mode == DividerMode::Divider || mode == DividerMode::FeedbackAcrossR2 ||
                                           mode == DividerMode::FeedbackAcrossR1;
    case DividerBox::ReferenceVoltage:
    case DividerBox::PinCurrent:
    case DividerBox::ReferenceTolerance:
        return mode == DividerMode::FeedbackAcrossR2 || mode == DividerMode::FeedbackAcrossR1;
    case DividerBox::Gain: return mode == DividerMode::NonInvertingGain || mode == DividerMode::InvertingGain;
    case DividerBox::Ratio: return mode == DividerMode::Ratio;
    case DividerBox::LowerLimit:
    case DividerBox::UpperLimit: return true;
    }
    return false;
}

int usual_tolerance(int series)
{
    static constexpr std::array<int, 8> usual = {2000, 2000, 1000, 500, 200, 100, 50, 100};
    return usual.at(std::size_t(series));
}

int chosen_tolerance(int series, int choice)
{
    return choice == 0 ? usual_tolerance(series) : band_tolerances.at(std::size_t(choice - 1));
}

std::string tolerance_choice_text(int series, int choice)
{
    return choice == 0 ? "系列常用" : std::to_string(chosen_tolerance(series, choice));
}

std::string DividerReply::text() const
{
    if (!answered())
        return message;
    return lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n" + worst_case;
}

DividerReply divider_reply(const DividerRequest&)
{
    return {"尚未实现", std::nullopt, {}, {}, std::nullopt};
}
