# Drives the real Quillora under a private X server (Xvfb + openbox) as a person
# would: mouse, keyboard, the clipboard and the pixels on the screen.
# Sourced by each test, which passes the program's path as $1. Every process
# started here is stopped by its PID on exit, and every wait is bounded.
# wayland_harness.sh sources it too, setting window_manager=none and
# xvfb_options first: it runs a Wayland compositor on the X server instead.
set -euo pipefail

program=$1
test_name=$(basename "$0" .sh)
shots_dir=$PWD/shots  # ctest runs the tests in their build directory
mkdir -p "$shots_dir"
rm -f "$shots_dir/$test_name-failure.png"  # a picture there is always of the last run
export LC_ALL=C.UTF-8 LANG=C.UTF-8  # window titles and clipboard text are UTF-8

work_dir=$(mktemp -d "${TMPDIR:-/tmp}/quillora-e2e.XXXXXX")
started_pids=()  # Xvfb, openbox, dbus-run-session, xclip: stopped in reverse order
app_pid=""       # dbus-run-session, whose exit code is the program's
program_args=()  # the program's command line ("--tools")
win=""           # the main window's X id
ox=0 oy=0        # absolute screen position of the main window's client area

log() { echo "[$test_name ${SECONDS}s] $*"; }

fail() {
    echo "FAIL ($test_name): $*" >&2
    if [ -n "${DISPLAY:-}" ] && import -window root "$shots_dir/$test_name-failure.png" 2>/dev/null; then
        echo "screenshot: $shots_dir/$test_name-failure.png" >&2
    fi
    local output
    for output in "$work_dir"/*.log; do
        [ -s "$output" ] && { echo "--- ${output##*/}:" >&2; cat "$output" >&2; }
    done
    exit 1
}

# All descendants of a PID, deepest first, found through their parent PIDs.
descendants() {
    local child
    for child in $(pgrep -P "$1" || true); do
        descendants "$child"
        echo "$child"
    done
}

# Stops a process of ours and its descendants; a PID that is no longer our
# child (ended, and perhaps reused since) is left alone.
stop_pid() {
    local pid=$1 pids=() i
    [ "$(ps -o ppid= -p "$pid" 2>/dev/null | tr -d ' ')" = "$$" ] || return 0
    mapfile -t pids < <(descendants "$pid")
    kill "${pids[@]}" "$pid" 2>/dev/null || true
    for i in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -9 "${pids[@]}" "$pid" 2>/dev/null || true
}

