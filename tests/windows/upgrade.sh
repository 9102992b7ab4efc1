#!/usr/bin/env bash
# The installer and the uninstaller against a running clock, as a user meets them: the clock
# starts at sign-in, so it usually runs when a new version is installed or the old one removed.
# Silent (/S) and interactive (driven with xdotool, once in German), with a clock that ends when
# asked and with one that hangs (stopped with SIGSTOP, so it holds its files and cannot answer).
# Checked each time: the exit code, the files and their dates, the Uninstall key, the Run value,
# the shortcut, the clock's stored position, and whether the clock runs again afterwards.
# VANTOR_BIN names the setup program, VANTOR_VERSION its version, VANTOR_WINE_TEMPLATE an
# optional prefix to copy instead of initialising one.
. "$(dirname "$0")/../e2e/lib.sh"
. "$(dirname "$0")/winelib.sh"
SETUP=$VANTOR_BIN
: "${VANTOR_VERSION:?VANTOR_VERSION must give the version it installs}"

# Only this test's clocks: other runs on the machine stop theirs.
upgrade_cleanup() {
    local pid
    for pid in $(pgrep -x vantor.exe); do
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=${WINEPREFIX:-none}" &&
            kill -CONT "$pid" 2>/dev/null
    done
    wine_end
    e2e_cleanup
}
trap upgrade_cleanup EXIT

start_display
wine_new_prefix "$E2E_DIR/prefix" "${VANTOR_WINE_TEMPLATE:-}" || { fail "no Wine prefix"; e2e_finish; }

wine_install_places
OLD_DATE='2001-01-01 00:00:00'
OLD_VERSION=0.9.9

# Dates every installed file back, and the Uninstall key's version down, so that what an
# install rewrites shows; old_files counts the files still so dated.
date_back() {
    find "$programs" -type f -exec touch -d "$OLD_DATE" {} +
    wine reg add "$UNINSTALL" /v DisplayVersion /t REG_SZ /d "$OLD_VERSION" /f >/dev/null 2>&1
}
old_files() { find "$programs" -type f ! -newermt "$OLD_DATE" | wc -l; }
file_count() { installed_files | wc -l; }

# The install is whole: every file there and still dated back, the Uninstall key (with the old
# version), the Run value and the shortcut in place.
check_whole() {
    local when=$1
    check_eq "$when: every file is still there" "$(installed_files)" "$FILES"
    check_eq "$when: no file was replaced" "$(old_files)" "$(file_count)"
    check_eq "$when: Apps & features still lists the old version" \
        "$(reg_get "$UNINSTALL" DisplayVersion)" "REG_SZ $OLD_VERSION"
    check_eq "$when: it still starts at sign-in" "$(reg_get "$RUN" Vantor)" "REG_SZ \"$programs_win\\vantor.exe\""
    check "$when: the shortcut is still there" test -f "$shortcut"
}
# The install is the new one: every file replaced, the version written.
check_replaced() {
    local when=$1
    check_eq "$when: every file is there" "$(installed_files)" "$FILES"
    check_eq "$when: every file was replaced" "$(old_files)" 0
    check_eq "$when: Apps & features lists the new version" \
        "$(reg_get "$UNINSTALL" DisplayVersion)" "REG_SZ $VANTOR_VERSION"
    check_eq "$when: it starts at sign-in" "$(reg_get "$RUN" Vantor)" "REG_SZ \"$programs_win\\vantor.exe\""
    check "$when: the shortcut is there" test -f "$shortcut"
}

# clock_pid: the process of the clock (not of a "vantor.exe --quit"), if one runs.
clock_pid() {
    local pid
    for pid in $(pgrep -x vantor.exe); do
        gone "$pid" && continue
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
        tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" | grep -q -- '--quit' && continue
        echo "$pid"
        return 0
    done
    return 1
}
# gone PID: the process has ended (a Wine process that ended may stay a zombie until its parent
# reaps it).
gone() { [ ! -e "/proc/$1" ] || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }
clock_shown() { xdotool search --onlyvisible --name '^Vantor$' >/dev/null 2>&1; }
no_clock() { ! clock_pid >/dev/null; }
# start_clock: the installed clock, shown; CLOCK is its process.
start_clock() {
    pkg=$programs
    run_vantor
    CLOCK=""
    wait_until 60 clock_shown && CLOCK=$(clock_pid)
    [ -n "$CLOCK" ]
}
# Moves the clock, so that the position it stores when asked to end is one it could not have
# had before.
move_clock() {
    local id
    id=$(xdotool search --onlyvisible --name '^Vantor$' | head -1)
    xdotool windowmove "$id" "$1" "$2"
    sleep 1
}

