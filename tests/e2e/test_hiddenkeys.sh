#!/usr/bin/env bash
# Keys sent to the clock window just as a reminder window closes. Qt on X11 hands a key to the
# window that last took the keyboard, whichever window it was sent to; until the window system
# has moved the focus, that is the window that has just closed. The program is stopped while
# the keys are sent, so that it reads them all at once, before it learns of the new focus.
. "$(dirname "$0")/lib.sh"
start_display
TITLE='^Vantor Quick Reminder'

write_conf Options Splash 0
start_vantor
clock=$(wait_window '^Vantor$' 20) || { fail "clock not shown"; e2e_finish; }

# "&5 minutes..." leaves the focus on OK; Esc closes the dialog and empties its fields.
clock_menu_pick "$clock" r 5
if wait_window "$TITLE\$" >/dev/null; then
    sleep 0.5
    kill -STOP "$VANTOR_PID"
    xdotool key Escape
    xdotool key --window "$clock" Return
    xdotool key --window "$clock" space
    kill -CONT "$VANTOR_PID"
    sleep 1.5
    check "no window opens from keys sent to the clock" window_gone "$TITLE" 0
else
    fail "no custom dialog"
fi

# Nothing armed: Exit asks nothing and ends the program.
clock_menu_pick "$clock" x
if wait_exit 10; then check_eq "Exit ends the program at once, nothing armed" "$EXIT_CODE" "0"; else fail "program still running after Exit"; fi

e2e_finish
