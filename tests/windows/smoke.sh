#!/usr/bin/env bash
# The Windows package as a user gets it: unzipped into a fresh Wine prefix with an empty
# registry, run on a real X display with the "windows" platform and heard through PulseAudio.
# VANTOR_BIN names the package zip, VANTOR_PLAYWAV the sound helper, VANTOR_WINE_TEMPLATE an
# optional prefix to copy instead of initialising one.
. "$(dirname "$0")/../e2e/lib.sh"
. "$(dirname "$0")/winelib.sh"
: "${VANTOR_PLAYWAV:?VANTOR_PLAYWAV must name vantor_playwav.exe}"
: "${VANTOR_WINFRAMES:?VANTOR_WINFRAMES must name tst_winframes.exe}"
: "${VANTOR_QT_DLLS:?VANTOR_QT_DLLS must name the folder of the Qt DLLs}"
: "${VANTOR_OBJDUMP:?VANTOR_OBJDUMP must name the MinGW objdump}"
: "${VANTOR_TRANSLATIONS_TEST:?VANTOR_TRANSLATIONS_TEST must name tst_translations.exe}"

smoke_cleanup() {
    wine_end
    e2e_cleanup
}
trap smoke_cleanup EXIT

start_display
start_pulse
wine_new_prefix "$E2E_DIR/prefix" "${VANTOR_WINE_TEMPLATE:-}" || { fail "no Wine prefix"; e2e_finish; }

section "the package"
# The zip holds one folder; everything the program loads must be in it.
mkdir -p "$E2E_DIR/unpacked"
(cd "$E2E_DIR/unpacked" && cmake -E tar xf "$VANTOR_BIN") || fail "cannot unpack $VANTOR_BIN"
pkg=$(find "$E2E_DIR/unpacked" -mindepth 1 -maxdepth 1 -type d | head -1)
for f in vantor.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll libgcc_s_seh-1.dll \
         libwinpthread-1.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll \
         LICENSE.txt licenses/README.txt licenses/Qt-LGPL-3.txt licenses/GPL-3.txt \
         licenses/GCC-runtime-exception.txt licenses/winpthreads.txt translations/qtbase_de.qm; do
    check "package holds $f" test -f "$pkg/$f"
done
# What a user downloads: the program and its DLLs without symbols or debug sections. Qt's own
# translations for the program's twelve languages are half a megabyte of it.
zip_size=$(stat -c %s "$VANTOR_BIN")
check "the zip is at most 13 MB ($zip_size bytes)" test "$zip_size" -le $((13 * 1000 * 1000))
for f in vantor.exe libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll Qt6Core.dll; do
    check_eq "$f is stripped" "$("$VANTOR_OBJDUMP" -h "$pkg/$f" | grep -c -e '\.debug_' -e ' \.stab')" 0
done
# Sound is winmm's on Windows: Qt Multimedia and its backend would be 1.2 MB shipped for nothing.
check_eq "package has no Qt Multimedia" \
    "$(cd "$pkg" && find . -iname '*multimedia*' | head -1)" ""
check_eq "package has no test platforms" \
    "$(cd "$pkg" && find . -iname 'qoffscreen*' -o -iname 'qminimal*' | head -1)" ""

section "first run"
check_eq "registry empty in a fresh prefix" "$(reg_values "$VANTOR_KEY")" ""
wine reg add "$VANTOR_KEY\\Options" /v Splash /t REG_SZ /d 0 /f >/dev/null 2>&1

# First run: Splash 0 shows the clock at once, at the default 100 twips, without a frame.
run_vantor
if clock=$(clock_window); then
    pass "clock window mapped"
    read -r x y w h < <(geometry "$clock")
    check_eq "client area 70 x 84 with the time row" "$w,$h" "70,84"
    check_eq "placed at 100 twips from the top left" "$x,$y" "7,7"

    # The left button drags the window that has no title bar; the point grabbed stays under the
    # pointer.
    drag_window "$clock" 100 50
    read -r x y w h < <(geometry "$clock")
    # Released, the window stays when the pointer moves on, and the next click reaches the clock.
    shown=$(visible_windows)
    xdotool mousemove $((x + 300)) $((y + 300))
    check "after a drag the right button opens the menu" menu_open "$clock"
    read -r nx ny _ _ < <(geometry "$clock")
    check_eq "after a drag the window stays when the pointer moves on" "$nx,$ny" "$x,$y"
    xdotool key Escape
    menu_closed "$shown"
    # A drag that the program comes back to only after the release: it ends where the pointer
    # let go, and the program goes on.
    if program=$(wine_process vantor.exe); then
        drag_window "$clock" 40 30 "$program"
    else
        fail "no vantor.exe process in the prefix"
    fi
    read -r x y w h < <(geometry "$clock")
    moved_top=$((y * 15)) moved_left=$((x * 15))

    menu_exit "$clock"
    EXIT_CODE="still running"
    wait_exit 30
    check_eq "Exit from the menu ends the program with 0" "$EXIT_CODE" "0"
