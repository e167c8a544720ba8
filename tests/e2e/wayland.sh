#!/usr/bin/env bash
# The program as a native Wayland client in sway, used as a person would: the
# colour picker opens at the pointer on a click on a band and at the band's
# centre from the keyboard, grows, takes the arrows, Enter and Escape, and
# closes on a pick, Escape, a click outside, a click on another band (which
# opens that band's picker at once) and 关于; the About window and the error
# box open and close; Enter in 编辑框1 paints the bands.
source "$(dirname "$0")/wayland_harness.sh"

picker_sizes=" 25x50 50x100 75x150 100x200 125x250 150x300 "  # the growing steps
frame_rgb="132,197,255"

# Clicks at client point X Y and follows the picker that should open there,
# its top-left at that point within 2 pixels, while it grows; sets px, py to
# where it opened. Every size seen must be a growing step, and at least one
# before 150 x 300.
click_and_await_picker() {
    local x=$(( ox + $1 )) y=$(( oy + $2 ))
    shift 2
    await_picker_at "$x" "$y" click_at "$x" "$y"
}

# Runs an action that should open the picker at screen point X Y and follows
# it as click_and_await_picker does.
await_picker_at() {
    local x=$1 y=$2 sizes=() left top width height
    shift 2
    /usr/bin/python3 "$(dirname "$0")/picker_growth.py" "$screen_file" "$x" "$y" 3 \
        >"$work_dir/growth.txt" 2>"$work_dir/growth.log" &
    started_pids+=("$!")
    local watcher=$!
    retry 3 grep -q watching "$work_dir/growth.txt" || fail "the picker's watcher did not start"
    "$@"
    wait "$watcher" || fail "expected the picker at $x,$y within 2 pixels, growing to 150x300 within 3 s; seen: $(tail -n +2 "$work_dir/growth.txt" | paste -sd ';')"
    while read -r left top width height; do
        [[ $picker_sizes == *" ${width}x$height "* ]] || fail "expected the picker's size to be one of$picker_sizes, got ${width}x$height"
        (( left - x <= 2 && x - left <= 2 && top - y <= 2 && y - top <= 2 )) \
            || fail "expected the picker at $x,$y within 2 pixels, got $left,$top"
        sizes+=("${width}x$height")
        px=$left py=$top
    done < <(tail -n +2 "$work_dir/growth.txt")
    [ "${#sizes[@]}" -ge 2 ] || fail "expected to see the picker grow, saw only ${sizes[*]}"
    # A screenshot leaves the pointer out: the whole frame, corners included.
    expect_screen_pixels "$px,$py $frame_rgb the picker's frame (top left)" \
                         "$(( px + 149 )),$(( py + 299 )) $frame_rgb the picker's frame (bottom right)"
    log "the picker opened at $px,$py for the point $x,$y and grew: ${sizes[*]}"
}

# The picker opened last is gone: its frame's top edge and left edge show
# what lies below. Another picker may cover the place since.
picker_closed() {
    local edges
    edges=$(pixels_at "$(( px + 30 )),$py" "$px,$(( py + 40 ))" | paste -sd ' ')
    [ "$edges" != "$frame_rgb $frame_rgb" ]
}
expect_picker_closed() { retry 2 picker_closed || fail "expected the picker at $px,$py to close after $1"; }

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
    read -r ox oy _ <<<"$(sway_window Quillora)"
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

log "关闭"
click $close_button
expect_exit_0_within 5
