# Shared by the end-to-end tests: each test sources this, gets its own X server, window manager,
# folders and (when asked) sound server, and everything it started is stopped on exit.
# Checks are counted; the last line says "N passed, N failed" and the exit code follows it.
# A test is told in sections (section NAME); a section ends at its first failure.
set -u

: "${VANTOR_BIN:?VANTOR_BIN must name the vantor program}"

E2E_DIR=$(mktemp -d /tmp/vantor-e2e.XXXXXX)
unset DISPLAY
export HOME=$E2E_DIR/home XDG_CONFIG_HOME=$E2E_DIR/config XDG_RUNTIME_DIR=$E2E_DIR/run
# Nothing is shared with another run, caches neither: two copies of the test command on one
# machine would otherwise write the same files. (The fonts' cache is the system's, made by
# scripts/deps.sh.)
export XDG_CACHE_HOME=$E2E_DIR/cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Vantor" "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME/fontconfig"
# Fontconfig writes a font folder's cache into the first cache folder it may write to, holding a
# lock on it that every other program wanting that cache waits for; run as root, that is the
# system's /var/cache/fontconfig. A program a test stops (kill -STOP) while it writes one would
# then hang every program on the machine that starts meanwhile, other tests' too. So a cache this
# test's programs write goes into its own folder; the system's caches are still read.
cat >"$E2E_DIR/fonts.conf" <<FONTS
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$XDG_CACHE_HOME/fontconfig</cachedir>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
</fontconfig>
FONTS
export FONTCONFIG_FILE=$E2E_DIR/fonts.conf
chmod 700 "$XDG_RUNTIME_DIR"
# Services the test's session bus starts on demand (the accessibility bus above all) take its
# environment, not the test's: without this they put their sockets under the caller's home,
# shared with every other test run on the machine, and one run's bus replaces another's.
if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    dbus-update-activation-environment HOME XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_CACHE_HOME FONTCONFIG_FILE 2>/dev/null || true
fi
export TZ=UTC LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8
locale -a 2>/dev/null | grep -qi '^en_US.utf8$' || { echo "en_US.UTF-8 locale missing: run scripts/deps.sh test"; exit 1; }
unset QT_QPA_PLATFORM
CONF=$XDG_CONFIG_HOME/Vantor/Vantor.conf
E2E_PIDS=()
E2E_PASSED=0
E2E_FAILED=0
E2E_SKIPPED=0
E2E_SECTION_FAILED=0

e2e_cleanup() {
    local pid
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${E2E_PIDS[i]}
        kill "$pid" 2>/dev/null && { for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done; kill -9 "$pid" 2>/dev/null; }
    done
    if [ "${E2E_KEEP:-0}" = 1 ]; then echo "kept $E2E_DIR"; else rm -rf "$E2E_DIR"; fi
}
trap e2e_cleanup EXIT

