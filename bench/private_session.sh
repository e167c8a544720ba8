# Sourced by the benchmark scripts: a private X server with a session bus, and
# clean-up of everything started here on any exit.
#   start_private_session FIRST LAST   Xvfb on the first free display number
#                                      in FIRST..LAST, exported as DISPLAY
#   build_for_bench DIR TARGET...      builds the targets in DIR, a Release
#                                      build if DIR is new
# Processes the caller starts go into started_pids; scratch files into work_dir.

started_pids=()
work_dir=$(mktemp -d "${TMPDIR:-/tmp}/quillora-bench.XXXXXX")
cleanup() {
    local i
    for (( i = ${#started_pids[@]} - 1; i >= 0; i-- )); do kill "${started_pids[i]}" 2>/dev/null || true; done
    rm -rf "$work_dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

build_for_bench() {
    local dir=$1
    shift
    # An existing build is configured again, so that headers installed since
    # (the probes' xcb ones) are found.
    if [ -f "$dir/CMakeCache.txt" ]; then
        cmake -S . -B "$dir" >/dev/null
    else
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    fi
    cmake --build "$dir" --target "$@" >/dev/null
}

start_private_session() {
    local n display=""
    # A display number with neither a lock file nor a socket.
    for n in $(seq "$1" "$2"); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=:$n; break; fi
    done
    [ -n "$display" ] || { echo "no free X display in :$1..:$2" >&2; exit 1; }
    # -noreset: the server would otherwise reset when its last client leaves.
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work_dir/xvfb.log" 2>&1 &
    started_pids+=($!)
    export DISPLAY=$display
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
    xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $display" >&2; exit 1; }

    mkdir -m 0700 "$work_dir/runtime"
    export XDG_RUNTIME_DIR=$work_dir/runtime LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
    unset QT_SCALE_FACTOR
    read -r DBUS_SESSION_BUS_ADDRESS dbus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd' ')
    export DBUS_SESSION_BUS_ADDRESS
    started_pids+=("$dbus_pid")
}
