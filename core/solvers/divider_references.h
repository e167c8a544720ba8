// The references the page 分压 offers to pick, each with the topology of
// the parts it belongs to: a feedback (FB) pin takes the reference across
// R2, an adjustable three-terminal regulator (ADJ) across R1, and lists its
// adjust-pin current and minimum load. Picking a part of the other topology
// switches the mode, and the reply says so.
#pragma once

#include "core/solvers/divider.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct ReferenceChoice {
    std::string_view volts;
    std::string_view parts;  // empty where many kinds share it
    DividerMode mode;        // FeedbackAcrossR2 or FeedbackAcrossR1
    // An ADJ part's adjust-pin current and minimum load in µA, typical and
    // at most, as its datasheet gives them; 0 for an FB part.
    int pin_typical = 0, pin_most = 0;
    int load_typical = 0, load_most = 0;
};

inline constexpr std::array<ReferenceChoice, 17> reference_voltages = {{
    {"0.5", "", DividerMode::FeedbackAcrossR2},
    {"0.6", "多数同步降压芯片", DividerMode::FeedbackAcrossR2},
    {"0.765", "", DividerMode::FeedbackAcrossR2},
    {"0.8", "MP1584 等降压、多数 LDO", DividerMode::FeedbackAcrossR2},
    {"0.9", "", DividerMode::FeedbackAcrossR2},
    {"0.925", "MP2307 等", DividerMode::FeedbackAcrossR2},
    {"1.0", "", DividerMode::FeedbackAcrossR2},
    {"1.2", "", DividerMode::FeedbackAcrossR2},
    {"1.21", "", DividerMode::FeedbackAcrossR2},
    {"1.23", "LM2576、LM2596 可调版", DividerMode::FeedbackAcrossR2},
    {"1.24", "TLV431、LMV431", DividerMode::FeedbackAcrossR2},
    {"1.25", "MC34063", DividerMode::FeedbackAcrossR2},
    {"2.495", "TL431", DividerMode::FeedbackAcrossR2},
    {"2.5", "LM4040-2.5", DividerMode::FeedbackAcrossR2},
    {"1.25", "LM317、LM338、LM350", DividerMode::FeedbackAcrossR1, 50, 100, 3'500, 10'000},
    {"1.25", "AMS1117 可调版", DividerMode::FeedbackAcrossR1, 55, 120, 5'000, 10'000},
    {"1.25", "LM1117 可调版", DividerMode::FeedbackAcrossR1, 60, 120, 1'700, 5'000},
}};

// The places in reference_voltages that the list shows in a mode: the
// mode's own topology first, then the other's (every one in a mode
// without a reference).
std::vector<std::size_t> reference_list(DividerMode shown);

// How the list writes a choice in the mode shown: "0.8 V（MP1584 等降压、多数
// LDO）", "1.25 V（LM317、LM338、LM350；调整脚电流 50 µA 典型 / 100 µA 最大，
// 最小负载 3.5 mA 典型 / 10 mA 最大）"; a part of the other topology is
// tagged "FB：" or "ADJ：".
std::string reference_choice_text(const ReferenceChoice& choice, DividerMode shown);

// What a pick does: the mode to show (the part's own), the texts to put in
// the boxes (an ADJ part's typical pin current and largest minimum load;
// empty leaves a box as it is), and the line that says what changed, empty
// when only the reference's box did.
struct ReferencePick {
    DividerMode mode;
    std::string reference;
    std::string pin_current;
    std::string minimum_load;
    std::string said;
};
ReferencePick pick_reference(const ReferenceChoice& choice, DividerMode shown);