# section NAME: what follows, up to the next section, is one story told in order. Its first
# failure ends it: the checks after it are skipped, not judged, and its waits give up at once, so
# one fault shows as one FAIL rather than as a cascade of its consequences, and the next section
# begins on time. Before the first section the whole test is one.
section() { E2E_SECTION_FAILED=0; echo "---- $*"; }
skipping() { [ "$E2E_SECTION_FAILED" = 1 ]; }
pass() { E2E_PASSED=$((E2E_PASSED + 1)); echo "PASS: $*"; }
fail() {
    if skipping; then
        E2E_SKIPPED=$((E2E_SKIPPED + 1))
        echo "SKIP: $*"
    else
        E2E_FAILED=$((E2E_FAILED + 1))
        E2E_SECTION_FAILED=1
        echo "FAIL: $*"
    fi
    return 1
}
# check "what" command...: passes when the command succeeds.
check() {
    local what=$1
    shift
    skipping && { fail "$what"; return 1; }
    if "$@"; then pass "$what"; else fail "$what"; fi
}
check_eq() {
    skipping && { fail "$1"; return 1; }
    if [ "$2" = "$3" ]; then pass "$1"; else fail "$1: expected '$3', got '$2'"; fi
}
e2e_finish() {
    [ "$E2E_SKIPPED" -ne 0 ] && echo "($E2E_SKIPPED checks skipped after a failure in their section)"
    if [ "$E2E_FAILED" -ne 0 ]; then
        for log in "$E2E_DIR"/*.log; do
            [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 20 "$log"; }
        done
    fi
    echo "$E2E_PASSED passed, $E2E_FAILED failed"
    [ "$E2E_FAILED" -eq 0 ] && [ "$E2E_PASSED" -gt 0 ]
    exit $?
}

# An X server on a free display number, and openbox on it. Tests run side by side: two servers
# started at the same moment can reach for the same number, and the loser exits; so each try is
# checked by talking to the server, and a lost race is tried again.
start_display() {
    local fd_file=$E2E_DIR/display pid number try
    for try in 1 2 3 4 5; do
        : >"$fd_file"
        # No key repeats itself: on a loaded machine xdotool can stall between a key's press and
        # its release for longer than the repeat delay, and the repeats land in whatever window
        # the first press opened (a Space that opens the colour chooser then presses its OK).
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ardelay 100000 -arinterval 100000 \
            3>"$fd_file" >>"$E2E_DIR/xvfb.log" 2>&1 &
        pid=$!
        for _ in $(seq 100); do [ -s "$fd_file" ] || ! kill -0 "$pid" 2>/dev/null && break; sleep 0.05; done
        number=$(tr -d '\n' <"$fd_file")
        if [ -n "$number" ] && kill -0 "$pid" 2>/dev/null && xdpyinfo -display ":$number" >/dev/null 2>&1; then
            E2E_PIDS+=("$pid")
            export DISPLAY=:$number
            break
        fi
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        sleep 0.$((RANDOM % 5 + 1))
    done
    [ -n "${DISPLAY:-}" ] || { echo "no X server could be started"; exit 1; }
    # openbox claims the window manager selection early in its start and only then reads its
    # configuration; a window mapped in between is never managed, and stays unmapped. It runs
    # the startup command once it has started.
    openbox --sm-disable --startup "touch $E2E_DIR/openbox-ready" >"$E2E_DIR/openbox.log" 2>&1 &
    E2E_WM_PID=$!
    E2E_PIDS+=($E2E_WM_PID)
    for _ in $(seq 200); do [ -e "$E2E_DIR/openbox-ready" ] && break; sleep 0.05; done
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
}

# A PulseAudio server with one null sink whose monitor a test can record.
start_pulse() {
    pulseaudio --daemonize=no --exit-idle-time=-1 --system=false -n --disable-shm=true \
        --load='module-null-sink sink_name=nul' --load='module-native-protocol-unix' \
        >"$E2E_DIR/pulse.log" 2>&1 &
    E2E_PIDS+=($!)
    for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    pactl set-default-sink nul >/dev/null 2>&1 || true
}

# record_start FILE / record_stop: what the null sink plays, as a WAV file.
recording() { [ -n "$(pactl list short source-outputs 2>/dev/null)" ]; }
record_start() {
    parecord --device=nul.monitor --file-format=wav "$1" &
    E2E_RECORD_PID=$!
    E2E_PIDS+=($E2E_RECORD_PID)
    wait_until 10 recording
}
record_stop() { kill -INT "$E2E_RECORD_PID" 2>/dev/null; wait "$E2E_RECORD_PID" 2>/dev/null; }
# wait_sound [SECONDS]: succeeds once something plays on the sound server. A busy machine may take
# seconds to load the audio stack for the first sound: a recording stopped at a fixed time after
# the window opened can end before the sound began.
sound_playing() { [ -n "$(pactl list short sink-inputs 2>/dev/null)" ]; }
wait_sound() { wait_until "${1:-20}" sound_playing; }
# The largest amplitude in a recording, 0 for silence.
max_amplitude() { sox "$1" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}'; }

# write_conf SECTION KEY VALUE ... (triples): a settings file as an earlier run would leave it.
write_conf() {
    : >"$CONF"
    local section=""
    while [ $# -ge 3 ]; do
        [ "$1" != "$section" ] && { section=$1; printf '[%s]\n' "$section" >>"$CONF"; }
        printf '%s=%s\n' "$2" "$3" >>"$CONF"
        shift 3
    done
}
# conf_get SECTION KEY: the value in the settings file, empty when absent.
conf_get() {
    awk -v s="[$1]" -v k="$2" -F= '$0 == s {in_s = 1; next} /^\[/ {in_s = 0} in_s && $1 == k {sub(/^[^=]*=/, ""); print; exit}' "$CONF" 2>/dev/null
}

# start_vantor [FAKETIME-TIME]: the program in the background; VANTOR_PID is its process.
start_vantor() {
    if [ $# -ge 1 ] && [ -n "$1" ]; then
        # libfaketime itself rather than the faketime command, which forks: the process id
        # must be the program's own.
        LD_PRELOAD=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -1) FAKETIME="$1" \
            "$VANTOR_BIN" >"$E2E_DIR/vantor.log" 2>&1 &
    else
        "$VANTOR_BIN" >"$E2E_DIR/vantor.log" 2>&1 &
    fi
    VANTOR_PID=$!
    E2E_PIDS+=($VANTOR_PID)
}

# clock_windows: every clock window on the screen, of whichever run, a line each.
clock_windows() { xdotool search --all --onlyvisible --name '^Vantor$' 2>/dev/null; }
# wait_window TITLE-REGEX [SECONDS]: prints the id of the first visible window of the program
# whose title matches.
wait_window() {
    local regex=$1 limit=${2:-10} id
    for _ in $(seq $((limit * 10))); do
        id=$(xdotool search --all --onlyvisible --pid "$VANTOR_PID" --name "$regex" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
# window_gone TITLE-REGEX [SECONDS]: succeeds once no visible window of the program matches.
window_gone() {
    skipping && return 1
    local regex=$1 limit=${2:-10}
    for _ in $(seq $((limit * 10 + 1))); do
        xdotool search --all --onlyvisible --pid "$VANTOR_PID" --name "$regex" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}
# geometry ID: "X Y WIDTH HEIGHT" of the window's client area on the screen.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
# pixel X Y: "R,G,B" of the screen at that point.
pixel() {
    import -window root "$E2E_DIR/shot.png" 2>/dev/null
    /usr/bin/convert "$E2E_DIR/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | tail -1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}
# wait_exit SECONDS: succeeds once the program has ended, leaving its exit code in EXIT_CODE.
# Not for a command substitution: only this shell can collect its child.
wait_exit() {
    skipping && return 1
    for _ in $(seq $(($1 * 10))); do
        if ! kill -0 "$VANTOR_PID" 2>/dev/null || [ "$(ps -o stat= -p "$VANTOR_PID" 2>/dev/null | cut -c1)" = Z ]; then
            wait "$VANTOR_PID"
            EXIT_CODE=$?
            return 0
        fi
        sleep 0.1
    done
    return 1
}
# window_at ID X Y [SECONDS]: succeeds once the window's client area stands at X,Y.
window_at() {
    skipping && return 1
    local gx gy
    for _ in $(seq $((${4:-10} * 10))); do
        read -r gx gy _ _ < <(geometry "$1")
        [ "$gx,$gy" = "$2,$3" ] && return 0
        sleep 0.1
    done
    echo "(the window stands at $gx,$gy)"
    return 1
}
# drag_window ID DX DY [PID [press]]: the left button pressed inside the window and moved by DX,DY
# (even numbers) in small steps, as a hand does, the first step of several pixels, as a busy
# program sees it; checks that the point grabbed is under the pointer half way and at the end
# with the button down, and after the release. With PID, that process is stopped from the first
# step to the release: the program comes back to a drag that is already over. With "press" it is
# stopped from the press on: the window manager (E2E_WM_PID) reads the program's request for
# its move only after the release.
drag_window() {
    local id=$1 dx=$2 dy=$3 pid=${4:-} when=${5:-step} x y px py i lag=""
    read -r x y _ _ < <(geometry "$id")
    px=$((x + 35)) py=$((y + 20))
    if [ -n "$pid" ]; then
        lag=" while the program is stopped"
        [ "$pid" = "${E2E_WM_PID:-}" ] && lag=" while the window manager is stopped"
    fi
    xdotool mousemove "$px" "$py" mousedown 1
    [ -n "$pid" ] && [ "$when" = press ] && kill -STOP "$pid"
    xdotool mousemove $((px + 5)) $((py + 2))
    [ -n "$pid" ] && [ "$when" = step ] && kill -STOP "$pid"
    for i in $(seq 1 20); do
        xdotool mousemove $((px + dx * i / 20)) $((py + dy * i / 20))
        [ "$i" = 10 ] && [ -z "$pid" ] &&
            check "half way through a drag by $dx,$dy the point grabbed is under the pointer" \
                window_at "$id" $((x + dx / 2)) $((y + dy / 2))
        sleep 0.02
    done
    [ -z "$pid" ] && check "at the end of a drag by $dx,$dy, the button still down, the point grabbed is under the pointer" \
        window_at "$id" $((x + dx)) $((y + dy))
    xdotool mouseup 1
    [ -n "$pid" ] && kill -CONT "$pid"
    check "a drag by $dx,$dy$lag leaves the window moved by exactly that" window_at "$id" $((x + dx)) $((y + dy))
}
# wait_focus ID [SECONDS]: succeeds once the window has the keyboard. Qt hands every key to the
# window it last saw take the focus, whichever window the key was meant for: a key typed before a
# new window has the focus reaches the window before it.
wait_focus() {
    skipping && return 1
    for _ in $(seq $((${2:-10} * 20))); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.05
    done
    echo "(the keyboard is on $(xdotool getwindowfocus 2>/dev/null), not on $1)"
    return 1
}
# keys_to ID KEYS... / type_to ID TEXT: typed on the keyboard once the window has it. Not with
# `xdotool key --window`: that presses a key on the keyboard when the window has the focus, but
# sends the release to the window when the press has taken the focus away (a dialog closed by its
# key); the keyboard then holds the key down, and repeats it into whatever window comes next.
keys_to() { local id=$1; shift; wait_focus "$id" && xdotool key "$@"; }
type_to() { wait_focus "$1" && xdotool type "$2"; }
# wait_until SECONDS COMMAND...: succeeds as soon as COMMAND does; fails when SECONDS ran out.
# Tests wait for what they need to see, never for a fixed time that a busy machine may overrun.
wait_until() {
    skipping && return 1
    local limit=$1 _
    shift
    for _ in $(seq $((limit * 20))); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}
# eventually SECONDS EXPECTED COMMAND...: prints the output of COMMAND as soon as it is EXPECTED,
# or the last output when SECONDS ran out, for check_eq to judge.
eventually() {
    skipping && return 1
    local limit=$1 expected=$2 out _
    shift 2
    for _ in $(seq $((limit * 20))); do
        out=$("$@")
        [ "$out" = "$expected" ] && break
        sleep 0.05
    done
    printf '%s\n' "$out"
}
# popup_menus: how many pop-up menus the program shows now: its shown windows that the window
# manager does not take in (Qt marks its menus as normal windows, but makes them override the
# window manager; the clock and the dialogs are managed).
popup_menus() { popup_menu_ids | wc -l; }
# popup_menu_ids: the window ids of those menus, a line each.
popup_menu_ids() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$VANTOR_PID" --name '' 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && echo "$id"
    done
    return 0
}
menu_shown() { [ "$(popup_menus)" -ge 1 ]; }
no_menu_shown() { [ "$(popup_menus)" -eq 0 ]; }
menus_other_than() { [ "$(popup_menus)" != "$1" ]; }
# open_clock_menu CLOCK-ID: the clock's pop-up menu, as a right-click on its face opens it,
# wherever the clock stands now.
open_clock_menu() {
    local x y _w _h
    read -r x y _w _h < <(geometry "$1")
    xdotool mousemove $((x + 35)) $((y + 40)) click 3
}
# clock_menu_pick CLOCK-ID KEYS...: opens the clock's menu and picks the entry of those keys.
clock_menu_pick() {
    open_clock_menu "$1"
    shift
    menu_pick "$@"
}
# menu_pick KEYS...: once the pop-up menu is open, types the access keys of the entries, each
# when the last has taken effect: a submenu opened (one menu more) or an entry ran (all closed).
menu_pick() {
    local k shown
    wait_until 10 menu_shown || { echo "INFO: no pop-up menu opened for keys $*"; return 1; }
    for k in "$@"; do
        shown=$(popup_menus)
        xdotool key "$k"
        wait_until 10 menus_other_than "$shown" || true
    done
}
