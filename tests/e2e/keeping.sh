#!/usr/bin/env bash
# What the program keeps, however it ends and whatever the disk does.
# SIGTERM, as a logout sends it, right after a value is typed into 工具箱:
# the value is there after a restart. Another program holding 我的电阻's
# lock: the page says so, the change is kept for recovery, closing asks and
# 放弃修改 drops it. Then, as root where a tmpfs of 32 KB
# can be mounted as the data directory (else that part is skipped, said in
# the log): with space for part of the file and with none, an add in 我的电阻
# leaves parts.txt whole, byte for byte, and the page says 磁盘已满; with
# the directory read-only, closing the main window asks 重试 / 另存为… /
# 放弃修改, and the change kept for recovery is offered at the next start
# and restored from there.
source "$(dirname "$0")/harness.sh"

bus_file=$work_dir/session-bus
atspi() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" \
        || fail "AT-SPI check failed: $*"
}
# Presses the push button NAME of the window TITLE over AT-SPI.
press_button() {  # TITLE NAME
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 - "$1" "$2" <<'PY' || fail "no button $2 in $1"
import pyatspi, sys, time
title, name = sys.argv[1], sys.argv[2]
def walk(node):
    for child in node:
        if child is None:
            continue
        if child.name == name and child.getRoleName() == "push button":
            child.queryAction().doAction(0)
            sys.exit(0)
        walk(child)
for _ in range(100):
    for app in pyatspi.Registry.getDesktop(0):
        if app and app.name == "quillora":
            for window in app:
                if window and window.name == title:
                    walk(window)
    time.sleep(0.2)
sys.exit(1)
PY
}
start() { start_program_under 30 bash "$(dirname "$0")/atspi_session.sh" "$bus_file"; }
# The program itself, under dbus-run-session and the AT-SPI session script.
quillora_pid() {
    local pid
    for pid in $(descendants "$app_pid"); do
        if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "$(basename "$program")" ]; then echo "$pid"; fi
    done
}
settings_file=$XDG_CONFIG_HOME/quillora/quillora.ini
# Starts the program, opens 我的电阻 in 工具箱 and puts the keys in 添加阻值.
start_on_added_values() {
    start
    open_toolbox
    press Home Down Down  # 我的电阻, whichever tool 工具箱 comes back on
    atspi showing 添加阻值
    for _ in $(seq 7); do press Tab; done
    atspi focused 添加阻值
}

log "a value typed into 阻值组合, then SIGTERM at once"
start
open_toolbox
press Tab
atspi focused 目标阻值
type_text 5.6
pid=$(quillora_pid)
[ -n "$pid" ] || fail "the program's process was not found"
kill -TERM "$pid"
expect_exit_0_within 30
grep -q '5.6' "$settings_file" || fail "SIGTERM ended the program without writing 5.6: $(cat "$settings_file" 2>/dev/null)"
start
open_toolbox
atspi holds 目标阻值 5.6
raise_main_window
click $close_button
expect_exit_0_within 30

data=$XDG_DATA_HOME
parts_file=$data/quillora/parts.txt
recovery_beside=$parts_file.recovery

log "another program holds 我的电阻's lock: said, and closing asks; 放弃修改 drops the change"
writer=$(dirname "$program")/../tests/widgets/parts_writer
[ -x "$writer" ] || fail "no $writer to hold the lock"
mkdir -p "$data/quillora"
"$writer" hold "$parts_file" >"$work_dir/holder.log" 2>&1 &
started_pids+=("$!")
retry 20 grep -q holding "$work_dir/holder.log" || fail "the lock was not taken"
start_on_added_values
type_text 4K7
press Return
atspi holds 文件提示 "被另一个程序锁定"
atspi holds 我的电阻提示 "还没有保存：被另一个程序锁定"
grep -q '^value=4700$' "$recovery_beside" || fail "the change was not kept beside the file while the lock was held"
raise_main_window
click $close_button
retry 20 window_shown 我的电阻没有保存 || fail "closing while the lock is held asked nothing"
press_button 我的电阻没有保存 放弃修改
expect_exit_0_within 30
[ ! -e "$parts_file" ] || fail "parts.txt was written under another program's lock"
[ ! -e "$recovery_beside" ] || fail "放弃修改 left the recovery file"
stop_pid "${started_pids[-1]}"

