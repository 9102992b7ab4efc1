#!/usr/bin/env bash
# The real program as a screen reader meets it, through AT-SPI, in English and in German: the
# roles of the program's own controls, the tabs' Ctrl keys, pressing a colour box and a link
# without the mouse, and the texts of the options dialog and of Qt's colour chooser. (A pop-up menu
# is not a child of the application in AT-SPI; the widget tests read the menu's texts.)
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
# value_of ROLE NAME: the value of the first such object.
value_of() { tree | awk -F'\t' -v role="$1" -v name="$2" '$2 == role && $3 == name { print $4; exit }'; }
# The tab list is named after its selected tab.
selected_tab() { tree | awk -F'\t' '$2 == "page tab list" { print $3; exit }'; }
# open_menu CLOCK-ID: the clock's pop-up menu, as a right-click opens it.
open_menu() {
    local x y w h
    read -r x y w h < <(geometry "$1")
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
    sleep 0.5
}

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
        local key_options=o key_about=a key_exit=x key_reminder=r key_custom=c ;;
    de_DE)
        local clock_name="Vantor-Uhr" options_title="Vantor-Optionen" about_title="Über Vantor"
        local tabs="Allgemein|Uhrzeit|Schnellerinnerung|Farben" spins="Morgen:|Mittag:|Nachmittag:|Nacht:"
        local checks="Hintergrundfarbe nach der Tageszeit ändern|Vantor immer im Vordergrund|Dünne Ränder"
        local boxes="Textfarbe|Hintergrundfarbe|Textfarbe tagsüber|Textfarbe nachts|Farbe des Erinnerungspunkts"
        local chooser="Farbauswahl" cancel="Abbrechen" home="Zur Vantor-Homepage" ok="OK"
        local reminder_title="Vantor-Schnellerinnerung" reminder_spins="Erinnerung: Stunden|Erinnerung: Minuten"
        local key_options=o key_about=i key_exit=b key_reminder=e key_custom=g ;;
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

    open_menu "$clock"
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
}

write_conf Options Splash 0
run_language en_US
run_language de_DE
e2e_finish
