#!/usr/bin/env bash
# What a blind user hears of the page 分压 from the real screen reader Orca:
# the tab reached from the tab list and named, its selectors with their
# items, its boxes by their names, and the answer said as soon as Enter
# finds it, and again with the new series after a change of 系列 from the
# keyboard, the focus staying there; a refusal said the same way.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/hearing.sh"

atspi() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" \
        || fail "AT-SPI check failed: $*"
}

start_program_under 40 env SCREEN_READER_LOG="$speech_log" bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
transcript=$(heard after 0 10 "Quillora" "阻值 text.") \
    || fail_hearing "expected Orca to say the window and 阻值 at start" "$transcript"

log "Tab to the tab list, → along the tabs to 分压"
hear Tab "单位 combo box."
hear Tab "误差（%） text."
hear Tab "关于 push button."
hear Tab "关闭 push button."
hear Tab "4色环电阻 page tab list."
hear Right "5色环电阻 page tab."
hear Right "贴片电阻 page tab."
# 阻值组合 passed by: its first showing builds it, and on a busy machine Orca
# may let its name go unsaid. On once its answer box is there.
press Right
atspi text 组合结果 ""
hear Right "分压 page tab."

log "the page's selectors and boxes, 5 V into 3.3 V and Enter: the answer said"
hear Tab "分压" "计算方式 combo box." "分压"
hear Tab "系列 combo box." "E24"
hear Tab "输入电压 text."
type_text 5
hear Tab "输出电压 text."
type_text 3.3
hear Return "notification 分压提示." $'E24\n两个：R1 = 4.7 KΩ，R2 = 9.1 KΩ'

log "系列 turned by the keyboard: the answer for E48 said, the focus on 系列"
hear shift+Tab "输入电压 text."
hear shift+Tab "系列 combo box." "E24"
hear Down "notification 分压提示." $'E48\n两个：'

log "a refusal: the output above the input"
hear Tab "输入电压 text."
hear Tab "输出电压 text."
press ctrl+a
type_text 6
hear Return "notification 分压提示." $'E48\n输出电压须低于输入电压'

transcript=$(heard never "layered pane" "None") || fail_hearing "Orca said what it should not" "$transcript"

log "关闭"
click $close_button
expect_exit_0_within 10