else
    fail "clock window not mapped: $(cat "$E2E_DIR/vantor.log")"
fi
check_eq "Top stored as text in Position" "$(reg_get "$VANTOR_KEY\\Position" Top)" "REG_SZ ${moved_top:-}"
check_eq "Left stored as text in Position" "$(reg_get "$VANTOR_KEY\\Position" Left)" "REG_SZ ${moved_left:-}"
check_eq "Splash left as it was" "$(reg_get "$VANTOR_KEY\\Options" Splash)" "REG_SZ 0"
check_eq "every value is REG_SZ" "$(reg_values "$VANTOR_KEY" | awk '$2 != "REG_SZ"')" ""

section "second run"
# Second run: the stored position comes back, and an unmoved window stores it back unchanged.
run_vantor
if clock=$(clock_window); then
    read -r x y w h < <(geometry "$clock")
    check_eq "started where the registry says" "$((y * 15)),$((x * 15))" "${moved_top:-},${moved_left:-}"
    menu_exit "$clock"
    EXIT_CODE="still running"
    wait_exit 30
    check_eq "second Exit ends with 0" "$EXIT_CODE" "0"
else
    fail "clock window not mapped on the second run: $(cat "$E2E_DIR/vantor.log")"
fi
check_eq "unmoved position stored back exactly" \
    "$(reg_get "$VANTOR_KEY\\Position" Top),$(reg_get "$VANTOR_KEY\\Position" Left)" "REG_SZ ${moved_top:-},REG_SZ ${moved_left:-}"

section "the session's end asked from outside"
# The session's end asked from outside, as the installer asks it: vantor.exe --quit stores the
# place the clock was dragged to, ends it and waits for it; with no clock it exits 3.
no_clock_process() { ! wine_process vantor.exe >/dev/null; }
run_vantor
if clock=$(clock_window); then
    drag_window "$clock" 60 40
    read -r x y _ _ < <(geometry "$clock")
    (cd "$pkg" && wine_cmd "$pkg/vantor.exe" --quit) >>"$E2E_DIR/quit.log" 2>&1
    check_eq "--quit ends the running clock and exits 0" "$?" 0
    check "--quit returned once vantor.exe had ended" no_clock_process
    EXIT_CODE="still running"
    wait_exit 30
    check_eq "the clock asked to quit ends with 0" "$EXIT_CODE" "0"
    check_eq "--quit stored the dragged place" \
        "$(reg_get "$VANTOR_KEY\\Position" Top),$(reg_get "$VANTOR_KEY\\Position" Left)" "REG_SZ $((y * 15)),REG_SZ $((x * 15))"
else
    fail "clock window not mapped for --quit: $(cat "$E2E_DIR/vantor.log")"
fi
(cd "$pkg" && wine_cmd "$pkg/vantor.exe" --quit) >>"$E2E_DIR/quit.log" 2>&1
check_eq "--quit with no clock running exits 3" "$?" 3

