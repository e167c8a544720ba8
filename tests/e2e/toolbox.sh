#!/usr/bin/env bash
# The window 工具箱 of the real program: opened by its button beside the main
# window, raised and not made twice by Ctrl+T, its tools chosen by the
# keyboard (Down in the list, Ctrl+PgUp from a box), an answer of 阻值组合 standing whole in the window
# with no scroll bar. The program ends and starts again: 工具箱 opens at once
# with --tools, on the tool and with the inputs it was left with. A damaged
# settings file is kept aside and said, and the program starts from its
# defaults.
source "$(dirname "$0")/harness.sh"

bus_file=$work_dir/session-bus
atspi() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" \
        || fail "AT-SPI check failed: $*"
}
toolbox_count_is() { [ "$(windows_titled_count "$toolbox_title")" -eq "$1" ]; }
toolbox_button="188 242"  # 工具箱, between 关于 and 关闭

start_program_under 30 bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
log "the button 工具箱 opens it, Ctrl+T in the main window raises the same one"
click $toolbox_button
await_toolbox
atspi focused 工具列表
raise_main_window
press ctrl+t
await_keys "$toolbox_title" "工具箱, raised"
retry 5 toolbox_count_is 1 || fail "Ctrl+T made a second 工具箱"

log "Down in the list chooses 分压, Ctrl+PgUp from one of its boxes 阻值组合"
press Down
atspi showing 计算方式
press Tab
atspi focused 计算方式
press ctrl+Prior
atspi showing 目标阻值
atspi says 工具 "阻值组合"

atspi focused 目标阻值  # the first box of the page chosen

log "an answer in E192 stands whole in the window"
type_text 1234.5678
press Tab Down Tab  # KΩ, on to 系列
atspi focused 系列
press End  # E192
atspi says 组合提示 "E192"
atspi within "$toolbox_title" 组合结果
save_toolbox_shot toolbox-combination

log "关闭 ends the program, 工具箱 included"
raise_main_window
click $close_button
expect_exit_0_within 30

log "--tools opens 工具箱 at once, on 阻值组合, with its inputs"
program_args=(--tools)
start_program_under 30 bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
await_toolbox
atspi showing 目标阻值
atspi says 组合提示 "E192"
raise_main_window
click $close_button
expect_exit_0_within 30

log "a damaged settings file: kept aside, said, and the defaults"
printf '[toolbox\ntool=1\n' >"$XDG_CONFIG_HOME/quillora/quillora.ini"
start_program_under 30 bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
await_toolbox
atspi showing 目标阻值
atspi says 设置提示 "设置文件无法读取，已另存为 $XDG_CONFIG_HOME/quillora/quillora.ini.unreadable-"
ls "$XDG_CONFIG_HOME"/quillora/quillora.ini.unreadable-* >/dev/null || fail "the damaged file was not kept"
grep -q 'tool=1' "$XDG_CONFIG_HOME"/quillora/quillora.ini.unreadable-* || fail "the damaged file lost its content"
raise_main_window
click $close_button
expect_exit_0_within 30
