#!/usr/bin/env bash
# Quick keys across the tabs of a program slowed on purpose: it shares one
# core with two CPU-bound loops (and the sanitizer build is slower still), as
# on an old laptop that is busy. From the start, 12 ms apart as a quick
# keyboard user presses them: Tab to 组合框2, ↓ (KΩ), Tab on to the tab bar,
# then → to 阻值组合, through every page built on its first show. Each →
# moves the tab and the focus stays on the tab bar; the page 阻值组合 is on
# the screen within 5 s of the last key, though the tables of its larger
# series take many seconds to build on such a machine; and ← and → still
# move the tab at once, to 分压 and back.
source "$(dirname "$0")/harness.sh"

bus_file=$work_dir/session-bus
atspi() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" \
        || fail "AT-SPI check failed: $*"
}

# White only in the answer box of 阻值组合, below its lines: every other page
# is the window's blue there.
combination_page="20,170 255,255,255 the answer box of 阻值组合"

core=0
for _ in 1 2; do
    taskset -c "$core" sh -c 'while :; do :; done' &
    started_pids+=("$!")
done
start_program_under 60 taskset -c "$core" bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
mapfile -t tabs < <(atspi tabs)
last=-1
for i in "${!tabs[@]}"; do [ "${tabs[i]}" = 阻值组合 ] && last=$i; done
[ "$last" -gt 0 ] || fail "no tab 阻值组合 among: ${tabs[*]}"
rights=()
for (( i = 0; i < last; i++ )); do rights+=(Right); done

log "Tab Down Tab Tab Tab Tab Tab, then → ${#rights[@]} times, 12 ms apart"
xdotool key --delay 12 Tab Down Tab Tab Tab Tab Tab "${rights[@]}"
expect_window_pixels_within 5 "$combination_page"
atspi tab 阻值组合
atspi showing 目标阻值
save_shot tab-keys

log "← and → still move the tab"
press Left
atspi tab "${tabs[last - 1]}"
press Right
expect_window_pixels_within 5 "$combination_page"
atspi tab 阻值组合

log "→ on to 分压, whose tables are built on its first show too, and back"
press Right
atspi tab 分压
atspi showing 计算方式
press Left
expect_window_pixels_within 5 "$combination_page"
atspi tab 阻值组合

log "关闭"
click $close_button
expect_exit_0_within 30
