#!/usr/bin/env bash
# Rapid use, end to end, as a soak: 300 band clicks with picks, clicks outside
# and Escapes mixed in, and 1000 Enters in the edit boxes with random texts
# (the 6-band page's coefficient box too, while it shows), in rounds of both;
# 组合框1 switches among the three resistors now and then. All of it is drawn from a
# seed, printed first (QUILLORA_SEED=N repeats a run). Never two pickers or two
# error boxes at once, every pick lands on the band clicked last, every Enter
# gives its bands or its exact message, and resident memory stays flat.
source "$(dirname "$0")/harness.sh"

band_clicks=300
enters=1000

seed=${QUILLORA_SEED:-$(( $(date +%s%N) / 1000 % 32768 ))}
RANDOM=$seed
log "seed $seed"

# ---- what the test knows ----------------------------------------------------------

colours=(silver gold black brown red orange yellow green blue purple gray white)  # the picker's entries
entry_top=(2 28 62 86 110 134 158 182 206 230 254 278)
# The fifteen bands: 4_1 .. 4_4, 5_1 .. 5_5, 6_1 .. 6_6.
band_left=(110 150 190 248 110 140 170 200 248 110 136 162 188 230 256)
band_role=(first later multiplier tolerance first later later multiplier tolerance
           first later later multiplier tolerance coefficient)
declare -A role_takes=(  # the entries each role takes, counted from 0
    [first]="3 4 5 6 7 8 9 10 11" [later]="2 3 4 5 6 7 8 9 10 11"
    [multiplier]="0 1 2 3 4 5 6 7 8" [tolerance]="0 1 3 4 7 8 9 10"
    [coefficient]="2 3 4 5 6 7 8 9 10")
page_bands=("0 1 2 3" "4 5 6 7 8" "9 10 11 12 13 14")  # the bands of each resistor, 组合框1's index
first_band=(0 4 9) tolerance_band=(3 8 13)  # of each resistor
coefficient_band=14
combo1="36 202"
edit_boxes=("$resistance_box" "$tolerance_box" "247 155")  # 编辑框1, 编辑框2, 编辑框3 on the 6-band page
edit_left=(110 304 222)    # their left edges
edit_top=(192 192 145)     # and tops
focus_frame="38,112,158"   # the left edge of the box with the focus, in the Fusion style

# The state the program should be in.
band=(brown black red gold brown black black red gold brown black black red brown brown)
page=0        # 组合框1's index, and so the page shown
picker=""     # the open picker's window, if any
slot=0 sx=0 sy=0  # its band, and the screen point where that band was clicked

