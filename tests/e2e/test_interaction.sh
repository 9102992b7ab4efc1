#!/usr/bin/env bash
# The mouse on the real clock: the menu, dragging, saving the position, Exit.
. "$(dirname "$0")/lib.sh"
start_display

write_conf Options Splash 0
start_vantor
clock=$(wait_window '^Vantor$') || { fail "clock not shown"; e2e_finish; }
# other_windows ID N: succeeds once the program shows N windows besides ID (the menu is one).
other_windows() {
    for _ in $(seq 50); do
        [ "$(xdotool search --all --onlyvisible --pid "$VANTOR_PID" --name '' 2>/dev/null | grep -cvx "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    return 1
}
section "start-up place, saved before any move"
read -r x y w h < <(geometry "$clock")
check_eq "starts at 100 twips" "$x,$y" "7,7"

# Saved before any move: exactly the twips it was placed at.
xdotool mousemove $((x + 35)) $((y + 35)) click 3
menu_pick s
check_eq "unmoved window saves its top" "$(eventually 5 100 conf_get Position Top)" "100"
check_eq "unmoved window saves its left" "$(eventually 5 100 conf_get Position Left)" "100"
read -r x y w h < <(geometry "$clock")
check_eq "still at 100 twips" "$x,$y" "7,7"

section "the right button"
# A right-button press on the day number opens the menu at the pointer.
xdotool mousemove $((x + 35)) $((y + 35)) click 3
wait_until 10 menu_shown
menu=$(xdotool search --all --onlyvisible --pid "$VANTOR_PID" --name '' 2>/dev/null | while read -r id; do
    [ "$id" != "$clock" ] && echo "$id"; done | head -1)
if [ -n "$menu" ]; then
    pass "right button opens a menu"
    read -r mx my mw mh < <(geometry "$menu")
    check "menu opens at the pointer" test $((mx - x - 35)) -ge -2 -a $((mx - x - 35)) -le 2
else
    fail "right button opens a menu"
fi
xdotool key Escape
wait_until 10 no_menu_shown

section "a drag"
# A left-button drag moves the whole window and stores nothing.
drag_window "$clock" 200 100
read -r nx ny _ _ < <(geometry "$clock")
check_eq "dragging stores nothing" "$(conf_get Position Top)" "100"
# Released, the window stays when the pointer moves on, and the next click reaches the clock.
xdotool mousemove $((nx + 300)) $((ny + 300)) mousemove $((nx + 35)) $((ny + 35)) click 3
check "after a drag the right button opens the menu" other_windows "$clock" 1
read -r cx cy _ _ < <(geometry "$clock")
check_eq "after a drag the window stays when the pointer moves on" "$cx,$cy" "$nx,$ny"
xdotool key Escape
other_windows "$clock" 0

section "a click"
# A click without a move leaves the window where it is, also when the pointer moves afterwards.
xdotool mousemove $((nx + 35)) $((ny + 20)) click 1 sleep 0.3 mousemove $((nx + 300)) $((ny + 300)) sleep 0.3
read -r cx cy _ _ < <(geometry "$clock")
check_eq "a click does not move the window" "$cx,$cy" "$nx,$ny"

section "double-click, save position"
# Double-click opens the menu too; "&Save position now" stores where the window is.
xdotool mousemove $((nx + 35)) $((ny + 60)) click --repeat 2 --delay 80 1
menu_pick s
check_eq "saved top" "$(eventually 5 $((ny * 15)) conf_get Position Top)" "$((ny * 15))"
check_eq "saved left" "$(eventually 5 $((nx * 15)) conf_get Position Left)" "$((nx * 15))"

section "a drag the window manager comes late to"
# Moved while the window manager lags behind: it reads the program's request for its move only
# after the release. The window still ends where the release left it, and the next click is the
# clock's, not the window manager's.
drag_window "$clock" 60 30 "$E2E_WM_PID" press
read -r nx ny _ _ < <(geometry "$clock")
xdotool mousemove $((nx + 35)) $((ny + 35)) click 3
check "after a drag the window manager came late to, the right button opens the menu" other_windows "$clock" 1
xdotool key Escape
other_windows "$clock" 0

section "a drag the program comes late to, then Exit"
# Moved again while the program lags behind the mouse, then Exit: the new place is stored and
# the program ends with 0.
drag_window "$clock" 50 40 "$VANTOR_PID"
read -r ex ey _ _ < <(geometry "$clock")
xdotool mousemove $((ex + 35)) $((ey + 35)) click 3
menu_pick x
if wait_exit 10; then check_eq "Exit ends the program with 0" "$EXIT_CODE" "0"; else fail "program still running after Exit"; fi
check_eq "Exit stores the top" "$(conf_get Position Top)" "$((ey * 15))"
check_eq "Exit stores the left" "$(conf_get Position Left)" "$((ex * 15))"

section "the next start"
# The next start uses it.
start_vantor
clock=$(wait_window '^Vantor$') && read -r sx sy _ _ < <(geometry "$clock")
check_eq "next start at the stored place" "${sx:-},${sy:-}" "$ex,$ey"

e2e_finish
