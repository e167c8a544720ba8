#!/usr/bin/env bash
# Quick keys across the tabs and the tools of a program slowed on purpose: it
# shares one core with two CPU-bound loops (and the sanitizer build is slower
# still), as on an old laptop that is busy. From the start, 12 ms apart as a
# quick keyboard user presses them: Tab to 组合框2, ↓ (KΩ), Tab on to the tab
# bar, then → past the 6-band page to 贴片电阻, a page built on its first show. Each → moves the
# tab and the focus stays on the tab bar; the page is on the screen within
# 5 s of the last key. Then Ctrl+T opens 工具箱, and Ctrl+PgUp twice and
# Ctrl+PgDn three times, 12 ms apart, go through tools built on their first
# choice, whose tables are built off the window's thread: 分压 is shown
# within 5 s, and the window still answers the keys at once.
source "$(dirname "$0")/harness.sh"

bus_file=$work_dir/session-bus
atspi() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" \
        || fail "AT-SPI check failed: $*"
}

core=0
for _ in 1 2; do
    taskset -c "$core" sh -c 'while :; do :; done' &
    started_pids+=("$!")
done
start_program_under 60 taskset -c "$core" bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
mapfile -t tabs < <(atspi tabs)
[ "${tabs[*]}" = "4色环电阻 5色环电阻 6色环电阻 贴片电阻" ] || fail "the tabs are: ${tabs[*]}"

log "Tab Down Tab Tab Tab Tab Tab Tab, then → three times, 12 ms apart"
xdotool key --delay 12 Tab Down Tab Tab Tab Tab Tab Tab Right Right Right
atspi tab 贴片电阻
atspi showing 贴片标记
save_shot tab-keys

log "← and → still move the tab"
press Left
atspi tab 6色环电阻
press Right
atspi tab 贴片电阻

log "Ctrl+T, then Ctrl+PgUp twice and Ctrl+PgDn three times: the last tool but one, the last, 阻值组合, 分压"
press ctrl+t
await_toolbox
# Round the end of the list and back, so that new tools at its end
# change nothing.
xdotool key --delay 12 ctrl+Prior ctrl+Prior ctrl+Next ctrl+Next ctrl+Next
atspi showing 计算方式
press ctrl+Prior
atspi showing 目标阻值

log "关闭"
raise_main_window
click $close_button
expect_exit_0_within 30