# setup ARGS...: runs the installer and waits for it; SETUP_CODE is its exit code.
setup() {
    wine "$(winpath "$SETUP")" "$@" >>"$E2E_DIR/setup.log" 2>&1
    SETUP_CODE=$?
}
# uninstall ARGS...: runs the uninstaller in place (_?=), so that its exit code is its own and
# not that of the copy of itself it would otherwise start from the temporary folder.
uninstall_in_place() {
    wine "$(winpath "$programs/uninstall.exe")" "$@" "_?=$programs_win" >>"$E2E_DIR/setup.log" 2>&1
    SETUP_CODE=$?
}

# ---- Interactive runs ----

# finish_setup: waits up to 30 s for the interactive installer to end (and ends it after that,
# when a failure left it waiting for a key); SETUP_CODE is its exit code.
finish_setup() {
    local _
    for _ in $(seq 300); do
        kill -0 "$SETUP_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$SETUP_PID" 2>/dev/null && { fail "the installer ends"; kill "$SETUP_PID"; }
    wait "$SETUP_PID" 2>/dev/null
    SETUP_CODE=$?
}

# wizard TITLE: the id of the installer's (or uninstaller's) window, once it shows.
WIZARD=""
wizard_shown() { WIZARD=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1); [ -n "$WIZARD" ]; }
windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
more_windows() { [ "$(windows_named "$1")" -gt "$2" ]; }
# press KEY: a key, as a user presses it, to the wizard's window titled TITLE (brought to the
# front first: the clock may have taken the focus), or to its message box, which then is the one
# titled exactly so; then the time a page needs to change.
press() {
    local id
    id=$(xdotool search --onlyvisible --name "$TITLE\$" 2>/dev/null | tail -1)
    [ -n "$id" ] && timeout 5 xdotool windowactivate --sync "$id" >/dev/null 2>&1
    xdotool key "$1"
    sleep 1.5
}
# A message box is a second window with the wizard's title (the wizard's own then ends in a
# blank).
message_shown() { more_windows "$1" 1; }

section "a fresh install, silent"
setup /S
check_eq "a fresh silent install ends with 0" "$SETUP_CODE" 0
FILES=$(installed_files)
check "the install holds the program" grep -qx vantor.exe <<<"$FILES"
check "the install holds README.txt" grep -qx README.txt <<<"$FILES"
check_eq "Apps & features names the publisher" "$(reg_get "$UNINSTALL" Publisher)" "REG_SZ The Vantor Developers"
size=$(reg_get "$UNINSTALL" EstimatedSize | awk '{print $2}')
check "Apps & features gives the size ($size)" test "$((size))" -gt 1000
wine reg add "$VANTOR_KEY\\Options" /v Splash /t REG_SZ /d 0 /f >/dev/null 2>&1

section "a hung clock: nothing can be replaced or removed, and nothing is"
start_clock || fail "the installed clock shows: $(cat "$E2E_DIR/vantor.log")"
kill -STOP "$CLOCK"
date_back
setup /S
check_eq "silent upgrade over a hung clock fails with 2" "$SETUP_CODE" 2
check_whole "silent upgrade over a hung clock"

uninstall_in_place /S
check_eq "silent uninstall of a hung clock fails with 2" "$SETUP_CODE" 2
check_whole "silent uninstall of a hung clock"

section "interactive, in German: the installer speaks it, says why it cannot go on, and Cancel keeps everything"
TITLE='^Installation von Vantor'
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 wine "$(winpath "$SETUP")" >>"$E2E_DIR/setup.log" 2>&1 &
SETUP_PID=$!
E2E_PIDS+=("$SETUP_PID")
if wait_until 60 wizard_shown "$TITLE"; then
    pass "the installer speaks German in a German session"
    press Return # Welcome: Weiter
    press Return # licence: Annehmen
    press Return # components: Weiter
    press Return # folder: Installieren
    if wait_until 40 message_shown "$TITLE"; then
        pass "interactive upgrade over a hung clock asks to retry or cancel"
        import -window root "$E2E_DIR/message-de.png" 2>/dev/null
        press Escape # Abbrechen
        wait_until 20 eval '[ "$(windows_named "$TITLE")" -le 1 ]'
        press Return # the aborted install's page: Abbrechen closes it
    else
        fail "interactive upgrade over a hung clock asks to retry or cancel"
    fi
    finish_setup
    check "interactive upgrade cancelled ends with an error code ($SETUP_CODE)" test "$SETUP_CODE" -ne 0
else
    fail "the installer speaks German in a German session"
fi
check_whole "interactive upgrade over a hung clock, cancelled"
check "the hung clock still runs" eval '! gone "$CLOCK"'

