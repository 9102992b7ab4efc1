#!/usr/bin/env bash
# The program as a session starts it: the command line without a display, one clock per
# session, and what a clock killed during a save left behind.
. "$(dirname "$0")/lib.sh"

# Help, version and a wrong option need no display.
out=$("$VANTOR_BIN" --help 2>&1); code=$?
check_eq "--help exits 0 without a display" "$code" 0
check "--help shows the usage" grep -q '^Usage: vantor \[options\]' <<<"$out"
check_eq "--version without a display" "$("$VANTOR_BIN" --version 2>&1)" "Vantor 1.2.5"
out=$("$VANTOR_BIN" --frobnicate 2>&1); code=$?
check_eq "an unknown option exits 2" "$code" 2
check "the message names the option" grep -q "frobnicate" <<<"$out"
out=$(env -u WAYLAND_DISPLAY "$VANTOR_BIN" 2>&1); code=$?
check_eq "no X server: exits 1" "$code" 1
check_eq "no X server: one line" "$(wc -l <<<"$out")" 1
check "no X server: says so" grep -q "no X server" <<<"$out"
# The same in the user's language, Qt's own texts of the command line included.
out=$(LANGUAGE=fr "$VANTOR_BIN" --help 2>&1)
check "--help in French: the usage" grep -q '^Utilisation : vantor \[options\]' <<<"$out"
check "--help in French: Qt's heading and the options" grep -q '^Options :' <<<"$out"
check "--help in French: the option texts" grep -q 'Affiche la version et quitte' <<<"$out"
out=$(LANGUAGE=ja "$VANTOR_BIN" --frobnicate 2>&1)
check "an unknown option in Japanese: Qt's message" grep -q "'frobnicate' は未知のオプションです" <<<"$out"
check "an unknown option in Japanese: the hint" grep -q "オプションは 'vantor --help' で確認できます" <<<"$out"
out=$(LANGUAGE=ru env -u WAYLAND_DISPLAY "$VANTOR_BIN" 2>&1)
check "no X server in Russian" grep -q "нет X-сервера" <<<"$out"

start_display

# clock_windows: the ids of every visible clock window on the display, whichever process.
# topmost ID: succeeds when the window manager stacks ID above every other client (within a few
# seconds: a restack reaches the window manager's list a moment after it is asked for).
on_top() { [ "$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*, //; s/.* //')" = "$(printf '0x%x' "$1")" ]; }
topmost() { for _ in $(seq 50); do on_top "$1" && return 0; sleep 0.1; done; return 1; }
not_topmost() { for _ in $(seq 50); do on_top "$1" || return 0; sleep 0.1; done; return 1; }
# start_second: another start of the program; SECOND_PID is its process.
start_second() { "$VANTOR_BIN" >>"$E2E_DIR/second.log" 2>&1 & SECOND_PID=$!; E2E_PIDS+=("$SECOND_PID"); }
# second_exit SECONDS: succeeds when SECOND_PID has ended, with its code in SECOND_CODE.
second_exit() {
    for _ in $(seq $(($1 * 10))); do
        if ! kill -0 "$SECOND_PID" 2>/dev/null; then wait "$SECOND_PID"; SECOND_CODE=$?; return 0; fi
        sleep 0.1
    done
    return 1
}
exit_clock() {
    clock_menu_pick "$1" x
}

# Qt's -display and -platform, in each form the command line takes, are what the clock runs on.
write_conf Options Splash 0
for form in "-display $DISPLAY" "-display=$DISPLAY" "--display $DISPLAY"; do
    # shellcheck disable=SC2086
    env -u DISPLAY "$VANTOR_BIN" $form >"$E2E_DIR/display.log" 2>&1 &
    VANTOR_PID=$!
    E2E_PIDS+=($VANTOR_PID)
    check "'vantor $form' without DISPLAY shows the clock there" wait_window '^Vantor$' 20
    env -u DISPLAY "$VANTOR_BIN" --quit
    check "and ends at --quit" wait_exit 10
done
# quit_once_up: --quit as soon as the clock listens (3 until then); succeeds when it ended the clock.
quit_once_up() {
    local code
    for _ in $(seq 100); do
        env -u DISPLAY "$VANTOR_BIN" --quit
        code=$?
        [ "$code" != 3 ] && return "$code"
        sleep 0.2
    done
    return 3
}
for form in "-platform=offscreen" "--platform offscreen"; do
    # shellcheck disable=SC2086
    env -u DISPLAY "$VANTOR_BIN" $form >"$E2E_DIR/platform.log" 2>&1 &
    VANTOR_PID=$!
    E2E_PIDS+=($VANTOR_PID)
    check "'vantor $form' without DISPLAY runs, and --quit ends it" quit_once_up
    check "and it has ended" wait_exit 10
    check_eq "'vantor $form': exit code" "${EXIT_CODE:-}" 0
done

