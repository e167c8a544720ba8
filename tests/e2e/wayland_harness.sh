# Drives the real Quillora as a native Wayland client: sway runs nested in a
# private Xvfb, the program runs in sway with QT_QPA_PLATFORM=wayland, and
# xdotool's pointer and keys on the X server reach it through sway as a
# person's would. sway's output covers the X screen from (0, 0), so screen
# coordinates, pixels and sway's window rectangles all agree.
# Sourced by each Wayland test, which passes the program's path as $1. sway
# refuses to run as root: as root, sway and the program run as an ordinary
# user made for the purpose.
window_manager=none
# The compositor's user is not the X server's; the screen is also kept in a
# file, read many times a second to follow the picker's growth.
frame_dir=$(mktemp -d "${TMPDIR:-/tmp}/quillora-screen.XXXXXX")
xvfb_options=(-ac -fbdir "$frame_dir")
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
trap 'cleanup; rm -rf "$frame_dir"' EXIT
screen_file=$frame_dir/Xvfb_screen0

wayland_user=quillora-wayland
wayland_runtime=$work_dir/wayland-runtime
sway_socket=""
wayland_display=""

# Runs a command as the compositor's user, in its session's environment; the
# sanitizers' options of a sanitizer build go along.
as_wayland_user() {
    local environment=(XDG_RUNTIME_DIR="$wayland_runtime" HOME="$wayland_runtime" DISPLAY="$DISPLAY"
                       LC_ALL=C.UTF-8 LANG=C.UTF-8 PATH=/usr/local/bin:/usr/bin:/bin) name
    for name in ASAN_OPTIONS UBSAN_OPTIONS; do
        [ -z "${!name:-}" ] || environment+=("$name=${!name}")
    done
    # Whole stacks, slower to take, so that only leaks allocated by the Wayland
    # libraries are left out of the report.
    [ -z "${ASAN_OPTIONS:-}" ] || environment+=("ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0"
        "LSAN_OPTIONS=suppressions=$(realpath "$(dirname "${BASH_SOURCE[0]}")/wayland_lsan.supp")")
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u "$wayland_user" -- env -i "${environment[@]}" "$@"
    else
        env -i "${environment[@]}" "$@"
    fi
}

prepare_wayland_user() {
    if [ "$(id -u)" -ne 0 ]; then
        wayland_user=$(id -un)
    elif ! id "$wayland_user" >/dev/null 2>&1; then
        # Another test may make it at the same moment: only its absence fails.
        useradd -M -r -s /usr/sbin/nologin "$wayland_user" 2>/dev/null || true
        id "$wayland_user" >/dev/null 2>&1 || fail "could not make the user $wayland_user"
    fi
    chmod 0711 "$work_dir"
    mkdir -m 0700 "$wayland_runtime"
    [ "$(id -u)" -ne 0 ] || chown "$wayland_user:" "$wayland_runtime"
    as_wayland_user test -x "$program" \
        || fail "the user $wayland_user cannot run $program: every directory on its path must be open to others (o+x) $(namei -l "$program" | tr '\n' ' ')"
}

sway_up() {
    sway_socket=$(compgen -G "$wayland_runtime/sway-ipc.*.sock" | head -n 1) || return 1
    wayland_display=$(cd "$wayland_runtime" && compgen -G "wayland-[0-9]*" | grep -v lock | head -n 1) || return 1
    swaymsg_json -t get_outputs | grep -q '"active": true'
}

swaymsg_json() { SWAYSOCK=$sway_socket swaymsg -r "$@" 2>/dev/null; }

start_sway() {
    cat >"$work_dir/sway.conf" <<EOF
output X11-1 resolution 1280x1024 position 0 0 background #3f3f3f solid_color
focus_follows_mouse no
EOF
    chmod 0644 "$work_dir/sway.conf"
    as_wayland_user WLR_BACKENDS=x11 WLR_RENDERER=pixman sway -c "$work_dir/sway.conf" \
        >"$work_dir/sway.log" 2>&1 &
    started_pids+=("$!")
    retry 10 sway_up || fail "sway did not start"
}

prepare_wayland_user
start_sway

# ---- the output's scale ---------------------------------------------------------

# sway's windows have logical coordinates; the screen's pixels are those times
# the output's scale, which ox, oy and every pixel read follow. At scale 1 the
# two agree.
output_scale=1
logical_ox=0 logical_oy=0  # the main window's client area, logical

# The screen pixel of logical coordinate V, rounded as sway places a surface.
device() { awk -v v="$1" -v s="$output_scale" 'BEGIN { printf "%d", v * s + 0.5 }'; }

set_output_scale() {
    swaymsg_json "output X11-1 scale $1" | grep -q '"success": true' || fail "sway refused the output scale $1"
    output_scale=$1
}

# ---- the program and its windows ----------------------------------------------

