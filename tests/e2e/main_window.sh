#!/usr/bin/env bash
# The main window end to end: its colours at start, reading the bands with ↓,
# colouring them from a typed resistance, and both ways of closing it. It and
# the About window keep their size: no window manager offers to maximise
# them. Pictures of both are saved.
source "$(dirname "$0")/harness.sh"

# Requires the window WINDOW to hold its client area of WIDTH x HEIGHT for
# good, as window managers read it: equal minimum and maximum size hints,
# neither a maximise button nor maximising among its Motif hints, and
# neither resizing nor maximising among the actions the window manager
# allows. (Openbox's default theme still draws its maximise button, greyed
# out in the same picture.)
expect_fixed_size() {  # WINDOW WIDTH HEIGHT WHAT
    local hints motif functions decorations actions
    hints=$(xprop -id "$1" WM_NORMAL_HINTS)
    grep -q "program specified minimum size: $2 by $3" <<<"$hints" \
        && grep -q "program specified maximum size: $2 by $3" <<<"$hints" \
        || fail "expected $4's size hints to hold it at $2 x $3, got: $hints"
    motif=$(xprop -id "$1" _MOTIF_WM_HINTS)
    read -r _ functions decorations _ <<<"$(tr -d ',' <<<"${motif#*= }")"
    (( (functions & 0x10) == 0 && (decorations & 0x40) == 0 )) \
        || fail "expected $4's Motif hints to name no maximising, got $motif"
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    grep -qE "MAXIMIZE|_NET_WM_ACTION_RESIZE" <<<"$actions" \
        && fail "expected openbox to allow $4 neither maximising nor resizing, got $actions"
    log "$4 keeps its $2 x $3"
}

start_program
read -r _ _ width height <<<"$(window_geometry "$win")"
[ "$width x $height" = "376 x 263" ] || fail "expected a client area of 376 x 263, got $width x $height"
expect_fixed_size "$win" 376 263 "the main window"
save_shot main-window

log "the About window"
click $about_button
retry 10 window_shown 关于Quillora || fail "the About window did not open"
about=$(windows_titled 关于Quillora | head -n 1)
expect_fixed_size "$about" 376 280 "the About window"
screenshot "$work_dir/full.png"
read -r about_x about_y _ <<<"$(window_geometry "$about")"
convert "$work_dir/full.png" -crop "456x340+$(( about_x - 40 ))+$(( about_y - 40 ))" +repage "$shots_dir/about-window.png"
await_keys 关于Quillora "the About window"
press Escape
retry 10 window_gone 关于Quillora || fail "Escape did not close the About window"

log "colours at start"
expect_pixels "200,220 ${rgb[window]} the window background" \
              "118,245 ${rgb[window]} the window background"
expect_bands brown black red gold

log "↓ reads brown, black, red, gold"
click $decode_button
expect_edit $resistance_box 1000 "编辑框1"
expect_edit $tolerance_box 5 "编辑框2"

log "KΩ, then 4.7 and Enter in 编辑框1"
choose_in_combo $unit_combo 1
expect_edit $resistance_box 1000 "编辑框1 after choosing KΩ"  # a unit alone converts nothing
click $resistance_box
press ctrl+a
type_text 4.7
press Return
# Red as the multiplier shows the unit took: 4.7 Ω would give gold.
expect_bands yellow purple red gold

log "关闭"
click $close_button
expect_exit_0_within 30

log "closing from the title bar: alt+F4 makes openbox ask the window to close"
start_program
press alt+F4
expect_exit_0_within 30
