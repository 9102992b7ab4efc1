#!/usr/bin/env bash
# Start-up of the real program: splash first, placement, size, frame, stay-on-top, colours.
. "$(dirname "$0")/lib.sh"
start_display

# First run, empty settings folder: the About window comes first, the clock only after its OK.
rm -f "$CONF"
start_vantor '@2026-12-22 17:30:00'
about=$(wait_window '^About Vantor$') && pass "About window shown at first start" || fail "no About window"
sleep 0.5
check "clock not shown while the About window is open" window_gone '^Vantor$' 0
if [ -n "${about:-}" ]; then
    read -r ax ay aw ah < <(geometry "$about")
    xdotool mousemove $((ax + 34)) $((ay + 125)) click 1 # OK, at 90,1695 twips in the window
fi
clock=$(wait_window '^Vantor$') && pass "clock shown after OK" || fail "clock not shown after OK"
check "About window hidden after OK" window_gone '^About Vantor$'
check_eq "Splash stored by OK" "$(conf_get Options Splash)" "1"
if [ -n "${clock:-}" ]; then
    read -r x y w h < <(geometry "$clock")
    check_eq "placed at 100 twips from the top left" "$x,$y" "7,7"
    check_eq "70 pixels wide, 84 high with the time row" "$w,$h" "70,84"
    # No frame: the window manager's frame window is the client's own size.
    frame=$(xwininfo -tree -id "$clock" | awk '/Parent window id/ {print $4}')
    read -r fx fy fw fh < <(geometry "$frame")
    check_eq "no window frame around the clock" "$fw,$fh" "70,84"
    # 17:30:00 with the default hours lies halfway through the evening band.
    check_eq "background at 17:30 is (124, 104, 33)" "$(pixel 40 55)" "124,104,33"
fi
kill "$VANTOR_PID"; wait "$VANTOR_PID" 2>/dev/null

# Stay on top, fixed colours, no splash.
write_conf Options Splash 0 Options OnTop 1 Options ChangeColor 0 Options BGcolor 255
start_vantor
clock=$(wait_window '^Vantor$') && pass "clock shown at once with Splash 0" || fail "clock not shown with Splash 0"
if [ -n "${clock:-}" ]; then
    sleep 0.5
    check "window manager keeps it above others" sh -c "xprop -id $clock _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE"
    check_eq "fixed background red" "$(pixel 40 55)" "255,0,0"
fi

kill "$VANTOR_PID"; wait "$VANTOR_PID" 2>/dev/null

# A settings file damaged by hand: letters, huge and negative numbers, lists, an endless line.
long=$(head -c 10000 /dev/zero | tr '\0' 'x')
{
    printf '[Position]\nTop=abc\nLeft=-99999999999999999999\n'
    printf '[Options]\nSplash=0\nOnTop=1e999\nBGcolor=%s\nFGcolor=1, 2\nDotColor=-1\n' "$long"
    printf 'ChangeColor=yes\nThinBorder=\nShowTime=0.5\n24hour=@Variant(garbage)\nShowSeconds=%s\n' "$long"
    printf 'Morning=-8\nMidday=abc\nAfternoon=1e308\nNight=\nPlaySound=2\nWAVname=%s\nM2A=99999999999\nA2M=\n' "$long"
    printf 'not a line of a settings file\n\x01\x02\n'
} >"$CONF"
start_vantor
clock=$(wait_window '^Vantor$') && pass "starts with a damaged settings file" || fail "no clock with a damaged settings file"
sleep 1
check "still running a second later" kill -0 "$VANTOR_PID"
if [ -n "${clock:-}" ]; then
    read -r x y w h < <(geometry "$clock")
    check_eq "unreadable position falls back to 100 twips" "$x,$y,$w" "7,7,70"
fi

e2e_finish
