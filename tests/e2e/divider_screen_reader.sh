#!/usr/bin/env bash
# What a blind user hears of the tool 分压 from the real screen reader Orca:
# 工具箱 opened by Ctrl+T and named, 分压 chosen in its list and named, the
# page's selectors with their items, its boxes by their names, and the
# answer said as soon as Enter finds it, and again with the new series after
# a change of 系列 from the keyboard, the focus staying there; a refusal said
# the same way; and on an answer whose every line burns its parts, the ★
# line's warnings and why ★ stands where it does.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/hearing.sh"

nb=$'\u00A0'  # between a number and its unit

start_program_under 40 env SCREEN_READER_LOG="$speech_log" bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
transcript=$(heard after 0 10 "Quillora" "阻值 text.") \
    || fail_hearing "expected Orca to say the window and 阻值 at start" "$transcript"

log "Ctrl+T opens 工具箱 on its list, Down chooses 分压"
hear ctrl+t "Quillora 工具箱" "工具列表"
hear Down "分压"

log "the page's selectors and boxes, 5 V into 3.3 V and Enter: the answer said"
hear Tab "分压" "计算方式 combo box." "分压"
hear Tab "系列 combo box." "E24"
hear Tab "输入电压 text."
type_text 5
hear Tab "输入电压误差 text."
hear Tab "输出电压 text."
type_text 3.3
hear Return "notification 分压提示." \
    $'E24\n分压 5'"${nb}V → 3.3${nb}V · E24 · 1${nb}KΩ–1${nb}MΩ"$'\n★两个：R1 = 4.7'"${nb}KΩ，R2 = 9.1${nb}KΩ"

log "系列 turned by the keyboard: the answer for E48 said, the focus on 系列"
hear shift+Tab "输入电压误差 text."
hear shift+Tab "输入电压 text."
hear shift+Tab "系列 combo box." "E24"
hear Down "notification 分压提示." \
    $'E48\n分压 5'"${nb}V → 3.3${nb}V · E48 · 1${nb}KΩ–1${nb}MΩ"$'\n★两个：R1 = 5.9'"${nb}KΩ，R2 = 11.5${nb}KΩ"

log "a refusal: the output above the input"
hear Tab "输入电压 text."
hear Tab "输入电压误差 text."
hear Tab "输出电压 text."
press ctrl+a
type_text 6
hear Return "notification 分压提示." $'E48\n输出电压须低于输入电压'

log "1000 V into 500 V: every line burns a 1/8 W part, ★ goes to the best and says why"
hear shift+Tab "输入电压误差 text."
hear shift+Tab "输入电压 text."
press ctrl+a
type_text 1000
hear Tab "输入电压误差 text."
hear Tab "输出电压 text."
press ctrl+a
type_text 500
burning="★两个：R1 = 16.2${nb}KΩ，R2 = 16.2${nb}KΩ；输出 500${nb}V，精确；"
burning+="I1 = 30.8642${nb}mA，I2 = 30.8642${nb}mA；P1 = 15.4321${nb}W，P2 = 15.4321${nb}W；"
burning+="R1 超过额定功率 1/8${nb}W，R2 超过额定功率 1/8${nb}W"
why=$'三个、四个：两个已精确\n★ 标在误差最小的答案上：误差在 ±0.2% 以内的答案都不合用：有电阻超过额定功率'
hear Return "notification 分压提示." \
    $'E48\n分压 1000'"${nb}V → 500${nb}V · E48 · 1${nb}KΩ–1${nb}MΩ"$'\n'"$burning"$'\n'"$why"

# Nor the table of answers, which an answer arriving while the keys are in
# a box must not make the focus.
transcript=$(heard never "layered pane" "None" "分压结果") || fail_hearing "Orca said what it should not" "$transcript"

log "关闭"
raise_main_window
click $close_button
expect_exit_0_within 10
