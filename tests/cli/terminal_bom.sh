#!/bin/bash
# The real program in a terminal with no display: a KiCad-style parts list
# checked against a fixture 元件盒 in one command, every command's JSON read
# back by python3 -m json.tool, the exit codes, and 我的电阻 found through
# HOME and through XDG_DATA_HOME, and left as it was.
# Usage: terminal_bom.sh QUILLORA FIXTURES
set -euo pipefail
quillora=$1
fixtures=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
home=$scratch/home
mkdir -p "$home/.local/share/quillora" "$scratch/data/quillora"
cp "$fixtures/data/quillora/parts.txt" "$home/.local/share/quillora/parts.txt"
printf 'version=2\n[box]\nname=别处\nvalue=4700 1\nend=1 1\n' >"$scratch/data/quillora/parts.txt"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# No display of any kind: a window would abort here.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME HOME="$home" LANG=C.UTF-8 "$quillora" "$@"
}
# The exit code of a run, its streams kept in $scratch/out and $scratch/err.
code_of() {
    local code=0
    run "$@" >"$scratch/out" 2>"$scratch/err" || code=$?
    echo "$code"
}

# The board checked in one command, its shortfall ordered.
[ "$(code_of bom "$fixtures/boms/kicad.csv" --box "0603 样品本" --order "$scratch/order.csv")" = 0 ] ||
    fail "bom: $(cat "$scratch/err")"
grep -qx '汇总：电阻 4 行 8 个；够用 2 行；短缺 2 行，共缺 2 个' "$scratch/out" || fail "bom summary: $(cat "$scratch/out")"
grep -q '^第 3 行 R3：4.99.KΩ ×1，.*替代 ★四个' "$scratch/out" || fail "bom substitution: $(cat "$scratch/out")"
[ -s "$scratch/err" ] && fail "bom wrote to stderr: $(cat "$scratch/err")"
printf '阻值,数量,备注\n4K99,1,R3\n4K7,1,R4 R7 R8\n' | cmp -s - "$scratch/order.csv" || fail "order: $(cat "$scratch/order.csv")"

# Every command's JSON is JSON.
while IFS= read -r command; do
    eval "set -- $command"
    [ "$(code_of "$@" --json)" = 0 ] || fail "$command --json: $(cat "$scratch/err")"
    python3 -m json.tool "$scratch/out" >/dev/null || fail "$command --json is no JSON: $(cat "$scratch/out")"
done <<COMMANDS
read 黄 紫 红 金
bands 4K7 --bands 6 --tempco 50
chip 10R
chip 4K99
combine 3K3 --box "0603 样品本"
divide --in 12 --out 5
led --supply 12 --forward 2 --current 20 --in-series 3
power 4K7 --voltage 12
bom "$fixtures/boms/kicad.csv" --box "0603 样品本"
bom "$fixtures/boms/spreadsheet.csv"
bom "$fixtures/boms/gb18030.csv" --box 抽屉
boxes
COMMANDS

# Exit codes: refused input 1 with its line on stderr, usage 2, help 0.
[ "$(code_of bom "$fixtures/boms/bad_value.csv")" = 1 ] || fail "a bad value is not refused"
grep -q '第 4 行「R2,abc,1」：阻值“abc”无法识别' "$scratch/err" || fail "bad value: $(cat "$scratch/err")"
[ -s "$scratch/out" ] && fail "a refusal wrote to stdout"
[ "$(code_of combine 3K3 --parts)" = 2 ] || fail "a usage error does not exit 2"
[ "$(code_of --help)" = 0 ] && grep -q '^用法：quillora' "$scratch/out" || fail "--help"

# XDG_DATA_HOME, when set, is where 我的电阻 lives.
[ "$(env -u DISPLAY HOME="$home" XDG_DATA_HOME="$scratch/data" "$quillora" boxes)" = 别处 ] || fail "XDG_DATA_HOME"

# 我的电阻 is read, never written.
cmp -s "$fixtures/data/quillora/parts.txt" "$home/.local/share/quillora/parts.txt" || fail "parts.txt changed"
[ "$(find "$home" -type f | wc -l)" = 1 ] || fail "files written: $(find "$home" -type f)"
echo "terminal_bom: passed"
