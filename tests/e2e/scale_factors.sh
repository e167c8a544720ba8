#!/usr/bin/env bash
# The program on a scaled screen (QT_SCALE_FACTOR 1.25, 1.5 and 2, as a
# HiDPI desktop sets it): the window and its layout scale as one, the
# resistor picture stays sharp at 2 (its 2x drawing, not the small one
# enlarged), the picker's frame is whole at 2, and a picture of each is kept
# in shots/ for a person to look at.
# That every text is whole is checked pixel by pixel in scaled_text_test.
source "$(dirname "$0")/harness.sh"

picker_grown() { [ "$(picker_count)" -eq 1 ] && [ "$(window_geometry "$(pickers)" | cut -d ' ' -f 3,4)" = "300 600" ]; }
no_picker() { [ "$(picker_count)" -eq 0 ]; }

for scale in 1.25 1.5 2; do
    log "scale factor $scale"
    start_program_under 30 env QT_SCALE_FACTOR=$scale
    read -r _ _ width height <<<"$(window_geometry "$win")"
    expected="$(awk -v s="$scale" 'BEGIN { printf "%d x %d", int(376 * s + 0.5), int(263 * s + 0.5) }')"
    [ "$width x $height" = "$expected" ] || fail "expected a client area of $expected at $scale, got $width x $height"

    # Band 1 (brown) and the window's blue, where the layout puts them.
    expect_screen_pixels "$(awk -v x="$ox" -v y="$oy" -v s="$scale" 'BEGIN { printf "%d,%d", x + int(120 * s), y + int(80 * s) }') ${rgb[brown]} band 4_1" \
                         "$(awk -v x="$ox" -v y="$oy" -v s="$scale" 'BEGIN { printf "%d,%d", x + int(200 * s), y + int(220 * s) }') ${rgb[window]} the window background"
    if [ "$scale" = 2 ]; then
        # The body's outline is two device pixels of gray between the blue
        # and the pink: an enlarged small picture would blur them.
        expect_screen_pixels "$(( ox + 177 )),$(( oy + 134 )) ${rgb[window]} left of the body's outline" \
                             "$(( ox + 178 )),$(( oy + 134 )) 128,128,128 the body's outline" \
                             "$(( ox + 179 )),$(( oy + 134 )) 128,128,128 the body's outline" \
                             "$(( ox + 180 )),$(( oy + 134 )) 247,219,247 the body"
        # The picker's one-pixel frame is two device pixels on every side,
        # flush with its 300 x 600 edges.
        click 320 120  # band 4_2
        retry 10 picker_grown || fail "expected a picker of 300 x 600, got $(describe_pickers)"
        read -r px py _ <<<"$(window_geometry "$(pickers)")"
        expect_screen_pixels "$px,$py 132,197,255 the frame's top-left corner" \
                             "$(( px + 40 )),$(( py + 1 )) 132,197,255 the frame's top, inner row" \
                             "$(( px + 1 )),$(( py + 40 )) 132,197,255 the frame's left, inner column" \
                             "$(( px + 298 )),$(( py + 40 )) 132,197,255 the frame's right, inner column" \
                             "$(( px + 299 )),$(( py + 599 )) 132,197,255 the frame's bottom-right corner" \
                             "$(( px + 40 )),$(( py + 2 )) 255,255,255 inside the frame"
        await_keys 选择颜色 "the picker"
        press Escape
        retry 10 no_picker || fail "expected Escape to close the picker"
    fi
    screenshot "$work_dir/full.png"
    convert "$work_dir/full.png" -crop "$(( width + 80 ))x$(( height + 80 ))+$(( ox - 40 ))+$(( oy - 40 ))" +repage \
        "$shots_dir/scale-$scale.png"
    press alt+F4
    expect_exit_0_within 30
done
