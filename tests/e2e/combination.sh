#!/usr/bin/env bash
# The page 阻值组合 of the real program, reached and used by keyboard: the
# fourth tab, 4.3 typed in KΩ, the series turned to E12, and the answer read
# over the clipboard and as a screen reader reads it (AT-SPI):
# the best single part, the best two in series and in parallel, the best
# three and the best four. 3.3 typed into 不用的阻值 takes 3.3 KΩ out of every
# line; a text there that is no value is named on the page and leaves the
# answer. A target without answer opens no message box and leaves the
# answer. Each key waits for the focus it needs, read over AT-SPI. A picture
# of the page is saved.
source "$(dirname "$0")/harness.sh"

answer_without_3k3="一个：3.9 KΩ，-9.3%
两个串联：3.9 KΩ + 390 Ω = 4.29 KΩ，-0.233%
两个并联：47 KΩ ∥ 4.7 KΩ = 4.27273 KΩ，-0.634%
★三个：1.8 KΩ + 1.5 KΩ + 1 KΩ = 4.3 KΩ，精确
四个：1.5 KΩ + 1.5 KΩ + 1.2 KΩ + 100 Ω = 4.3 KΩ，精确"

expected_answer="一个：3.9 KΩ，-9.3%
★两个串联：3.3 KΩ + 1 KΩ = 4.3 KΩ，精确
两个并联：47 KΩ ∥ 4.7 KΩ = 4.27273 KΩ，-0.634%
三个：1.8 KΩ + 1.5 KΩ + 1 KΩ = 4.3 KΩ，精确
四个：1.5 KΩ + 1.5 KΩ + 1.2 KΩ + 100 Ω = 4.3 KΩ，精确"

no_error_box() { [ "$(error_box_count)" -eq 0 ]; }

# Waits up to 10 s for the control with the focus to hold TEXT: ctrl+a ctrl+c
# and the clipboard, a sentinel put there first, again until it does (the
# focus may still be on its way there).
copied_text_is() {  # TEXT
    printf '%s' "$sentinel" | xclip -i -quiet -selection clipboard >/dev/null 2>&1 &
    started_pids+=("$!")
    retry 10 clipboard_is "$sentinel" || return 1
    press ctrl+a ctrl+c
    retry 10 clipboard_changed || true
    [ "$(clipboard)" = "$1" ]
}
expect_focused_text() {  # TEXT WHAT
    retry 20 copied_text_is "$1" || fail "expected $2 to read \"$1\", got \"$(clipboard)\""
}

bus_file=$work_dir/session-bus
atspi() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" \
        || fail "AT-SPI check failed: $*"
}

start_program_under 30 bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
# KΩ from the keyboard: Tab from 编辑框1 to 组合框2, ↓; the choice gives the
# focus back to 编辑框1. Each key waits for the focus it needs, the slowest
# program on the busiest machine included.
atspi focused 阻值
press Tab
atspi focused 单位
press Down
atspi focused 阻值
atspi says 阻值 "4色环，单位：KΩ"

log "Tab to the tab bar (组合框2, 编辑框2, 关于, 关闭, the tabs), → to the fourth tab"
press Tab Tab Tab Tab Tab
atspi tab 4色环电阻
press Right Right Right
# The page's own target box on the screen, and the page's blue right of its
# series selector, where the 4-band page shows the resistor's light gray lead.
atspi showing 目标阻值
atspi tab 阻值组合
expect_pixels "368,40 ${rgb[window]} the page 阻值组合 beside its series selector"

log "4.3 typed into 目标阻值, Enter, the series turned to E12"
press Tab
atspi focused 目标阻值
type_text 4.3
press Return
atspi says 组合提示 "E24"
press Tab
atspi focused 系列
press Up  # E24 to E12
press Tab
atspi focused 不用的阻值
atspi text 组合结果 "$expected_answer"
press Tab
atspi focused 组合结果
expect_focused_text "$expected_answer" "组合结果 for 4.3 KΩ in E12"

log "3.3 left out: Enter in 不用的阻值 answers without 3.3 KΩ"
press shift+Tab
atspi focused 不用的阻值
type_text 3.3
press Return
atspi text 组合结果 "$answer_without_3k3"
save_shot combination-page

log "a text that is no value: named on the page, the answer stays"
atspi focused 不用的阻值
press End
type_text " abc"
press Return
atspi says 组合提示 $'E12\n不用的阻值中无法识别：abc'
atspi text 组合结果 "$answer_without_3k3"
no_error_box || fail "a list with a text that is no value opened a message box"

log "0 has no answer: no message box, the answer stays"
press shift+Tab shift+Tab
atspi focused 目标阻值
press ctrl+a
type_text 0
press Return
atspi says 组合提示 $'E12\n目标阻值须大于 0 Ω'
no_error_box || fail "a target of 0 opened a message box"
atspi text 组合结果 "$answer_without_3k3"

log "关闭"
click $close_button
expect_exit_0_within 30
