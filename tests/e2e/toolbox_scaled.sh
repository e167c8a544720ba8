#!/usr/bin/env bash
# 工具箱 with 分压 answering on a scaled screen (QT_SCALE_FACTOR 1 and 2, a
# 2560 × 1600 screen that holds its 820 × 620 at 2) and under a real dark
# desktop (Qt's GTK 3 theme with Adwaita:dark): 12 V into 1.2345 V in E24
# answers with two, three and four parts, and over AT-SPI every line of the
# table, the drawing and the worst case lie whole inside the window, which
# shows no scroll bar. On the dark desktop the page follows the desktop
# (toolbox_dark.sh checks how). A picture of each is kept in shots/ for a
# person to look at. LED 限流 and 功率与封装 answer in the same windows,
# whole inside them, and are kept in pictures too.
xvfb_options=(-screen 0 2560x1600x24)
source "$(dirname "$0")/harness.sh"

nb=$'\u00A0'  # between a number and its unit
# The worst case is ★'s, the three parts; each part of a leg has its own power.
expected_answer="分压 12${nb}V → 1.2345${nb}V · E24 · 1${nb}KΩ–1${nb}MΩ
两个：R1 = 13${nb}KΩ，R2 = 1.5${nb}KΩ；输出 1.24138${nb}V，+0.557%；I1 = 827.586${nb}µA，I2 = 827.586${nb}µA；P1 = 8.90369${nb}mW，P2 = 1.02735${nb}mW
★三个：R1 = 430${nb}KΩ ∥ 22${nb}KΩ（20.9292${nb}KΩ），R2 = 2.4${nb}KΩ；输出 1.2345${nb}V，+0.000341%；I1 = 514.377${nb}µA，I2 = 514.377${nb}µA；P1 = 269.525${nb}µW ∥ 5.268${nb}mW，P2 = 635${nb}µW
四个：R1 = 11${nb}KΩ + 330${nb}Ω（11.33${nb}KΩ），R2 = 2.2${nb}MΩ ∥ 1.3${nb}KΩ（1.29923${nb}KΩ）；输出 1.2345${nb}V，+0.000000144%；I1 = 950.177${nb}µA，I2 = 950.177${nb}µA；P1 = 9.93119${nb}mW + 297.936${nb}µW，P2 = 692.723${nb}nW ∥ 1.1723${nb}mW
最坏情况（电阻 ±5%）：1.12798${nb}V … 1.34983${nb}V；功率最高 P1 = 289.075${nb}µW ∥ 5.55055${nb}mW，P2 = 723.037${nb}µW"

bus_file=$work_dir/session-bus
atspi() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" \
        || fail "AT-SPI check failed: $*"
}

# Runs the program with the environment given, opens 工具箱 on 分压, has it
# answer, checks that the answer stands whole and saves a picture as SHOT.
answer_in_toolbox() {  # SHOT ENVIRONMENT...
    local shot=$1
    shift
    # Every run starts from the defaults: 工具箱 on its list's first tool.
    rm -rf "$XDG_CONFIG_HOME/quillora"
    start_program_under 30 env "$@" bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
    open_toolbox
    atspi focused 工具列表
    press Down
    atspi showing 计算方式
    press Tab
    atspi focused 计算方式
    press Tab Tab
    atspi focused 输入电压
    type_text 12
    press Tab
    atspi focused 输入电压误差
    press Tab
    atspi focused 输出电压
    type_text 1.2345
    press Return
    atspi text 分压结果 "$expected_answer"
    atspi within "$toolbox_title" 分压结果 分压电路图 最坏情况
    # On to 电阻误差, past 负载, R1 and R2, so that no blinking text
    # cursor is in the picture.
    press Tab Tab Tab Tab
    atspi focused 电阻误差
    picture_of "$tbx" "$work_dir/$shot.png"
    save_toolbox_shot "$shot"
    answer_later_tools "$shot"
    raise_main_window
    press alt+F4
    expect_exit_0_within 30
}

# On from 分压 through 我的电阻 and 标签 to LED 限流, 功率与封装 and 电阻网络:
# each answers, its table and line (电阻网络's drawing) whole inside the
# window; a picture of each.
answer_later_tools() {  # SHOT of 分压
    press ctrl+Next
    atspi focused 元件盒
    press ctrl+Next
    atspi showing 预览
    press ctrl+Next
    atspi focused 电源电压
    type_text 5
    press Tab Tab Tab
    atspi focused "LED 颜色"
    press Down Down Down Down  # 蓝 3.1 V
    press Tab Tab
    atspi focused 正向电流
    type_text 20
    press Return
    atspi holds LED结果 "★向上最近：100${nb}Ω，19${nb}mA"
    atspi within "$toolbox_title" LED结果 LED提示
    save_toolbox_shot "${1/divider/led}"
    press ctrl+Next
    atspi focused 阻值
    type_text 100
    press Tab
    type_text 12
    press Return
    atspi holds 功率结果 "★轴向 2 W"
    atspi within "$toolbox_title" 功率结果 功率提示
    save_toolbox_shot "${1/divider/power}"
    press ctrl+Next
    atspi focused 网络
    type_text "4K7 + 10K // 10K"
    press Return
    atspi holds 网络结果 "阻值 9.7${nb}KΩ"
    atspi within "$toolbox_title" 网络 电阻网络图
    save_toolbox_shot "${1/divider/network}"
}

for scale in 1 2; do
    log "scale factor $scale"
    answer_in_toolbox "toolbox-divider-scale-$scale" QT_SCALE_FACTOR=$scale
    [ "$tw x $th" = "$(( 820 * scale )) x $(( 620 * scale ))" ] \
        || fail "expected 工具箱 of $(( 820 * scale )) x $(( 620 * scale )) at $scale, got $tw x $th"
done
log "a dark desktop: the GTK 3 theme with Adwaita:dark"
answer_in_toolbox toolbox-divider-dark QT_SCALE_FACTOR=1 QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark

light=$work_dir/toolbox-divider-scale-1.png dark=$work_dir/toolbox-divider-dark.png
# The window follows the desktop: its change shows that the theme reached
# the program.
differing=$(compare -metric AE "$light" "$dark" null: 2>&1) || true
[ "$differing" != 0 ] || fail "工具箱 looks the same on both desktops: the dark theme did not reach the program"
