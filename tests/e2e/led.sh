#!/usr/bin/env bash
# The tool LED 限流 of the real program, reached and used by keyboard:
# 工具箱 opened with Ctrl+T, the tool chosen in its list, 12 V typed, red
# picked from the list of colours (2.0 V), 20 mA and three in series typed;
# the answer read as a screen reader reads it (AT-SPI) and copied with
# Ctrl+C from its table, under its question: 300 Ω exact in E24, 120 mW,
# a 1/4 W rating. A supply of 5 V cannot light three: its line stands alone
# and the table is empty. Each key waits for the focus it needs. A picture
# of the tool is saved.
source "$(dirname "$0")/harness.sh"

nb=$'\u00A0'
packages="1206 · MELF 0204 · 轴向 1/4 W"
expected_answer="LED 限流 12${nb}V · 3 × 2${nb}V · 20${nb}mA · E24 · 1/4 W
精确：300${nb}Ω，20${nb}mA，120${nb}mW，1/4 W（$packages）
★向上最近（也最接近）：300${nb}Ω，20${nb}mA，120${nb}mW，1/4 W（$packages）
LED 功率 120${nb}mW（★ 时），电源供 240${nb}mW，总电流 20${nb}mA，效率 50%"

bus_file=$work_dir/session-bus
atspi() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" \
        || fail "AT-SPI check failed: $*"
}

start_program_under 30 bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
log "Ctrl+T opens 工具箱; LED 限流 chosen in its list"
open_toolbox
atspi focused 工具列表
press Home Down Down Down Down  # LED 限流, fifth in the list
atspi showing 电源电压
press Tab
atspi focused 电源电压

log "12 V, red picked from the colours, 20 mA, three in series"
type_text 12
press Tab Tab Tab
atspi focused "LED 颜色"
press Down  # 自定义 to 红 2.0 V: the forward voltage written
press Tab Tab
atspi focused 正向电流
type_text 20
press Tab
atspi focused "每串 LED 数"
press ctrl+a
type_text 3
press Return
atspi text LED结果 "$expected_answer"
press Tab Tab Tab Tab
atspi focused LED结果
expect_focused_text "$expected_answer" "LED结果 for three red LEDs on 12 V, copied with Ctrl+C"
save_toolbox_shot led-page

log "5 V cannot light three: the line alone, the table empty"
for _ in $(seq 10); do press shift+Tab; done
atspi focused 电源电压
press ctrl+a
type_text 5
press Return
atspi says LED提示 "电源电压不足以点亮每串 3 只 2${nb}V 的 LED：电源须高于 6${nb}V"
atspi text LED结果 ""

log "关闭"
raise_main_window
click $close_button
expect_exit_0_within 30
