#!/usr/bin/env bash
# 我的电阻 in the real program: a 元件盒's values typed through the window
# ("4K7*20, 10K*50" in 添加阻值; × is typed in the widget test, xdotool
# types it unreliably), saved at once to the data directory; the
# program ends and starts again and they are there: the main window's 阻值
# says which 元件盒 holds 4.7 KΩ and how many, and 标签 prints the 元件盒 to a
# PDF through the save dialog, whose text holds both values. A damaged file
# on start is moved aside, never overwritten, and the page says so.
source "$(dirname "$0")/harness.sh"

bus_file=$work_dir/session-bus
atspi() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" \
        || fail "AT-SPI check failed: $*"
}
parts_file=$XDG_DATA_HOME/quillora/parts.txt
file_holds() { grep -q "$1" "$parts_file" 2>/dev/null; }

start_program_under 30 bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
log "Ctrl+T, Down Down to 我的电阻, the values typed into 添加阻值"
open_toolbox
press Down Down
atspi showing 添加阻值
for _ in $(seq 7); do press Tab; done  # 元件盒 … 元件盒备注, then 添加阻值
atspi focused 添加阻值
type_text "4K7*20, 10K*50"
press Return
retry 10 file_holds '^value=4700 20$' || fail "4K7*20 did not reach $parts_file: $(cat "$parts_file" 2>/dev/null)"
file_holds '^value=10000 50$' || fail "10K*50 did not reach $parts_file"
save_toolbox_shot parts-page
raise_main_window
click $close_button
expect_exit_0_within 30

log "again: the main window's 阻值 tells the 元件盒 that holds 4.7 KΩ"
start_program_under 30 bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
type_text 4K7
press Return
atspi holds 阻值 "我的电阻：我的元件盒 20 只"

log "标签 prints the 元件盒 to a PDF through the save dialog"
open_toolbox
press Home Down Down Down  # 标签, fourth in the list
atspi showing 来源
press Tab
atspi focused 来源
press End  # the 元件盒, after the series and 标签阻值
atspi holds 来源 "元件盒：我的元件盒"
DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 - <<'PY' || fail "no button 导出 PDF to press"
import pyatspi, sys
desktop = pyatspi.Registry.getDesktop(0)
for app in desktop:
    if app and app.name == "quillora":
        def walk(node):
            for child in node:
                if child is None:
                    continue
                if child.name == "导出 PDF" and child.getRoleName() == "push button":
                    child.queryAction().doAction(0)
                    sys.exit(0)
                walk(child)
        walk(app)
sys.exit(1)
PY
retry 20 window_shown "导出 PDF" || fail "导出 PDF opened no save dialog"
await_keys "导出 PDF" "the save dialog"
press ctrl+a
type_text "$work_dir/labels.pdf"
press Return
retry 20 test -s "$work_dir/labels.pdf" || fail "no PDF written"
text=$(pdftotext "$work_dir/labels.pdf" -)
grep -q 4K7 <<<"$text" && grep -q 10K <<<"$text" || fail "the PDF does not hold 4K7 and 10K: $text"
raise_main_window
click $close_button
expect_exit_0_within 30

log "a damaged file: kept aside, said on the page, the values kept"
printf 'not a parts file\n' >"$parts_file"
start_program_under 30 bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
open_toolbox
press Home Down Down  # 工具箱 comes back on 标签, the tool it was left on
atspi showing 添加阻值
atspi holds 文件提示 "$parts_file"
ls "$parts_file".unreadable-* >/dev/null 2>&1 || fail "the damaged file was not kept aside"
grep -q 'not a parts file' "$parts_file".unreadable-* || fail "the damaged file lost its content"
raise_main_window
click $close_button
expect_exit_0_within 30
