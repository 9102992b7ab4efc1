#!/usr/bin/env bash
# The face's pixels at fixed moments, compared with reference screenshots (tests/e2e/face/) taken
# of the clock as it was drawn before its painting was made cheaper: how the face is laid out and
# repainted may change, what the user sees may not. Time runs at a fifth of its speed under
# libfaketime, so that each second of the face stands for five seconds and a screenshot taken in
# the middle of one cannot catch a flip; the seconds flip, the minute, the day and the colours
# change between the shots of one run, which is where a repaint of only what changed could leave
# old pixels behind.
#
# VANTOR_FACE_WRITE=1 writes the references instead of comparing (from a build known to be good).
. "$(dirname "$0")/lib.sh"
start_display

REFS=$(cd "$(dirname "$0")" && pwd)/face
write=${VANTOR_FACE_WRITE:-0}
[ "$write" = 1 ] && mkdir -p "$REFS"

# shot NAME ID: the clock's client area compared with (or written as) the reference NAME.
shot() {
    local name=$1 id=$2 x y w h file=$E2E_DIR/$1.png diff
    read -r x y w h < <(geometry "$id")
    import -window root "$E2E_DIR/root.png" 2>/dev/null
    /usr/bin/convert "$E2E_DIR/root.png" -crop "${w}x${h}+$x+$y" +repage -strip "PNG24:$file"
    if [ "$write" = 1 ]; then
        cp "$file" "$REFS/$name.png"
        pass "reference $name written"
        return
    fi
    diff=$(/usr/bin/compare -metric AE "$REFS/$name.png" "$file" "$E2E_DIR/$name-diff.png" 2>&1)
    if [ "$diff" = 0 ]; then
        pass "the face of $name is pixel for pixel the reference"
    else
        fail "the face of $name differs from the reference in $diff pixels (kept in $E2E_DIR)"
        E2E_KEEP=1
    fi
}

# run NAME FAKETIME-START SHOT-SECONDS... -- SETTINGS (section key value triples): a fresh start
# with those settings, and a screenshot at each real second given, counted from the start.
run() {
    local name=$1 start=$2 begun at id
    shift 2
    local times=()
    while [ "$1" != -- ]; do times+=("$1"); shift; done
    shift
    write_conf Options Splash 0 "$@"
    begun=$EPOCHREALTIME
    start_vantor "@$start x0.2"
    id=$(wait_window '^Vantor$' 20) || { fail "$name: no clock window"; return; }
    for at in "${times[@]}"; do
        sleep "$(awk -v b="$begun" -v a="$at" -v n="$EPOCHREALTIME" 'BEGIN {d = b + a - n; printf "%.3f\n", (d > 0 ? d : 0)}')"
        shot "$name-$at" "$id"
    done
    kill "$VANTOR_PID"
    wait "$VANTOR_PID" 2>/dev/null
}

# Seconds shown, 12-hour, colours of the time of day: the last two seconds of a day and the first
# of the next (every label changes), shot in the middle of each second.
run seconds '2026-12-22 23:59:58' 2.5 7.5 12.5 -- Options ShowSeconds 1
# The default options: seconds hidden, a minute that turns while it shows.
run default '2026-06-15 09:15:58' 2.5 12.5 --
# Fixed colours, 24-hour time with seconds, a thin border; a seconds flip inside one minute.
run fixed '2026-03-01 13:07:08' 2.5 7.5 -- Options ShowSeconds 1 Options 24hour 1 \
    Options ChangeColor 0 Options BGcolor 16777215 Options FGcolor 8388608 Options ThinBorder 1
# No time row: the shorter window.
run notime '2026-09-30 07:00:00' 2.5 -- Options ShowTime 0

e2e_finish
