#!/usr/bin/env bash
# The program as a native Wayland client in sway, used as a person would: the
# colour picker opens at the pointer on a click on a band and at the band's
# centre from the keyboard, grows, takes the arrows, Enter and Escape, and
# closes on a pick, Escape, a click outside, a click on another band (which
# opens that band's picker at once) and 关于; the About window and the error
# box open and close; Enter in 编辑框1 paints the bands; Ctrl+T opens 工具箱,
# and asks for it again rather than making a second.
source "$(dirname "$0")/wayland_harness.sh"

window_count() { [ "$(sway_window_count "$1")" -eq "$2" ]; }

start_program
read -r _ _ width height <<<"$(sway_window Quillora)"
[ "$width x $height" = "376 x 263" ] || fail "expected a client area of 376 x 263, got $width x $height"

log "a click on band 2 opens the picker at the pointer; 紫 色 paints the band"
click_and_await_picker 160 60
save_shot wayland-picker-digit-band
click_at $(( px + 75 )) $(( py + 240 ))  # 颜色按钮10, "紫 色"
expect_picker_closed "a pick"
expect_bands brown purple red gold

log "a click beside the picker, or on the desktop, closes it and changes nothing"
click_and_await_picker 258 100
save_shot wayland-picker-tolerance-band
click $background
expect_picker_closed "a click outside it"
click_and_await_picker 200 80
click_at 40 40
expect_picker_closed "a click on the desktop"
expect_bands brown purple red gold

log "a click on another band closes the picker and opens that band's at once"
click_and_await_picker 200 56
first_x=$px first_y=$py
click_and_await_picker 120 104
px=$first_x py=$first_y expect_picker_closed "a click on another band"

# 棕 色, the entry that has the focus, would show on band 1 if Escape picked it.
log "Escape closes the picker; the keyboard opens it at the band's centre"
press Escape
expect_picker_closed "Escape"
expect_bands brown purple red gold
# Escape gave the focus back to band 1. The pointer goes out of the way, off
# the picker's edges, which picker_growth.py reads where it expects no pointer.
xdotool mousemove 1200 1000
await_picker_at $(( ox + band4_x[0] )) $(( oy + band_y )) press space
save_shot wayland-picker-from-keyboard
press Down Return  # 棕 色 to 红 色
expect_picker_closed "Enter on an entry"
expect_bands red purple red gold

log "关于 closes the picker and opens the About window at the first click"
click_and_await_picker 258 70
click 48 242
expect_picker_closed "a click on 关于"
retry 3 window_count 关于Quillora 1 || fail "expected the About window to open at the first click on 关于"
read -r about_x about_y _ <<<"$(sway_window 关于Quillora)"
save_shot wayland-about
click_at $(( about_x + 184 )) $(( about_y + 244 ))  # 确定
retry 3 window_count 关于Quillora 0 || fail "expected 确定 to close the About window"

log "the error box opens on a tolerance without a colour and closes with Enter"
click $tolerance_box
type_text 20
press Return
retry 3 window_count 错误： 1 || fail "expected an error box for the tolerance 20"
save_shot wayland-error-box
retry 10 sway_focused 错误： || fail "expected the error box to take the keys"
press Return
retry 3 window_count 错误： 0 || fail "expected Enter to close the error box"

log "4700 and Enter in 编辑框1 paint the bands"
click $resistance_box
type_text 4700
press Return
expect_bands yellow purple red gold

log "near the screen's bottom edge the picker still opens at the pointer, reaching past the edge"
# The compositor keeps a pop-up on the screen by the size it is first shown
# at: flipped above the pointer, had that been its first growing step.
move_main_window() {
    swaymsg_json "[title=\"^Quillora\$\"] move position $1 $2" >/dev/null || fail "sway could not move the main window"
    retry 2 main_window_at "$3" "$4" || fail "expected the main window's client area at $3 $4, got $(sway_window Quillora)"
    read -r logical_ox logical_oy _ <<<"$(sway_window Quillora)"
    ox=$logical_ox oy=$logical_oy
}
main_window_at() { [ "$(sway_window Quillora | cut -d ' ' -f 1,2)" = "$1 $2" ]; }
read -r home_x home_y _ <<<"$(sway_window Quillora)"
move_main_window 900 885 902 910  # sway's border and title bar lie around the client area
click "${band4_x[3]}" "$band_y"    # 30 pixels above the screen's bottom edge
px=$(( ox + band4_x[3] )) py=$(( oy + band_y ))
expect_screen_pixels "$px,$py $frame_rgb the picker's frame (top left) at the pointer" \
                     "$(( px + 100 )),$py $frame_rgb the picker's frame (top edge)" \
                     "$px,$(( py + 30 )) $frame_rgb the picker's frame (left edge)"
save_shot wayland-picker-at-the-edge
press Escape
expect_picker_closed "Escape"
move_main_window $(( home_x - 2 )) $(( home_y - 25 )) "$home_x" "$home_y"

log "Ctrl+T opens 工具箱, a window of its own that takes the keys; from the main window Ctrl+T again makes no second"
press ctrl+t
retry 10 sway_window "Quillora 工具箱" >/dev/null || fail "Ctrl+T opened no window titled \"Quillora 工具箱\""
retry 10 sway_focused "Quillora 工具箱" || fail "工具箱 did not take the keys"
# sway tiles a window the user may size: 工具箱 takes the output beside the main window.
read -r _ _ width height <<<"$(sway_window "Quillora 工具箱")"
[ "$width" -ge 400 ] && [ "$height" -ge 300 ] || fail "工具箱 is $width x $height"
click 200 220
retry 10 sway_focused Quillora || fail "a click on the main window did not give it the keys"
press ctrl+t
# Whether it also takes the keys is the compositor's to grant; sway keeps them
# with the window that was clicked.
retry 3 window_count "Quillora 工具箱" 1 || fail "Ctrl+T made a second 工具箱"
save_shot wayland-toolbox

log "关闭"
click 200 220
retry 10 sway_focused Quillora || fail "a click on the main window did not give it the keys"
click $close_button
expect_exit_0_within 5
