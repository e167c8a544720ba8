#!/usr/bin/env bash
# The program as a native Wayland client on a scaled sway output. At scale 2
# it draws at device pixel ratio 2: the window covers twice its logical size
# on the screen, the layout scales as one, the resistor picture is its 2x
# drawing (not the small one enlarged), and the picker opens at the pointer,
# whose screen pixels are twice sway's logical coordinates.
# At scale 1.5 Qt 6.4 has only whole buffer scales: it draws at 2 and sway
# shrinks the picture to 1.5. Size, layout and the picker's place hold there
# and are checked; the picture is a shrunk 2x drawing, sharp in no pixel
# that could be named, and is only kept in shots/ for a person to look at.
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
    screenshot "$work_dir/full.png"
    convert "$work_dir/full.png" -crop "$(device 456)x$(device 343)+$(( ox - $(device 40) ))+$(( oy - $(device 40) ))" +repage \
        "$shots_dir/wayland-scale-$scale.png"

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
