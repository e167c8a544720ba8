#!/usr/bin/env bash
# The page 贴片电阻 of the real program: its tab shows the drawn chip; a
# marking typed onto the chip is read (heard over AT-SPI, as a screen reader
# hears it) and paints the 4-band resistor as Enter in 编辑框1 does; a
# marking that is no marking is said so on the page, with no message box and
# no band changed.
source "$(dirname "$0")/harness.sh"

chip_tab="277 12"    # the fourth tab, 贴片电阻, after the resistors' three
first_tab="40 12"    # 4色环电阻
chip_box="70 63"     # the marking box on the chip's body
chip_body="34,62"    # the chip's body, left of the box
chip_cap="20,57"     # the chip's left end cap

bus_file=$work_dir/session-bus
atspi() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" \
        || fail "AT-SPI check failed: $*"
}
no_error_box() { [ "$(error_box_count)" -eq 0 ]; }

# Types MARKING onto the chip in place of what it holds, and Enter.
type_marking() {
    click $chip_box
    press ctrl+a
    type_text "$1"
    press Return
}

start_program_under 30 bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
expect_bands brown black red gold

log "the tab 贴片电阻 shows the chip"
click $chip_tab
expect_pixels "$chip_body 34,34,38 the chip's body" "$chip_cap 200,200,208 the chip's end cap"
atspi names
atspi says 色环阻值的贴片标记 "色环阻值 1 KΩ 的贴片标记："

log "01C typed on the chip"
type_marking 01C
atspi says 贴片读数 "10 KΩ ±1%"
atspi says 色环阻值的贴片标记 "色环阻值 10 KΩ 的贴片标记："
save_shot chip-page
no_error_box || fail "an error box opened"
click $first_tab
expect_bands brown black orange gold
expect_edit $resistance_box 10000 "编辑框1 after 01C on the chip"

log "97A is no marking: the page says so, nothing else changes"
click $chip_tab
type_marking 97a
atspi says 贴片读数 "无法识别“97A”"
no_error_box || fail "an error box opened for 97A"
click $first_tab
expect_bands brown black orange gold
expect_edit $resistance_box 10000 "编辑框1 after 97A on the chip"

log "关闭"
click $close_button
expect_exit_0_within 30