# Texts for 编辑框1 (unit Ω) and what Enter gives on the 4-band and the 5-band
# resistor (the 6-band one as the 5-band): the digit and multiplier bands, or
# a message. "empty" stands for the empty text.
value_table=(
    "0.1 brown,black,silver invalid"      "0.5 green,black,silver invalid"
    "0.47 yellow,purple,silver invalid"   "0.9 white,black,silver invalid"
    "1 brown,black,gold brown,black,black,silver"
    "8.2 gray,red,gold gray,red,black,silver"
    "10.7 brown,black,black brown,black,purple,gold"
    "22 red,red,black red,red,black,gold"
    "100 brown,black,brown brown,black,black,black"
    "1234 brown,red,red brown,red,orange,brown"
    "+4700 yellow,purple,red yellow,purple,black,brown"
    "4799 yellow,purple,red yellow,purple,white,brown"
    "56000. green,blue,orange green,blue,black,red"
    "0330000 orange,orange,yellow orange,orange,black,orange"
    "2200000 red,red,green red,red,black,yellow"
    "99999999 white,white,blue white,white,white,green"
    "100000000 invalid brown,black,black,blue"
    "999999999 invalid white,white,white,blue"
    "1000000000 invalid invalid"  "0 invalid invalid"  "0.09 invalid invalid"
    "-5 invalid invalid"  ". invalid invalid"  "- invalid invalid"  "empty empty empty"
)
# Texts for 编辑框2 and the colour of the tolerance band, or the message.
tolerance_table=(
    "0.05 gray" ".050 gray" "0.1 purple" ".10 purple" "0.25 blue" "+0.25 blue"
    "0.5 green" ".5 green" "1 brown" "1. brown" "2 red" "02.0 red" "5 gold" "+5 gold"
    "10 silver" "10.000 silver"
    "0 tolerance" "20 tolerance" "0.2 tolerance" "3 tolerance" "-5 tolerance"
    "-0.05 tolerance" "100 tolerance" "0.06 tolerance" ". tolerance" "empty tolerance"
)
# Texts for 编辑框3 and the colour of the coefficient band, or the message.
coefficient_table=(
    "250 black" "100 brown" "50 red" "050. red" "15 orange" "25 yellow" "20 green" "10 blue" "+10 blue"
    "5 purple" "1 gray" "1.0 gray"
    "0 coefficient" "200 coefficient" "2 coefficient" "-50 coefficient" ". coefficient" "empty coefficient"
)
declare -A message=(
    [empty]="请输入需要计算的阻值！"
    [invalid]="非法数值，请重新输入"
    [tolerance]=$'误差数值输入错误，请重新输入！\n\n提示： \n误差数值只有 “0.05，0.1，0.25，0.5，1，2，5，10” 8种！'
    [coefficient]=$'温度系数输入错误，请重新输入！\n\n提示： \n温度系数只有 “1，5，10，15，20，25，50，100，250” 9种（ppm/K）！'
)
junk=(a c x z percent comma space)  # keys the edit boxes refuse or drop

# ---- bookkeeping ----------------------------------------------------------------------

actions=0 trail=() first_kb=""
# Counts an action and keeps the last ten where a failure prints them; takes
# the first memory reading after action 100.
did() {
    actions=$(( actions + 1 ))
    trail+=("$actions: $*")
    [ "${#trail[@]}" -le 10 ] || trail=("${trail[@]:1}")
    printf '%s\n' "seed $seed, the last actions:" "${trail[@]}" >"$work_dir/actions.log"
    if [ "$actions" -eq 100 ]; then
        first_kb=$(resident_kb)
        log "resident memory after 100 actions: $first_kb kB"
    fi
}

# Requires the bands of the page shown to show the colours the test expects,
# each sampled near its top and bottom, clear of the caption in its middle.
expect_page_bands() {
    local points=() i x
    for i in ${page_bands[page]}; do
        x=$(( band_left[i] + 10 ))
        points+=("$x,52 ${rgb[${band[i]}]} band $(( i + 1 )) (${band[i]}) near its top"
                 "$x,107 ${rgb[${band[i]}]} band $(( i + 1 )) (${band[i]}) near its bottom")
    done
    expect_window_pixels_within 2 "${points[@]}"
}

# ---- the picker ---------------------------------------------------------------------------

# Runs the xdotool commands given and lists "id left top width height" of every
# visible picker afterwards, in one call of xdotool.
pickers_after() {
    xdotool "$@" search --onlyvisible --name '^选择颜色$' getwindowgeometry %@ 2>/dev/null | awk '
        /^Window/ { id = $2 } /Position:/ { split($2, p, ",") }
        /Geometry:/ { split($2, g, "x"); print id, p[1], p[2], g[1], g[2] }' || true
}

