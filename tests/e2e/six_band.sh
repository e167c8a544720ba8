#!/usr/bin/env bash
# The 6-band resistor end to end, as a person uses it and a screen reader
# reads it: 6色环 chosen in 组合框1 turns to its page; the picker of the sixth
# band offers exactly the nine colours with a temperature coefficient; ↓
# reads the value and tolerance as on the 5-band resistor, 标签6 the
# coefficient; a value typed into 阻值 paints the digits and multiplier, a
# coefficient typed into 温度系数 the sixth band, and one without a colour
# gets the message. A picture of the page is kept in shots/.
source "$(dirname "$0")/harness.sh"

no_picker() { [ "$(picker_count)" -eq 0 ]; }
one_picker() { [ "$(picker_count)" -eq 1 ]; }
no_error_box() { [ "$(error_box_count)" -eq 0 ]; }
one_error_box() { [ "$(error_box_count)" -eq 1 ]; }

coefficient_box="247 155"  # 编辑框3, right of ↓
band6_x=(120 146 172 198 240 266)  # 色环按钮6_1 .. 6_6, each 20 × 60 from y 50

bus_file=$work_dir/session-bus
atspi() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" \
        || fail "AT-SPI check failed: $*"
}

# Requires the 6-band resistor's bands to show the six colours named, each
# sampled near its top and bottom, clear of its caption.
expect_six_bands() {
    local colours=("$@") pixels=() i name
    for i in 0 1 2 3 4 5; do
        name="band 6_$(( i + 1 )) (${colours[i]})"
        pixels+=("${band6_x[i]},52 ${rgb[${colours[i]}]} $name near its top"
                 "${band6_x[i]},107 ${rgb[${colours[i]}]} $name near its bottom")
    done
    expect_pixels "${pixels[@]}"
}

start_program_under 30 bash "$(dirname "$0")/atspi_session.sh" "$bus_file"

# 组合框1 by the keyboard: each new item puts the focus into 阻值.
log "6色环 turns to the page 6色环电阻, its bands as they start"
click $resistance_box
for item in 5色环 6色环; do
    press shift+Tab
    atspi focused 色环数
    press Down
    atspi focused 阻值
    atspi says 阻值 "$item，单位：Ω"
done
atspi showing "第六环（温度系数）：棕色"
atspi showing "温度系数：100 ppm/K"
expect_six_bands brown black black red brown brown

log "the sixth band's picker offers the nine coefficient colours"
click "${band6_x[5]}" "$band_y"
retry 10 one_picker || fail "a click on the sixth band opened no picker"
picker=$(pickers | head -n 1)
retry 10 eval '[ "$(window_geometry "$picker" | cut -d " " -f 3,4)" = "150 300" ]' \
    || fail "the picker did not grow to 150 x 300"
read -r px py _ <<<"$(window_geometry "$picker")"
atspi disabled "选择颜色" 银色 金色 白色
click_at $(( px + 75 )) $(( py + 12 ))  # 颜色按钮1, silver: disabled, the picker stays
click_at $(( px + 75 )) $(( py + 288 ))  # 颜色按钮12, white: the same
retry 10 one_picker || fail "a click on a disabled colour closed the picker"
save_shot six-band-picker
click_at $(( px + 75 )) $(( py + 264 ))  # 颜色按钮11, "灰 色": 1 ppm/K
retry 10 no_picker || fail "the picker did not close after gray was picked"
expect_six_bands brown black black red brown gray
atspi showing "第六环（温度系数）：灰色"
atspi showing "温度系数：1 ppm/K"

log "↓ reads the value and tolerance as on the 5-band resistor"
click $decode_button
expect_edit $resistance_box 10000 "编辑框1"
expect_edit $tolerance_box 1 "编辑框2"

log "a value into 阻值 paints the digits and the multiplier"
click $resistance_box
press ctrl+a
type_text 4K7
press Return
expect_six_bands yellow purple black brown brown gray

log "a coefficient into 温度系数 paints the sixth band; 阻值 tells it"
click $coefficient_box
type_text 250
press Return
expect_six_bands yellow purple black brown brown black
atspi showing "温度系数：250 ppm/K"
atspi says 阻值 $'6色环，单位：Ω\n色环：4700 Ω ±1%\n温度系数：250 ppm/K\n黑色、绿色、灰色的温度系数只见于 IEC 60062:2016'

log "a coefficient without a colour: the message lists the nine"
click $coefficient_box
press ctrl+a
type_text 200
press Return
retry 10 one_error_box || fail "no error box for a coefficient of 200"
atspi button "错误：" "确定"
await_keys 错误： "the error box"
press Return
retry 10 no_error_box || fail "the error box did not close"
expect_six_bands yellow purple black brown brown black

log "a picture of the page"
click $coefficient_box
press ctrl+a
type_text 50
press Return
expect_six_bands yellow purple black brown brown red
press shift+Tab  # the focus away from the box: no text cursor in the picture
save_shot six-band-page

click $close_button
expect_exit_0_within 30
