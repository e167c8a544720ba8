#!/usr/bin/env bash
# The program on a scaled screen (QT_SCALE_FACTOR 1.25, 1.5 and 2, as a
# HiDPI desktop sets it): the window and its layout scale as one, the
# resistor picture stays sharp at 2 (its 2x drawing, not the small one
# enlarged), the picker's frame is whole at 2, the 6-band page shows its
# bands and its coefficient box where the layout puts them, and a picture of
# each, the 6-band page's too, is kept in shots/ for a person to look at.
# That every text is whole is checked pixel by pixel in scaled_text_test.
source "$(dirname "$0")/harness.sh"

picker_grown() { [ "$(picker_count)" -eq 1 ] && [ "$(window_geometry "$(pickers)" | cut -d ' ' -f 3,4)" = "300 600" ]; }
no_picker() { [ "$(picker_count)" -eq 0 ]; }
# The client-area point X Y of the layout on a screen scaled by $scale, as "X Y".
scaled() { awk -v x="$1" -v y="$2" -v s="$scale" 'BEGIN { printf "%d %d", int(x * s), int(y * s) }'; }
# The same as an absolute "X,Y" on the screen.
on_screen() { awk -v x="$1" -v y="$2" -v s="$scale" -v ox="$ox" -v oy="$oy" 'BEGIN { printf "%d,%d", ox + int(x * s), oy + int(y * s) }'; }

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

    # The 6-band page: its first and sixth bands, the white of the
    # coefficient's box, the blue between the reading and ↓.
    choose_in_combo $(scaled 36 202) 2
    expect_screen_pixels "$(on_screen 120 80) ${rgb[brown]} band 6_1" \
                         "$(on_screen 266 56) ${rgb[brown]} band 6_6, above its caption" \
                         "$(on_screen 252 80) 247,219,247 the body between bands 6_5 and 6_6" \
                         "$(on_screen 268 160) ${rgb[white]} the coefficient's box" \
                         "$(on_screen 189 155) ${rgb[window]} between the reading and ↓"
    screenshot "$work_dir/full.png"
    convert "$work_dir/full.png" -crop "$(( width + 80 ))x$(( height + 80 ))+$(( ox - 40 ))+$(( oy - 40 ))" +repage \
        "$shots_dir/scale-$scale-six-band.png"
    press alt+F4
    expect_exit_0_within 30
done
