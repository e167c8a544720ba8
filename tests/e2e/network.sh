#!/usr/bin/env bash
# The tool 电阻网络 of the real program, reached and used by keyboard: Ctrl+T
# opens 工具箱, Down in its list to 电阻网络, the seventh, a network typed with
# "//" and Enter, and the answer read as a screen reader reads it (AT-SPI):
# the question, the value, its range and a line a part, the drawing naming
# its three resistors. A voltage across it gives each part's load, the
# parts over 1/8 W on lines of their own; at 1 W every part is within, and
# the table copies the whole answer with Ctrl+C. An unbalanced network is
# said on the page, empties the table and opens no message box. Each key
# waits for the focus it needs. A picture of the tool is saved.
source "$(dirname "$0")/harness.sh"

# Numbers and their units stand apart by a no-break space.
nb=$'\u00A0'
network="4.7${nb}KΩ + (10${nb}KΩ ∥ 10${nb}KΩ)"
answer="电阻网络 $network · ±5%
阻值 9.7${nb}KΩ
范围 9.215${nb}KΩ … 10.185${nb}KΩ（-5% … +5%）
R1 4.7${nb}KΩ ±5%
R2 10${nb}KΩ ±5%
R3 10${nb}KΩ ±5%"
# 97 V over 9.7 KΩ: 10 mA through R1, 5 mA through each 10 KΩ.
loaded() {  # RATING ROWS' VERDICT, LINES
    echo "电阻网络 $network · ±5% · 97${nb}V · $1
阻值 9.7${nb}KΩ
范围 9.215${nb}KΩ … 10.185${nb}KΩ（-5% … +5%）
97${nb}V 两端：电流 10${nb}mA，总功率 970${nb}mW
R1 4.7${nb}KΩ ±5%：47${nb}V，10${nb}mA，470${nb}mW，$2
R2 10${nb}KΩ ±5%：50${nb}V，5${nb}mA，250${nb}mW，$2
R3 10${nb}KΩ ±5%：50${nb}V，5${nb}mA，250${nb}mW，$2
$3"
}
over_eighth=$(loaded "1/8${nb}W" 超过额定 "R1 4.7${nb}KΩ 功率 470${nb}mW 超过额定功率 1/8${nb}W
R2 10${nb}KΩ 功率 250${nb}mW 超过额定功率 1/8${nb}W
R3 10${nb}KΩ 功率 250${nb}mW 超过额定功率 1/8${nb}W")
within_one=$(loaded "1${nb}W" 在额定内 "每个电阻都在额定功率 1${nb}W 内")

no_error_box() { [ "$(error_box_count)" -eq 0 ]; }

bus_file=$work_dir/session-bus
atspi() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" \
        || fail "AT-SPI check failed: $*"
}

start_program_under 30 bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
log "Ctrl+T opens 工具箱, Down to 电阻网络, Tab enters it"
open_toolbox
atspi focused 工具列表
press Home Down Down Down Down Down Down  # 电阻网络, seventh in the list
atspi showing 网络
atspi text 网络结果 ""
press Tab
atspi focused 网络

log "4K7 + 10K // 10K typed, Enter: the value, its range, a line a part, the drawing"
type_text "4K7 + 10K // 10K"
press Return
atspi text 网络结果 "$answer"
atspi says 网络提示 "$answer"
atspi says 电阻网络图 "$network：3 个电阻"
atspi within "$toolbox_title" 网络 网络结果 电阻网络图
save_toolbox_shot network-page

log "97 V across it: each part's load, every part over 1/8 W on a line"
press Tab
atspi focused 误差
press Tab
atspi focused 电压或电流
type_text 97V
press Tab
atspi focused 额定功率
atspi text 网络结果 "$over_eighth"
save_toolbox_shot network-page-loads

log "额定功率 1 W: every part within; Ctrl+C in the table copies the whole answer"
press Down Down Down
atspi text 网络结果 "$within_one"
press Tab
atspi focused 网络结果
expect_focused_text "$within_one" "网络结果 for 97 V across 4K7 + 10K ∥ 10K, copied with Ctrl+C"

log "an unbalanced network: said on the page, the table emptied, no message box"
for control in 额定功率 电压或电流 误差 网络; do
    press shift+Tab
    atspi focused "$control"
done
press ctrl+a
type_text "(1K+2K"
press Return
atspi says 网络提示 "网络的括号不成对"
atspi text 网络结果 ""
no_error_box || fail "an unbalanced network opened a message box"

log "关闭"
raise_main_window
click $close_button
expect_exit_0_within 30
