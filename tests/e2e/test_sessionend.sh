#!/usr/bin/env bash
# The end of a session as the clock meets it: a logout's SIGTERM or SIGHUP, the window manager's
# close (Alt+F4), and "vantor --quit" (what an installer uses). Each stores the place the clock was
# dragged to, as Exit does, keeps an armed reminder for the next start, asks nothing, and ends with
# 0; the next start stands at the new place. A start right after Exit is a clock of its own.
. "$(dirname "$0")/lib.sh"
CUSTOM='^Vantor Quick Reminder$'

# --quit needs no display, and says when there is no clock.
env -u DISPLAY "$VANTOR_BIN" --quit >"$E2E_DIR/quit.log" 2>&1; code=$?
check_eq "--quit without a clock exits 3" "$code" 3

start_display
write_conf Options Splash 0 Position Top 1500 Position Left 1500

# start_clock WHAT: the program, its window in $clock.
start_clock() {
    start_vantor
    clock=$(wait_window '^Vantor$' 20) || { fail "$1: clock not shown"; e2e_finish; }
}
# dragged WHAT DX DY: the clock dragged; its new place in $nx $ny.
dragged() {
    drag_window "$clock" "$2" "$3"
    read -r nx ny _ _ < <(geometry "$clock")
}
ended_already() { ! kill -0 "$VANTOR_PID" 2>/dev/null || [ "$(ps -o stat= -p "$VANTOR_PID" | cut -c1)" = Z ]; }
# ended_storing WHAT: the program has ended with 0, the place dragged to stored, nothing asked;
# the next start stands there.
ended_storing() {
    if wait_exit 10; then check_eq "$1: ends with 0" "$EXIT_CODE" 0
    else fail "$1: still running 10 s later"; kill -9 "$VANTOR_PID"; wait_exit 5; fi
    check_eq "$1: the dragged top is stored" "$(conf_get Position Top)" "$((ny * 15))"
    check_eq "$1: the dragged left is stored" "$(conf_get Position Left)" "$((nx * 15))"
    start_clock "$1, then a start"
    check "$1: the next start stands at the new place" window_at "$clock" "$nx" "$ny" 5
}

# ---- --quit with a reminder armed: no question, the reminder kept ----
start_clock "--quit"
clock_menu_pick "$clock" r 5
if wait_window "$CUSTOM" >/dev/null; then
    xdotool key Return
    window_gone "$CUSTOM" 5
else
    fail "no custom dialog"
fi
for _ in $(seq 50); do due=$(conf_get Reminder Due); [ -n "$due" ] && break; sleep 0.1; done
check "a reminder is armed and kept" test -n "$due"
dragged "--quit" 120 80
# Exit asks first, the reminder being armed; --quit comes while it asks, as from an installer.
clock_menu_pick "$clock" x
check "Exit with a reminder armed asks first" wait_window '^Confirm$' 10
env -u DISPLAY "$VANTOR_BIN" --quit >>"$E2E_DIR/quit.log" 2>&1; code=$?
check_eq "--quit exits 0" "$code" 0
# --quit returns once the clock has ended: no waiting here.
check "--quit returned after the clock ended" ended_already
check_eq "--quit: the armed reminder is kept" "$(conf_get Reminder Due)" "$due"
ended_storing "--quit"
check_eq "the kept reminder is still kept at the next start" "$(conf_get Reminder Due)" "$due"

# ---- SIGTERM, as a logout ends a session; the reminder still armed ----
dragged "SIGTERM" -60 40
kill -TERM "$VANTOR_PID"
ended_storing "SIGTERM"
check_eq "SIGTERM: the armed reminder is kept" "$(conf_get Reminder Due)" "$due"

# ---- SIGHUP; from here on without a reminder ----
kill -TERM "$VANTOR_PID"
wait_exit 10
awk '/^\[/ {skip = ($0 == "[Reminder]")} !skip' "$CONF" >"$CONF.new" && mv "$CONF.new" "$CONF"
start_clock "SIGHUP"
dragged "SIGHUP" 40 -30
kill -HUP "$VANTOR_PID"
ended_storing "SIGHUP"

