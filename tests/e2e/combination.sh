#!/usr/bin/env bash
# The tool 阻值组合 of the real program, reached and used by keyboard: Ctrl+T
# opens 工具箱 on it, 4.3 typed, its unit turned to KΩ, the series to E12,
# and the answer read as a screen reader reads it (AT-SPI) and copied with
# Ctrl+C from its table, under its question: the best single part, the best two in series and in
# parallel, the best three and the best four. 3.3 typed into 不用的阻值 takes
# 3.3 KΩ out of every line; a text there that is no value is named on the
# page and empties the table, as a target without answer does, with no
# message box. Each key waits for the focus it needs, read over AT-SPI. A
# picture of the tool is saved.
source "$(dirname "$0")/harness.sh"

# Numbers and their units stand apart by a no-break space; an answer opens
# with its question.
nb=$'\u00A0'
answer_without_3k3="目标 4.3${nb}KΩ · E12 · 不用 3.3${nb}KΩ
一个：3.9${nb}KΩ，-9.3%
★两个串联：3.9${nb}KΩ + 390${nb}Ω = 4.29${nb}KΩ，-0.233%
两个并联：47${nb}KΩ ∥ 4.7${nb}KΩ = 4.27273${nb}KΩ，-0.634%
三个：1.8${nb}KΩ + 1.5${nb}KΩ + 1${nb}KΩ = 4.3${nb}KΩ，精确
四个：1.5${nb}KΩ + 1.5${nb}KΩ + 1.2${nb}KΩ + 100${nb}Ω = 4.3${nb}KΩ，精确"

expected_answer="目标 4.3${nb}KΩ · E12
一个：3.9${nb}KΩ，-9.3%
★两个串联：3.3${nb}KΩ + 1${nb}KΩ = 4.3${nb}KΩ，精确
两个并联：47${nb}KΩ ∥ 4.7${nb}KΩ = 4.27273${nb}KΩ，-0.634%
三个：1.8${nb}KΩ + 1.5${nb}KΩ + 1${nb}KΩ = 4.3${nb}KΩ，精确
四个：1.5${nb}KΩ + 1.5${nb}KΩ + 1.2${nb}KΩ + 100${nb}Ω = 4.3${nb}KΩ，精确"

no_error_box() { [ "$(error_box_count)" -eq 0 ]; }

bus_file=$work_dir/session-bus
atspi() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" \
        || fail "AT-SPI check failed: $*"
}

start_program_under 30 bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
log "Ctrl+T opens 工具箱, the keys in its list of tools"
open_toolbox
atspi focused 工具列表
atspi showing 目标阻值

log "4.3 typed into 目标阻值, the unit turned to KΩ, the series to E12"
press Tab
atspi focused 目标阻值
type_text 4.3
press Tab
atspi focused 单位
press Down  # Ω to KΩ: the target answers again
atspi says 组合提示 "E24"
press Tab
atspi focused 系列
press Up  # E24 to E12
press Tab
atspi focused 不用的阻值
atspi text 组合结果 "$expected_answer"
press Tab
atspi focused 组合结果
expect_focused_text "$expected_answer" "组合结果 for 4.3 KΩ in E12, copied with Ctrl+C"

log "3.3 left out: Enter in 不用的阻值 answers without 3.3 KΩ"
press shift+Tab
atspi focused 不用的阻值
type_text 3.3
press Return
atspi text 组合结果 "$answer_without_3k3"
save_toolbox_shot combination-page

log "a text that is no value: named on the page, the table emptied"
atspi focused 不用的阻值
press End
type_text " abc"
press Return
atspi says 组合提示 $'E12\n不用的阻值中无法识别：abc'
atspi text 组合结果 ""
no_error_box || fail "a list with a text that is no value opened a message box"

log "0 has no answer: no message box, the table stays empty"
press ctrl+a
type_text 3.3
press Return
atspi text 组合结果 "$answer_without_3k3"
press shift+Tab shift+Tab shift+Tab
atspi focused 目标阻值
press ctrl+a
type_text 0
press Return
atspi says 组合提示 $'E12\n目标阻值须大于 0 Ω'
no_error_box || fail "a target of 0 opened a message box"
atspi text 组合结果 ""

log "关闭"
raise_main_window
click $close_button
expect_exit_0_within 30
