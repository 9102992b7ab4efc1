#!/usr/bin/env bash
# The options dialog in the real program: opened from the clock's menu, Use Default and OK store
# every option, and Apply recolours the clock at once.
. "$(dirname "$0")/lib.sh"
start_display

# open_options CLOCK-ID: the dialog from the pop-up menu, as the user opens it; prints its id.
open_options() {
    clock_menu_pick "$1" o
    local id
    id=$(wait_window '^Vantor Options$') && wait_focus "$id" >&2 && echo "$id"
}

# background CLOCK-ID: "R,G,B" of the clock's face beside the day number, where no text is,
# wherever the clock stands now.
background() {
    local x y w h
    read -r x y w h < <(geometry "$1")
    pixel $((x + 6)) $((y + 40))
}

write_conf Options Splash 0 Options ChangeColor 0 Options ShowTime 0 Options Morning 6 Options M2A 255
start_vantor '@2026-12-22 17:30:00'
clock=$(wait_window '^Vantor$') && pass "clock shown" || { fail "clock not shown"; e2e_finish; }

options=$(open_options "$clock") && pass "Options... opens the dialog" || fail "no options dialog"
if [ -n "${options:-}" ]; then
    # Use Default, then OK, by their access keys.
    keys_to "$options" alt+d
    sleep 0.3
    keys_to "$options" alt+o
    check "OK closes the dialog" window_gone '^Vantor Options$'
    # OK writes the file in one go; ThinBorder was not in it before.
    wait_until 5 grep -q '^ThinBorder=' "$CONF" || true
    expected="ChangeColor=1 Morning=8 Midday=12 Afternoon=15 Night=20 OnTop=0 ShowTime=1 24hour=0 ShowSeconds=0 PlaySound=0 WAVname= M2A=0 A2M=16777215 BGcolor=16777215 FGcolor=0 DotColor=255 ThinBorder=0"
    stored=""
    for pair in $expected; do
        key=${pair%%=*}
        stored="$stored $key=$(conf_get Options "$key")"
    done
    check_eq "Use Default and OK store the defaults" "${stored# }" "$expected"
    check_eq "the splash setting is left alone" "$(conf_get Options Splash)" "0"
    # ShowTime went from 0 to 1: the clock grows by the time row and stays where it stood.
    read -r x y w h < <(geometry "$clock")
    check_eq "the time row makes the clock taller in place" "$x,$y,$w,$h" "7,7,70,84"
fi

# Fixed colours: clear "Change background color according to time", choose a background in the
# colour chooser, Apply: the clock shows it at once, with the dialog still open.
options=$(open_options "$clock") && pass "the dialog opens a second time" || fail "no options dialog the second time"
if [ -n "${options:-}" ]; then
    # 17:30 with the default hours lies halfway through the evening band.
    check_eq "time-of-day background before Apply" "$(background "$clock")" "124,104,33"
    keys_to "$options" alt+h   # the check box, by its access key
    sleep 0.2
    keys_to "$options" alt+l   # the Colors tab; the focus goes to the "Text" box
    sleep 0.2
    keys_to "$options" Tab     # on to the "Background" box
    sleep 0.2
    keys_to "$options" space   # Space on a focused box opens the chooser
    chooser=$(wait_window '^Select Color$') && pass "Space on the box opens the colour chooser" || fail "no colour chooser"
    if [ -n "${chooser:-}" ] && check "the colour chooser has the keyboard" wait_focus "$chooser"; then
        keys_to "$chooser" alt+h   # its "HTML" field
        sleep 0.2
        keys_to "$chooser" ctrl+a
        type_to "$chooser" '#00ff00'
        sleep 0.2
        keys_to "$chooser" Return
        check "the chooser closes" window_gone '^Select Color$'
    fi
    check "the keyboard is back on the dialog" wait_focus "$options"
    sleep 0.3
    check_eq "nothing changes on the clock before Apply" "$(background "$clock")" "124,104,33"
    keys_to "$options" alt+a
    check_eq "Apply paints the clock green at once" "$(eventually 5 0,255,0 background "$clock")" "0,255,0"
    check "the dialog stays open after Apply" wait_window '^Vantor Options$' 1
    check_eq "Apply stores nothing" "$(conf_get Options BGcolor)" "16777215"
    keys_to "$options" alt+c
    check "Cancel closes the dialog" window_gone '^Vantor Options$'
    sleep 0.5
    check_eq "Cancel does not undo Apply" "$(background "$clock")" "0,255,0"
fi

kill "$VANTOR_PID"; wait "$VANTOR_PID" 2>/dev/null
e2e_finish
