#!/usr/bin/env bash
# The main window end to end: its colours at start, reading the bands with ↓,
# colouring them from a typed resistance, and both ways of closing it.
source "$(dirname "$0")/harness.sh"

start_program
read -r _ _ width height <<<"$(window_geometry "$win")"
[ "$width x $height" = "376 x 263" ] || fail "expected a client area of 376 x 263, got $width x $height"

log "colours at start"
expect_pixels "200,220 ${rgb[window]} the window background" \
              "150,245 ${rgb[window]} the window background"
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
expect_exit_0_within 5

log "closing from the title bar: alt+F4 makes openbox ask the window to close"
start_program
press alt+F4
expect_exit_0_within 5
