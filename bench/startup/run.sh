#!/usr/bin/env bash
# Start-up of quillora against bare_window (the same widgets, no logic), timed
# from outside under a private Xvfb without a window manager:
#   bench/startup/run.sh [BUILD_DIR] [RUNS] [IDLE_RUNS]
# BUILD_DIR (default build/bench, configured as Release if new) gets quillora,
# bare_window and startup_probe built. Each of RUNS rounds (default 15) starts
# both programs, in alternating order; startup_probe reports, per start:
#   map    from just before the start to the X server mapping the window
#   paint  to the 4-band resistor's gold tolerance band showing on the screen
#   cpu    CPU time the program had used by then, all threads
#   rss    VmRSS once painted
# Then IDLE_RUNS starts of each (default 3) count the CPU ticks spent over 5 s
# of idling. A session bus runs for the programs, as on a desktop.
# Needs xvfb, x11-utils and dbus; every process started here is stopped by
# its PID on exit.
set -euo pipefail
cd "$(dirname "$0")/../.."

build_dir=${1:-build/bench}
runs=${2:-15}
idle_runs=${3:-3}
idle_seconds=5
# The gold tolerance band (slot 4) stands at x 248..267, y 50..109 of the
# main window's client area; its caption is drawn in the middle, so the
# probe reads a pixel near its top left corner.
probe_x=250 probe_y=52 gold=ffff00

quillora=$build_dir/app/quillora
bare=$build_dir/bench/startup/bare_window
probe=$build_dir/bench/startup/startup_probe

source bench/private_session.sh
build_for_bench "$build_dir" quillora bare_window startup_probe
start_private_session 70 79

# One start of a program; appends "name map paint cpu rss idle" to results.
measure() {
    local name=$1 program=$2 idle=$3 line
    line=$("$probe" "$probe_x" "$probe_y" "$gold" "$idle" "$program")
    # map_ms=… paint_ms=… cpu_ms=… rss_kb=… idle_ticks=…
    echo "$name $(echo "$line" | sed 's/[a-z_]*=//g')" >>"$work_dir/results"
}

echo "Quillora start-up: $runs rounds on $DISPLAY, $(nproc) cores, build $build_dir"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
measure warm-up "$quillora" 0
measure warm-up "$bare" 0
for (( i = 1; i <= runs; i++ )); do
    if (( i % 2 )); then
        measure quillora "$quillora" 0; measure bare "$bare" 0
    else
        measure bare "$bare" 0; measure quillora "$quillora" 0
    fi
done
for (( i = 1; i <= idle_runs; i++ )); do
    measure quillora-idle "$quillora" "$idle_seconds"
    measure bare-idle "$bare" "$idle_seconds"
done

# Median, min and max of column COLUMN over the rows named NAME.
stats() {
    awk -v name="$1" -v col="$2" '$1 == name { print $col }' "$work_dir/results" | sort -g |
        awk '{ v[NR] = $1 } END {
            if (NR == 0) exit 1
            median = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%s %s %s\n", median, v[1], v[NR] }'
}

echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '\n%-22s %12s %22s %12s %22s %8s\n' "" "quillora" "(min-max)" "bare" "(min-max)" "ratio"
for row in "map ms:2" "painted ms:3" "CPU ms:4" "VmRSS KiB:5"; do
    label=${row%:*} col=${row##*:}
    read -r qm qlo qhi < <(stats quillora "$col")
    read -r bm blo bhi < <(stats bare "$col")
    printf '%-22s %12.1f %22s %12.1f %22s %8.3f\n' "$label (median)" "$qm" "($qlo-$qhi)" "$bm" "($blo-$bhi)" \
        "$(awk -v a="$qm" -v b="$bm" 'BEGIN { print a / b }')"
done
read -r qi qilo qihi < <(stats quillora-idle 6)
read -r bi bilo bihi < <(stats bare-idle 6)
printf '%-22s %12s %22s %12s %22s\n' "idle ticks / ${idle_seconds} s" "$qi" "($qilo-$qihi)" "$bi" "($bilo-$bihi)"
echo
echo "every start (name map_ms paint_ms cpu_ms rss_kb idle_ticks):"
cat "$work_dir/results"
