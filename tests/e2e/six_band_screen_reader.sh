#!/usr/bin/env bash
# What a blind user hears of the 6-band resistor from the real screen reader
# Orca: 6色环 chosen from the keyboard and named in 阻值's description, the
# page's controls by their names from the other end of the Tab order, the
# sixth band by its place and role, its picker, and the temperature
# coefficient said as soon as the band takes a new colour, picked or typed.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/hearing.sh"

start_program_under 40 env SCREEN_READER_LOG="$speech_log" bash "$(dirname "$0")/atspi_session.sh" "$bus_file"
transcript=$(heard after 0 10 "Quillora" "阻值 text.") \
    || fail_hearing "expected Orca to say the window and 阻值 at start" "$transcript"

log "组合框1 by the keyboard, twice: 阻值 names the 6-band resistor"
hear shift+Tab "色环数 combo box." "4色环"
hear Down "阻值 text." "5色环，单位：Ω"
hear shift+Tab "色环数 combo box." "5色环"
hear Down "阻值 text." $'6色环，单位：Ω\n色环：10000 Ω ±1%\n温度系数：100 ppm/K'

log "back along the page: the coefficient's box, ↓, the sixth band"
hear shift+Tab "色环数 combo box." "6色环"
hear shift+Tab "6色环电阻" "温度系数 text."
hear shift+Tab "计算阻值 push button."
hear shift+Tab "第六环（温度系数）：棕色 push button." "单击选择第六环颜色..."

log "its picker: black, the first colour it offers; Return picks it and the coefficient is said"
hear space "选择颜色" "黑色 push button."
# Said as the band is painted, before the picker closes and the band has the focus again.
hear Return "notification." "温度系数：250 ppm/K" "第六环（温度系数）：黑色 push button."

log "a coefficient typed into its box, and Enter: the band's new coefficient said"
hear Tab "计算阻值 push button."
hear Tab "温度系数 text."
type_text 15
hear Return "notification." "温度系数：15 ppm/K"

transcript=$(heard never "layered pane" "None") || fail_hearing "Orca said what it should not" "$transcript"

log "关闭"
click $close_button
expect_exit_0_within 10
