#!/usr/bin/env bash
# 工具箱 under a real dark desktop (Qt's GTK 3 theme with Adwaita:dark), at
# scale 1 and 2. Every tool's page is dark like the desktop, while the
# pictures whose colours mean something (分压's circuit, 电阻网络's drawing,
# 标签's pages) stand on their light card; the keyboard's focus shows on a
# line edit, a drop-down list, a table and a button as a frame that stands
# 3 : 1 from the pixels inside and outside it. Maximised, quit and started
# again, 工具箱 opens maximised, and un-maximised it has its earlier size
# back. A picture of each tool (LED 限流, 功率与封装 and 电阻网络 answering)
# is kept in shots/ for a person to look at.
xvfb_options=(-screen 0 2560x1600x24)
source "$(dirname "$0")/harness.sh"

bus_file=$work_dir/session-bus
atspi() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" \
        || fail "AT-SPI check failed: $*"
}

# "left top right bottom" of the control NAME on the screen. Qt gives AT-SPI
# its places unscaled: at scale 2 they are half the screen's pixels.
control_box() {  # NAME
    local x0 y0 x1 y1
    read -r x0 y0 x1 y1 <<<"$(atspi extents "$1")"
    echo "$(( x0 * s )) $(( y0 * s )) $(( x1 * s )) $(( y1 * s ))"
}

