#!/usr/bin/env bash
# Checks Quillora's desktop files as installed under a prefix:
#   check_desktop_files.sh PREFIX APP_ID              e.g. /usr after installing the .deb
#   check_desktop_files.sh --from-build BUILD_DIR APP_ID
# The second form first runs `cmake --install BUILD_DIR` (cmake from $CMAKE if
# set) into a scratch prefix.
# Needs desktop-file-validate (desktop-file-utils) and appstreamcli (appstream).
set -euo pipefail

if [ "$1" = --from-build ]; then
    prefix=$(mktemp -d "${TMPDIR:-/tmp}/quillora-prefix.XXXXXX")
    trap 'rm -rf "$prefix"' EXIT
    # Naming the component (all of Quillora's files are in the default one)
    # makes cmake write install_manifest_Unspecified.txt, so the build
    # directory's install_manifest.txt, which lists a real installation for
    # uninstalling, is left alone.
    "${CMAKE:-cmake}" --install "$2" --prefix "$prefix" --component Unspecified >/dev/null
    id=$3
else
    prefix=$1
    id=$2
fi

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# Width and height of a PNG from its IHDR chunk (bytes 16 to 23, big-endian).
png_size() {
    local w h
    read -r w h < <(od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    echo "${w}x${h}"
}

[ -x "$prefix/bin/quillora" ] && pass "bin/quillora" || fail "bin/quillora is missing or not executable"

desktop=$prefix/share/applications/$id.desktop
if [ -f "$desktop" ]; then
    if output=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$output" ]; then
        pass "desktop-file-validate $id.desktop"
    else
        fail "desktop-file-validate $id.desktop: $output"
    fi
    grep -qx "Icon=$id" "$desktop" && pass "Icon=$id" || fail "$id.desktop does not name the icon $id"
    exec_line=$(sed -n 's/^Exec=//p' "$desktop" | head -n 1)
    [ -x "$prefix/bin/${exec_line%% *}" ] && pass "Exec=$exec_line is installed" \
        || fail "Exec=$exec_line names no program in bin/"
    # The menu's second entry: 工具箱 straight away.
    grep -qx 'Actions=tools;' "$desktop" && grep -qx '\[Desktop Action tools\]' "$desktop" \
        && grep -qx 'Exec=quillora --tools' "$desktop" && pass "the action 工具箱 runs quillora --tools" \
        || fail "$id.desktop has no action 工具箱 running quillora --tools"
    grep -q '^Name\[zh_CN\]=' "$desktop" && pass "Name[zh_CN]" || fail "$id.desktop has no Name[zh_CN]"
    grep -q '^Categories=.*Electronics;' "$desktop" && pass "Categories has Electronics" \
        || fail "$id.desktop is not in the Electronics category"
else
    fail "share/applications/$id.desktop is missing"
fi

metainfo=$prefix/share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
    if output=$(appstreamcli validate --no-net "$metainfo" 2>&1); then
        pass "appstreamcli validate --no-net $id.metainfo.xml"
    else
        fail "appstreamcli validate $id.metainfo.xml: $output"
    fi
    grep -q "<id>$id</id>" "$metainfo" && pass "metainfo id" || fail "$id.metainfo.xml does not have the id $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" && pass "metainfo launchable" \
        || fail "$id.metainfo.xml does not launch $id.desktop"
    grep -q '<screenshot type="default">' "$metainfo" && pass "metainfo screenshot" \
        || fail "$id.metainfo.xml has no default screenshot"
else
    fail "share/metainfo/$id.metainfo.xml is missing"
fi

for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$icon" ]; then
        fail "icon ${size}x${size} is missing"
    elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
        fail "icon ${size}x${size} is $(png_size "$icon")"
    else
        pass "icon ${size}x${size}"
    fi
done
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
grep -q '<svg' "$svg" 2>/dev/null && pass "scalable icon" || fail "scalable/apps/$id.svg is missing"

# The commands' manual page, read as man reads it.
man_page=$prefix/share/man/man1/quillora.1.gz
if [ -f "$man_page" ]; then
    if rendered=$(LANG=C.UTF-8 MANWIDTH=100 man -l "$man_page" 2>/dev/null) && grep -q '^名称' <<<"$rendered" &&
        grep -q 'quillora bom board.csv' <<<"$rendered"; then
        pass "man quillora"
    else
        fail "man -l quillora.1.gz does not show the page: $rendered"
    fi
else
    fail "share/man/man1/quillora.1.gz is missing"
fi

# Bash completion: the commands, and the names of the 元件盒 after --box,
# asked of the installed program with a 我的电阻 of its own.
completion=$prefix/share/bash-completion/completions/quillora
if [ -f "$completion" ]; then
    data=$(mktemp -d "${TMPDIR:-/tmp}/quillora-data.XXXXXX")
    mkdir -p "$data/quillora"
    printf 'version=2\n[box]\nname=0603 样品本\nvalue=4700 20\n[box]\nname=抽屉\nvalue=100\nend=2 2\n' \
        >"$data/quillora/parts.txt"
    # Completes the words given, the last one being typed; prints the replies.
    complete_words() {
        PATH="$prefix/bin:$PATH" XDG_DATA_HOME="$data" bash -c '
            source "$1"; shift
            COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
            _quillora; printf "%s\n" "${COMPREPLY[@]}"' complete "$completion" "$@"
    }
    [ "$(complete_words quillora b | sort | tr '\n' ' ')" = "bands bom " ] && pass "completion of the commands" ||
        fail "completion of quillora b: $(complete_words quillora b)"
    [ "$(complete_words quillora combine 4K7 --box '' | tr '\n' ' ')" = '0603\ 样品本 抽屉 ' ] &&
        pass "completion of the 元件盒 names" || fail "completion after --box: $(complete_words quillora combine 4K7 --box '')"
    [ "$(complete_words quillora divide --mo)" = --mode ] && pass "completion of the options" ||
        fail "completion of --mo: $(complete_words quillora divide --mo)"
    rm -rf "$data"
else
    fail "share/bash-completion/completions/quillora is missing"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed under $prefix" >&2
    exit 1
fi
echo "all desktop files in place under $prefix"
