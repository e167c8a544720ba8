#!/usr/bin/env bash
# One session of the real program under valgrind's memcheck: ↓, a value and a
# tolerance typed with Enter, one error box closed, a colour picked, About
# opened and closed, then 关闭. Memcheck must find no error and no definite
# leak; valgrind.supp names the only library internals it may pass over.
# Valgrind slows the program down many times over: every wait is long.
source "$(dirname "$0")/harness.sh"

suppressions=$(cd "$(dirname "$0")" && pwd)/valgrind.supp
valgrind_log=$PWD/valgrind_session.log  # kept beside the pictures for a person to read
rm -f "$valgrind_log"

start_program_under 180 valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite \
    --error-exitcode=99 --suppressions="$suppressions" --gen-suppressions=all --log-file="$valgrind_log"

# Waits up to SECONDS for exactly COUNT visible windows titled TITLE.
await_windows() {  # SECONDS COUNT TITLE
    retry "$1" window_count_is "$2" "$3" \
        || fail "expected $2 visible window(s) titled \"$3\" within $1 s, got $(windows_titled_count "$3")"
}
window_count_is() { [ "$(windows_titled_count "$2")" -eq "$1" ]; }

# A picker grown to 150 × 300 at px, py. Never xwininfo without a window: it
# would wait for a click on one.
picker_grown() {
    local id
    id=$(pickers | head -n 1)
    [ -n "$id" ] && [ "$(window_geometry "$id")" = "$px $py 150 300" ]
}

# Waits up to 60 s for the 4-band resistor's bands to show the colours named.
expect_bands_slowly() {
    local points=() i
    for i in 1 2 3 4; do
        points+=("${band4_x[i - 1]},55 ${rgb[$1]} band 4_$i ($1)")
        shift
    done
    expect_window_pixels_within 60 "${points[@]}"
}

log "↓ reads brown, black, red, gold"
click $decode_button
click $resistance_box
press ctrl+a ctrl+c
retry 60 clipboard_is 1000 || fail "expected 编辑框1 to read 1000 after ↓, its copy reads \"$(clipboard)\""

log "4700 and Enter in 编辑框1, 1 and Enter in 编辑框2"
press ctrl+a
type_text 4700
press Return
click $tolerance_box
press ctrl+a
type_text 1
press Return
expect_bands_slowly yellow purple red brown

log "20 and Enter in 编辑框2: an error box, closed with Return"
press ctrl+a
type_text 20
press Return
await_windows 60 1 "错误："
retry 60 has_keys 错误： || fail "expected the error box to take the keys within 60 s"
press Return
await_windows 60 0 "错误："
retry 60 is_active "$win" || fail "expected the main window to be active again after the error box"

log "band 1: the picker, then 红 色"
click "${band4_x[0]}" "$band_y"
read -r px py <<<"$(pointer)"
retry 60 picker_grown || fail "expected a picker grown to 150x300 at $px,$py within 60 s, got: $(describe_pickers)"
click_at $(( px + 75 )) $(( py + 120 ))
await_windows 60 0 "选择颜色"
expect_bands_slowly red purple red brown

log "关于, closed with Return"
retry 60 is_active "$win" || fail "expected the main window to be active again after the pick"
click $about_button
await_windows 60 1 "关于Quillora"
retry 60 has_keys 关于Quillora || fail "expected the About window to take the keys within 60 s"
press Return
await_windows 60 0 "关于Quillora"

log "关闭, then valgrind's leak check"
retry 60 is_active "$win" || fail "expected the main window to be active again after About"
click $close_button
retry 300 program_ended || fail "expected the program to end within 300 s of 关闭"
code=0
wait "$app_pid" || code=$?

# On failure the whole log: what memcheck found, with a suppression for each.
broke() { cat "$valgrind_log" >&2; fail "$@"; }
summary=$(grep -E 'ERROR SUMMARY|definitely lost|suppressed:|no leaks are possible' "$valgrind_log" || true)
echo "$summary"
[ "$code" -eq 0 ] || broke "expected exit code 0, got $code (99: memcheck found an error or a definite leak)"
grep -qE 'definitely lost: 0 bytes|no leaks are possible' <<<"$summary" || broke "expected no definite leak"
grep -q 'ERROR SUMMARY: 0 errors' <<<"$summary" || broke "expected no memcheck error"
log "memcheck: no error, no definite leak (log: $valgrind_log)"