# Runs the xdotool commands given, then waits up to 3 s for the pickers seen
# (in $seen) to pass the test CONDITION; fails at once on two pickers.
await_pickers() {
    local condition=$1 deadline=$(( ${EPOCHREALTIME/./} + 3000000 ))
    shift
    seen=$(pickers_after "$@")
    while :; do
        [ "$(grep -c . <<<"$seen")" -le 1 ] || fail "two pickers at once (action $actions): $seen"
        "$condition" && return 0
        [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
        sleep 0.03
        seen=$(pickers_after)
    done
}
no_picker() { [ -z "$seen" ]; }
# The keyboard is the main window's again once the picker or the error box has
# gone: keys typed before that would be lost.
main_window_back() { is_active "$win" || retry 3 is_active "$win" || fail "expected the main window to be active again (action $actions)"; }
# One picker, not the one open before, grown to 150 × 300 at the clicked point.
new_picker() {
    local id x y w h
    read -r id x y w h <<<"$seen"
    [ -n "$id" ] && [ "$id" != "$picker" ] && near "$x" "$sx" && near "$y" "$sy" && [ "${w}x$h" = 150x300 ]
}

park="mousemove $(( ox + 50 )) $(( oy + 220 ))"  # window background, left of any picker

# Chooses a band of the page shown (bslot) and a point on it (bx, by) that
# the open picker, if any, leaves uncovered: the picker reaches 150 × 300 to
# the right of and below the point where its band was clicked.
choose_band_point() {
    local slots=(${page_bands[page]}) tries
    for tries in $(seq 20); do
        bslot=${slots[RANDOM % ${#slots[@]}]}
        bx=$(( band_left[bslot] + 2 + RANDOM % 16 )) by=$(( 52 + RANDOM % 56 ))
        [ -z "$picker" ] && return 0
        (( ox + bx < sx || oy + by < sy || ox + bx >= sx + 150 )) && return 0
    done
    return 1
}

click_band() {
    slot=$bslot
    did "click band $(( slot + 1 )) at $bx,$by"
    sx=$(( ox + bx )) sy=$(( oy + by ))
    await_pickers new_picker mousemove "$sx" "$sy" click --delay 1 1 sleep 0.14 \
        || fail "expected a new picker for band $(( slot + 1 )) grown to 150x300 at $sx,$sy (action $actions), got: ${seen:-none}"
    read -r picker _ <<<"$seen"
    box=-1  # the band took the focus
}

pick() {
    local entries=(${role_takes[${band_role[slot]}]}) entry
    entry=${entries[RANDOM % ${#entries[@]}]}
    did "pick ${colours[entry]} for band $(( slot + 1 ))"
    await_pickers no_picker mousemove $(( sx + 4 + RANDOM % 142 )) $(( sy + entry_top[entry] + 2 + RANDOM % 16 )) \
                            click --delay 1 1 $park sleep 0.03 \
        || fail "expected the picker to close after a pick (action $actions), got: $seen"
    picker=""
    main_window_back
    band[slot]=${colours[entry]}
    expect_page_bands
}

escape() {
    did "Escape"
    await_pickers no_picker key Escape $park sleep 0.03 \
        || fail "expected no picker after Escape (action $actions), got: $seen"
    picker=""
    main_window_back
}

click_outside() {
    local x=$(( 20 + RANDOM % 80 )) y=$(( 214 + RANDOM % 15 ))
    did "click the background at $x,$y"
    await_pickers no_picker mousemove $(( ox + x )) $(( oy + y )) click --delay 1 1 sleep 0.03 \
        || fail "expected no picker after a click outside (action $actions), got: $seen"
    picker=""
    main_window_back
}

# ---- 组合框1 ------------------------------------------------------------------------------

combo_list_shown() { [ -n "$(xdotool search --onlyvisible --classname quillora 2>/dev/null | grep -vx "$win")" ]; }

# To one of the two other resistors, through 组合框1's list.
switch_resistor() {
    local next=$(( (page + 1 + RANDOM % 2) % 3 )) keys=() i
    for (( i = page; i < next; i++ )); do keys+=(Down); done
    for (( i = page; i > next; i-- )); do keys+=(Up); done
    did "组合框1 ${keys[*]}"
    xdotool mousemove $(( ox + ${combo1% *} )) $(( oy + ${combo1#* } )) click --delay 1 1
    retry 3 combo_list_shown || fail "expected 组合框1's list to open (action $actions)"
    xdotool key --delay 1 "${keys[@]}" Return $park
    retry 3 eval '! combo_list_shown' || fail "expected 组合框1's list to close (action $actions)"
    page=$next
    box=0  # the choice gives 编辑框1 the focus
    expect_page_bands
}

# ---- the edit boxes -------------------------------------------------------------------------

# The keys that type TEXT, with a few junk keys mixed in now and then.
keys_for() {
    local text=$1 keys=() i c
    for (( i = 0; i <= ${#text}; i++ )); do
        [ $(( RANDOM % 8 )) -eq 0 ] && keys+=("${junk[RANDOM % ${#junk[@]}]}")
        c=${text:i:1}
        case $c in
            "") ;;
            .) keys+=(period) ;;
            -) keys+=(minus) ;;
            +) keys+=(plus) ;;
            *) keys+=("$c") ;;
        esac
    done
    echo "${keys[*]}"
}

box=-1  # the edit box with the focus: none at first, a band has it
last_copied="" valid_enters=0 error_enters=0 coefficient_enters=0

# Enter in edit box BOX (0 编辑框1, 1 编辑框2, 2 编辑框3) after a random text of its table.
press_enter() {
    local text four five gives keys boxes painted i x y
    if [ "$1" -ne "$box" ]; then
        box=$1
        read -r x y <<<"${edit_boxes[box]}"
        xdotool mousemove $(( ox + x )) $(( oy + y )) click --delay 1 1
        # openbox holds the click a moment and lets it through after: keys
        # sent before the box shows the focus would reach the one before.
        expect_window_pixels_within 3 "${edit_left[box]},$(( edit_top[box] + 8 )) $focus_frame 编辑框$(( box + 1 ))'s focus frame (action $actions)"
    fi
    if [ "$box" -eq 0 ]; then
        read -r text four five <<<"${value_table[RANDOM % ${#value_table[@]}]}"
        gives=$four
        [ "$page" -eq 0 ] || gives=$five
    elif [ "$box" -eq 1 ]; then
        read -r text gives <<<"${tolerance_table[RANDOM % ${#tolerance_table[@]}]}"
    else
        read -r text gives <<<"${coefficient_table[RANDOM % ${#coefficient_table[@]}]}"
        coefficient_enters=$(( coefficient_enters + 1 ))
    fi
    [ "$text" = empty ] && text=""
    keys=$(keys_for "$text")
    did "Enter in 编辑框$(( box + 1 )) after the keys: $keys"
    boxes=$(xdotool key --delay 1 ctrl+a BackSpace $keys Return sleep 0.02 \
                    search --onlyvisible --name '^错误：$' 2>/dev/null || true)

    if [ -z "${message[$gives]-}" ]; then
        [ -z "$boxes" ] || fail "expected no error box for \"$text\" in 编辑框$(( box + 1 )) (action $actions)"
        valid_enters=$(( valid_enters + 1 ))
        if [ "$box" -eq 0 ]; then
            read -r -a painted <<<"${gives//,/ }"
            for i in "${!painted[@]}"; do
                band[$(( first_band[page] + i ))]=${painted[i]}  # the digit bands, then the multiplier
            done
        elif [ "$box" -eq 1 ]; then
            band[${tolerance_band[page]}]=$gives
        else
            band[$coefficient_band]=$gives
        fi
        [ $(( valid_enters % 3 )) -ne 0 ] || expect_page_bands  # every third: each check takes 0.1 s
        return
    fi

    error_enters=$(( error_enters + 1 ))
    case $(grep -c . <<<"$boxes") in
        0) retry 3 one_error_box || fail "expected one error box for \"$text\" in 编辑框$(( box + 1 )) (action $actions), got $(error_box_count)" ;;
        1) ;;
        *) fail "two error boxes at once (action $actions)" ;;
    esac
    local copy=()
    [ "$gives" != "$last_copied" ] && copy=(ctrl+c)
    boxes=$(xdotool key --delay 1 "${copy[@]}" Return sleep 0.03 search --onlyvisible --name '^错误：$' 2>/dev/null || true)
    [ -z "$boxes" ] || retry 2 no_error_box || fail "expected Return to close the error box (action $actions)"
    main_window_back
    if [ "${#copy[@]}" -gt 0 ]; then
        retry 2 clipboard_is $'错误：\n\n'"${message[$gives]}" \
            || fail "expected the error box for \"$text\" to say \"${message[$gives]}\" (action $actions), its copy reads \"$(clipboard)\""
        last_copied=$gives
    fi
}
one_error_box() { [ "$(error_box_count)" -eq 1 ]; }
no_error_box() { [ "$(error_box_count)" -eq 0 ]; }

# ---- the run ------------------------------------------------------------------------------------

# Band clicks, with picks, Escapes, clicks outside and switches of 组合框1
# mixed in, until COUNT bands have been clicked; no picker open at the end.
use_bands() {
    local count=$1 r
    while [ "$count" -gt 0 ]; do
        r=$(( RANDOM % 100 ))
        if [ -n "$picker" ] && [ "$r" -lt 55 ]; then
            pick
            picks=$(( picks + 1 ))
        elif [ -z "$picker" ] && [ "$r" -lt 6 ]; then
            switch_resistor
            switches=$(( switches + 1 ))
        elif [ "$r" -lt 80 ] && choose_band_point; then
            click_band
            count=$(( count - 1 ))
        elif [ "$r" -lt 90 ]; then
            escape
            escapes=$(( escapes + 1 ))
        else
            click_outside
            outside=$(( outside + 1 ))
        fi
    done
    [ -z "$picker" ] || { escape; escapes=$(( escapes + 1 )); }
}

# COUNT Enters, mostly several in a row in the same edit box.
use_edit_boxes() {
    local count=$1 next
    for (( ; count > 0; count-- )); do
        if [ $(( RANDOM % 50 )) -eq 0 ]; then
            switch_resistor
            switches=$(( switches + 1 ))
        fi
        # 编辑框3 only while its page, the 6-band one, shows.
        next=$box
        if [ "$box" -lt 0 ] || [ $(( RANDOM % 5 )) -eq 0 ]; then next=$(( RANDOM % (page == 2 ? 3 : 2) )); fi
        press_enter "$next"
    done
}

now_ms() { echo $(( ${EPOCHREALTIME/./} / 1000 )); }

# Ten rounds of both, so that the first memory reading, after 100 actions,
# comes when every kind of action (an error box included) has had its first run.
rounds=10 picks=0 switches=0 escapes=0 outside=0 band_ms=0 enter_ms=0
start_program
for (( round = 1; round <= rounds; round++ )); do
    t0=$(now_ms)
    use_bands $(( band_clicks / rounds ))
    t1=$(now_ms)
    use_edit_boxes $(( enters / rounds ))
    t2=$(now_ms)
    band_ms=$(( band_ms + t1 - t0 )) enter_ms=$(( enter_ms + t2 - t1 ))
    log "round $round of $rounds: $actions actions so far, resident memory $(resident_kb) kB"
done

program_ended && fail "the program ended during the run"
log "$band_clicks band clicks with $picks picks, $escapes Escapes, $outside clicks outside: $(( band_ms / 1000 )) s"
log "$enters Enters: $valid_enters painted bands, $error_enters showed a message, $coefficient_enters in 编辑框3: $(( enter_ms / 1000 )) s"
log "$switches switches of 组合框1, $actions actions in all"
last_kb=$(resident_kb)
log "resident memory: $first_kb kB after 100 actions, $last_kb kB at the end"
[ $(( last_kb * 100 )) -le $(( first_kb * 105 )) ] \
    || fail "expected resident memory to stay within 5 % of $first_kb kB, it grew to $last_kb kB"

click $close_button
expect_exit_0_within 5
