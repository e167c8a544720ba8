#!/usr/bin/env bash
# The program's memory as a user goes, read from /proc/PID/status (VmRSS):
#   bench/toolbox/memory.sh [BUILD_DIR] [PICTURE]
# at start (the main window painted), once 工具箱 is open, once 阻值组合 and
# 分压 have each answered in their default series (E24), and once both have
# answered in E192; each figure against the one at start. The program runs
# under a private Xvfb without a window manager, driven by xdotool, with
# settings of its own; each step waits until VmRSS has held still for a
# second. BUILD_DIR (default build/bench, configured as Release if new) gets
# quillora built. PICTURE, if given, is a screenshot taken at the end, to
# see that both tools answered.
set -euo pipefail
cd "$(dirname "$0")/../.."
source bench/private_session.sh

build_dir=${1:-build/bench}
build_for_bench "$build_dir" quillora
start_private_session 60 90
export XDG_CONFIG_HOME=$work_dir/config XDG_DATA_HOME=$work_dir/data

"$build_dir/app/quillora" >"$work_dir/program.log" 2>&1 &
pid=$!
started_pids+=("$pid")

rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
# Waits until VmRSS holds still for a second (a search or a table done).
settled() {
    local last now still=0
    last=$(rss)
    while [ "$still" -lt 10 ]; do
        sleep 0.1
        now=$(rss)
        if [ "$now" = "$last" ]; then still=$((still + 1)); else still=0; last=$now; fi
    done
    echo "$now"
}
window_of() { timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
keys_to() { xdotool windowfocus --sync "$1"; }
press() { xdotool key --delay 30 -- "$@"; }
type_text() { xdotool type --delay 30 -- "$1"; }

main=$(window_of '^Quillora$')
start=$(settled)
keys_to "$main"
press ctrl+t
toolbox=$(window_of '^Quillora 工具箱$')
keys_to "$toolbox"
open=$(settled)

# 阻值组合: its target box after the list, 4K7 and Enter in E24.
press Tab
type_text 4K7
press Return
settled >/dev/null
# 分压: 5 V into 3.3 V in E24, Enter in its output box (Ctrl+PgDn leaves
# the keys on its first control, 计算方式).
press ctrl+Next
press Tab Tab
type_text 5
press Tab
type_text 3.3
press Return
defaults=$(settled)

# Both in E192: 分压's series three items down, then 阻值组合's, the last.
press shift+Tab shift+Tab
press Down Down Down
settled >/dev/null
[ -z "${2:-}" ] || import -window root "${2%.png}-divider.png"
press ctrl+Prior
press Tab Tab End
e192=$(settled)
[ -z "${2:-}" ] || import -window root "$2"

ratio() { awk -v a="$1" -v b="$start" 'BEGIN { printf "%.2f", a / b }'; }
printf '%-44s %8s KiB\n' "at start, the main window painted" "$start"
printf '%-44s %8s KiB  %s x\n' "工具箱 open" "$open" "$(ratio "$open")"
printf '%-44s %8s KiB  %s x\n' "both tools answered in E24" "$defaults" "$(ratio "$defaults")"
printf '%-44s %8s KiB  %s x\n' "both tools answered in E192" "$e192" "$(ratio "$e192")"
