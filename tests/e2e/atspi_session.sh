#!/usr/bin/env bash
# Runs a program with its accessibility on, as the child of dbus-run-session:
#   atspi_session.sh BUS_FILE PROGRAM
# starts the AT-SPI bus launcher in this session first (Qt does not start
# it), writes the session bus address to BUS_FILE for the reader
# (atspi_check.py), and stops the launcher and what it started when the
# program ends. Its exit code is the program's. With SCREEN_READER_LOG set,
# the screen reader Orca runs in the session too, with preferences of its own
# beside that file, and logs there every utterance before the program starts.
set -uo pipefail
bus_file=$1 program=$2

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
descendants() {
    local child
    for child in $(pgrep -P "$1" || true); do descendants "$child"; echo "$child"; done
}
screen_reader=""
trap 'kill $screen_reader $(descendants "$launcher") "$launcher" 2>/dev/null' EXIT

# Asks without activating: a call to org.a11y.Bus itself would make the
# session bus start a second launcher while this one is still starting.
bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 100); do bus_up && break; sleep 0.05; done
bus_up || { echo "the AT-SPI bus did not start" >&2; exit 1; }
echo "$DBUS_SESSION_BUS_ADDRESS" >"$bus_file"

if [ -n "${SCREEN_READER_LOG:-}" ]; then
    prefs=$(dirname "$SCREEN_READER_LOG")/orca-preferences
    mkdir -p "$prefs"
    # Orca writes its log through a terminal, which Python flushes line by
    # line: a log in a plain file stays in its buffer until Orca ends. It
    # runs apart from any other Orca of this user (orca_alone.py).
    script --quiet --flush --command \
        "/usr/bin/python3 '$(dirname "$0")/orca_alone.py' --debug-file=/dev/tty -u '$prefs'" \
        "$SCREEN_READER_LOG" </dev/null >/dev/null 2>&1 &
    screen_reader=$!
    # Ready once it has registered for the accessibility events.
    for _ in $(seq 600); do
        grep -q 'Startup complete' "$SCREEN_READER_LOG" 2>/dev/null && break
        sleep 0.05
    done
    grep -q 'Startup complete' "$SCREEN_READER_LOG" 2>/dev/null \
        || { echo "Orca did not start within 30 s" >&2; exit 1; }
fi

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" "${@:3}"
