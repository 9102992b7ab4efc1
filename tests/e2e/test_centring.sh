#!/usr/bin/env bash
# The decorated dialogs open centred on the screen as the window manager shows them: their frame,
# title bar included, not only their client area.
. "$(dirname "$0")/lib.sh"
start_display
TITLE='^Vantor Quick Reminder$'

# frame_centre_offset ID: how far the centre of the window's frame lies from the screen's centre,
# as "DX,DY" (the screen is 1280 x 1024).
frame_centre_offset() {
    local x y w h left right top bottom
    read -r x y w h < <(geometry "$1")
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$(( (x - left) + (left + w + right) / 2 - 640 )),$(( (y - top) + (top + h + bottom) / 2 - 512 ))"
}
# centred WHAT ID: the frame's centre within a pixel of the screen's (halves round either way).
# The window manager frames the window a moment after it maps: allow it some seconds.
centred() {
    local offset="" dx=0 dy=0
    skipping && { fail "$1 is centred by its frame"; return 1; }
    for _ in $(seq 100); do
        offset=$(frame_centre_offset "$2")
        dx=${offset%,*} dy=${offset#*,}
        [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] && break
        sleep 0.1
    done
    check "$1 is centred by its frame (off by $offset)" test "${dx#-}" -le 1 -a "${dy#-}" -le 1
}

write_conf Options Splash 0
start_vantor '@2026-12-22 10:00:00 x10'
clock=$(wait_window '^Vantor$' 20) || { fail "clock not shown"; e2e_finish; }

framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '; }

section "the options dialog"
clock_menu_pick "$clock" o
if options=$(wait_window '^Vantor Options$'); then
    check "the options dialog has a frame" wait_until 10 framed "$options"
    centred "the options dialog" "$options"
    xdotool key alt+c
    window_gone '^Vantor Options$' 5
else
    fail "no options dialog"
fi

section "the custom reminder dialog"
open_clock_menu "$clock"
# Each key once the last has taken effect: the submenu takes its time to open on a busy machine.
menu_pick r c
if dialog=$(wait_window "$TITLE"); then
    centred "the custom reminder dialog" "$dialog"
    xdotool type 1
    xdotool key Return
    window_gone "$TITLE" 5
else
    fail "no custom dialog"
fi

section "the reminder alert"
if alert=$(wait_window "$TITLE" 90); then
    centred "the reminder alert" "$alert"
    xdotool key Return
else
    fail "no alert"
fi
e2e_finish
