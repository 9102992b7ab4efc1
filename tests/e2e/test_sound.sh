#!/usr/bin/env bash
# Sound in the real program when it goes wrong: Exit while a WAV still plays, a WAV name that is
# a FIFO, a text file or no file at all, and no audio server. Whatever cannot be played gives the beep and one
# line in the log naming the cause; nothing hangs, later sounds still play, Exit ends with 0.
. "$(dirname "$0")/lib.sh"
start_display
start_pulse
LONG=$E2E_DIR/long.wav
sox -n -r 44100 -c 2 -b 16 "$LONG" synth 20.0 sine 660 vol 0.5
FIFO=$E2E_DIR/sound.fifo
mkfifo "$FIFO"
TEXT=$E2E_DIR/text.wav
# A WAV header declaring 2 GB of sound, the file sparse: the audio stack would hold all of it.
HUGE=$E2E_DIR/huge.wav
{ printf 'RIFF\x24\x94\x35\x77WAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xac\0\0\x10\xb1\x02\0\x04\0\x10\0'
  printf 'data\0\x94\x35\x77'; } >"$HUGE"
truncate -s 2000000044 "$HUGE"
echo "no sound in here" >"$TEXT"
OPTIONS='^Vantor Options$'

heard() { awk -v a="$(max_amplitude "$1")" 'BEGIN {exit !(a > 0)}'; }
# log_lines REGEX: how many lines of the program's log match, once at least one does (or 10 s
# have passed: a busy machine may take its time).
log_lines() {
    for _ in $(seq 100); do grep -qE "$1" "$E2E_DIR/vantor.log" && break; sleep 0.1; done
    sleep 0.5
    grep -cE "$1" "$E2E_DIR/vantor.log"
}
# play_in_options: on the options dialog's Quick Reminder page, Play with the WAV field's name.
# (The check box's access key ticks it off and on again and takes the focus; Play is two tabs on.)
play_in_options() {
    keys_to "$options" alt+q; sleep 0.3
    keys_to "$options" alt+w; sleep 0.3
    keys_to "$options" alt+w; sleep 0.3
    keys_to "$options" Tab Tab; sleep 0.3
    keys_to "$options" space
    sleep 0.5
}
# exit_clock: the menu's Exit, while whatever plays goes on playing.
exit_clock() {
    clock_menu_pick "$clock" x
    if wait_exit 15; then check_eq "$1: Exit ends the program with 0" "$EXIT_CODE" "0"
    else fail "$1: program still running 15 s after Exit"; kill -9 "$VANTOR_PID"; fi
}

# open_options_with WAV: the program with sound on and that WAV name, and its options dialog.
open_options_with() {
    write_conf Options Splash 0 Options PlaySound 1 Options WAVname "$1"
    start_vantor
    clock=$(wait_window '^Vantor$' 20) || { fail "clock not shown"; e2e_finish; }
    clock_menu_pick "$clock" o
    options=$(wait_window "$OPTIONS") && pass "options dialog opened with $(basename "$1")" || fail "no options dialog"
}

section "A WAV still playing at Exit"
open_options_with "$LONG"
record_start "$E2E_DIR/long-rec.wav"
play_in_options
# The WAV lasts 20 s: a busy machine may take a few seconds to load the audio stack. Once it
# plays, a second and a half of it is recorded (its stream opens a moment before it is heard).
wait_sound 20 && sleep 1.5
record_stop
check "the options dialog's Play is heard" heard "$E2E_DIR/long-rec.wav"
keys_to "$options" alt+c
window_gone "$OPTIONS" 5
exit_clock "while a WAV plays"

section "A FIFO as the WAV: the beep and one log line; Exit and later sounds are not held up"
open_options_with "$FIFO"
play_in_options
check_eq "one log line names the FIFO" "$(log_lines "sound.fifo.*not a regular file")" 1
# The WAV field is one tab back from Play: a real file there is heard.
keys_to "$options" shift+Tab; sleep 0.3
keys_to "$options" ctrl+a
xdotool type --delay 5 "$LONG"
record_start "$E2E_DIR/after-fifo.wav"
keys_to "$options" Tab; sleep 0.3
keys_to "$options" space
wait_sound 20 && sleep 1.5
record_stop
check "a sound after the FIFO is heard" heard "$E2E_DIR/after-fifo.wav"
# A regular file that is no WAV reaches the audio stack, which cannot decode it.
keys_to "$options" shift+Tab; sleep 0.3
keys_to "$options" ctrl+a
xdotool type --delay 5 "$TEXT"
keys_to "$options" Tab; sleep 0.3
keys_to "$options" space
check_eq "one log line says a text file is no sound" "$(log_lines "text.wav.*(decoded|did not load)")" 1
# A sound larger than any reminder needs is refused before the audio stack sees it.
keys_to "$options" shift+Tab; sleep 0.3
keys_to "$options" ctrl+a
xdotool type --delay 5 "$HUGE"
keys_to "$options" Tab; sleep 0.3
keys_to "$options" space
check_eq "one log line says the 2 GB sound is too large" "$(log_lines "huge.wav.*larger than 50 MB")" 1
keys_to "$options" alt+c
window_gone "$OPTIONS" 5
exit_clock "after a FIFO"

section "No audio server, and a missing file: the alert still opens; beep and one log line"
for case in "no server" "missing file"; do
    if [ "$case" = "no server" ]; then
        wav=$LONG
        export PULSE_SERVER=unix:$E2E_DIR/no-such-server
        cause="no audio output"
    else
        wav=$E2E_DIR/missing.wav
        unset PULSE_SERVER
        cause="missing.wav.*does not exist"
    fi
    write_conf Options Splash 0 Options PlaySound 1 Options WAVname "$wav"
    start_vantor '@2026-12-22 10:00:00 x10'
    clock=$(wait_window '^Vantor$' 20) || { fail "$case: clock not shown"; e2e_finish; }
    clock_menu_pick "$clock" r c
    dialog=$(wait_window '^Vantor Quick Reminder$') || fail "$case: no custom dialog"
    xdotool type 1
    xdotool key Return
    window_gone '^Vantor Quick Reminder$' 5
    alert=$(wait_window '^Vantor Quick Reminder$' 90) && pass "$case: the alert opens" || fail "$case: no alert"
    check_eq "$case: one log line names the cause" "$(log_lines "$cause")" 1
    sleep 1 # the alert takes no keys in its first moment
    xdotool key Return
    window_gone '^Vantor Quick Reminder$' 5
    exit_clock "$case"
done
unset PULSE_SERVER
e2e_finish
