#!/usr/bin/env bash
# The real program as a screen reader meets it, through AT-SPI, in English and in German: the
# roles of the program's own controls, the tabs' Ctrl keys, pressing a colour box, the swap arrows
# and a link without the mouse, the clock's menu from the keyboard, the alert, the reminder dot's
# due time, and the texts of the options dialog and of Qt's colour chooser. (A pop-up menu is not a
# child of the application in AT-SPI; the widget tests read the menu's texts.)
. "$(dirname "$0")/lib.sh"
ATSPI_PY="$(dirname "$0")/atspi.py"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi missing: run scripts/deps.sh test"; exit 1; }
start_display
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Links are handed to xdg-open; this one only notes them.
mkdir -p "$E2E_DIR/bin"
cat >"$E2E_DIR/bin/xdg-open" <<SCRIPT
#!/bin/sh
echo "\$1" >>"$E2E_DIR/opened"
SCRIPT
chmod +x "$E2E_DIR/bin/xdg-open"
export PATH=$E2E_DIR/bin:$PATH

# ATSPI ARGS...: the helper. A client that gets no answer from the accessibility bus in time (a
# loaded machine) aborts; that is no answer about the program, so it asks again, for up to 30 s.
# A real answer (found, or not found: exit 1) is final.
ATSPI() {
    local deadline=$((SECONDS + 30)) rc out
    while :; do
        out=$(/usr/bin/python3 "$ATSPI_PY" "$@" 2>>"$E2E_DIR/atspi.log")
        rc=$?
        if [ "$rc" -le 2 ] || [ "$SECONDS" -ge "$deadline" ]; then
            [ -n "$out" ] && printf '%s\n' "$out"
            return "$rc"
        fi
        echo "atspi.py $* ended with $rc; asking again" >>"$E2E_DIR/atspi.log"
        sleep 0.5
    done
}
tree() { ATSPI tree "$@"; }
# children_of ROLE NAME: "role<TAB>name" of each child, shown or not, of the first such object.
children_of() {
    tree --all | awk -F'\t' -v role="$1" -v name="$2" '
        found && $1 <= depth { exit }
        found && $1 == depth + 1 { print $2 "\t" $3 }
        !found && $2 == role && $3 == name { found = 1; depth = $1 }'
}
# value_of ROLE NAME: the value of the first such object; description_of: its description.
value_of() { tree | awk -F'\t' -v role="$1" -v name="$2" '$2 == role && $3 == name { print $4; exit }'; }
description_of() { tree | awk -F'\t' -v role="$1" -v name="$2" '$2 == role && $3 == name { print $5; exit }'; }
# The tab list is named after its selected tab.
selected_tab() { tree | awk -F'\t' '$2 == "page tab list" { print $3; exit }'; }
# open_menu CLOCK-ID: the clock's pop-up menu, as a right-click opens it.
open_menu() {
    open_clock_menu "$1"
    sleep 0.5
}

# menu_window: the id of the pop-up menu that shows, if one does.
menu_window() { popup_menu_ids | head -n 1 | grep .; }
# menu_key CLOCK-ID KEY: the clock made the active window, the pointer far from it, KEY pressed.
menu_key() {
    xdotool mousemove 1200 1000
    xdotool windowactivate "$1" 2>/dev/null || true
    keys_to "$1" "$2"
}
# clock_time EPOCH: the time as the locale writes it short (Qt's short format).
clock_time() { if [ "${LC_ALL%%.*}" = en_US ]; then date -d "@$1" '+%-I:%M %p'; else date -d "@$1" '+%H:%M'; fi; }

# day_and_night: the descriptions of the boxes named $day and $night (run_language's).
day_and_night() { echo "$(description_of "push button" "$day")|$(description_of "push button" "$night")"; }

