#!/usr/bin/env bash
# The colour picker timed from outside, on the real program under a private
# Xvfb, first with no window manager, then under openbox:
#   bench/picker/run.sh [BUILD_DIR] [OPENINGS] [PAUSE_MS] [RAW_DIR]
# BUILD_DIR (default build/bench, configured as Release if new) gets quillora
# and picker_probe built. In each setting the program is started once and
# picker_probe opens the picker OPENINGS times (default 100) on the band
# 色环按钮4_1 with an XTest click, waits for it to grow to 150 x 300, closes
# it, waits until its window is destroyed and pauses PAUSE_MS (default 50).
# It closes with Escape, then, in a second start, with a click on the main
# window's empty background. Printed, per setting, as median (min-max) over
# the openings:
#   mapped    click to the picker's window mapped
#   painted   click to its first frame on the screen (frame and white read back)
#   grown     click to the window reaching 150 x 300 (the sixth step)
#   ticks     the time between two steps, over steps 1..6
#   gone      Escape or the closing click to the window destroyed
# and, to see whether repeated openings cost more, the medians of the first
# and of the last 10 openings and the program's VmRSS and the X server's
# window count before the first and after the last. With RAW_DIR, the
# probe's lines of every run are kept there (picker-SETTING-CLOSING.txt).
# Needs xvfb, x11-utils, dbus, openbox and libxcb-xtest0-dev (installed here
# when missing); every process started here is stopped by its PID on exit.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup.sh

build_dir=${1:-build/bench}
openings=${2:-100}
pause_ms=${3:-50}
raw_dir=${4:-}

ensure_packages libxcb1-dev libxcb-xtest0-dev xvfb x11-utils dbus openbox
quillora=$build_dir/app/quillora
probe=$build_dir/bench/picker/picker_probe

source bench/private_session.sh
build_for_bench "$build_dir" quillora picker_probe
start_private_session 80 89

# Median, min and max of the numbers on standard input, as "median (min-max)".
stats() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "-"; exit }
        median = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.1f (%.1f-%.1f)\n", median, v[1], v[NR] }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { printf "%.1f\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Columns of an "opening" line: 3 created, 4 mapped, 5 painted, 6..11 steps
# 1..6, 12 configures, 13 gone, 14 VmRSS.
report() {
    local file=$1 first last
    first=$(awk '$1 == "opening" && $2 <= 10' "$file")
    last=$(awk -v n="$openings" '$1 == "opening" && $2 > n - 10' "$file")
    printf '  %-9s %s\n' "mapped" "$(awk '$1 == "opening" { print $4 }' "$file" | stats) ms"
    printf '  %-9s %s\n' "painted" "$(awk '$1 == "opening" { print $5 }' "$file" | stats) ms"
    printf '  %-9s %s\n' "grown" "$(awk '$1 == "opening" { print $11 }' "$file" | stats) ms"
    printf '  %-9s %s\n' "ticks" "$(awk '$1 == "opening" { for (k = 7; k <= 11; ++k) print $k - $(k - 1) }' "$file" | stats) ms"
    printf '  %-9s %s\n' "gone" "$(awk '$1 == "opening" { print $13 }' "$file" | stats) ms"
    printf '  %-9s %s\n' "configure" "$(awk '$1 == "opening" { print $12 }' "$file" | stats) events an opening"
    printf '  first 10: painted %s, grown %s, gone %s ms (medians)\n' \
        "$(awk '{ print $5 }' <<<"$first" | median)" "$(awk '{ print $11 }' <<<"$first" | median)" \
        "$(awk '{ print $13 }' <<<"$first" | median)"
    printf '  last 10:  painted %s, grown %s, gone %s ms (medians)\n' \
        "$(awk '{ print $5 }' <<<"$last" | median)" "$(awk '{ print $11 }' <<<"$last" | median)" \
        "$(awk '{ print $13 }' <<<"$last" | median)"
    printf '  VmRSS %s KiB before, %s after the first opening, %s after the 10th, %s after the last, %s settled\n' \
        "$(awk '$1 == "before" { sub("rss_kb=", "", $2); print $2 }' "$file")" \
        "$(awk '$1 == "opening" && $2 == 1 { print $14 }' "$file")" \
        "$(awk '$1 == "opening" && $2 == 10 { print $14 }' "$file")" \
        "$(awk -v n="$openings" '$1 == "opening" && $2 == n { print $14 }' "$file")" \
        "$(awk '$1 == "after" { sub("rss_kb=", "", $2); print $2 }' "$file")"
    printf '  X windows %s before, %s after\n' \
        "$(awk '$1 == "before" { sub("windows=", "", $3); print $3 }' "$file")" \
        "$(awk '$1 == "after" { sub("windows=", "", $3); print $3 }' "$file")"
}

run_setting() {
    local setting=$1 closing
    for closing in escape outside; do
        echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
        "$probe" "$openings" "$closing" "$pause_ms" "$quillora" >"$work_dir/$setting-$closing" 2>"$work_dir/$setting-$closing.err" \
            || { echo "picker_probe failed ($setting, $closing):"; cat "$work_dir/$setting-$closing.err"; exit 1; }
        echo "$setting, closed by ${closing/outside/a click on the background}, $openings openings:"
        report "$work_dir/$setting-$closing"
        echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
        if [ -n "$raw_dir" ]; then
            mkdir -p "$raw_dir"
            cp "$work_dir/$setting-$closing" "$raw_dir/picker-${setting// /-}-$closing.txt"
        fi
    done
}

echo "Quillora's colour picker: $openings openings a run on $DISPLAY, $(nproc) cores, build $build_dir, pause $pause_ms ms"
run_setting "no window manager"

XDG_CONFIG_HOME="$work_dir/config" XDG_CACHE_HOME="$work_dir/cache" \
    openbox --config-file /etc/xdg/openbox/rc.xml >"$work_dir/openbox.log" 2>&1 &
started_pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || { echo "openbox did not start" >&2; exit 1; }
run_setting "openbox"