# Without a runtime folder the socket is in a private folder of the temporary one, wherever the
# start is made from; with a runtime folder others may write to, a socket planted there by
# someone else is not asked.
export TMPDIR=$E2E_DIR/tmp
mkdir -p "$TMPDIR" "$E2E_DIR/elsewhere"
(cd "$HOME" && exec env -u XDG_RUNTIME_DIR "$VANTOR_BIN") >"$E2E_DIR/noruntime.log" 2>&1 &
VANTOR_PID=$!
E2E_PIDS+=($VANTOR_PID)
check "without XDG_RUNTIME_DIR the clock shows" wait_window '^Vantor$' 20
(cd "$E2E_DIR/elsewhere" && env -u XDG_RUNTIME_DIR "$VANTOR_BIN") >>"$E2E_DIR/noruntime.log" 2>&1
check_eq "without XDG_RUNTIME_DIR a start from another folder finds it and exits 0" "$?" 0
check_eq "one clock on the screen" "$(clock_windows | wc -l)" 1
check_eq "its folder is private" "$(stat -c %a "$TMPDIR/vantor-$(id -u)")" 700
env -u XDG_RUNTIME_DIR "$VANTOR_BIN" --quit
check "and --quit ends it" wait_exit 10
mkdir -m 1777 "$E2E_DIR/shared"
/usr/bin/python3 -c '
import os, socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1]); s.listen(8)
open(sys.argv[2], "w").close()
while True:
    c, _ = s.accept(); c.recv(64); c.close()
' "$E2E_DIR/shared/vantor-clock" "$E2E_DIR/planted" &
E2E_PIDS+=($!)
wait_until 10 test -e "$E2E_DIR/planted"
XDG_RUNTIME_DIR=$E2E_DIR/shared "$VANTOR_BIN" >"$E2E_DIR/shared.log" 2>&1 &
VANTOR_PID=$!
E2E_PIDS+=($VANTOR_PID)
check "a socket planted in a shared runtime folder does not stop the clock" wait_window '^Vantor$' 20
XDG_RUNTIME_DIR=$E2E_DIR/shared "$VANTOR_BIN" --quit
check "and --quit reaches that clock, not the planted socket" wait_exit 10
unset TMPDIR

# A clock killed during a save left an empty lock and a half-written temporary beside the
# settings; a user keeps copies there too, two days old.
write_conf Options Splash 0 Options OnTop 0
: >"$CONF.lock"
touch -d '-1 minute' "$CONF.lock"
printf '[Position]\nTo' >"$CONF.aQbRcS"
touch -d '-1 hour' "$CONF.aQbRcS"
for copy in backup 241224 Backup OLD001; do
    cp "$CONF" "$CONF.$copy"
    touch -d '-2 days' "$CONF.$copy"
done
start_vantor
clock=$(wait_window '^Vantor$') || { fail "clock not shown"; e2e_finish; }
check "the lock left by a killed save is gone" test ! -e "$CONF.lock"
check "the temporary left by a killed save is gone" test ! -e "$CONF.aQbRcS"
for copy in backup 241224 Backup OLD001; do
    check "the user's copy $copy is kept" test -e "$CONF.$copy"
done
clock_menu_pick "$clock" s
# Qt would have waited 30 seconds for the empty lock before this save; a busy machine may take
# a moment.
check_eq "Save position now stores without waiting for the lock" "$(eventually 20 100 conf_get Position Top)" "100"

# A second start while the clock runs: it brings that clock up from under another window, and
# ends with 0.
xmessage -geometry 300x200+0+0 "a window over the clock" &
cover=$!
E2E_PIDS+=("$cover")
for _ in $(seq 50); do xdotool search --onlyvisible --pid "$cover" >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.5
check "the other window covers the clock" not_topmost "$clock"
start_second
check "a second start ends at once" second_exit 20
check_eq "a second start exits 0" "${SECOND_CODE:-}" 0
check_eq "one clock on the screen" "$(clock_windows | wc -l)" 1
sleep 0.5
check "the running clock came to the front" topmost "$clock"
check "the running clock still runs" kill -0 "$VANTOR_PID"
kill "$cover"
exit_clock "$clock"
check "Exit ends the clock" wait_exit 10

# Two starts at the same moment: one clock, and the position the user drags it to is the one
# stored, not overwritten by the other start.
write_conf Options Splash 0 Position Top 1500 Position Left 1500
start_vantor
start_second
for _ in $(seq 100); do [ "$(clock_windows | wc -l)" -ge 1 ] && break; sleep 0.1; done
sleep 1
check_eq "two starts at once show one clock" "$(clock_windows | wc -l)" 1
clock=$(clock_windows | head -1)
owner=$(xdotool getwindowpid "$clock")
if [ "$owner" = "$SECOND_PID" ]; then other=$VANTOR_PID; VANTOR_PID=$SECOND_PID; SECOND_PID=$other; fi
check "the other start ended" second_exit 20
check_eq "the other start exited 0" "${SECOND_CODE:-}" 0
read -r x y w h < <(geometry "$clock")
drag_window "$clock" 150 90
read -r nx ny _ _ < <(geometry "$clock")
exit_clock "$clock"
check "Exit ends the clock" wait_exit 10
check_eq "exit code 0" "${EXIT_CODE:-}" 0
check_eq "the dragged top is stored" "$(conf_get Position Top)" "$((ny * 15))"
check_eq "the dragged left is stored" "$(conf_get Position Left)" "$((nx * 15))"
check "the drag moved it" test "$nx" -gt $((x + 100))

e2e_finish
