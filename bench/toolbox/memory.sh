#!/usr/bin/env bash
# The program's memory as a user goes, read from /proc/PID/status:
#   bench/toolbox/memory.sh [BUILD_DIR] [RUNS] [PICTURE]
# at start (the main window painted), once 工具箱 is open, once 阻值组合 and
# 分压 have each answered in their default series (E24), once both have
# answered in E192, then with each further tool of 工具箱 chosen in turn
# (every tool that app/toolbox_opening.cpp lists, in its order). Each figure
# is set against the one at start of the same run, the reference; RUNS
# whole walks (default 3), each in a fresh program, give the least, the
# median and the most of each step, and the machine's load is printed
# before and after. Beside VmRSS, the medians of its three parts: the
# program's own memory (RssAnon), pages of files such as libraries and fonts
# (RssFile), and memory shared with the X server, the windows' pixels
# (RssShmem).
#
# The program runs under a private Xvfb without a window manager, driven by
# xdotool, with settings of its own; each step waits until VmRSS has held
# still for a second. BUILD_DIR (default build/bench, configured as Release
# if new) gets quillora built. PICTURE, if given, is a screenshot taken once
# both tools have answered in E192, to see that they did.
set -euo pipefail
cd "$(dirname "$0")/../.."
source bench/private_session.sh

build_dir=${1:-build/bench}
runs=${2:-3}
picture=${3:-}
build_for_bench "$build_dir" quillora
start_private_session 60 90

# The tools in the order of 工具箱's list.
mapfile -t tools < <(sed -n '/^std::vector<Tool> design_tools()/,/^}/p' app/toolbox_opening.cpp |
    grep -o '{QStringLiteral("[^"]*")' | sed 's/.*("\(.*\)")/\1/')
if [ "${#tools[@]}" -lt 2 ] || [ "${tools[0]}" != 阻值组合 ] || [ "${tools[1]}" != 分压 ]; then
    echo "the tools of app/toolbox_opening.cpp were not found as expected: ${tools[*]}" >&2
    exit 1
fi

steps=("at start, the main window painted" "工具箱 open" "both tools answered in E24" "both tools answered in E192")
for tool in "${tools[@]:2}"; do steps+=("$tool chosen"); done

window_of() { timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
keys_to() { xdotool windowfocus --sync "$1"; }
press() { xdotool key --delay 30 -- "$@"; }
type_text() { xdotool type --delay 30 -- "$1"; }

# One walk in a fresh program: a line "VmRSS RssAnon RssFile RssShmem" (KiB)
# for each step.
walk() {
    local config=$work_dir/run$1
    XDG_CONFIG_HOME=$config/config XDG_DATA_HOME=$config/data "$build_dir/app/quillora" >"$config.log" 2>&1 &
    local pid=$!
    started_pids+=("$pid")
    status() { awk '/^(VmRSS|RssAnon|RssFile|RssShmem):/ { printf "%s ", $2 } END { print "" }' "/proc/$pid/status"; }
    # Waits until VmRSS holds still for a second (a search or a table done).
    settled() {
        local last now still=0
        last=$(status)
        while [ "$still" -lt 10 ]; do
            sleep 0.1
            now=$(status)
            if [ "${now%% *}" = "${last%% *}" ]; then still=$((still + 1)); else still=0; last=$now; fi
        done
        echo "$now"
    }

    local main toolbox
    main=$(window_of '^Quillora$')
    settled
    keys_to "$main"
    press ctrl+t
    toolbox=$(window_of '^Quillora 工具箱$')
    keys_to "$toolbox"
    settled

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
    settled

    # Both in E192: 分压's series three items down, then 阻值组合's, the last.
    press shift+Tab shift+Tab
    press Down Down Down
    settled >/dev/null
    press ctrl+Prior
    press Tab Tab End
    settled
    [ -z "$picture" ] || [ "$1" -gt 1 ] || import -window root "$picture"

    # Every other tool, from 分压 on.
    press ctrl+Next
    for _ in "${tools[@]:2}"; do
        press ctrl+Next
        settled
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for run in $(seq "$runs"); do
    walk "$run" >"$work_dir/walk$run"
    [ "$(wc -l <"$work_dir/walk$run")" -eq "${#steps[@]}" ] || { echo "run $run: a step is missing" >&2; exit 1; }
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

# Per step: VmRSS least / median / most, the median against the median at
# start, and the medians of its parts.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
column_of() { for run in $(seq "$runs"); do sed -n "$1p" "$work_dir/walk$run" | cut -d' ' -f"$2"; done; }
printf '%-28s  %7s  %-26s  %s\n' "VmRSS KiB least/median/most" "x start" "median anon / file / shmem" "step ($runs runs)"
start=$(column_of 1 1 | median)
for i in "${!steps[@]}"; do
    line=$((i + 1))
    values=$(column_of "$line" 1 | sort -n)
    least=$(head -n 1 <<<"$values")
    most=$(tail -n 1 <<<"$values")
    middle=$(median <<<"$values")
    printf '%-28s  %7s  %-26s  %s\n' "$least / $middle / $most" \
        "$(awk -v a="$middle" -v b="$start" 'BEGIN { printf "%.3f", a / b }')" \
        "$(column_of "$line" 2 | median) / $(column_of "$line" 3 | median) / $(column_of "$line" 4 | median)" "${steps[i]}"
done
