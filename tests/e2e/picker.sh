#!/usr/bin/env bash
# The colour picker end to end, used as a person would: open it on a band,
# pick a colour and read the bands; then dismiss it by a click outside it, by a
# click on another band, and with Escape.
source "$(dirname "$0")/harness.sh"

picker_sizes=" 25x50 50x100 75x150 100x200 125x250 150x300 "  # the growing steps

# Waits for a visible picker at the pointer and for it to grow to 150 × 300,
# checking every size seen on the way; sets picker, px and py.
await_picker_at_pointer() {
    local deadline geometry x y w h
    read -r px py <<<"$(pointer)"
    retry 10 picker_at "$px" "$py" \
        || fail "expected a window titled \"选择颜色\" at the pointer $px,$py within 10 s, got: $(describe_pickers)"
    deadline=$(deadline_in 1.5)
    while :; do
        geometry=$(window_geometry "$picker") || fail "expected the picker to grow to 150x300, it closed"
        read -r x y w h <<<"$geometry"
        { near "$x" "$px" && near "$y" "$py"; } || fail "expected the picker to stay at $px,$py, got $x,$y"
        [[ $picker_sizes == *" ${w}x$h "* ]] || fail "expected the picker's size to be one of$picker_sizes, got ${w}x$h"
        [ "${w}x$h" = 150x300 ] && break
        [ "$(now_ns)" -lt "$deadline" ] || fail "expected the picker to grow to 150x300 within 1.5 s, got ${w}x$h"
        sleep 0.02
    done
    # Its frame painted in full: the picture is complete.
    expect_screen_pixels "$x,$y 132,197,255 the picker's frame (top left)" \
                         "$(( x + 149 )),$(( y + 299 )) 132,197,255 the picker's frame (bottom right)"
    log "picker $picker grew to 150x300 at $px,$py"
}

# Sets picker to a visible picker whose top-left is at X Y (±1).
picker_at() {
    local id geometry x y
    for id in $(pickers); do
        geometry=$(window_geometry "$id") || continue
        read -r x y _ <<<"$geometry"
        if near "$x" "$1" && near "$y" "$2"; then picker=$id; return 0; fi
    done
    return 1
}

no_picker() { [ "$(picker_count)" -eq 0 ]; }
one_picker() { [ "$(picker_count)" -eq 1 ]; }

# Clicks the band of the 4-band resistor numbered 1..4 at its centre.
click_band() { click "${band4_x[$1 - 1]}" "$band_y"; }

start_program

log "the road of one typical use: band 2 purple, then ↓ in KΩ"
click_band 2
await_picker_at_pointer
save_shot picker-digit-band
click_at $(( px + 75 )) $(( py + 240 ))  # 颜色按钮10, "紫 色"
retry 10 no_picker || fail "expected the picker to close after a colour was picked, got: $(describe_pickers)"
window_geometry "$picker" >/dev/null && fail "expected the picked-from picker to be destroyed, its window $picker still exists"
expect_bands brown purple red gold
choose_in_combo $unit_combo 1
click $decode_button
expect_edit $resistance_box 1.7 "编辑框1"
expect_edit $tolerance_box 5 "编辑框2"

log "a click outside the picker dismisses it"
click_band 4
await_picker_at_pointer
save_shot picker-tolerance-band
click $background
retry 10 no_picker || fail "expected a click outside to close the picker, got: $(describe_pickers)"
expect_bands brown purple red gold

log "a click on another band replaces the open picker"
click_band 3
await_picker_at_pointer
first=$picker
click_band 2
await_picker_at_pointer
[ "$picker" != "$first" ] || fail "expected a new picker for band 2, the one of band 3 ($first) moved instead"
retry 10 one_picker || fail "expected exactly one picker after clicking another band, got: $(describe_pickers)"

# Black, the entry that has the focus, would show on band 2 if Escape picked it.
log "Escape dismisses the picker"
await_keys 选择颜色 "the picker of band 2"
press Escape
retry 10 no_picker || fail "expected Escape to close the picker, got: $(describe_pickers)"
expect_bands brown purple red gold
