#!/usr/bin/env bash
# The real program as a screen reader and a keyboard user meet it, with
# English as the desktop's language: every control of the main window has a
# Chinese name over AT-SPI, the error box's button is 确定, and a band opened
# with Space from the keyboard opens the picker at the band, takes a colour
# from the arrows and Enter and gets the focus back. Pictures of the edit
# boxes' menu and of the error box are saved for a person to look at.
source "$(dirname "$0")/harness.sh"

no_picker() { [ "$(picker_count)" -eq 0 ]; }
one_picker() { [ "$(picker_count)" -eq 1 ]; }
no_error_box() { [ "$(error_box_count)" -eq 0 ]; }
one_error_box() { [ "$(error_box_count)" -eq 1 ]; }

bus_file=$work_dir/session-bus
atspi() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" \
        || fail "AT-SPI check failed: $*"
}

# Qt's texts must be Chinese whatever language the desktop asks for. The
# locale stays C.UTF-8: under a locale glibc lacks (en_US.UTF-8 here) Qt
# writes the windows' WM_NAME in Latin-1, and xdotool no longer finds them
# by their Chinese titles.
start_program_under 30 env LANGUAGE=en_US:en bash "$(dirname "$0")/atspi_session.sh" "$bus_file"

log "every control of the main window is named in Chinese"
atspi names

log "the edit box's menu, on a selected text"
click $resistance_box
type_text 4.7
press ctrl+a
xdotool click 3
# The menu is not on the tree: its white face, which opens at the pointer
# and reaches past the main window's right edge onto the black desktop, tells
# that it is shown, and the desktop's black that it has gone.
read -r mx my <<<"$(pointer)"
menu_point="$(( mx + 230 )),$(( my + 58 ))"
expect_screen_pixels "$menu_point 255,255,255 the edit box's menu"
save_shot edit-menu
press Escape
expect_screen_pixels "$menu_point 0,0,0 the desktop, the menu closed"
press ctrl+a BackSpace

log "the error box: 20 % has no colour"
click $tolerance_box
type_text 20
press Return
retry 10 one_error_box || fail "no error box"
atspi button "错误：" "确定"
save_shot error-box
await_keys 错误： "the error box"
press Return
retry 10 no_error_box || fail "the error box did not close"

log "the keyboard road: shift+Tab from 编辑框1 to the 3rd band, Space, Down Down, Enter"
click $resistance_box
xdotool mousemove 1200 1000  # far from where the picker opens
press shift+Tab shift+Tab shift+Tab shift+Tab
atspi focused "第三环：红色"
press space
retry 10 one_picker || fail "Space on the band opened no picker"
picker=$(pickers | head -n 1)
read -r px py _ <<<"$(window_geometry "$picker")"
# Where a click on the band's centre would open it: the band is 20 x 60 at (190, 50).
[ "$px $py" = "$(( ox + 200 )) $(( oy + 80 ))" ] \
    || fail "expected the picker at the band's centre $(( ox + 200 )),$(( oy + 80 )), got $px,$py"
atspi disabled "选择颜色" 紫色 灰色 白色
atspi focused 银色  # the picker has the keys: its first colour the band takes has the focus
press Down Down Return  # silver is first, then gold, then black
retry 10 no_picker || fail "the picker did not close"
expect_bands brown black black gold
atspi focused "第三环：黑色"

log "关闭"
click $close_button
expect_exit_0_within 30