section "sound"
# Sound: PlayWav and StopWav as the program calls them, heard on the null sink's monitor. A short
# recording latency keeps the end of the sound in the file when the recorder is stopped.
cp "$VANTOR_PLAYWAV" "$pkg/"
# playwav ARGS...: the helper's output without Windows' line ends, and its exit code.
playwav() {
    local out rc
    out=$(wine "$(winpath "$pkg/vantor_playwav.exe")" "$@" 2>>"$E2E_DIR/playwav.log")
    rc=$?
    printf '%s\n' "${out//$'\r'/}"
    return $rc
}
# recorded FILE: the bytes the recorder has written so far.
recorded() { stat -c %s "$1" 2>/dev/null || echo 0; }
# listen_grown FILE SIZE: succeeds once the recording holds a tenth of a second more than SIZE
# bytes: the recorder writes the monitor's samples in order, silence included, so everything
# played before then is in the file.
listen_grown() {
    for _ in $(seq 100); do
        [ "$(recorded "$1")" -gt $(($2 + 17640)) ] && return 0
        sleep 0.05
    done
    return 1
}
# listen_start FILE: records the null sink, once samples reach the file.
listen_start() {
    parecord --latency-msec=20 --device=nul.monitor --file-format=wav "$1" &
    E2E_LISTEN_PID=$!
    E2E_PIDS+=("$E2E_LISTEN_PID")
    E2E_LISTEN_FILE=$1
    listen_grown "$1" 44
}
# listen_stop: stops the recorder once what was played is in the file.
listen_stop() {
    listen_grown "$E2E_LISTEN_FILE" "$(recorded "$E2E_LISTEN_FILE")"
    kill -INT "$E2E_LISTEN_PID" 2>/dev/null
    wait "$E2E_LISTEN_PID" 2>/dev/null
}
# audible_seconds FILE: the length from the first to the last sound above 1 % amplitude.
audible_seconds() {
    sox "$1" "$1.trimmed.wav" silence 1 0.01 1% reverse silence 1 0.01 1% reverse 2>/dev/null
    sox "$1.trimmed.wav" -n stat 2>&1 | awk '/^Length/ {print $3}'
}
# between LOW VALUE HIGH: LOW < VALUE < HIGH, as decimal numbers.
between() { awk -v l="$1" -v v="$2" -v h="$3" 'BEGIN {exit !(v + 0 > l + 0 && v + 0 < h + 0)}'; }

# A name outside the ANSI code page: the wide call must get it whole.
beep="$E2E_DIR/Klänge/beep ü.wav"
mkdir -p "$(dirname "$beep")"
sox -n -r 44100 -c 2 -b 16 "$beep" synth 1.0 sine 880 vol 0.5
listen_start "$E2E_DIR/beep.rec.wav"
out=$(playwav "$(winpath "$beep")")
listen_stop
check_eq "PlayWav returns 1" "$out" "PlayWav returned 1"
amp=$(max_amplitude "$E2E_DIR/beep.rec.wav")
check "the beep is heard (maximum amplitude $amp)" between 0.4 "$amp" 0.6

long="$E2E_DIR/long.wav"
sox -n -r 44100 -c 2 -b 16 "$long" synth 5.0 sine 660 vol 0.5
listen_start "$E2E_DIR/long.rec.wav"
# The helper lives 3 s after the stop, so a sound that was not stopped would be heard 3.5 s.
playwav "$(winpath "$long")" 500 3000 >/dev/null
listen_stop
heard=$(audible_seconds "$E2E_DIR/long.rec.wav")
check "a 5 s sound stopped after 0.5 s by StopWav (heard ${heard:-0} s)" between 0.1 "${heard:-0}" 2

# Names that cannot be played: Windows plays its default sound (Wine plays nothing); either way
# the call returns and the program goes on.
printf 'not a sound' >"$E2E_DIR/text.wav"
for name in 'C:\no\such\folder\chime.wav' "$(winpath "$E2E_DIR/text.wav")" ''; do
    out=$(playwav "$name")
    rc=$?
    check "PlayWav '$name' returns and the program ends normally ($out, exit $rc)" \
        test "$rc" = 0 -a "${out#PlayWav returned }" != "$out"
done

section "the dialogs' frames"
# The dialogs' frames as Windows draws them (Qt's test library comes from the Qt folder).
cp "$VANTOR_WINFRAMES" "$pkg/"
wine_dll_path "$VANTOR_QT_DLLS"
(cd "$pkg" && QT_QPA_PLATFORM=windows wine_cmd "$pkg/tst_winframes.exe") >"$E2E_DIR/winframes.log" 2>&1
rc=$?
check "the dialogs have fixed frames on Windows ($(grep -a '^Totals' "$E2E_DIR/winframes.log" | tr -d '\r'))" test "$rc" = 0

section "Qt's own texts in German"
# Qt's own texts in German come from the package's translations folder: the translation test,
# run from there, finds Qt's German and asks for it (its buttons "&Ja" and "&Nein").
cp "$VANTOR_TRANSLATIONS_TEST" "$pkg/"
(cd "$pkg" && QT_QPA_PLATFORM=windows wine_cmd "$pkg/tst_translations.exe") >"$E2E_DIR/translations.log" 2>&1
rc=$?
check "Qt's dialogs speak German from the package ($(grep -a '^Totals' "$E2E_DIR/translations.log" | tr -d '\r'))" test "$rc" = 0

e2e_finish