# ---- The window manager's close: Alt+F4 on the clock ----
dragged "Alt+F4" 100 60
xdotool windowactivate --sync "$clock" 2>/dev/null || true
keys_to "$clock" alt+F4
ended_storing "Alt+F4"

# ---- A clock that does not answer (stopped, or too busy to take its connections), played by a
# socket that is listened on and never served: --quit gives up after 10 s with 1, and starts that
# find its queue full do not take its socket. (A real clock is not stopped here: one stopped while
# it writes the font cache holds a lock that every other program on the machine then waits for.)
SILENT=$E2E_DIR/silent
mkdir -m 700 "$SILENT"
/usr/bin/python3 -c '
import signal, socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1]); s.listen(8)
open(sys.argv[2], "w").close()
signal.pause()
' "$SILENT/vantor-clock" "$E2E_DIR/silent-ready" &
E2E_PIDS+=($!)
wait_until 10 test -e "$E2E_DIR/silent-ready"
started=$EPOCHREALTIME
XDG_RUNTIME_DIR=$SILENT "$VANTOR_BIN" --quit >>"$E2E_DIR/quit.log" 2>&1; code=$?
check_eq "--quit to a clock that does not answer exits 1" "$code" 1
check "--quit to a clock that does not answer waits no more than 12 s" \
    awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN {exit !(b - a < 12)}'
waiting=()
for _ in $(seq 10); do
    XDG_RUNTIME_DIR=$SILENT "$VANTOR_BIN" >>"$E2E_DIR/waiting.log" 2>&1 &
    waiting+=($!)
    E2E_PIDS+=($!)
done
for pid in "${waiting[@]}"; do wait "$pid"; done
XDG_RUNTIME_DIR=$SILENT "$VANTOR_BIN" >"$E2E_DIR/second.log" 2>&1; code=$?
check_eq "a start finding the queue full exits 1" "$code" 1
check "and says why" grep -q "does not answer" "$E2E_DIR/second.log"
check "the socket is left where it was" test -S "$SILENT/vantor-clock"
check_eq "no clock of its own on the screen" "$(clock_windows | wc -l)" 1

# ---- SIGTERM while the start-up About window is open, before the clock shows ----
kill -TERM "$VANTOR_PID"
wait_exit 10
write_conf Options Splash 1
start_vantor
if wait_window '^About' 20 >/dev/null; then
    kill -TERM "$VANTOR_PID"
    if wait_exit 10; then check_eq "SIGTERM under the start-up About window: ends with 0" "$EXIT_CODE" 0
    else fail "SIGTERM under the start-up About window: still running"; kill -9 "$VANTOR_PID"; fi
    check_eq "SIGTERM under the start-up About window: the place is stored" "$(conf_get Position Top),$(conf_get Position Left)" "100,100"
else
    fail "no start-up About window"
fi
write_conf Options Splash 0
start_clock "Exit"

# ---- Exit, and a start at once: that start is the clock ----
clock_menu_pick "$clock" x
"$VANTOR_BIN" >>"$E2E_DIR/next.log" 2>&1 &
next=$!
E2E_PIDS+=("$next")
check "Exit ends the clock" wait_exit 10
found=""
for _ in $(seq 100); do
    found=$(xdotool search --all --onlyvisible --pid "$next" --name '^Vantor$' 2>/dev/null | head -1)
    [ -n "$found" ] && break
    kill -0 "$next" 2>/dev/null || break
    sleep 0.1
done
check "a start right after Exit shows a clock of its own" test -n "$found" || { echo "INFO: the start after Exit: $(ps -o stat=,wchan= -p "$next" 2>/dev/null)"; cat /proc/$next/stack 2>/dev/null | head -5; }
VANTOR_PID=$next
kill -TERM "$VANTOR_PID"
check "that clock ends too" wait_exit 10

e2e_finish
