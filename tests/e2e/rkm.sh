#!/usr/bin/env bash
# The resistor code ("4K7", "R47", "1M5") typed and pasted into 编辑框1 of the
# real program with each unit of 组合框2 chosen: it is read in ohms whatever
# the unit, a paste that can never become a value is refused whole, and a code
# beyond the resistor shows the message.
source "$(dirname "$0")/harness.sh"

# Puts TEXT on the clipboard, as another program that copied it would.
put_on_clipboard() {
    printf '%s' "$1" | xclip -i -quiet -selection clipboard >/dev/null 2>&1 &
    started_pids+=("$!")
    retry 10 clipboard_is "$1" || fail "could not put \"$1\" on the clipboard"
}

# Replaces the text of 编辑框1 by typing TEXT, or by pasting it with "paste".
enter_value() {  # TEXT typed|paste
    if [ "$2" = paste ]; then put_on_clipboard "$1"; fi
    click $resistance_box
    press ctrl+a
    if [ "$2" = paste ]; then press ctrl+v; else type_text "$1"; fi
    press Return
}

one_error_box() { [ "$(error_box_count)" -eq 1 ]; }
no_error_box() { [ "$(error_box_count)" -eq 0 ]; }

start_program
# Each unit in turn: 组合框2 starts on Ω, and each choice moves one item down.
units=(Ω KΩ MΩ)
for unit in 0 1 2; do
    [ "$unit" -eq 0 ] || choose_in_combo $unit_combo 1
    log "unit ${units[unit]}"

    enter_value 4k7 typed
    expect_bands yellow purple red gold
    expect_edit $resistance_box 4k7 "编辑框1 after typing 4k7"

    enter_value R47 typed
    expect_bands yellow purple silver gold

    # Full-width, as a Chinese input method writes it. Pasted: xdotool types
    # characters without a key by remapping one spare key, which races.
    enter_value "１Ｍ５" paste
    expect_bands brown green green gold
    expect_edit $resistance_box 1M5 "编辑框1 after pasting １Ｍ５"

    enter_value $'\t470 R ' paste
    expect_bands yellow purple brown gold
    expect_edit $resistance_box 470R "编辑框1 after pasting 470R with blanks"

    enter_value "4.7 KΩ" paste
    expect_bands yellow purple red gold
    expect_edit $resistance_box "4.7KΩ" "编辑框1 after pasting 4.7 KΩ"

    # Refused whole: the box keeps 4.7KΩ and Enter paints it again.
    enter_value 4.7K2 paste
    expect_edit $resistance_box "4.7KΩ" "编辑框1 after pasting 4.7K2"

    # A letter or a second letter that cannot follow is not let through.
    enter_value 2m2K2 typed
    expect_bands red red orange gold
    expect_edit $resistance_box 22K2 "编辑框1 after typing 2m2K2"

    enter_value 100M typed
    retry 20 one_error_box || fail "expected one error box after 100M, got $(error_box_count)"
    await_keys 错误： "the error box"
    press ctrl+c
    retry 10 clipboard_is $'错误：\n\n非法数值，请重新输入' \
        || fail "expected the error box to say 非法数值，请重新输入, its copy reads \"$(clipboard)\""
    press Return
    retry 10 no_error_box || fail "expected Return to close the error box"
    retry 10 is_active "$win" || fail "expected the main window to be active again"
    expect_bands red red orange gold
done

log "关闭"
click $close_button
expect_exit_0_within 30
