#!/usr/bin/env bash
# A modal window the user minimised or left behind other windows: the clock takes no mouse input
# while it is open and there is no taskbar entry, so a click on the clock brings it back. The
# dialogs also ask the window manager for no minimise, maximise or close (openbox offers them
# anyway).
. "$(dirname "$0")/lib.sh"
start_display

OPTIONS='^Vantor Options$'
stacked_above() {
    xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x' |
        awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" \
            '$1 == a {ia = NR} $1 == b {ib = NR} END {exit !(ia && ib && ia > ib)}'
}
mapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
unmapped() { ! mapped "$1"; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# click_clock BUTTON [REPEAT]: on the middle of the clock's face.
click_clock() {
    local x y w h
    read -r x y w h < <(geometry "$clock")
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click --repeat "${2:-1}" "$1"
}

write_conf Options Splash 0
start_vantor
clock=$(wait_window '^Vantor$') || { fail "clock not shown"; e2e_finish; }
click_clock 3
menu_pick o
options=$(wait_window "$OPTIONS") && pass "options dialog opened" || { fail "no options dialog"; e2e_finish; }

section "the window manager's functions"
# Moving only; a border and a title.
check_eq "the dialog asks for no minimise, maximise or close" \
    "$(xprop -id "$options" _MOTIF_WM_HINTS | sed 's/.* = //')" "0x3, 0x4, 0xa, 0x0, 0x0"

for how in "left click" "right click" "double-click"; do
    section "$how on the clock"
    xdotool windowminimize "$options"
    check "$how: the dialog is minimised" wait_until 5 unmapped "$options"
    case $how in
    "left click") click_clock 1 ;;
    "right click") click_clock 3 ;;
    *) click_clock 1 2 ;;
    esac
    check "$how on the clock brings the dialog back" wait_until 5 mapped "$options"
    check "$how: the dialog has the keyboard" wait_until 5 active_is "$options"
    check_eq "$how: no menu opened" "$(popup_menus)" 0
done

section "behind another program's window"
xmessage -geometry 800x700+240+160 "a window over the dialog, not the clock" &
other=$!
E2E_PIDS+=($other)
other_id=$(timeout 10 xdotool search --sync --name '^xmessage$' | head -1)
xdotool windowactivate --sync "$other_id" 2>/dev/null
check "the other window lies above the dialog" wait_until 5 stacked_above "$other_id" "$options"
click_clock 1
check "a click on the clock brings the dialog above the other window" wait_until 5 stacked_above "$options" "$other_id"
kill "$other" 2>/dev/null

keys_to "$options" alt+c
check "Cancel closes the dialog" window_gone "$OPTIONS" 5
e2e_finish
