#!/usr/bin/env bash
# The page 分压 of the real program, reached and used by keyboard: the tab
# after 阻值组合, 5 V into 3.3 V typed in E24 and Enter, and the answer read
# as a screen reader reads it (AT-SPI): the best with two, three and four
# parts and the worst case; the circuit drawn below it. Input without an
# answer opens no message box and leaves the answer. A picture of the page
# is saved.
source "$(dirname "$0")/harness.sh"

expected_answer="两个：R1 = 4.7 KΩ，R2 = 9.1 KΩ；输出 3.2971 V，-0.0878%，电流 362.319 µA
★三个：R1 = 68 KΩ ∥ 20 KΩ（15.4545 KΩ），R2 = 30 KΩ；输出 3.3 V，精确，电流 110 µA
四个：R1 = 24 KΩ ∥ 20 KΩ（10.9091 KΩ），R2 = 180 KΩ ∥ 24 KΩ（21.1765 KΩ）；输出 3.3 V，精确，电流 155.833 µA
最坏情况（电阻 ±5%）：3.18598 V … 3.41043 V"

no_error_box() { [ "$(error_box_count)" -eq 0 ]; }

bus_file=$work_dir/session-bus
atspi() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" \
        || fail "AT-SPI check failed: $*"
}

start_program_under 10 bash "$(dirname "$0")/atspi_session.sh" "$bus_file"

log "Tab to the tab bar (组合框2, 编辑框2, 关于, 关闭, the tabs), → to the fifth tab"
press Tab Tab Tab Tab Tab
press Right Right Right Right
# The page built: its answer box, empty, which no other page has.
atspi text 分压结果 ""
press Tab
atspi focused 计算方式

log "5 typed into 输入电压, 3.3 into 输出电压, Enter"
press Tab Tab
atspi focused 输入电压
type_text 5
press Tab
atspi focused 输出电压
type_text 3.3
press Return
atspi text 分压结果 "$expected_answer"
atspi says 分压电路图 "R1：68 KΩ ∥ 20 KΩ；R2：30 KΩ"
save_shot divider-page

log "an output above the input has no answer: no message box, the answer stays"
press ctrl+a
type_text 6
press Return
atspi says 分压提示 $'E24\n输出电压须低于输入电压'
no_error_box || fail "an output above the input opened a message box"
atspi text 分压结果 "$expected_answer"

log "关闭"
click $close_button
expect_exit_0_within 5
