#!/usr/bin/env bash
# The program as a native Wayland client on a scaled sway output. At scale 2
# it draws at device pixel ratio 2: the window covers twice its logical size
# on the screen, the layout scales as one, the resistor picture is its 2x
# drawing (not the small one enlarged), and the picker opens at the pointer,
# whose screen pixels are twice sway's logical coordinates. The window is
# then drawn pixel for pixel as on X11 at QT_SCALE_FACTOR 2, where every text
# is whole.
# At scale 1.5 Qt 6.4 has only whole buffer scales: it draws at 2 and sway
# shrinks the picture to 1.5 (to the nearest pixel, with no blended ones), so
# a line two pixels wide in the drawing shows one or two screen pixels wide
# by where it falls. Size, layout and the picker's place and growth hold there
# and are checked; the picture is only kept in shots/ for a person to look at.
source "$(dirname "$0")/wayland_harness.sh"

# Requires the main window's client area to cover screen pixels from ox, oy
# to its logical corner times the scale: its corners inside are the window's
# blue, the pixels just past them are sway's border.
expect_client_area_on_screen() {
    local right bottom outside
    right=$(( $(device $(( logical_ox + 376 ))) - 1 )) bottom=$(( $(device $(( logical_oy + 263 ))) - 1 ))
    expect_screen_pixels "$ox,$bottom ${rgb[window]} the client area's bottom-left corner" \
                         "$right,$bottom ${rgb[window]} the client area's bottom-right corner" \
                         "$right,$oy ${rgb[window]} the client area's top-right corner"
    outside=$(pixels_at "$(( ox - 1 )),$bottom" "$(( right + 1 )),$bottom" "$right,$(( bottom + 1 ))" | paste -sd ' ')
    [[ " $outside " != *" ${rgb[window]} "* ]] \
        || fail "expected sway's border just outside the client area, got ($outside) left, right and below"
    log "the client area covers $(( right + 1 - ox )) x $(( bottom + 1 - oy )) screen pixels"
}

# Requires the region GEOMETRY (WxH+X+Y) of two pictures to be equal, pixel
# for pixel; a picture of the differences goes to shots/.
expect_same_region() {  # FIRST SECOND GEOMETRY WHAT
    local differing
    convert "$1" -crop "$3" +repage "$work_dir/first.png"
    convert "$2" -crop "$3" +repage "$work_dir/second.png"
    differing=$(compare -metric AE "$work_dir/first.png" "$work_dir/second.png" "$shots_dir/wayland-scale-difference.png" 2>&1) || true
    [ "$differing" = 0 ] || fail "expected $4 ($3) drawn as on X11, $differing pixels differ: $shots_dir/wayland-scale-difference.png"
}

# Client point "X,Y" in screen pixels for logical X Y.
at() { echo "$(device "$1"),$(device "$2")"; }

