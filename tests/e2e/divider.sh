#!/usr/bin/env bash
# The tool 分压 of the real program, reached and used by keyboard: Ctrl+T
# opens 工具箱, Down in its list chooses 分压, 5 V into 3.3 V typed in E24
# and Enter, and the answer read as a screen reader reads it (AT-SPI): the
# question, the best with two and three parts, four named as not needed, the worst case;
# the circuit of ★'s line drawn beside the boxes; the table copied whole
# with Ctrl+C. Input without an answer opens no message box and empties the
# table. A load and R1, R2 typed count in the answer; picking an LM317
# type while in FB switches to ADJ and says so. Each key waits for the
# focus it needs. Pictures of the tool are saved.
source "$(dirname "$0")/harness.sh"

# Numbers and their units stand apart by a no-break space.
nb=$'\u00A0'
expected_answer="分压 5${nb}V → 3.3${nb}V · E24 · 1${nb}KΩ–1${nb}MΩ
★两个：R1 = 4.7${nb}KΩ，R2 = 9.1${nb}KΩ；输出 3.2971${nb}V，-0.0878%；I1 = 362.319${nb}µA，I2 = 362.319${nb}µA；P1 = 616.992${nb}µW，P2 = 1.1946${nb}mW
三个：R1 = 68${nb}KΩ ∥ 20${nb}KΩ（15.4545${nb}KΩ），R2 = 30${nb}KΩ；输出 3.3${nb}V，精确；I1 = 110${nb}µA，I2 = 110${nb}µA；P1 = 42.5${nb}µW ∥ 144.5${nb}µW，P2 = 363${nb}µW
四个：三个已精确
最坏情况（电阻 ±5%）：3.18299${nb}V … 3.40763${nb}V；功率最高 P1 = 669.002${nb}µW，P2 = 1.25748${nb}mW"

no_error_box() { [ "$(error_box_count)" -eq 0 ]; }

bus_file=$work_dir/session-bus
atspi() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" \
        || fail "AT-SPI check failed: $*"
}

start_program_under 30 bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
log "Ctrl+T opens 工具箱, Down in its list chooses 分压, Tab enters it"
open_toolbox
atspi focused 工具列表
press Down
atspi showing 计算方式
# The page built: its table, empty, and no drawing yet.
atspi text 分压结果 ""
press Tab
atspi focused 计算方式

log "5 typed into 输入电压, 3.3 into 输出电压, Enter"
press Tab
atspi focused 系列
press Tab
atspi focused 输入电压
type_text 5
press Tab
atspi focused 输入电压误差
press Tab
atspi focused 输出电压
type_text 3.3
press Return
atspi text 分压结果 "$expected_answer"
atspi says 分压提示 $'E24\n分压 5\u00A0V → 3.3\u00A0V · E24 · 1\u00A0KΩ–1\u00A0MΩ\n★两个：R1 = 4.7\u00A0KΩ'
# The drawing names its parts as their bands read.
atspi says 分压电路图 "R1：4.7${nb}KΩ；R2：9.1${nb}KΩ"
atspi within "$toolbox_title" 分压结果 分压电路图 最坏情况
save_toolbox_shot divider-page

log "Tab along 负载, R1, R2, 电阻误差, 额定功率 and the limits to the table: Ctrl+C copies the answer"
for control in 负载 R1 R2 电阻误差 额定功率 总阻值下限 总阻值单位 总阻值上限 分压结果; do
    press Tab
    atspi focused "$control"
done
expect_focused_text "$expected_answer" "分压结果 for 5 V into 3.3 V in E24, copied with Ctrl+C"

log "an output above the input has no answer: said, no message box, the table emptied"
for control in 总阻值上限 总阻值单位 总阻值下限 额定功率 电阻误差 R2 R1 负载 输出电压; do
    press shift+Tab
    atspi focused "$control"
done
press ctrl+a
type_text 6
press Return
atspi says 分压提示 $'E24\n输出电压须低于输入电压'
no_error_box || fail "an output above the input opened a message box"
atspi text 分压结果 ""

log "3.3 again answers again"
press ctrl+a
type_text 3.3
press Return
atspi text 分压结果 "$expected_answer"

log "a load of 100 K on the output: each line gives the loaded output, the worst case counts it"
press Tab
atspi focused 负载
type_text 100K
press Return
atspi holds 分压结果 "带负载 3.19"
atspi holds 分压结果 "负载 100${nb}KΩ）："

log "R1 and R2 given: the pair checked"
press ctrl+a
press BackSpace
press Tab
atspi focused R1
type_text 4K7
press Tab
atspi focused R2
type_text 9K1
press Return
atspi holds 分压结果 "★检查：R1 = 4.7${nb}KΩ，R2 = 9.1${nb}KΩ；输出 3.2971${nb}V"
atspi holds 输出分布 "输出分布（各电阻在 ±5% 内均匀，10 万次）：平均 "
save_toolbox_shot divider-given-pair

log "FB chosen, an LM317 type picked from the reference list: ADJ shown, and said"
for control in R1 负载 输出电压 输入电压误差 输入电压 系列 计算方式; do
    press shift+Tab
    atspi focused "$control"
done
press Down
atspi showing 引脚电流
press Tab
atspi focused 系列
press Tab
atspi focused 参考电压
press alt+Down
press Home
for step in $(seq 14); do press Down; done
press Return
atspi says 分压方式提示 "LM317、LM338、LM350 的基准在 R1 上，已换到“可调稳压（ADJ，Vref 在 R1 上）”"
atspi showing 最小负载电流
save_toolbox_shot divider-adj-switched

log "关闭"
raise_main_window
click $close_button
expect_exit_0_within 30