# Every window sway shows, one a line: "title<TAB>left top width height" of its
# client area on the screen.
sway_windows() {
    swaymsg_json -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("pid") and node.get("visible", True):
        r, w = node["rect"], node["window_rect"]
        print("%s\t%d %d %d %d" % (node.get("name") or "", r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"]))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}

# "left top width height" of the window titled TITLE.
sway_window() { sway_windows | awk -F '\t' -v title="$1" '$1 == title { print $2; found = 1; exit } END { exit !found }'; }
sway_window_count() { sway_windows | awk -F '\t' -v title="$1" '$1 == title' | grep -c . || true; }
# The window titled TITLE has sway's focus: a key pressed now reaches it.
sway_focused() {
    swaymsg_json -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    return (node.get("pid") and node.get("focused") and node.get("name") == sys.argv[1]) \
        or any(walk(child) for child in node.get("nodes", []) + node.get("floating_nodes", []))
sys.exit(0 if walk(json.load(sys.stdin)) else 1)' "$1"
}

# Starts the program as a Wayland client in its own session bus and waits for
# its main window.
start_program() {
    local geometry
    as_wayland_user WAYLAND_DISPLAY="$wayland_display" QT_QPA_PLATFORM=wayland \
        dbus-run-session -- "$program" >"$work_dir/program.log" 2>&1 &
    app_pid=$!
    started_pids+=("$app_pid")
    retry 10 sway_window Quillora >/dev/null || fail "no window titled \"Quillora\" within 10 s"
    geometry=$(sway_window Quillora)
    read -r logical_ox logical_oy _ <<<"$geometry"
    ox=$(device "$logical_ox") oy=$(device "$logical_oy")
    # Pointer events reach the window once sway has drawn it.
    expect_pixels "$(device 200),$(device 220) ${rgb[window]} the window background"
    log "main window, client area at $ox,$oy"
}

# ---- the colour picker -----------------------------------------------------------

frame_rgb="132,197,255"

# Whether W x H screen pixels is one of the picker's growing steps, 25 x 50
# to 150 x 300 logical; on a scaled output within a pixel of rounding.
growing_step() {
    awk -v w="$1" -v h="$2" -v s="$output_scale" 'BEGIN {
        slack = s == 1 ? 0 : 1
        for (k = 1; k <= 6; k++)
            if ((w - 25 * k * s) ^ 2 <= slack && (h - 50 * k * s) ^ 2 <= slack) exit 0
        exit 1 }'
}

# Clicks at logical client point X Y and follows the picker that should open
# there, its top-left at that point within 2 logical pixels, while it grows;
# sets px, py to where it opened, in screen pixels. Every size seen must be a
# growing step, and at least one before 150 x 300.
click_and_await_picker() {
    local x y
    x=$(device $(( logical_ox + $1 ))) y=$(device $(( logical_oy + $2 )))
    shift 2
    await_picker_at "$x" "$y" click_at "$x" "$y"
}

# Runs an action that should open the picker at screen point X Y and follows
# it as click_and_await_picker does.
await_picker_at() {
    local x=$1 y=$2 sizes=() left top width height slack full
    shift 2
    slack=$(device 2)
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/picker_growth.py" "$screen_file" "$x" "$y" 3 "$output_scale" \
        >"$work_dir/growth.txt" 2>"$work_dir/growth.log" &
    started_pids+=("$!")
    local watcher=$!
    retry 3 grep -q watching "$work_dir/growth.txt" || fail "the picker's watcher did not start"
    "$@"
    wait "$watcher" || fail "expected the picker at $x,$y within $slack pixels, growing to 150x300 times $output_scale within 3 s; seen: $(tail -n +2 "$work_dir/growth.txt" | paste -sd ';')"
    while read -r left top width height; do
        growing_step "$width" "$height" \
            || fail "expected the picker's size to be a growing step, 25x50 to 150x300 times $output_scale, got ${width}x$height"
        (( left - x <= slack && x - left <= slack && top - y <= slack && y - top <= slack )) \
            || fail "expected the picker at $x,$y within $slack pixels, got $left,$top"
        sizes+=("${width}x$height")
        px=$left py=$top full=("$width" "$height")
    done < <(tail -n +2 "$work_dir/growth.txt")
    [ "${#sizes[@]}" -ge 2 ] || fail "expected to see the picker grow, saw only ${sizes[*]}"
    # A screenshot leaves the pointer out: the whole frame, corners included.
    expect_screen_pixels "$px,$py $frame_rgb the picker's frame (top left)" \
                         "$(( px + full[0] - 1 )),$(( py + full[1] - 1 )) $frame_rgb the picker's frame (bottom right)"
    log "the picker opened at $px,$py for the point $x,$y and grew: ${sizes[*]}"
}

# The picker opened last is gone: its frame's top edge and left edge show
# what lies below. Another picker may cover the place since.
picker_closed() {
    local edges
    edges=$(pixels_at "$(( px + 30 )),$py" "$px,$(( py + 40 ))" | paste -sd ' ')
    [ "$edges" != "$frame_rgb $frame_rgb" ]
}
expect_picker_closed() { retry 2 picker_closed || fail "expected the picker at $px,$py to close after $1"; }