# This time the clock comes to life while the message shows, and Retry goes on: the clock is
# asked again, ends, the files are replaced, and it runs again.
section "interactive: Retry once the clock answers"
TITLE='^Vantor Setup'
wine "$(winpath "$SETUP")" >>"$E2E_DIR/setup.log" 2>&1 &
SETUP_PID=$!
E2E_PIDS+=("$SETUP_PID")
if wait_until 60 wizard_shown "$TITLE"; then
    press Return # Welcome: Next
    press Return # licence: I Agree
    press Return # components: Next
    press Return # folder: Install
    if wait_until 40 message_shown "$TITLE"; then
        import -window root "$E2E_DIR/message-en.png" 2>/dev/null
        kill -CONT "$CLOCK"
        move_clock 400 300
        press Return # Retry
        wait_until 40 gone "$CLOCK"
        check "Retry asks the clock again and it ends" gone "$CLOCK"

        wait_until 60 clock_shown
        press Return # Finish
    else
        fail "interactive upgrade over a hung clock asks to retry or cancel (English)"
        kill -CONT "$CLOCK"
    fi
    finish_setup
    check_eq "interactive upgrade after Retry ends with 0" "$SETUP_CODE" 0
else
    fail "the interactive installer shows"
    kill -CONT "$CLOCK"
fi
check_replaced "interactive upgrade after Retry"
check_eq "the clock stored its position as it ended" "$(reg_get "$VANTOR_KEY\\Position" Left)" "REG_SZ 6000"
wait_until 60 clock_shown
check "the clock runs again after the upgrade" clock_shown

section "silent upgrade over a clock that ends when asked"
CLOCK=$(clock_pid)
move_clock 300 200
date_back
setup /S
check_eq "silent upgrade over a running clock ends with 0" "$SETUP_CODE" 0
check_replaced "silent upgrade over a running clock"
check "the clock that ran has ended" gone "$CLOCK"
check_eq "it stored its position as it ended" "$(reg_get "$VANTOR_KEY\\Position" Left)" "REG_SZ 4500"
wait_until 60 clock_shown
again=$(clock_pid)
check "the clock runs again after the upgrade (${again:-none})" test -n "$again" -a "$again" != "$CLOCK"

section "silent uninstall with the clock running"
move_clock 200 150
wine "$(winpath "$programs/uninstall.exe")" /S >>"$E2E_DIR/setup.log" 2>&1
check_eq "the silent uninstall starts" "$?" 0
timeout 60 wineserver -w
check_removed "silent uninstall with the clock running"
check "the clock has ended" no_clock
check_eq "it stored its position as it ended" "$(reg_get "$VANTOR_KEY\\Position" Left)" "REG_SZ 3000"
check_eq "the settings are kept" "$(reg_get "$VANTOR_KEY\\Options" Splash)" "REG_SZ 0"

section "a file that another program holds, so that it can be written but not deleted"
setup /S
check_eq "installed again" "$SETUP_CODE" 0
if [ -n "${VANTOR_HOLDFILE:-}" ]; then
    wine "$(winpath "$VANTOR_HOLDFILE")" "$programs_win\\README.txt" 60 >>"$E2E_DIR/setup.log" 2>&1 &
    HOLDER=$!
    E2E_PIDS+=("$HOLDER")
    sleep 3
    uninstall_in_place /S
    check_eq "silent uninstall that cannot remove a file fails with 2" "$SETUP_CODE" 2
    check "the file it could not remove is there" test -f "$programs/README.txt"
    check_eq "Apps & features still lists Vantor, to remove it again" \
        "$(reg_get "$UNINSTALL" DisplayVersion)" "REG_SZ $VANTOR_VERSION"
    check "and its uninstaller is still there" test -f "$programs/uninstall.exe"
    kill "$HOLDER" 2>/dev/null
    wait "$HOLDER" 2>/dev/null
    timeout 60 wineserver -w
else
    fail "VANTOR_HOLDFILE names the program that holds a file"
fi

section "interactive uninstall with the clock running"
setup /S
check_eq "installed again" "$SETUP_CODE" 0
start_clock || fail "the installed clock shows again"
TITLE='^Vantor Uninstall'
wine "$(winpath "$programs/uninstall.exe")" >>"$E2E_DIR/setup.log" 2>&1
if wait_until 60 wizard_shown "$TITLE"; then
    import -window root "$E2E_DIR/uninstall-confirm.png" 2>/dev/null
    press Return # confirm: Next
    import -window root "$E2E_DIR/uninstall-components.png" 2>/dev/null
    press Return # components: Uninstall
    wait_until 40 no_clock
    sleep 2
    press Return # Finish
    wait_until 30 eval '! wizard_shown "$TITLE"'
else
    fail "the interactive uninstaller shows"
fi
timeout 60 wineserver -w
check_removed "interactive uninstall with the clock running"
check "the clock has ended" no_clock

e2e_finish
