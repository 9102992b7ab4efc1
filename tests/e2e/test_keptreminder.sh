#!/usr/bin/env bash
# A reminder armed from the real menu and custom dialog outlives a kill -9: the next start
# shows its dot and its alert opens at the moment it was due; one that fell due while the
# program was not running opens at once; Exit with Yes gives it up for good. The times are
# read from outside: the alert's MapNotify from the X server, against the wall clock.
#
# The kept reminder is armed for 2 minutes from the menu, but its alert is not waited for that
# long: once the program is killed its due moment is moved a few seconds ahead in the settings
# file, as a run killed a little before its reminder leaves it, and the next start must keep
# exactly that moment.
. "$(dirname "$0")/lib.sh"
start_display
TITLE='^Vantor Quick Reminder$'
WATCH=${VANTOR_MAPWATCH:-}
[ -x "$WATCH" ] || { fail "bench_mapwatch is needed (a build with VANTOR_BUILD_BENCH on)"; e2e_finish; }

# Fixed colours, so that the red dot on white can be seen in a screenshot.
write_conf Position Top 1500 Position Left 1500 \
    Options Splash 0 Options ChangeColor 0 Options BGcolor 16777215 Options DotColor 255 \
    Options ShowTime 0 Options Hour24 1
OTHERS="Position:Top=1500 Position:Left=1500 Options:Splash=0 Options:ChangeColor=0 Options:BGcolor=16777215 Options:DotColor=255 Options:ShowTime=0 Options:Hour24=1"
others_untouched() {
    local pair
    for pair in $OTHERS; do
        [ "$(conf_get "${pair%%:*}" "$(echo "${pair#*:}" | cut -d= -f1)")" = "${pair#*=}" ] || return 1
    done
}

"$WATCH" >"$E2E_DIR/map.log" 2>>"$E2E_DIR/mapwatch.log" &
E2E_PIDS+=($!)