if [ "$(id -u)" != 0 ] || ! { mkdir -p "$data" && mount -t tmpfs -o size=32k,mode=0755 tmpfs "$data"; }; then
    log "SKIPPED the full and read-only disk: mounting a tmpfs needs root (uid $(id -u))"
    exit 0
fi
trap 'umount "$data" 2>/dev/null; cleanup' EXIT
mkdir -p "$data/quillora"
{
    printf 'version=2\n\n[box]\nname=我的元件盒\nnote=\n'
    for value in $(seq 100 100 50000); do printf 'value=%s 1\n' "$value"; done
    printf '\nend=1 500\n'
} >"$parts_file"
cp "$parts_file" "$work_dir/old-parts.txt"
log "parts.txt of $(stat -c %s "$parts_file") bytes on a tmpfs of 32 KB"

# Fills the tmpfs, leaving KB kilobytes free.
fill_leaving() {
    rm -f "$data/filler"
    dd if=/dev/zero of="$data/filler" bs=1k count=64 2>/dev/null || true
    [ "$1" -eq 0 ] || truncate -s "-$1K" "$data/filler"
    log "free on the data directory: $(df -k --output=avail "$data" | tail -n 1) KB"
}

# Adds the value TEXT in 我的电阻 and requires the page to say the full disk
# and parts.txt to stay as it was.
add_on_a_full_disk() {
    type_text "$1"
    press Return
    atspi holds 我的电阻提示 "还没有保存：磁盘已满"
    atspi holds 文件提示 "无法写入"
    atspi holds 文件提示 "磁盘已满"
    cmp -s "$parts_file" "$work_dir/old-parts.txt" || fail "parts.txt changed on a full disk"
}

log "space for part of the file, then none: an add in 我的电阻"
fill_leaving 4
start_on_added_values
add_on_a_full_disk 4K75
fill_leaving 0
add_on_a_full_disk 33R
save_toolbox_shot keeping-full-disk

log "the disk read-only: closing asks, the question then ended by SIGTERM"
rm -f "$data/filler"
mount -o remount,ro "$data" || fail "the tmpfs could not be made read-only"
raise_main_window
click $close_button
retry 20 window_shown 我的电阻没有保存 || fail "closing with changes not saved asked nothing"
atspi button 我的电阻没有保存 重试
atspi button 我的电阻没有保存 另存为…
atspi button 我的电阻没有保存 放弃修改
press_button 我的电阻没有保存 重试
retry 20 window_shown 我的电阻没有保存 || fail "重试 on a read-only disk did not ask again"
kill -TERM "$(quillora_pid)"
expect_exit_0_within 30
cmp -s "$parts_file" "$work_dir/old-parts.txt" || fail "parts.txt changed on a read-only disk"
recovery=$XDG_CONFIG_HOME/quillora/parts.txt.recovery
grep -q '^value=4750$' "$recovery" 2>/dev/null || fail "the changes not saved were not kept in $recovery"

log "writable again: the next start offers the changes kept"
mount -o remount,rw "$data" || fail "the tmpfs could not be made writable again"
# Started as start_program does, but the question takes the keys first.
dbus-run-session -- bash "$(dirname "$0")/atspi_session.sh" "$bus_file" "$program" >"$work_dir/program.log" 2>&1 &
app_pid=$!
started_pids+=("$app_pid")
retry 30 window_shown 恢复我的电阻 || fail "the changes kept were not offered at the start"
atspi button 恢复我的电阻 恢复
atspi button 恢复我的电阻 丢弃
press_button 恢复我的电阻 恢复
retry 20 window_gone 恢复我的电阻 || fail "恢复 did not close the question"
win=$(windows_titled Quillora | head -n 1)
read -r ox oy _ <<<"$(window_geometry "$win")"
retry 20 grep -q '^value=4750$' "$parts_file" || fail "恢复 did not save 4K75: $(ls -la "$data/quillora" "$XDG_CONFIG_HOME/quillora")"
grep -q '^value=33$' "$parts_file" || fail "恢复 did not save 33R"
[ ! -e "$recovery" ] || fail "the recovery file stayed after 恢复"
raise_main_window
click $close_button
expect_exit_0_within 30