cleanup() {
    local i
    for (( i = ${#started_pids[@]} - 1; i >= 0; i-- )); do stop_pid "${started_pids[i]}"; done
    rm -rf "$work_dir"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

now_ns() { date +%s%N; }
# The time in nanoseconds SECONDS (a decimal) from now. "%.0f", since mawk's
# "%d" stops at 2^31 - 1: 2.1 s.
deadline_in() { echo $(( $(now_ns) + $(awk -v s="$1" 'BEGIN { printf "%.0f", s * 1e9 }') )); }

# Retries a command every 50 ms until it succeeds or SECONDS pass.
retry() {
    local deadline
    deadline=$(deadline_in "$1"); shift
    until "$@"; do
        [ "$(now_ns)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# ---- the display --------------------------------------------------------------

display_free() { [ ! -e "/tmp/.X11-unix/X$1" ] && [ ! -e "/tmp/.X$1-lock" ]; }
# Display N answers and is served by our Xvfb (PID), not by one started by
# someone else at the same moment: the lock file names the server's PID.
server_up() {
    kill -0 "$2" 2>/dev/null && [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock")" = "$2" ] \
        && xdpyinfo -display ":$1" >/dev/null 2>&1
}
server_up_or_gone() { server_up "$1" "$2" || ! kill -0 "$2" 2>/dev/null; }
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Starts Xvfb on the first free display from 90 on; another server may take the
# same number between the check and the start, so a lost race tries the next.
start_display() {
    local n pid
    for n in $(seq 90 189); do
        display_free "$n" || continue
        # -noreset: without it the server resets when its last client leaves
        # (xdpyinfo here), and a client connecting then is refused.
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset ${xvfb_options[@]+"${xvfb_options[@]}"} \
            >"$work_dir/xvfb.log" 2>&1 &
        pid=$!
        retry 5 server_up_or_gone "$n" "$pid" || true
        if server_up "$n" "$pid"; then
            started_pids+=("$pid")
            export DISPLAY=":$n"
            return 0
        fi
        stop_pid "$pid"
    done
    fail "no X server could be started"
}

start_window_manager() {
    XDG_CONFIG_HOME="$work_dir/config" XDG_CACHE_HOME="$work_dir/cache" \
        openbox --config-file /etc/xdg/openbox/rc.xml >"$work_dir/openbox.log" 2>&1 &
    started_pids+=("$!")
    retry 5 wm_up || fail "openbox did not start"
}

export XDG_RUNTIME_DIR="$work_dir/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# What the program keeps (工具箱's settings) starts afresh in every test; a
# restart within a test finds it again.
export XDG_CONFIG_HOME="$work_dir/config" XDG_DATA_HOME="$work_dir/data"
start_display
[ "${window_manager:-openbox}" = none ] || start_window_manager

# ---- where things are ---------------------------------------------------------

# Centres of the controls used, as "X Y" in client coordinates, left unquoted
# where used to make two arguments. The tab control, and so its pages, sits
# at the client area's origin.
decode_button="202 155"   # 按钮4, ↓ on the 4-band page
resistance_box="170 202"  # 编辑框1
unit_combo="257 202"      # 组合框2
tolerance_box="329 202"   # 编辑框2
close_button="328 242"    # 按钮1, 关闭
about_button="48 242"     # 按钮2, 关于
background="200 220"      # window background between the rows, no control there
band4_x=(120 160 200 258) # 色环按钮4_1 .. 4_4, each 20 × 60 from y 50
band_y=80

declare -A rgb=(
    [silver]="236,236,236" [gold]="255,255,0" [black]="0,0,0" [brown]="192,96,0"
    [red]="255,0,0" [orange]="255,128,0" [yellow]="216,216,0" [green]="128,224,0"
    [blue]="0,0,255" [purple]="144,0,255" [gray]="128,128,128" [white]="255,255,255"
    [window]="0,136,255"
)

# Requires the 4-band resistor's bands to show the four colours named. Each
# band is sampled 2 pixels inside its top and bottom edges, clear of the
# caption in its middle.
expect_bands() {
    local colours=("$@") pixels=() i name
    for i in 0 1 2 3; do
        name="band 4_$(( i + 1 )) (${colours[i]})"
        pixels+=("${band4_x[i]},52 ${rgb[${colours[i]}]} $name near its top"
                 "${band4_x[i]},107 ${rgb[${colours[i]}]} $name near its bottom")
    done
    expect_pixels "${pixels[@]}"
}

# ---- the program --------------------------------------------------------------

# Starts the program in its own session bus and waits for its main window.
start_program() { start_program_under 30; }

# The same for the program run through COMMAND (valgrind, say), which may take
# up to SECONDS to show the main window.
start_program_under() {
    local seconds=$1 geometry
    shift
    dbus-run-session -- "$@" "$program" "${program_args[@]}" >"$work_dir/program.log" 2>&1 &
    app_pid=$!
    started_pids+=("$app_pid")
    # Searched again and again (see await_toolbox), not with xdotool's --sync.
    retry "$seconds" window_shown Quillora || fail "no visible window titled \"Quillora\" within $seconds s"
    win=$(windows_titled Quillora | head -n 1)
    # With --tools, 工具箱 opens over it and takes the keys.
    if [[ " ${program_args[*]} " != *" --tools "* ]]; then
        retry "$seconds" is_active "$win" || fail "the main window did not become active within $seconds s"
    fi
    geometry=$(window_geometry "$win") || fail "the main window $win vanished"
    read -r ox oy _ <<<"$geometry"
    log "main window $win, client area at $ox,$oy"
}

# "left top width height" of a window, absolute on the screen.
window_geometry() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF }
        END { if (w != "") print x, y, w, h; else exit 1 }'
}

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# The keyboard's focus is on a window titled TITLE (the picker, which the
# window manager does not manage, included): a key pressed now reaches it.
has_keys() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ]; }
# Waits up to 10 s for the window titled TITLE to take the keys; WHAT names it.
await_keys() {  # TITLE WHAT
    retry 10 has_keys "$1" || fail "expected $2 to take the keys within 10 s, they go to \"$(xdotool getwindowfocus getwindowname 2>/dev/null)\""
}
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# Waits up to SECONDS for the program to end and requires exit code 0.
expect_exit_0_within() {
    local code=0
    retry "$1" program_ended || fail "expected the program to end within $1 s, it still runs"
    wait "$app_pid" || code=$?
    [ "$code" -eq 0 ] || fail "expected exit code 0, got $code"
    log "the program ended with exit code 0"
}

# ---- input ----------------------------------------------------------------------

# Clicks at client-area coordinates of the main window (tab pages included:
# the tab control sits at the client area's origin).
click() { click_at $(( ox + $1 )) $(( oy + $2 )); }
# XTEST delivers the move before the click; no --sync, which stalls for
# seconds when the pointer is already there.
click_at() { xdotool mousemove "$1" "$2" click 1; }
type_text() { xdotool type --delay 15 -- "$1"; }
press() { xdotool key -- "$@"; }
pointer() { xdotool getmouselocation | sed -E 's/x:([0-9]+) y:([0-9]+).*/\1 \2/'; }

# The program's own process: the child of dbus-run-session that runs it.
program_pid() { pgrep -P "$app_pid" -x "$(basename "$program")" | head -n 1; }
# How many windows of the program are shown: the main window, a combo box's
# open list, a picker, an error box.
program_window_count() { xdotool search --onlyvisible --pid "$(program_pid)" 2>/dev/null | grep -c . || true; }
program_window_count_is() { [ "$(program_window_count)" -eq "$1" ]; }

# Chooses the item COUNT places below the current one in the combo box at X Y,
# through its list as a person does.
choose_in_combo() {
    local shown i
    shown=$(program_window_count)
    click "$1" "$2"
    retry 10 program_window_count_is $(( shown + 1 )) || fail "the combo box at $1,$2 did not open its list"
    for (( i = 0; i < $3; i++ )); do press Down; done
    press Return
    # A click while the list is still closing would only close it.
    retry 10 program_window_count_is "$shown" || fail "the combo box's list did not close after Return"
}

sentinel="-nothing copied-"
clipboard() { timeout 2 xclip -o -selection clipboard 2>/dev/null || true; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
clipboard_changed() { ! clipboard_is "$sentinel"; }

# Requires the edit box at X Y to read TEXT: clicks it, copies its text with
# ctrl+a ctrl+c and reads the clipboard. A sentinel put there first tells a
# failed copy (an empty box) from a copied text.
expect_edit() {  # X Y TEXT WHAT
    local got
    printf '%s' "$sentinel" | xclip -i -quiet -selection clipboard >/dev/null 2>&1 &
    started_pids+=("$!")
    retry 10 clipboard_is "$sentinel" || fail "could not write the clipboard"
    click "$1" "$2"
    press ctrl+a ctrl+c
    retry 20 clipboard_changed || true  # an empty box leaves the sentinel
    got=$(clipboard)
    [ "$got" = "$sentinel" ] && got=""
    [ "$got" = "$3" ] || fail "expected $4 to read \"$3\", got \"$got\""
}

# Waits up to 10 s for the control with the focus to hold TEXT: ctrl+a ctrl+c
# and the clipboard, a sentinel put there first, again until it does (the
# focus may still be on its way there).
copy_focused_text() {
    printf '%s' "$sentinel" | xclip -i -quiet -selection clipboard >/dev/null 2>&1 &
    started_pids+=("$!")
    retry 10 clipboard_is "$sentinel" || return 1
    press ctrl+a ctrl+c
    retry 10 clipboard_changed || true
}
copied_text_is() {  # TEXT
    copy_focused_text && [ "$(clipboard)" = "$1" ]
}
# The same for a copy that opens with TEXT.
copied_text_opens_with() {  # TEXT
    copy_focused_text && [[ "$(clipboard)" == "$1"* ]]
}
expect_focused_text() {  # TEXT WHAT
    retry 20 copied_text_is "$1" || fail "expected $2 to read \"$1\", got \"$(clipboard)\""
}

# ---- the screen -----------------------------------------------------------------

screenshot() { import -window root "$1"; }

# The ImageMagick format that prints "R,G,B" of each point "X,Y" given, one
# line each.
rgb_format() {
    local point
    for point in "$@"; do
        echo -n "%[fx:int(255*p{$point}.r+0.5)],%[fx:int(255*p{$point}.g+0.5)],%[fx:int(255*p{$point}.b+0.5)]\n"
    done
}

# "R,G,B" of each absolute point "X,Y" given, one line each, from one screenshot.
pixels_at() { import -window root -format "$(rgb_format "$@")" info:; }

# Waits up to SECONDS for pixels to show the colours given, each as one word
# "X,Y R,G,B what it is", read by READER: pixels_at in screen coordinates,
# window_pixels in the main window's client area. Fails naming the first
# pixel that differs.
await_pixels() {
    local seconds=$1 reader=$2 points=() wanted=() names=() got=() xy rgb name i deadline
    shift 2
    for i in "$@"; do
        read -r xy rgb name <<<"$i"
        points+=("$xy") wanted+=("$rgb") names+=("$name")
    done
    deadline=$(deadline_in "$seconds")
    while :; do
        mapfile -t got < <("$reader" "${points[@]}")
        for i in "${!points[@]}"; do
            [ "${got[i]-}" = "${wanted[i]}" ] || break
        done
        [ "${got[i]-}" = "${wanted[i]}" ] && return 0
        [ "$(now_ns)" -lt "$deadline" ] || break
        sleep 0.05
    done
    fail "expected ${names[i]} at ${points[i]} to be (${wanted[i]}), got (${got[i]-nothing})"
}

# Takes a picture of the window WINDOW into FILE once it is painted: two
# pictures in a row the same.
picture_of() {
    local window=$1 file=$2 earlier=$work_dir/earlier.png i
    import -window "$window" "$earlier"
    for i in $(seq 50); do
        sleep 0.1
        import -window "$window" "$file"
        [ "$(compare -metric AE "$earlier" "$file" null: 2>&1)" = 0 ] && return 0
        mv "$file" "$earlier"
    done
    fail "the window $window did not settle within 5 s"
}

# Screen pixels, within 10 s.
expect_screen_pixels() { await_pixels 10 pixels_at "$@"; }

# The same in client coordinates of the main window.
expect_pixels() {
    local screen=() xy rest i
    for i in "$@"; do
        read -r xy rest <<<"$i"
        screen+=("$(( ox + ${xy%,*} )),$(( oy + ${xy#*,} )) $rest (client $xy)")
    done
    expect_screen_pixels "${screen[@]}"
}

# Saves a picture of the main window's surroundings for a person to look at.
save_shot() {
    local left=$(( ox > 40 ? ox - 40 : 0 )) top=$(( oy > 40 ? oy - 40 : 0 ))
    screenshot "$work_dir/full.png"
    convert "$work_dir/full.png" -crop "640x480+$left+$top" +repage "$shots_dir/$1.png"
    log "saved $shots_dir/$1.png"
}

# ---- the window 工具箱 ----------------------------------------------------------------

toolbox_title="Quillora 工具箱"
tbx=""           # 工具箱's X id
tx=0 ty=0 tw=0 th=0  # its client area on the screen

# Waits for 工具箱 to show and take the keys, and reads where it stands.
await_toolbox() {
    local geometry
    # A search again and again, not xdotool's --sync: a window that goes
    # while xdotool walks the tree (a tooltip) ends it with an X error.
    retry 30 window_shown "$toolbox_title" || fail "no visible window titled \"$toolbox_title\" within 30 s"
    tbx=$(windows_titled "$toolbox_title" | head -n 1)
    await_keys "$toolbox_title" "工具箱"
    geometry=$(window_geometry "$tbx") || fail "工具箱 $tbx vanished"
    read -r tx ty tw th <<<"$geometry"
    log "工具箱 $tbx, client area at $tx,$ty, ${tw}x$th"
}

# Opens 工具箱 from the main window with Ctrl+T.
open_toolbox() {
    await_keys Quillora "the main window"
    press ctrl+t
    await_toolbox
}

# Saves a picture of 工具箱 for a person to look at.
save_toolbox_shot() {
    screenshot "$work_dir/full.png"
    convert "$work_dir/full.png" -crop "${tw}x$th+$tx+$ty" +repage "$shots_dir/$1.png"
    log "saved $shots_dir/$1.png"
}

# Brings the main window to the front, where 工具箱 may have covered it.
raise_main_window() {
    xdotool windowactivate "$win"
    await_keys Quillora "the main window"
}

# Clicks at client-area coordinates of 工具箱.
toolbox_click() { click_at $(( tx + $1 )) $(( ty + $2 )); }

# ---- windows by title, the colour picker ------------------------------------------

# The visible windows titled TITLE, one X id a line, and how many there are.
windows_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
windows_titled_count() { windows_titled "$1" | grep -c . || true; }
window_shown() { [ -n "$(windows_titled "$1")" ]; }
window_gone() { [ -z "$(windows_titled "$1")" ]; }

pickers() { windows_titled 选择颜色; }
picker_count() { windows_titled_count 选择颜色; }

# "[left top width height]" of each visible picker, or "none": for messages.
describe_pickers() {
    local id
    [ -n "$(pickers)" ] || { echo "none"; return; }
    for id in $(pickers); do echo -n "[$(window_geometry "$id")] "; done
}

# Two coordinates at most one pixel apart: where a picker opens at the pointer.
near() { (( $1 - $2 <= 1 && $2 - $1 <= 1 )); }

# ---- long runs, error boxes, slow starts ----------------------------------------


# Its resident memory in kB.
resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$(program_pid)/status"; }

error_box_count() { windows_titled_count 错误：; }

# "R,G,B" of each client-area point "X,Y" given, one line each, read from the
# main window alone: quicker than a picture of the whole screen.
window_pixels() { import -window "$win" -format "$(rgb_format "$@")" info:; }

# Pixels of the main window's client area, within SECONDS: quicker than
# expect_pixels, which takes a picture of the whole screen.
expect_window_pixels_within() {
    local seconds=$1
    shift
    await_pixels "$seconds" window_pixels "$@"
}