# The contrast ratio of two "R,G,B" colours, as the web's accessibility
# guidelines define it, to two decimals.
contrast() {
    awk -v a="$1" -v b="$2" '
        function channel(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
        function luminance(rgb, parts) {
            split(rgb, parts, ",")
            return 0.2126 * channel(parts[1]) + 0.7152 * channel(parts[2]) + 0.0722 * channel(parts[3])
        }
        BEGIN {
            la = luminance(a); lb = luminance(b)
            if (la < lb) { t = la; la = lb; lb = t }
            printf "%.2f\n", (la + 0.05) / (lb + 0.05)
        }'
}
at_least() { awk -v x="$1" -v y="$2" 'BEGIN { exit !(x >= y) }'; }
# Every channel of "R,G,B" below (dark) or above (light) a bound.
all_below() { awk -v rgb="$1" -v bound="$2" 'BEGIN { split(rgb, c, ","); exit !(c[1] < bound && c[2] < bound && c[3] < bound) }'; }
all_above() { awk -v rgb="$1" -v bound="$2" 'BEGIN { split(rgb, c, ","); exit !(c[1] > bound && c[2] > bound && c[3] > bound) }'; }

# The control NAME has the keys, and a frame along its left and top edges
# stands 3 : 1 from the face just inside it and from what lies just outside.
expect_focus_frame() {  # NAME
    local name=$1 x0 y0 x1 y1 mid_y mid_x frame_left frame_top inside outside ratio_inside ratio_outside
    atspi focused "$name"
    read -r x0 y0 x1 y1 <<<"$(control_box "$name")"
    mid_y=$(( (y0 + y1) / 2 )) mid_x=$(( (x0 + x1) / 2 ))
    # The 2-pixel frame, then 4 pixels in and 2 out, all scaled.
    await_frame() {
        mapfile -t got < <(pixels_at "$(( x0 + s )),$mid_y" "$mid_x,$(( y0 + s ))" \
                                     "$(( x0 + 4 * s )),$mid_y" "$(( x0 - 2 * s )),$mid_y")
        [ "${got[0]}" = "${got[1]}" ]
    }
    retry 5 await_frame || fail "no frame of one colour along the left and top of $name: ${got[*]}"
    frame_left=${got[0]} inside=${got[2]} outside=${got[3]}
    ratio_inside=$(contrast "$frame_left" "$inside")
    ratio_outside=$(contrast "$frame_left" "$outside")
    at_least "$ratio_inside" 3 && at_least "$ratio_outside" 3 \
        || fail "the focus frame of $name ($frame_left) stands $ratio_inside : 1 from its face ($inside)" \
                "and $ratio_outside : 1 from around it ($outside); 3 : 1 at least"
    log "focus on $name: frame ($frame_left), $ratio_inside : 1 to its face ($inside), $ratio_outside : 1 around ($outside)"
}

# The page of the tool shown is dark: the bottom left corner of 工具页.
expect_dark_page() {  # TOOL
    local x0 y0 x1 y1 pixel
    read -r x0 y0 x1 y1 <<<"$(control_box 工具页)"
    pixel=$(pixels_at "$(( x0 + 3 * s )),$(( y1 - 3 * s ))")
    all_below "$pixel" 90 || fail "expected the page of $1 dark on a dark desktop, got ($pixel)"
    log "the page of $1 is dark ($pixel)"
}

# The picture NAME stands on a light card: a pixel just inside its corner
# (OFFSET pixels, before scaling) is near white.
expect_light_card() {  # NAME OFFSET
    local x0 y0 x1 y1 pixel
    read -r x0 y0 x1 y1 <<<"$(control_box "$1")"
    pixel=$(pixels_at "$(( x0 + $2 * s )),$(( y0 + $2 * s ))")
    all_above "$pixel" 230 || fail "expected $1 on a light card, got ($pixel)"
    log "$1 stands on a light card ($pixel)"
}

tool_shot() {  # NAME
    picture_of "$tbx" "$work_dir/$1.png"
    cp "$work_dir/$1.png" "$shots_dir/toolbox-dark-$1-scale-$s.png"
}

maximised() { xprop -id "$tbx" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_VERT; }
# openbox maximises and restores a window on a double click on its title bar.
double_click_title() {
    xdotool mousemove $(( tx + tw / 2 )) $(( ty - 8 )) click --repeat 2 --delay 80 1
}

dark=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)
for s in 1 2; do
    log "scale factor $s"
    rm -rf "$XDG_CONFIG_HOME/quillora"
    start_program_under 30 env QT_SCALE_FACTOR=$s "${dark[@]}" bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
    open_toolbox
    normal="$tw $th"

    # 阻值组合: an answer in its table; a line edit, a list and the table.
    atspi focused 工具列表
    press Tab
    expect_focus_frame 目标阻值
    type_text 3.3
    press Return
    atspi holds 组合结果 "3.3"
    press Tab
    expect_focus_frame 单位
    press Tab Tab Tab
    expect_focus_frame 组合结果
    expect_dark_page 阻值组合
    tool_shot combination

    # 分压: an answer drawn on its card.
    press ctrl+Next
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
    atspi showing 最坏情况
    expect_dark_page 分压
    expect_light_card 分压电路图 3
    tool_shot divider

    # 我的电阻: a button.
    press ctrl+Next
    atspi focused 元件盒
    press Tab
    expect_focus_frame 新建
    expect_dark_page 我的电阻
    tool_shot parts

    # 标签: its pages on their card.
    press ctrl+Next
    atspi showing 预览
    expect_dark_page 标签
    expect_light_card 预览 14
    tool_shot labels

    # LED 限流 and 功率与封装: answers in their tables.
    press ctrl+Next
    atspi focused 电源电压
    type_text 5
    press Tab Tab
    atspi focused 正向电压
    type_text 3.1
    press Tab Tab Tab
    atspi focused 正向电流
    type_text 20
    press Return
    atspi holds LED结果 "★向上最近"
    expect_dark_page "LED 限流"
    tool_shot led
    press ctrl+Next
    atspi focused 阻值
    type_text 100
    press Tab
    type_text 12
    press Return
    atspi holds 功率结果 "★轴向 2 W"
    expect_dark_page 功率与封装
    tool_shot power

    # 电阻网络: a network drawn on its card.
    press ctrl+Next
    atspi focused 网络
    type_text "4K7 + 10K // 10K"
    press Return
    atspi showing 电阻网络图
    expect_dark_page 电阻网络
    expect_light_card 电阻网络图 3
    tool_shot network

    # Maximised, then the program quit from the main window.
    double_click_title
    retry 10 maximised || fail "工具箱 was not maximised by a double click on its title bar"
    raise_main_window
    press alt+F4
    expect_exit_0_within 30

    start_program_under 30 env QT_SCALE_FACTOR=$s "${dark[@]}" bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
    open_toolbox
    retry 10 maximised || fail "工具箱 did not open maximised again"
    [ "$tw $th" != "$normal" ] || fail "工具箱 opened maximised at its normal size $normal"
    double_click_title
    restored() { ! maximised && read -r _ _ tw th <<<"$(window_geometry "$tbx")" && [ "$tw $th" = "$normal" ]; }
    retry 10 restored || fail "un-maximised, 工具箱 is ${tw}x$th, not its earlier $normal"
    log "工具箱 opened maximised and un-maximised to its earlier $normal"
    raise_main_window
    press alt+F4
    expect_exit_0_within 30
done
