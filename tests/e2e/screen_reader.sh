#!/usr/bin/env bash
# What a blind user hears of the real program from the real screen reader:
# Orca runs in the program's session and logs every utterance, and each key
# pressed here must be followed by what Orca should say of it, in order. One
# lap of Tab over every control, both selectors with their items, the pages
# by their tabs' names, a band's colour picked from the keyboard, both
# selectors changed by the keyboard (the choice is heard after the focus moves
# to 阻值), the 5-band page, a refused Enter with its error box, and the pages
# 贴片电阻 reached from its tab, saying what Enter finds and not saying it
# again when shown again, no selection of 阻值 being heard when the chip's
# marking writes it; then 工具箱 by Ctrl+T, its list and the tools named as
# they are chosen, and 阻值组合 saying what Enter finds.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/hearing.sh"

start_program_under 40 env SCREEN_READER_LOG="$speech_log" bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
transcript=$(heard after 0 10 "Quillora" "阻值 text.") \
    || fail_hearing "expected Orca to say the window and 阻值 at start" "$transcript"

log "one lap of Tab from 阻值: every control, the selectors with their items, the page by its name"
hear Tab "单位 combo box." "Ω"
hear Tab "误差（%） text."
hear Tab "关于 push button."
hear Tab "工具箱 push button."
hear Tab "关闭 push button."
hear Tab "4色环电阻 page tab list."
hear Tab "4色环电阻" "第一环：棕色 push button." "单击选择第一环颜色..."
hear Tab "第二环：黑色 push button."
hear Tab "第三环：红色 push button."
hear Tab "第四环（误差）：金色 push button."
hear Tab "计算阻值 push button." "单击计算阻值..."
hear Tab "色环数 combo box." "4色环"
hear Tab "阻值 text."

log "Shift+Tab back to the tolerance band, Space, the arrows and Return pick brown"
hear shift+Tab "色环数 combo box." "4色环"
hear shift+Tab "4色环电阻" "计算阻值 push button."
hear shift+Tab "第四环（误差）：金色 push button."
hear space "选择颜色" "银色 push button."
hear Down "金色 push button."
hear Down "棕色 push button."
hear Return "第四环（误差）：棕色 push button."

log "the selectors changed by the keyboard: the focus moves to 阻值, which names the choice"
hear Tab "计算阻值 push button."
hear Tab "色环数 combo box." "4色环"
hear Down "阻值 text." "5色环，单位：Ω"
hear Tab "单位 combo box." "Ω"
hear Down "阻值 text." "5色环，单位：KΩ"

log "a refused Enter: 0 is no resistance"
type_text 0
hear Return "alert 错误：" "非法数值，请重新输入" "确定 push button."
hear Return "阻值 text."

log "on to the 5-band page"
hear Tab "单位 combo box." "KΩ"
hear Tab "误差（%） text."
hear Tab "关于 push button."
hear Tab "工具箱 push button."
hear Tab "关闭 push button."
hear Tab "5色环电阻 page tab list."
hear Tab "5色环电阻" "第一环：棕色 push button."

log "the page 贴片电阻 from its tab: the chip's box, a marking and Enter, the reading said"
hear shift+Tab "5色环电阻 page tab list."
hear Right "6色环电阻 page tab."
hear Right "贴片电阻 page tab."
hear Tab "贴片电阻" "贴片标记 text."
type_text 472
from=$(heard count)
hear Return "notification 贴片读数." "4.7 KΩ ±5%（三位码：47 ×100"

log "back to 贴片电阻 by its tab: its reading, said once, is not said again when the page shows again"
hear shift+Tab "贴片电阻 page tab list."
# The marking wrote 阻值, which has not the focus: no selection of it is heard.
transcript=$(heard never-after "$from" "selected") || fail_hearing "Orca heard a selection after the marking" "$transcript"
from=$(heard count)
hear Left "6色环电阻 page tab."
hear Right "贴片电阻 page tab."
hear Tab "贴片电阻" "贴片标记 text."
transcript=$(heard never-after "$from" "贴片读数") \
    || fail_hearing "Orca said the reading of 贴片电阻 again when its page showed again" "$transcript"

log "工具箱 by Ctrl+T: the list, 阻值组合 with the answer said after Enter and after E48, all five lines after 1M21 is left out; the tools named as Ctrl+PgDn and Ctrl+PgUp choose them"
hear ctrl+t "Quillora 工具箱" "工具列表"
hear Tab "阻值组合" "目标阻值 text."
type_text 1234K
hear Return "notification 组合提示." $'E24\n目标 1.234\u00A0MΩ · E24\n一个：1.2\u00A0MΩ'
hear Tab "单位 combo box." "Ω"
hear Tab "系列 combo box." "E24"
hear Down "notification 组合提示." $'E48\n目标 1.234\u00A0MΩ · E48\n一个：1.21\u00A0MΩ'
hear Tab "不用的阻值 text."
type_text 1M21
hear Return "notification 组合提示." $'E48\n目标 1.234\u00A0MΩ · E48 · 不用 1.21\u00A0MΩ\n一个：1.27\u00A0MΩ，+2.92%\n两个串联：1.1\u00A0MΩ + 133\u00A0KΩ = 1.233\u00A0MΩ，-0.081%\n★两个并联：4.02\u00A0MΩ ∥ 1.78\u00A0MΩ = 1.23372\u00A0MΩ，-0.0224%\n三个：464\u00A0KΩ + 422\u00A0KΩ + 348\u00A0KΩ = 1.234\u00A0MΩ，精确\n四个：316\u00A0KΩ + 316\u00A0KΩ + 301\u00A0KΩ + 301\u00A0KΩ = 1.234\u00A0MΩ，精确'
hear ctrl+Next "分压"
hear ctrl+Prior "阻值组合"

transcript=$(heard never "layered pane" "None") || fail_hearing "Orca said what it should not" "$transcript"

log "关闭"
raise_main_window
click $close_button
expect_exit_0_within 10
