#!/usr/bin/env bash
# The windows under a real dark desktop: Qt's GTK 3 platform theme with
# Adwaita:dark, as a GNOME desktop in dark mode hands it to a Qt program. The
# main window (boxes filled in, tabs, buttons, combo boxes), its 6-band page
# (the coefficient typed and read), the About window and the colour picker
# must be pixel for pixel what they are on a light desktop.
source "$(dirname "$0")/harness.sh"

picker_grown() { [ "$(window_geometry "$1" | cut -d' ' -f3-4)" = "150 300" ]; }

# Takes pictures of the three windows and of the 6-band page into the folder
# $1, the program run with the environment given.
picture_windows() {
    local folder=$work_dir/$1 about picker
    shift
    mkdir -p "$folder"
    start_program_under 30 env "$@"

    # The same text in both boxes, then the focus away from them, so that no
    # blinking text cursor is in the picture.
    click $tolerance_box
    type_text 5
    click $resistance_box
    type_text 4.7
    press shift+Tab
    picture_of "$win" "$folder/main.png"

    click $about_button
    retry 10 window_shown 关于Quillora || fail "the About window did not open"
    about=$(windows_titled 关于Quillora | head -n 1)
    picture_of "$about" "$folder/about.png"
    await_keys 关于Quillora "the About window"
    press Escape
    retry 10 window_gone 关于Quillora || fail "Escape did not close the About window"

    click "${band4_x[1]}" "$band_y"
    retry 10 window_shown 选择颜色 || fail "the picker did not open"
    picker=$(pickers | head -n 1)
    retry 10 picker_grown "$picker" || fail "the picker did not grow to 150 x 300"
    picture_of "$picker" "$folder/picker.png"
    await_keys 选择颜色 "the picker"
    press Escape
    retry 10 window_gone 选择颜色 || fail "Escape did not close the picker"

    # The error box is Qt's own and follows the desktop: it shows that the
    # theme reached the program.
    click $tolerance_box
    press ctrl+a
    type_text 7
    press Return
    retry 10 window_shown 错误： || fail "no error box for a tolerance of 7"
    picture_of "$(windows_titled 错误： | head -n 1)" "$folder/error.png"
    await_keys 错误： "the error box"
    press Return
    retry 10 window_gone 错误： || fail "Return did not close the error box"

    # The 6-band page, a coefficient typed into its box and read beside ↓.
    choose_in_combo 36 202 2
    click 247 155  # 编辑框3
    type_text 25
    press Return
    expect_pixels "266,56 ${rgb[yellow]} band 6_6, 25 ppm/K"
    press shift+Tab
    picture_of "$win" "$folder/six-band.png"

    click $close_button
    expect_exit_0_within 30
}

# Requires the two pictures of WINDOW to be equal, pixel for pixel.
expect_same_picture() {
    local window=$1 differing
    rm -f "$shots_dir/dark-theme-$window-"*.png
    differing=$(compare -metric AE "$work_dir/light/$window.png" "$work_dir/dark/$window.png" \
                    "$shots_dir/dark-theme-$window-difference.png" 2>&1) || true
    if [ "$differing" != 0 ]; then
        cp "$work_dir/light/$window.png" "$shots_dir/dark-theme-$window-light.png"
        cp "$work_dir/dark/$window.png" "$shots_dir/dark-theme-$window-dark.png"
        fail "expected the $window window to look as on a light desktop, $differing pixels differ" \
             "(pictures in $shots_dir/dark-theme-$window-*.png)"
    fi
    rm -f "$shots_dir/dark-theme-$window-difference.png"
    log "the $window window is pixel-equal to the light desktop's"
}

log "a light desktop"
picture_windows light QT_QPA_PLATFORMTHEME= GTK_THEME=
log "a dark desktop: the GTK 3 theme with Adwaita:dark"
picture_windows dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark

differing=$(compare -metric AE "$work_dir/light/error.png" "$work_dir/dark/error.png" null: 2>&1) || true
[ "$differing" != 0 ] || fail "the error box looks the same on both desktops: the dark theme did not reach the program"
for window in main six-band about picker; do expect_same_picture "$window"; done