for scale in 2 1.5; do
    log "output scale $scale"
    set_output_scale "$scale"
    start_program
    read -r _ _ width height <<<"$(sway_window Quillora)"
    [ "$width x $height" = "376 x 263" ] || fail "expected a logical client area of 376 x 263 at $scale, got $width x $height"
    expect_client_area_on_screen

    # The bands, the body, the button ↓ and the window's blue where the
    # logical layout puts them.
    expect_pixels "$(at 120 80) ${rgb[brown]} band 4_1" "$(at 160 80) ${rgb[black]} band 4_2" \
                  "$(at 200 100) ${rgb[red]} band 4_3" "$(at 258 100) ${rgb[gold]} band 4_4" \
                  "$(at 100 80) 247,219,247 the body" "$(at 200 220) ${rgb[window]} the window background"
    if [ "$scale" = 2 ]; then
        # The body's outline is two device pixels of gray between the blue and
        # the pink, and the lead is 8 device pixels of its gray between rows of
        # blue: the small picture enlarged would show softened rows at its edges.
        expect_screen_pixels "$(( ox + 177 )),$(( oy + 134 )) ${rgb[window]} left of the body's outline" \
                             "$(( ox + 178 )),$(( oy + 134 )) 128,128,128 the body's outline" \
                             "$(( ox + 179 )),$(( oy + 134 )) 128,128,128 the body's outline" \
                             "$(( ox + 180 )),$(( oy + 134 )) 247,219,247 the body" \
                             "$(( ox + 100 )),$(( oy + 154 )) ${rgb[window]} above the lead" \
                             "$(( ox + 100 )),$(( oy + 155 )) 213,213,227 the lead's top row" \
                             "$(( ox + 100 )),$(( oy + 162 )) 213,213,227 the lead's bottom row" \
                             "$(( ox + 100 )),$(( oy + 163 )) ${rgb[window]} below the lead"
    fi
    xdotool mousemove 1270 1010  # off the window: no control lit
    screenshot "$work_dir/full.png"
    convert "$work_dir/full.png" -crop "$(device 456)x$(device 343)+$(( ox - $(device 40) ))+$(( oy - $(device 40) ))" +repage \
        "$shots_dir/wayland-scale-$scale.png"
    convert "$work_dir/full.png" -crop "$(device 376)x$(device 263)+$ox+$oy" +repage "$work_dir/wayland-$scale.png"

    log "a click on band 2 opens the picker at the pointer; 紫 色 paints the band"
    click_and_await_picker 160 60
    save_shot "wayland-scale-$scale-picker"
    if [ "$scale" = 2 ]; then
        # Its one-pixel frame is two device pixels on every side, flush with
        # its edges.
        expect_screen_pixels "$(( px + 40 )),$(( py + 1 )) $frame_rgb the frame's top, inner row" \
                             "$(( px + 1 )),$(( py + 40 )) $frame_rgb the frame's left, inner column" \
                             "$(( px + 298 )),$(( py + 40 )) $frame_rgb the frame's right, inner column" \
                             "$(( px + 40 )),$(( py + 598 )) $frame_rgb the frame's bottom, inner row" \
                             "$(( px + 40 )),$(( py + 2 )) 255,255,255 inside the frame"
    fi
    click_at $(( px + $(device 75) )) $(( py + $(device 240) ))  # 颜色按钮10, "紫 色"
    expect_picker_closed "a pick"
    expect_pixels "$(at 160 80) ${rgb[purple]} band 4_2 after the pick"

    log "on the tolerance band too; Escape closes it"
    click_and_await_picker 258 60
    press Escape
    expect_picker_closed "Escape"

    log "关闭"
    click "$(device 328)" "$(device 242)"
    expect_exit_0_within 5
done

# At scale 2 the window is drawn as Qt draws it on X11 at QT_SCALE_FACTOR 2,
# where scaled_text_test finds every text whole: the same program on the same
# X server, its window (placed over sway's, no window manager) read alone.
# Only 编辑框1, which has the focus and its caret here alone, and 组合框2
# beside it are left out.
log "at scale 2 the window is drawn pixel for pixel as on X11 at QT_SCALE_FACTOR 2"
dbus-run-session -- env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 "$program" >"$work_dir/x11.log" 2>&1 &
started_pids+=("$!")
x11_program=$!
win=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quillora$' | head -n 1) || true
[ -n "$win" ] || fail "no X11 window titled \"Quillora\" within 10 s"
window_drawn() { [ "$(window_pixels 400,440)" = "${rgb[window]}" ]; }
retry 3 window_drawn || fail "the X11 window was not drawn within 3 s"
import -window "$win" "$work_dir/x11-2.png"
expect_same_region "$work_dir/x11-2.png" "$work_dir/wayland-2.png" 752x380+0+0 "the tabs and the resistor's page"
expect_same_region "$work_dir/x11-2.png" "$work_dir/wayland-2.png" 220x50+0+380 "组合框1 and 阻值："
expect_same_region "$work_dir/x11-2.png" "$work_dir/wayland-2.png" 187x50+565+380 "±, 编辑框2 and %"
expect_same_region "$work_dir/x11-2.png" "$work_dir/wayland-2.png" 752x96+0+430 "关于 and 关闭"
stop_pid "$x11_program"
