#!/usr/bin/env bash
# The tool 分压 of the real program, reached and used by keyboard: Ctrl+T
# opens 工具箱, Down in its list chooses 分压, 5 V into 3.3 V typed in E24
# and Enter, and the answer read as a screen reader reads it (AT-SPI): the
# question, the best with two and three parts, four named as not needed, the worst case;
# the circuit of ★'s line drawn beside the boxes; the table copied whole
# with Ctrl+C. Input without an answer opens no message box and empties the
# table. Each key waits for the focus it needs. A picture of the tool is
# saved.
source "$(dirname "$0")/harness.sh"

# Numbers and their units stand apart by a no-break space.
nb=$'\u00A0'
expected_answer="分压 5${nb}V → 3.3${nb}V · E24 · 1${nb}KΩ–1${nb}MΩ
★两个：R1 = 4.7${nb}KΩ，R2 = 9.1${nb}KΩ；输出 3.2971${nb}V，-0.0878%；I1 = 362.319${nb}µA，I2 = 362.319${nb}µA；P1 = 616.992${nb}µW，P2 = 1.1946${nb}mW
三个：R1 = 68${nb}KΩ ∥ 20${nb}KΩ（15.4545${nb}KΩ），R2 = 30${nb}KΩ；输出 3.3${nb}V，精确；I1 = 110${nb}µA，I2 = 110${nb}µA；P1 = 187${nb}µW，P2 = 363${nb}µW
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
atspi focused 输出电压
type_text 3.3
press Return
atspi text 分压结果 "$expected_answer"
atspi says 分压提示 $'E24\n分压 5\u00A0V → 3.3\u00A0V · E24 · 1\u00A0KΩ–1\u00A0MΩ\n★两个：R1 = 4.7\u00A0KΩ'
# The drawing names its parts as their bands read.
atspi says 分压电路图 "R1：4.7${nb}KΩ；R2：9.1${nb}KΩ"
atspi within "$toolbox_title" 分压结果 分压电路图 最坏情况
save_toolbox_shot divider-page

log "Tab along 电阻误差, 额定功率 and the limits to the table: Ctrl+C copies the answer"
for control in 电阻误差 额定功率 总阻值下限 总阻值单位 总阻值上限 分压结果; do
    press Tab
    atspi focused "$control"
done
expect_focused_text "$expected_answer" "分压结果 for 5 V into 3.3 V in E24, copied with Ctrl+C"

log "an output above the input has no answer: said, no message box, the table emptied"
for control in 总阻值上限 总阻值单位 总阻值下限 额定功率 电阻误差 输出电压; do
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

log "关闭"
raise_main_window
click $close_button
expect_exit_0_within 30
