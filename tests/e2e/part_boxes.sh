#!/usr/bin/env bash
# A 元件盒 typed in 我的电阻 of the real program and used by 阻值组合 and 分压:
# 1 K × 1 and 1.5 K × 2 typed into 添加阻值 of the first box; 阻值组合's 系列
# then lists "我的：我的元件盒" after the series, and chosen there for 3 KΩ it
# answers from the box's values within their quantities (two 1.5 K in
# series, no four parts), read as a screen reader reads it (AT-SPI); 分压
# does the same for 10 V to 5 V (the two 1.5 K halve it, no four parts). Controls are clicked where AT-SPI says they stand, and each key
# waits for the focus it needs.
source "$(dirname "$0")/harness.sh"

nb=$'\u00a0'  # the tools write a value's number and unit unbroken
combination_answer="目标 3${nb}KΩ · 我的：我的元件盒
一个：1.5${nb}KΩ，-50%
★两个串联：1.5${nb}KΩ + 1.5${nb}KΩ = 3${nb}KΩ，精确
两个并联：1.5${nb}KΩ ∥ 1.5${nb}KΩ = 750${nb}Ω，-75%
三个：1.5${nb}KΩ + (1.5${nb}KΩ ∥ 1${nb}KΩ) = 2.1${nb}KΩ，-30%
四个：元件盒中的阻值不够四个"

bus_file=$work_dir/session-bus
atspi() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" \
        || fail "AT-SPI check failed: $*"
}
# Clicks the middle of the control NAME, where AT-SPI says it stands, and
# waits for it to take the focus.
click_control() {  # NAME
    local at
    at=$(atspi centre "$1")
    click_at $at
    atspi focused "$1"
}

start_program_under 30 bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
log "Ctrl+T opens 工具箱; Down twice in its list chooses 我的电阻"
open_toolbox
atspi focused 工具列表
press Down Down
atspi showing 添加阻值

log "1K*1, 1.5K*2 typed into 添加阻值 of the first box"
click_control 添加阻值
type_text "1K*1, 1.5K*2"
press Return
atspi text 添加阻值 ""  # taken in whole, the box emptied

log "阻值组合: 3000 Ω from the box, chosen last in 系列"
click_control 工具列表
press Home
atspi showing 目标阻值
click_control 目标阻值
type_text 3000
press Tab
atspi focused 单位
press Tab
atspi focused 系列
press End  # the last choice: the box, after the series
atspi says 组合提示 "我的：我的元件盒"
atspi text 组合结果 "$combination_answer"
save_toolbox_shot part-box-combination

log "分压: 10 V to 5 V from the box"
click_control 工具列表
press Down
atspi showing 输入电压
click_control 输入电压
type_text 10
press Return
click_control 输出电压
type_text 5
press Return
press shift+Tab
atspi focused 输入电压误差
press shift+Tab
atspi focused 输入电压
press shift+Tab
atspi focused 系列
press End  # the last choice: the box, after the series
atspi says 分压提示 "我的：我的元件盒
分压 10${nb}V → 5${nb}V · 我的：我的元件盒 · 1${nb}KΩ–1${nb}MΩ
★两个：R1 = 1.5${nb}KΩ，R2 = 1.5${nb}KΩ；输出 5${nb}V，精确"
save_toolbox_shot part-box-divider

log "关闭"
raise_main_window
click $close_button
expect_exit_0_within 30
