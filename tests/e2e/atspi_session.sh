#!/usr/bin/env bash
# Runs a program with its accessibility on, as the child of dbus-run-session:
#   atspi_session.sh BUS_FILE PROGRAM
# starts the AT-SPI bus launcher in this session first (Qt does not start
# it), writes the session bus address to BUS_FILE for the reader
# (atspi_check.py), and stops the launcher and what it started when the
# program ends. Its exit code is the program's.
set -uo pipefail
bus_file=$1 program=$2

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
descendants() {
    local child
    for child in $(pgrep -P "$1" || true); do descendants "$child"; echo "$child"; done
}
trap 'kill $(descendants "$launcher") "$launcher" 2>/dev/null' EXIT

# Asks without activating: a call to org.a11y.Bus itself would make the
# session bus start a second launcher while this one is still starting.
bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 100); do bus_up && break; sleep 0.05; done
bus_up || { echo "the AT-SPI bus did not start" >&2; exit 1; }
echo "$DBUS_SESSION_BUS_ADDRESS" >"$bus_file"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"
