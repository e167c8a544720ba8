/*
 * Holds the nine command rows in a constant array and finds one by name with a linear search,
 * returning a pointer into that array. Each row gives the options that take a value and the fewest
 * and most plain words the command accepts; only the boxes row is unlisted. print_answer and
 * refuse are every command's two endings: text or JSON on out with exit code 0, or one line on err
 * with exit code 1.
 */
#include "cli/command_table.h"

#include "cli/command_words.h"
#include "cli/json_text.h"

#include <algorithm>
#include <array>

namespace {

// commands() hands out the rows in this order; the options field is one blank-separated string,
// and divide and led take no plain words (0 to 0).
constexpr std::array<Command, 9> command_rows = {{
    {"read", "read 色环… [--unit Ω|KΩ|MΩ]",
     "读色环：阻值、误差与范围。色环写作 黄 紫 红 金、yellow violet red gold 或数字 4 7 2；3 到 6 个", "--unit", 3, 6,
     true, read_command},
    {"bands", "bands 阻值 [--bands 4|5|6] [--tolerance 5] [--tempco 50] [--unit Ω|KΩ|MΩ]",
     "把阻值写成色环：4K7、470R 或数字（单位由 --unit 定，默认 Ω）", "--bands --tolerance --tempco --unit", 1, 1, true,
     bands_command},
    {"chip", "chip 标记或阻值", "贴片电阻标记：读出标记（472、4R7、01C，有两种读法时都列出），或写出阻值的标记（4K99）",
     "", 1, 1, true, chip_command},
    {"combine", "combine 目标阻值 [--series E24 | --box 元件盒] [--parts 4] [--leave-out 4K7,10K] [--unit Ω|KΩ|MΩ]",
     "阻值组合：用一到四个标准电阻或元件盒中的电阻组成目标阻值", "--series --box --parts --leave-out --unit", 1, 1,
     true, combine_command},
    {"divide",
     "divide --in 12 --out 5 [--mode divider|fb|adj|gain|inverting|ratio] [--ref 0.8] [--pin 0] [--gain 11] "
     "[--ratio 2] [--series E24 | --box 元件盒] [--limits 1K..1M] [--tolerance 1] [--power 1/8] "
     "[--ref-tolerance 1] [--min-load 5]",
     "分压：分压器、FB/ADJ 反馈、运放增益或比值的最佳电阻",
     "--in --out --mode --ref --pin --gain --ratio --series --box --limits --tolerance --power --ref-tolerance "
     "--min-load",
     0, 0, true, divide_command},
    {"led",
     "led --supply 12 --forward 2 --current 20 [--supply-tolerance 5] [--spread 0.1] [--in-series 1] [--strings 1] "
     "[--series E24 | --box 元件盒] [--rating 1/4]",
     "LED 限流：串联电阻的阻值、电流、功率与封装（每串一个电阻）",
     "--supply --supply-tolerance --forward --spread --current --in-series --strings --series --box --rating", 0, 0,
     true, led_command},
    {"power", "power 阻值 (--voltage 12 | --current 20) [--ambient 25]",
     "功率与封装：电阻上的功率，和各种常见封装在环境温度下是否承受得了", "--voltage --current --ambient", 1, 1, true,
     power_command},
    {"bom", "bom 文件.csv [--box 元件盒] [--series E24] [--order 缺货.csv]",
     "对照我的电阻检查 BOM（CSV/TSV，UTF-8 或 GB18030）中的电阻：标准系列、库存、替代", "--box --series --order", 1, 1,
     true, bom_command},
    {"boxes", "boxes", "列出我的电阻中的元件盒名称，一行一个", "", 0, 0, false, boxes_command},
}};

}  // namespace

std::span<const Command> commands()
{
    return command_rows;
}

const Command* command_named(std::string_view name)
{
    // The match is exact and case-sensitive; nullptr when no row has the name.
    const auto found =
        std::find_if(command_rows.begin(), command_rows.end(), [&](const Command& row) { return row.name == name; });
    return found == command_rows.end() ? nullptr : &*found;
}

int print_answer(const CommandInput& input, std::ostream& out, const std::string& text, Json answer)
{
    // With --json the plain text is not printed: lines_of splits it at line breaks and the lines
    // are appended under "lines", after every key the caller already set.
    if (input.json) {
        answer.set("lines", Json::strings(lines_of(text)));
        out << answer.text();
    } else {
        out << text << '\n';
    }
    return command_done;
}

int refuse(std::ostream& err, std::string_view message)
{
    err << message << '\n';
    return input_refused;
}