# run_language LOCALE: every check below, with the texts of that language. The tables name the
# texts in the order they show.
run_language() {
    local locale=$1
    section "$locale"
    case "$locale" in
    en_US)
        local clock_name="Vantor clock" options_title="Vantor Options" about_title="About Vantor"
        local tabs="General|Time|Quick Reminder|Colors" spins="Morning is|Midday is|Afternoon is|Night is"
        local checks="Change background color according to time|Make Vantor always on top|Thin borders"
        local boxes="Text color|Background color|Day time text color|Night time text color|Reminder dot color"
        local chooser="Select Color" cancel="Cancel" home="Go to Vantor Homepage" ok="OK"
        local reminder_title="Vantor Quick Reminder" reminder_spins="Reminder hours|Reminder minutes"
        local key_options=o key_about=a key_exit=x key_reminder=r key_custom=c
        local swap="Swap colors" arrows="Up|Down" red="red 255, green 0, blue 0"
        local white="red 255, green 255, blue 255" black="red 0, green 0, blue 0"
        local dot_name="Quick Reminder armed" snooze="Snooze" snooze_button="SNOOZE" confirm="Confirm"
        local due="Due at %s, in 5 minutes" ;;
    de_DE)
        local clock_name="Vantor-Uhr" options_title="Vantor-Optionen" about_title="Über Vantor"
        local tabs="Allgemein|Uhrzeit|Schnellerinnerung|Farben" spins="Morgen:|Mittag:|Nachmittag:|Nacht:"
        local checks="Hintergrundfarbe nach der Tageszeit ändern|Vantor immer im Vordergrund|Dünne Ränder"
        local boxes="Textfarbe|Hintergrundfarbe|Textfarbe tagsüber|Textfarbe nachts|Farbe des Erinnerungspunkts"
        local chooser="Farbauswahl" cancel="Abbrechen" home="Zur Vantor-Homepage" ok="OK"
        local reminder_title="Vantor-Schnellerinnerung" reminder_spins="Erinnerung: Stunden|Erinnerung: Minuten"
        local key_options=o key_about=i key_exit=b key_reminder=e key_custom=g
        local swap="Farben tauschen" arrows="Erhöhen|Verringern" red="Rot 255, Grün 0, Blau 0"
        local white="Rot 255, Grün 255, Blau 255" black="Rot 0, Grün 0, Blau 0"
        local dot_name="Schnellerinnerung gestellt" snooze="Schlummern" snooze_button="SPÄTER"
        local confirm="Bestätigen" due="Fällig um %s, in 5 Minuten" ;;
    esac
    export LC_ALL=$locale.UTF-8 LANG=$locale.UTF-8
    unset LANGUAGE
    rm -f "$E2E_DIR/opened"
    start_vantor
    local clock
    clock=$(wait_window '^Vantor$') && pass "$locale: clock shown" || { fail "$locale: clock not shown"; return; }
    ATSPI wait frame "$clock_name" 20 && pass "$locale: the clock is a window named '$clock_name'" \
        || { fail "$locale: no clock in the accessible tree"; return; }

    # The face's four texts and the reminder dot (hidden, as no reminder is armed); the four
    # frame lines are drawing, and not there.
    check_eq "$locale: the clock's accessible children" \
        "$(children_of frame "$clock_name" | cut -f1 | sort | uniq -c | tr -s ' ' | paste -sd' ')" " 5 label"

    # From the keyboard: the Menu key opens the menu at the clock, wherever the pointer is.
    local cx cy cw ch mx my menu
    read -r cx cy cw ch < <(geometry "$clock")
    menu_key "$clock" Menu
    if wait_until 10 menu_window >/dev/null && menu=$(menu_window); then
        read -r mx my _ _ < <(geometry "$menu")
        check "$locale: the Menu key opens the menu at the clock ($mx,$my in $cx,$cy ${cw}x$ch)" \
            test "$mx" -ge "$cx" -a "$mx" -lt $((cx + cw)) -a "$my" -ge "$cy" -a "$my" -lt $((cy + ch))
        xdotool key Escape
        wait_until 5 no_menu_shown || fail "$locale: the menu did not close"
    else
        fail "$locale: the Menu key opened no menu"
    fi
    # Shift+F10 opens it too, here for the options.
    menu_key "$clock" shift+F10
    menu_pick "$key_options"
    ATSPI wait dialog "$options_title" 10 && pass "$locale: the options dialog is '$options_title'" \
        || { fail "$locale: no options dialog"; return; }
    check_eq "$locale: the tabs" "$(tree | awk -F'\t' '$2 == "page tab" { print $3 }' | paste -sd'|')" "$tabs"
    check_eq "$locale: the first page's check boxes" \
        "$(tree | awk -F'\t' '$2 == "check box" { print $3 }' | paste -sd'|')" "$checks"
    check_eq "$locale: the hour fields are spin boxes with their values" \
        "$(tree | awk -F'\t' '$2 == "spin button" { print $3 "=" $4 }' | paste -sd'|')" \
        "$(paste -d= <(tr '|' '\n' <<<"$spins") <(printf '8\n12\n15\n20\n') | paste -sd'|')"

    # Ctrl+Tab and Ctrl+PgDn forward, Ctrl+Shift+Tab and Ctrl+PgUp back, round at the ends.
    local seen="" keys="ctrl+Tab ctrl+Next ctrl+shift+Tab ctrl+Prior ctrl+Prior"
    for k in $keys; do
        xdotool key "$k"
        sleep 0.3
        seen="$seen|$(selected_tab)"
    done
    IFS='|' read -r t1 t2 t3 t4 <<<"$tabs"
    check_eq "$locale: the tabs follow $keys" "${seen#|}" "$t2|$t3|$t2|$t1|$t4"

    # The Colors page: five colour boxes, each a button; pressing one opens Qt's chooser.
    check_eq "$locale: the colour boxes are buttons" \
        "$(tree | awk -F'\t' -v b="|$boxes|" '$2 == "push button" && index(b, "|" $3 "|") { print $3 }' | paste -sd'|')" "$boxes"
    # The swap arrows are buttons too, and a press swaps; the boxes say their colours in words.
    check_eq "$locale: the two swap arrows are buttons" \
        "$(tree | awk -F'\t' -v n="$swap" '$2 == "push button" && $3 == n' | wc -l)" 2
    local day night
    day=$(cut -d'|' -f3 <<<"$boxes") night=$(cut -d'|' -f4 <<<"$boxes")
    check_eq "$locale: the reminder dot's box says its colour in words" \
        "$(description_of "push button" "$(cut -d'|' -f5 <<<"$boxes")")" "$red"
    check_eq "$locale: the day and night colours before the swap" "$(day_and_night)" "$black|$white"
    ATSPI press "push button" "$swap" "$options_title" || fail "$locale: no '$swap' button to press"
    check_eq "$locale: pressing the swap arrows swaps the day and night colours" \
        "$(eventually 5 "$white|$black" day_and_night)" "$white|$black"
    ATSPI press "push button" "$(cut -d'|' -f5 <<<"$boxes")" "$options_title"
    if wait_window "^$chooser\$" 10 >/dev/null; then
        pass "$locale: pressing a colour box opens '$chooser'"
        xdotool key Escape
        window_gone "^$chooser\$" 5 || fail "$locale: the chooser did not close"
    else
        fail "$locale: no '$chooser' window after pressing a colour box"
    fi
    ATSPI press "push button" "$cancel" "$options_title" || fail "$locale: no '$cancel' button"
    window_gone "^$options_title\$" 5 || fail "$locale: the options dialog did not close"

    # The custom reminder's hour and minute fields: spin boxes too, empty at the first showing.
    open_menu "$clock"
    menu_pick "$key_reminder" "$key_custom"
    if ATSPI wait dialog "$reminder_title" 10; then
        check_eq "$locale: the reminder's hour and minute fields are spin boxes" \
            "$(tree | awk -F'\t' '$2 == "spin button" { print $3 "=" $4 }' | paste -sd'|')" \
            "$(cut -d'|' -f1 <<<"$reminder_spins")=0|$(cut -d'|' -f2 <<<"$reminder_spins")=0"
        # The spin boxes speak for their arrows: no arrow buttons, no unnamed filler holding them.
        check_eq "$locale: the reminder dialog's children hold no filler" \
            "$(children_of dialog "$reminder_title" | cut -f1 | grep -c '^filler$')" 0
        check_eq "$locale: no spin box arrows anywhere in the tree" \
            "$(tree --all | awk -F'\t' -v a="|$arrows|" '$2 == "push button" && index(a, "|" $3 "|")' | wc -l)" 0
        ATSPI press "push button" "$cancel" "$reminder_title" || fail "$locale: no '$cancel' button in the reminder dialog"
        window_gone "^$reminder_title\$" 5 || fail "$locale: the reminder dialog did not close"
    else
        fail "$locale: no custom reminder dialog"
    fi

    # The About window's links: links, followed when pressed.
    open_menu "$clock"
    menu_pick "$key_about"
    if ATSPI wait dialog "$about_title" 10; then
        check_eq "$locale: the About window's links" \
            "$(tree | awk -F'\t' '$2 == "link" { print $3 }' | paste -sd'|')" "$home|vantor@example.org"
        ATSPI press link "$home" "$about_title"
        for _ in $(seq 50); do [ -s "$E2E_DIR/opened" ] && break; sleep 0.1; done
        check_eq "$locale: pressing the link opens the home page" "$(cat "$E2E_DIR/opened" 2>/dev/null)" \
            "https://vantor.example.org/"
        ATSPI press "push button" "$ok" "$about_title" || fail "$locale: no '$ok' button in the About window"
        window_gone "^$about_title\$" 5 || fail "$locale: the About window did not close"
    else
        fail "$locale: no About window"
    fi

    open_menu "$clock"
    menu_pick "$key_exit"
    wait_exit 10 && check_eq "$locale: Exit ends the program" "$EXIT_CODE" 0 || fail "$locale: the program did not end"

    # A reminder that fell due while the program was not running: its alert comes at the start.
    write_conf Options Splash 0 Reminder Due "$(date -u -d '-1 min' +%Y-%m-%dT%H:%M:%S.000Z)" \
        Reminder Message "Tea is ready"
    start_vantor
    clock=$(wait_window '^Vantor$') || { fail "$locale: clock not shown for the alert"; return; }
    if ATSPI wait alert "$reminder_title" 20; then
        pass "$locale: the reminder's window is an alert named '$reminder_title'"
        check_eq "$locale: the alert's description is its message" \
            "$(description_of alert "$reminder_title")" "Tea is ready"
        check_eq "$locale: the snooze group is a panel named '$snooze'" \
            "$(tree | awk -F'\t' -v n="$snooze" '$2 == "panel" && $3 == n' | wc -l)" 1
        check_eq "$locale: the snooze group holds no filler" \
            "$(children_of panel "$snooze" | cut -f1 | grep -c '^filler$')" 0
        # SNOOZE arms it again for 5 minutes; the dot says until when.
        local before after
        before=$(date +%s)
        ATSPI press "push button" "$snooze_button" "$reminder_title" || fail "$locale: no '$snooze_button' button"
        after=$(date +%s)
        window_gone "^$reminder_title\$" 5 || fail "$locale: the alert did not close"
        local said
        said=$(eventually 5 "$(printf "$due" "$(clock_time $((before + 300)))")" description_of label "$dot_name")
        if [ "$said" = "$(printf "$due" "$(clock_time $((before + 300)))")" ] \
            || [ "$said" = "$(printf "$due" "$(clock_time $((after + 300)))")" ]; then
            pass "$locale: the reminder dot says '$said'"
        else
            fail "$locale: the reminder dot says '$said', not '$(printf "$due" "$(clock_time $((before + 300)))")'"
        fi
    else
        fail "$locale: no alert in the accessible tree"
    fi
    # Exit from the keyboard; the armed reminder asks first, Enter answers Yes.
    menu_key "$clock" Menu
    menu_pick "$key_exit"
    local box
    if box=$(wait_window "^$confirm\$" 10); then
        keys_to "$box" Return
    else
        fail "$locale: no '$confirm' question at Exit"
    fi
    wait_exit 10 && check_eq "$locale: Exit with a reminder armed ends the program" "$EXIT_CODE" 0 \
        || fail "$locale: the program did not end"
    write_conf Options Splash 0
}

write_conf Options Splash 0
run_language en_US
run_language de_DE
e2e_finish
