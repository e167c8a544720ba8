#!/usr/bin/env bash
# The tool 功率与封装 of the real program, reached and used by keyboard:
# 工具箱 opened with Ctrl+T, the last tool chosen in its list, 10K and 12 V
# typed: 14.4 mW, within every package, ★ on the 0201. 100 Ω instead: 1.44 W,
# only the 2 W axial; at 100 °C the 2512's rating derated to 647 mW, nothing safe. Both
# a voltage and a current typed: the line says to give one. The answers are
# read as a screen reader reads them (AT-SPI) and copied with Ctrl+C from
# the table. A picture of the tool is saved.
source "$(dirname "$0")/harness.sh"

nb=$'\u00A0'

bus_file=$work_dir/session-bus
atspi() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" \
        || fail "AT-SPI check failed: $*"
}

start_program_under 30 bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
log "Ctrl+T opens 工具箱; 功率与封装, sixth, chosen in its list"
open_toolbox
atspi focused 工具列表
press Home Down Down Down Down Down  # 功率与封装, sixth in the list
atspi showing 环境温度
press Tab
atspi focused 阻值

log "10 KΩ at 12 V: 14.4 mW, every package, ★0201"
type_text 10K
press Tab
atspi focused 电压
type_text 12
press Return
atspi holds 功率结果 "功率 10${nb}KΩ · 12${nb}V · 25${nb}°C
功率 14.4${nb}mW，电压 12${nb}V，电流 1.2${nb}mA
★0201：50${nb}mW，25${nb}V，可用，×2.08
0402：62.5${nb}mW，50${nb}V，可用，×4.17"
atspi holds 功率结果 "★ 最小的可用封装：0201"

log "100 Ω at 12 V: 1.44 W, only the 2 W axial"
press shift+Tab
atspi focused 阻值
press ctrl+a
type_text 100
press Return
atspi holds 功率结果 "2512：1${nb}W，200${nb}V，超功率，×0.694"
atspi holds 功率结果 "★轴向 2 W：2${nb}W，500${nb}V，可用，×1.39"
save_toolbox_shot power-page

log "at 100 °C the 2512 takes 647 mW"
press Tab Tab Tab
atspi focused 环境温度
press ctrl+a
type_text 100
press Tab
atspi focused 功率结果
atspi holds 功率结果 "2512：647.059${nb}mW，200${nb}V，超功率，×0.449"
retry 20 copied_text_opens_with "功率 100${nb}Ω · 12${nb}V · 100${nb}°C
功率 1.44${nb}W，电压 12${nb}V，电流 120${nb}mA" \
    || fail "expected the copy of 功率结果 to open with its question at 100 °C, got \"$(clipboard)\""

log "a voltage and a current: the line asks for one"
press shift+Tab shift+Tab
atspi focused 电流
type_text 5
press Return
atspi says 功率提示 "电压与电流只填一个"
atspi text 功率结果 ""

log "关闭"
raise_main_window
click $close_button
expect_exit_0_within 30
