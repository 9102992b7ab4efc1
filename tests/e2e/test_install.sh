#!/usr/bin/env bash
# "cmake --install" into a temporary DESTDIR: the files a distribution ships, accepted by the
# desktop's own validators, and the installed program playing a WAV through its installed plugin.
. "$(dirname "$0")/lib.sh"
: "${VANTOR_BUILD_DIR:?VANTOR_BUILD_DIR must name the build tree}"

ROOT=$E2E_DIR/root
DESTDIR=$ROOT cmake --install "$VANTOR_BUILD_DIR" >"$E2E_DIR/install.log" 2>&1
check_eq "cmake --install succeeds" "$?" 0
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$VANTOR_BUILD_DIR/CMakeCache.txt")
usr=$ROOT$prefix
app=org.vantor.Vantor

check "the program in bin/" test -x "$usr/bin/vantor"
plugin=$(find "$usr" -name libvantorsound.so -path '*/vantor/*' | head -1)
check "the sound plugin in a folder of its own under the library folder ($plugin)" test -n "$plugin"
check "no plugin beside the program" test ! -e "$usr/bin/libvantorsound.so"
if [ "$prefix" = /usr ] && dpkg-architecture -qDEB_HOST_MULTIARCH >/dev/null 2>&1; then
    check_eq "the plugin under the multiarch library folder" "$plugin" \
        "$usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/vantor/libvantorsound.so"
fi

desktop=$usr/share/applications/$app.desktop
out=$(desktop-file-validate "$desktop" 2>&1); code=$?
check_eq "desktop-file-validate accepts the desktop entry${out:+: $out}" "$code/$out" "0/"
check "the desktop entry starts vantor" grep -qx 'Exec=vantor' "$desktop"
check "the desktop entry names the icon" grep -qx "Icon=$app" "$desktop"
check "Utility;Clock;" grep -qx 'Categories=Utility;Clock;' "$desktop"

metainfo=$usr/share/metainfo/$app.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >"$E2E_DIR/appstream.log" 2>&1
check_eq "appstreamcli validate --no-net --pedantic accepts the metainfo" "$?" 0
check "the metainfo launches the desktop entry" grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo"
check "the metainfo has release 1.2.5" grep -q '<release version="1.2.5"' "$metainfo"

for size in 16 22 24 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/$app.png
    check_eq "icon of $size pixels" "$(identify -format '%wx%h' "$png" 2>/dev/null)" "${size}x${size}"
done
svg=$usr/share/icons/hicolor/scalable/apps/$app.svg
# The scalable icon is the same drawing: drawn by another renderer at 64 pixels, it matches the
# program's own 64-pixel picture but for the anti-aliasing of the edges.
if rsvg-convert -w 64 -h 64 "$svg" -o "$E2E_DIR/svg64.png" 2>>"$E2E_DIR/rsvg.log"; then
    rmse=$(compare -metric RMSE "$E2E_DIR/svg64.png" "$usr/share/icons/hicolor/64x64/apps/$app.png" null: 2>&1 | sed -E 's/.*\((.*)\)/\1/')
    check "the scalable icon draws the same picture (RMSE $rmse)" awk -v r="$rmse" 'BEGIN {exit !(r < 0.03)}'
else
    fail "the scalable icon can be drawn"
fi

man=$usr/share/man/man1/vantor.1
check "the manual page is there" test -s "$man"
out=$(LC_ALL=C.UTF-8 groff -man -ww -z "$man" 2>&1)
check_eq "the manual page formats without warnings" "$out" ""
check "the manual page tells the options" sh -c "LC_ALL=C.UTF-8 MANWIDTH=80 man -l '$man' 2>/dev/null | grep -q -- '--version'"

# The installed program, started from there, plays the reminder's WAV through the installed
# plugin (the build tree is out of its reach: it must find the plugin from its own folder).
start_display
start_pulse
BEEP=$E2E_DIR/beep.wav
sox -n -r 44100 -c 2 -b 16 "$BEEP" synth 1.0 sine 880 vol 0.5
write_conf Options Splash 0 Options PlaySound 1 Options WAVname "$BEEP"
VANTOR_BIN=$usr/bin/vantor
start_vantor '@2026-12-22 10:00:00 x10'
clock=$(wait_window '^Vantor$' 20) || { fail "the installed program shows no clock"; e2e_finish; }
clock_menu_pick "$clock" r c
if dialog=$(wait_window '^Vantor Quick Reminder$'); then
    xdotool type 1
    xdotool key Return
    window_gone '^Vantor Quick Reminder$' 5 || fail "the custom dialog closes on Return"
else
    fail "the custom reminder dialog opens"
fi
record_start "$E2E_DIR/alert.wav"
alert=$(wait_window '^Vantor Quick Reminder$' 90) && pass "the reminder's alert opened" || fail "no alert"
wait_sound
sleep 1.5
record_stop
check "the alert's WAV is heard" awk -v a="$(max_amplitude "$E2E_DIR/alert.wav")" 'BEGIN {exit !(a > 0)}'
check "through the installed plugin" grep -q "$plugin" "/proc/$VANTOR_PID/maps"
check "no word of a missing plugin" sh -c "! grep -q 'not found' '$E2E_DIR/vantor.log'"

e2e_finish