# The dot: some pixel of its place on the clock is red.
dot_shown() {
    local x y _w _h
    read -r x y _w _h < <(geometry "$clock")
    import -window root "$E2E_DIR/shot.png" 2>/dev/null
    /usr/bin/convert "$E2E_DIR/shot.png" -crop "6x13+$((x + 58))+$((y + 6))" -depth 8 txt:- |
        sed -nE 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/p' |
        awk '$1 >= 200 && $2 <= 80 && $3 <= 80 {red = 1} END {exit !red}'
}
no_dot() { ! dot_shown; }
# mapped_after TITLE SECONDS-SINCE-EPOCH LIMIT: prints when (seconds since the epoch) a window
# of the running program with that title was mapped, waiting up to LIMIT seconds of real time.
mapped_after() {
    local title=$1 since=$2 limit=$3 t
    for _ in $(seq $((limit * 10))); do
        t=$(awk -v pid="$VANTOR_PID" -v since="$since" -v title="$title" '
            $1 == "map" && $5 == pid && $2 / 1e9 >= since {
                name = $6; for (i = 7; i <= NF; i++) name = name " " $i
                if (name == title) { printf "%.3f\n", $2 / 1e9; exit }
            }' "$E2E_DIR/map.log")
        [ -n "$t" ] && { echo "$t"; return 0; }
        sleep 0.1
    done
    return 1
}
alert_mapped_after() { mapped_after "Vantor Quick Reminder" "$@"; }
epoch_of() { date -d "$1" +%s.%N; }
within() { awk -v a="$1" -v b="$2" -v lo="$3" -v hi="$4" 'BEGIN {d = a - b; exit !(d >= lo && d <= hi)}'; }
kept_due() { [ -n "$(conf_get Reminder Due)" ]; }
no_kept_due() { [ -z "$(conf_get Reminder Due)" ]; }

section "armed for 2 minutes from \"&Custom...\", killed, started again"
began=$EPOCHREALTIME
start_vantor
clock=$(wait_window '^Vantor$' 20) || { fail "clock not shown"; e2e_finish; }
first_startup=$(mapped_after Vantor "${began%.*}" 5 | awk -v s="$began" '{printf "%.3f", $1 - s}')
clock_menu_pick "$clock" r c
if wait_window "$TITLE" >/dev/null; then
    xdotool type 2                               # the minutes field has the focus
    xdotool key shift+Tab shift+Tab ctrl+a       # back to the message
    xdotool type "Call Bob"
    xdotool key Return
    armed_at=$EPOCHREALTIME
    window_gone "$TITLE" 5
else
    fail "no custom dialog"
fi
wait_until 5 kept_due
due=$(conf_get Reminder Due)
check_eq "message kept" "$(conf_get Reminder Message)" "Call Bob"
if [ -n "$due" ] && due_s=$(epoch_of "$due"); then
    awk -v d="$due_s" -v a="${armed_at:-0}" 'BEGIN {printf "INFO: kept due %.3f s after Enter\n", d - a}'
    check "kept due moment is 2 minutes after arming" within "$due_s" "${armed_at:-0}" 118.5 122
else
    fail "no due moment kept (got '$due')"
    due_s=0
fi
check "other keys untouched while armed" others_untouched
check "dot shows while armed" wait_until 5 dot_shown

kill -9 "$VANTOR_PID"
wait "$VANTOR_PID" 2>/dev/null
check_eq "kill -9 keeps the due moment" "$(conf_get Reminder Due)" "$due"
# Due a few seconds from now (more on a machine slow to start the program), to the millisecond.
lead=$(awk -v s="${first_startup:-0}" 'BEGIN {printf "%d", 8 + 3 * s}')
due_ms=$(( $(date +%s%3N) + lead * 1000 ))
due_s=$(awk -v m="$due_ms" 'BEGIN {printf "%.3f", m / 1000}')
due=$(date -u -d "@$due_s" +%Y-%m-%dT%H:%M:%S.%3NZ)
sed -i "s/^Due=.*/Due=$due/" "$CONF"
echo "INFO: the kept reminder is now due at $due, $lead s from now"
restarted=$EPOCHREALTIME
start_vantor
clock=$(wait_window '^Vantor$' 20) || { fail "clock not shown after the kill"; e2e_finish; }
# How long this machine, as loaded as it is now, takes to start the program and show a window.
startup=$(mapped_after Vantor "${restarted%.*}" 5 | awk -v s="$restarted" '{printf "%.3f", $1 - s}')
echo "INFO: the clock was on the screen ${startup:-?} s after the restart"
check "dot shows again after the restart" wait_until 5 dot_shown
if awk -v n="$EPOCHREALTIME" -v d="$due_s" 'BEGIN {exit !(n < d - 0.5)}'; then
    check "no alert before its time" window_gone "$TITLE" 0
else
    echo "INFO: the restart took until the due moment: no time left to see that no alert comes early"
fi
if mapped=$(alert_mapped_after "${restarted%.*}" $((lead + 30))); then
    awk -v m="$mapped" -v d="$due_s" 'BEGIN {printf "INFO: alert mapped %+.3f s from the due moment\n", m - d}'
    # Within a second, and on a busy machine within a second more than it took to show the
    # clock at the restart: a loaded machine is slow to show any window. Rounding the time
    # left to whole minutes, or counting it from the restart, is still caught.
    late_limit=$(awk -v s="${startup:-0}" 'BEGIN {printf "%.3f", 1 + s}')
    check "alert opens at the original due moment (within 1 s, here ${late_limit} s)" within "$mapped" "$due_s" -1 "$late_limit"
    check "due alert forgets the reminder" wait_until 5 no_kept_due
    # SNOOZE with its 5 minutes arms it anew; the program is then killed.
    alert=$(wait_window "$TITLE" 5)
    read -r ax ay _ _ < <(geometry "$alert")
    xdotool mousemove $((ax + 209)) $((ay + 105)) click 1
    window_gone "$TITLE" 5
    check "SNOOZE keeps the new reminder" wait_until 5 kept_due
else
    fail "no alert within $((lead + 30)) s of the restart"
fi

section "killed, started again after its due moment: the alert at once, and only once"
kill -9 "$VANTOR_PID"
wait "$VANTOR_PID" 2>/dev/null
# Six minutes later for the program: the snoozed reminder fell due while it was not running.
started=$EPOCHREALTIME
start_vantor "+360"
if mapped=$(alert_mapped_after "${started%.*}" 30); then
    awk -v m="$mapped" -v s="$started" 'BEGIN {printf "INFO: alert mapped %.3f s after the start\n", m - s}'
    # At once: long before the original five minutes could have run again.
    check "alert of a reminder due meanwhile opens at once" within "$mapped" "$started" 0 20
    sleep 1 # the alert takes no keys in its first moment
    xdotool key Return
    check "alert dismissed" window_gone "$TITLE" 5
else
    fail "no alert at a start after the due moment"
fi
check "the alert forgets the reminder" wait_until 5 no_kept_due
kill -9 "$VANTOR_PID"
wait "$VANTOR_PID" 2>/dev/null
start_vantor "+360"
clock=$(wait_window '^Vantor$' 20) || { fail "clock not shown"; e2e_finish; }
sleep 2
check "no second alert at the next start" window_gone "$TITLE" 0

section "Exit with Yes gives an armed reminder up"
clock_menu_pick "$clock" r 5
if wait_window "$TITLE" >/dev/null; then
    xdotool key Return
    window_gone "$TITLE" 5
fi
check "\"&5 minutes...\" keeps a reminder" wait_until 5 kept_due
clock_menu_pick "$clock" x
if wait_window '^Confirm$' 5 >/dev/null; then
    # Yes is the default. Not `key --window`: xdotool presses a key of the focused window
    # through the server's test keyboard but releases it by a message to that window; the box
    # is gone by then, the key stays down, and its auto-repeat types Return into the next run.
    xdotool key Return
    if wait_exit 10; then check_eq "Exit with Yes ends with 0" "$EXIT_CODE" "0"; else fail "still running after Exit with Yes"; fi
else
    fail "Exit did not ask to confirm"
fi
check "Exit with Yes leaves no reminder section" sh -c "! grep -q '^\[Reminder\]' '$CONF'"
check "other keys untouched at the end" others_untouched
start_vantor "+360"
clock=$(wait_window '^Vantor$' 20) || { fail "clock not shown"; e2e_finish; }
sleep 1
check "nothing armed at the next start: no dot" no_dot
clock_menu_pick "$clock" x
if wait_exit 10; then
    pass "nothing armed: Exit asks nothing"
elif wait_window '^Confirm$' 1 >/dev/null; then
    fail "Exit asked to confirm: a reminder came back"
else
    fail "program still running after Exit"
fi

e2e_finish
