#!/usr/bin/env bash
# The Quick Reminder in the real program: armed from the clock's menu, its alert above other
# windows, its sound heard or not, snooze, and an alert that falls due over the custom dialog.
#
# The program runs ten times faster under libfaketime. That speeds up CLOCK_BOOTTIME as well,
# which the minute ticks are due by (measured here: a 1-minute reminder rings about 6 s after
# arming); the waits below still allow the full real minute, so nothing depends on it.
. "$(dirname "$0")/lib.sh"
start_display
start_pulse
BEEP=$E2E_DIR/beep.wav
sox -n -r 44100 -c 2 -b 16 "$BEEP" synth 1.0 sine 880 vol 0.5
TITLE='^Vantor Quick Reminder$'
FAST='@2026-12-22 10:00:00 x10'

# stacked_above A B: window A lies above window B in the window manager's stacking order.
stacked_above() {
    xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x' |
        awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" \
            '$1 == a {ia = NR} $1 == b {ib = NR} END {exit !(ia && ib && ia > ib)}'
}
has_state() { xprop -id "$1" _NET_WM_STATE | grep -q "$2"; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
heard() { awk -v a="$(max_amplitude "$1")" 'BEGIN {exit !(a > 0)}'; }
# Silent: the recorder did get samples from the sink, and all of them are zero.
silent() {
    local samples
    samples=$(sox "$1" -n stat 2>&1 | awk '/Samples read/ {print $3}')
    awk -v s="${samples:-0}" -v a="$(max_amplitude "$1")" 'BEGIN {exit !(s > 0 && a == 0)}'
}
# click_in ID X Y: a left click at that point of the window's client area.
click_in() {
    local x y w h
    read -r x y w h < <(geometry "$1")
    xdotool mousemove $((x + $2)) $((y + $3)) click 1
    sleep 0.3
}
# open_custom: right-click on the clock, "Quick &Reminder", "&Custom..."; prints the dialog's id.
open_custom() {
    clock_menu_pick "$clock" r c
    wait_window "$TITLE"
}

section "Sound on: heard at the first alert; unticked there, the snoozed alert stays silent"
write_conf Options Splash 0 Options PlaySound 1 Options WAVname "$BEEP"
start_vantor "$FAST"
clock=$(wait_window "^Vantor\$" 20) || { fail "clock not shown"; e2e_finish; }

dialog=$(open_custom) && pass "custom dialog opened from the menu" || fail "no custom dialog"
if [ -n "${dialog:-}" ]; then
    import -window root "$E2E_DIR/custom.png" 2>/dev/null
    check "custom dialog has the keyboard" active_is "$dialog"
    # The focus is in the empty minutes field: 1 minute, and Enter presses OK.
    xdotool type 1
    xdotool key Return
    armed_at=$(date +%s.%N)
    check "custom dialog hidden by OK" window_gone "$TITLE" 5
fi
record_start "$E2E_DIR/first.wav"
sleep 0.5
check "no alert right after arming" window_gone "$TITLE" 0

# An ordinary window of another program, raised above the clock.
xmessage -geometry +0+0 "an ordinary window over the clock" &
E2E_PIDS+=($!)
other=$(timeout 10 xdotool search --sync --name '^xmessage$' | head -1)
xdotool windowactivate --sync "$other" 2>/dev/null
sleep 0.3
check "the other window lies above the clock" stacked_above "$other" "$clock"

alert=$(wait_window "$TITLE" 90) && pass "alert opened" || fail "no alert within a minute and a half"
awk -v a="${armed_at:-0}" -v b="$(date +%s.%N)" 'BEGIN {printf "INFO: alert after %.1f s of real time\n", b - a}'
if [ -n "${alert:-}" ]; then
    sleep 0.5
    import -window root "$E2E_DIR/alert.png" 2>/dev/null
    check "alert asks to stay above others" has_state "$alert" _NET_WM_STATE_ABOVE
    check "alert lies above the other window" stacked_above "$alert" "$other"
    xdotool windowraise "$other"
    sleep 0.3
    check "alert stays above the other window when that is raised" stacked_above "$alert" "$other"
    wait_sound
    sleep 1.5
    record_stop
    check "alert's WAV heard with PlaySound 1" heard "$E2E_DIR/first.wav"

    # Untick "Play WAV sound", 1 minute in the minutes field (the click selects its 5, so the
    # typed 1 replaces it), SNOOZE.
    click_in "$alert" 23 128
    click_in "$alert" 97 104
    xdotool type 1
    click_in "$alert" 209 105
    check "alert hidden by SNOOZE" window_gone "$TITLE" 5
    record_start "$E2E_DIR/second.wav"
    alert=$(wait_window "$TITLE" 90) && pass "snoozed alert opened" || fail "no snoozed alert"
    sleep 2
    record_stop
    check "snoozed alert silent after unticking" silent "$E2E_DIR/second.wav"
    if [ -n "${alert:-}" ]; then
        check "snoozed alert has the keyboard" active_is "$alert"
        xdotool key Return
        check "Enter dismisses the alert" window_gone "$TITLE" 5
    fi
fi
kill "$VANTOR_PID"; wait "$VANTOR_PID" 2>/dev/null

section "Sound off in the store; an alert that falls due while the custom dialog is open"
write_conf Options Splash 0 Options PlaySound 0 Options WAVname "$BEEP"
start_vantor "$FAST"
clock=$(wait_window "^Vantor\$" 20) || { fail "clock not shown"; e2e_finish; }
dialog=$(open_custom)
if [ -n "${dialog:-}" ]; then
    xdotool type 1
    xdotool key Return
    window_gone "$TITLE" 5
fi
record_start "$E2E_DIR/third.wav"
dialog=$(open_custom) && pass "custom dialog open again while armed" || fail "no custom dialog"
if [ -n "${dialog:-}" ]; then
    xdotool type 7 # a value that must survive the alert
    for _ in $(seq 900); do
        alert=$(xdotool search --all --onlyvisible --pid "$VANTOR_PID" --name "$TITLE" | grep -vx "$dialog" | head -1)
        [ -n "$alert" ] && break
        sleep 0.1
    done
    if [ -n "$alert" ]; then
        pass "alert opened over the custom dialog"
        sleep 2
        record_stop
        check "alert silent with PlaySound 0" silent "$E2E_DIR/third.wav"
        check "alert lies above the custom dialog" stacked_above "$alert" "$dialog"
        check "alert has the keyboard" active_is "$alert"
        xdotool key Return
        sleep 0.5
        check "custom dialog open after the alert" sh -c "xdotool search --onlyvisible --pid $VANTOR_PID --name '$TITLE' | grep -qx $dialog"
        check "custom dialog has the keyboard again" active_is "$dialog"
        xdotool key Escape
        check "Esc closes the custom dialog" window_gone "$TITLE" 5
    else
        fail "no alert over the custom dialog"
    fi
fi

e2e_finish
