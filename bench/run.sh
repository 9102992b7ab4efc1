#!/usr/bin/env bash
# Vantor's benchmarks: start-up, memory, idle CPU, the audio stack and the reminder's accuracy of
# the real program, each beside baselines measured in the same run and alternated with them
# (A B A B), so that what the shared machine does meanwhile falls on both. The baselines are a
# bare Qt Widgets clock (bench/qtfloor.cpp, the toolkit's floor) and `xclock -digital -update 1`
# (the X11 floor). Everything runs on a private X server with openbox, with private settings.
#
#   bench/run.sh [--runs N] [--idle SECONDS] [--no-idle] [--no-reminder] [--vantor PROGRAM]
#                [--write-results]
#
#   --runs N          runs of each program and figure, at least 5 (default 5)
#   --idle SECONDS    length of the idle CPU measurement (default 60; shorter for quick looks)
#   --no-idle         leave out start-up, memory, idle CPU and the audio stack
#   --no-reminder     leave out the reminder figures (they take about five minutes)
#   --vantor PROGRAM  measure this build of Vantor instead of this tree's (to try a change)
#   --write-results   also write the table to bench/RESULTS.md
#
# With the defaults it takes about 25 minutes. The table goes to standard output and to
# build-bench/bench-results.md; progress to stderr.
# Figures vary between machines; the ratios are what to compare.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

runs=5 idle=60 steady=10 idlerun=1 reminder=1 write=0 vantor=
args=("$@")
usage() { sed -n '8,16p' "$0" | sed 's/^# \{0,1\}//'; }
while [ $# -gt 0 ]; do
    case $1 in
        --runs) runs=$2; shift 2 ;;
        --idle) idle=$2; shift 2 ;;
        --no-idle) idlerun=0; shift ;;
        --no-reminder) reminder=0; shift ;;
        --vantor) vantor=$(realpath "$2"); shift 2 ;;
        --write-results) write=1; shift ;;
        -h | --help) usage; exit 0 ;;
        *) usage >&2; exit 2 ;;
    esac
done
[[ $runs =~ ^[0-9]+$ ]] && [ "$runs" -ge 5 ] || { echo "--runs takes a number of at least 5" >&2; exit 2; }
[[ $idle =~ ^[0-9]+$ ]] && [ "$idle" -ge 1 ] || { echo "--idle takes a number of seconds" >&2; exit 2; }

if [ -z "${VANTOR_BENCH_SESSION:-}" ]; then
    scripts/deps.sh test
    cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=OFF \
        -DVANTOR_BUILD_BENCH=ON >/dev/null
    cmake --build build-bench -j "$(nproc)" >/dev/null
    # A private session bus: a Qt program without one starts a D-Bus daemon that outlives it.
    exec env VANTOR_BENCH_SESSION=1 dbus-run-session -- bash "$0" "${args[@]}"
fi

BIN=$ROOT/build-bench/bin
VANTOR=${vantor:-$BIN/vantor}
FLOOR=$BIN/bench_qtfloor
WATCH=$BIN/bench_mapwatch
SLEEPCLOCK=$BIN/libbench_suspendclock.so
XCLOCK=(xclock -digital -update 1)

WORK=$(mktemp -d /tmp/vantor-bench.XXXXXX)
export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8
unset QT_QPA_PLATFORM
SAMPLES=$WORK/samples.tsv
: >"$SAMPLES"
PIDS=()

cleanup() {
    set +e
    local pid
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
        pid=${PIDS[i]}
        kill "$pid" 2>/dev/null && { for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done; kill -9 "$pid" 2>/dev/null; }
    done
    wait 2>/dev/null
    if [ "${VANTOR_BENCH_KEEP:-0}" = 1 ]; then echo "kept $WORK" >&2; else rm -rf "$WORK"; fi
}
trap cleanup EXIT
say() { echo "bench: $*" >&2; }
sample() { printf '%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" >>"$SAMPLES"; }
now_ns() { local t=$EPOCHREALTIME; echo "${t/./}000"; }

# The wall clock's time of day would change the colouring work from one run to the next: every
# program runs at 16:00 local time, the middle of the evening colour band, through a fixed offset
# from UTC (POSIX writes it with the sign reversed).
utc_min=$((10#$(date -u +%H) * 60 + 10#$(date -u +%M)))
offset=$(((960 - utc_min + 1440) % 1440))
((offset > 720)) && offset=$((offset - 1440))
if ((offset >= 0)); then sign=-; else sign=+; offset=$((-offset)); fi
export TZ=$(printf 'BENCH%s%02d:%02d' "$sign" $((offset / 60)) $((offset % 60)))

# ---- X server and window manager ----

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.05; done
export DISPLAY=:$(tr -d '\n' <"$WORK/display")
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done

# ---- Event log helpers ----

# event_after LOG LINE KIND PID NAME-REGEX: the first event line after line LINE of LOG of that
# kind, from that process (0 also matches: a client that sets no _NET_WM_PID) with a matching
# title; empty when there is none yet.
event_after() {
    awk -v from="$2" -v kind="$3" -v pid="$4" -v re="$5" '
        NR > from && $1 == kind && ($5 == pid || $5 == 0) {
            name = $0; for (i = 0; i < 5; i++) sub(/^[^ ]* /, "", name)
            if (name ~ re) { print NR, $0; exit }
        }' "$1"
}
# wait_event LOG LINE KIND PID NAME-REGEX SECONDS: as event_after, waiting for it; fails on time.
wait_event() {
    local found deadline=$((${EPOCHREALTIME/./} + $6 * 1000000))
    while :; do
        found=$(event_after "$1" "$2" "$3" "$4" "$5")
        [ -n "$found" ] && { echo "$found"; return 0; }
        ((${EPOCHREALTIME/./} < deadline)) || return 1
        sleep 0.02
    done
}
lines() { wc -l <"$1"; }

# ---- /proc readings ----

status_kb() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status"; }
# CPU time of all the process's threads in nanoseconds: /proc/PID/stat counts 10 ms ticks, far
# too coarse for an idle clock.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d\n", s}'; }
maps_has() { grep -q "$2" "/proc/$1/maps" && echo 1 || echo 0; }
shared_libs() { awk '$6 ~ /\.so/ {print $6}' "/proc/$1/maps" | sort -u | wc -l; }
ms_between() { echo $((($2 - $1) / 1000)) | awk '{printf "%.1f\n", $1 / 1000}'; }

# A settings folder as a first run with these choices would find it: no splash, and the choices
# that cost the most per tick.
vantor_settings() {
    local dir=$1
    shift
    mkdir -p "$dir/Vantor"
    { echo "[Options]"; echo "Splash=0"; echo "ShowSeconds=1"; echo "ChangeColor=1"; for line in "$@"; do echo "$line"; done; } >"$dir/Vantor/Vantor.conf"
}

command_of() {
    case $1 in
        vantor) echo "$VANTOR" ;;
        qtfloor) echo "$FLOOR" ;;
        xclock) echo "${XCLOCK[*]}" ;;
    esac
}

# ---- Start-up, memory, idle CPU, audio stack ----

# launch PROGRAM NAME: starts PROGRAM with a fresh settings folder under the map watcher and
# waits for its first mapped window; sets PID (the program's), WATCHER and STARTUP_MS.
launch() {
    local prog=$1 dir=$WORK/$2 log start map
    vantor_settings "$dir/config"
    log=$dir/events.log
    : >"$log"
    # shellcheck disable=SC2046
    XDG_CONFIG_HOME=$dir/config "$WATCH" $(command_of "$prog") >"$log" 2>"$dir/program.log" &
    WATCHER=$!
    PIDS+=($WATCHER)
    for _ in $(seq 200); do grep -q '^start ' "$log" && break; sleep 0.02; done
    start=$(awk '$1 == "start"' "$log")
    [ -n "$start" ] || { say "$prog did not start"; return 1; }
    PID=$(awk '{print $3}' <<<"$start")
    map=$(wait_event "$log" 0 map "$PID" "" 30) || { say "$prog ($2) mapped no window"; stop; return 1; }
    START_NS=$(awk '{print $2}' <<<"$start")
    MAP_NS=$(awk '{print $3}' <<<"$map")
    STARTUP_MS=$(ms_between "$START_NS" "$MAP_NS")
}
stop() {
    kill "$PID" 2>/dev/null || true
    wait "$WATCHER" 2>/dev/null || true
}

# idle_run PROGRAM ROUND: memory after the steady delay, CPU time over the idle span.
idle_run() {
    local prog=$1 round=$2
    launch "$prog" "$prog-idle-$round" || return 0
    local until=$((MAP_NS / 1000 + steady * 1000000)) t
    t=${EPOCHREALTIME/./}
    ((until > t)) && sleep "$(awk -v d=$((until - t)) 'BEGIN {printf "%.6f", d / 1e6}')"
    local rss cpu0 t0 cpu1 t1
    rss=$(status_kb "$PID" VmRSS)
    cpu0=$(cpu_ns "$PID")
    t0=$(now_ns)
    sleep "$idle"
    cpu1=$(cpu_ns "$PID")
    t1=$(now_ns)
    sample steady_mib "$prog" "$round" "$(awk -v k="$rss" 'BEGIN {printf "%.2f", k / 1024}')"
    sample peak_mib "$prog" "$round" "$(awk -v k="$(status_kb "$PID" VmHWM)" 'BEGIN {printf "%.2f", k / 1024}')"
    sample cpu_ms "$prog" "$round" "$(awk -v c=$((cpu1 - cpu0)) 'BEGIN {printf "%.2f", c / 1e6}')"
    sample cpu_pct "$prog" "$round" "$(awk -v c=$((cpu1 - cpu0)) -v t=$((t1 - t0)) 'BEGIN {printf "%.4f", 100 * c / t}')"
    sample multimedia "$prog" "$round" "$(maps_has "$PID" libQt6Multimedia)"
    sample libs "$prog" "$round" "$(shared_libs "$PID")"
    stop
}

programs=(vantor qtfloor xclock)
# Start-ups are short and vary most from one to the next on a shared machine: four times as many.
startups=$((runs * 4))
say "TZ=$TZ, $runs runs ($startups start-ups), steady after ${steady} s, idle CPU over ${idle} s"
if [ "$idlerun" = 1 ]; then
    say "warming the file cache"
    for prog in "${programs[@]}"; do launch "$prog" "$prog-warm" && stop; done
    say "start-up: $startups rounds"
    for round in $(seq "$startups"); do
        for prog in "${programs[@]}"; do
            if launch "$prog" "$prog-start-$round"; then
                sample startup_ms "$prog" "$round" "$STARTUP_MS"
                stop
            fi
        done
    done
    for round in $(seq "$runs"); do
        for prog in "${programs[@]}"; do
            say "idle round $round/$runs: $prog"
            idle_run "$prog" "$round"
        done
    done
fi

# ---- Reminder accuracy ----

# Instances of the reminder runs stand side by side on the screen, each clock at its own place.
slot_xy() { echo $((10 + 80 * ($1 % 14))) $((10 + 110 * ($1 / 14))); }

# start_instance PROGRAM SLOT [PRELOAD-FILE]: a program for the reminder runs; prints its pid.
# With PRELOAD-FILE it runs under the suspend clock, reading the seconds slept from that file.
start_instance() {
    local prog=$1 slot=$2 slept=${3:-} dir=$WORK/rem-$1-$2 x y env=()
    read -r x y < <(slot_xy "$slot")
    vantor_settings "$dir/config" "PlaySound=1" "WAVname=$WORK/beep.wav" "[Position]" "Left=$((x * 15))" "Top=$((y * 15))"
    [ -n "$slept" ] && env=(LD_PRELOAD="$SLEEPCLOCK" BENCH_SLEPT_FILE="$slept")
    case $prog in
        # Several clocks at once: each is the clock of a session of its own (only one runs per
        # session), all playing through the one sound server.
        vantor) mkdir -p -m 700 "$dir/run"
                env XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/run" \
                    PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native" "${env[@]}" "$VANTOR" >"$dir.log" 2>&1 & ;;
        qtfloor) env XDG_CONFIG_HOME="$dir/config" "${env[@]}" "$FLOOR" --reminder 60 >"$dir.log" 2>&1 & ;;
    esac
    echo $!
}

# arm PROGRAM PID SLOT FROM-LINE: arms a 1-minute reminder as a user would and prints the time at
# which it was armed: when the dialog that armed it left the screen.
arm() {
    local prog=$1 pid=$2 x y ev line
    read -r x y < <(slot_xy "$3")
    line=$4
    if [ "$prog" = vantor ]; then
        ev=$(wait_event "$EVENTS" "$line" map "$pid" '^Vantor$' 15) || { say "vantor $pid: no clock window"; return 1; }
        line=${ev%% *}
        xdotool mousemove $((x + 35)) $((y + 40)) click 3
        ev=$(wait_event "$EVENTS" "$line" map "$pid" '' 5) || { say "vantor $pid: no pop-up menu"; return 1; }
        line=${ev%% *}
        sleep 0.15
        xdotool key r
        ev=$(wait_event "$EVENTS" "$line" map "$pid" '' 5) || { say "vantor $pid: no Quick Reminder menu"; return 1; }
        line=${ev%% *}
        sleep 0.15
        xdotool key c
        ev=$(wait_event "$EVENTS" "$line" map "$pid" '^Vantor Quick Reminder$' 5) || { say "vantor $pid: no custom reminder dialog"; return 1; }
        line=${ev%% *}
        sleep 0.3
        # The first showing puts the focus in the empty minutes field.
        xdotool type 1
        xdotool key Return
        ev=$(wait_event "$EVENTS" "$line" unmap "$pid" '^Vantor Quick Reminder$' 3) || {
            say "vantor $pid: the custom reminder dialog did not arm a reminder"
            xdotool key Escape
            return 1
        }
    else
        ev=$(wait_event "$EVENTS" "$line" map "$pid" '^Arm$' 15) || { say "qtfloor $pid: no Arm dialog"; return 1; }
        line=${ev%% *}
        sleep 0.3
        xdotool key Return
        ev=$(wait_event "$EVENTS" "$line" unmap "$pid" '^Arm$' 3) || { say "qtfloor $pid: Arm did not close"; return 1; }
    fi
    echo "$ev" | awk '{print $1, $3}'
}
alert_title() { [ "$1" = vantor ] && echo '^Vantor Quick Reminder$' || echo '^Alert$'; }

if [ "$reminder" = 1 ]; then
    sox -n -r 44100 -c 2 -b 16 "$WORK/beep.wav" synth 0.5 sine 880 vol 0.5
    pulseaudio --daemonize=no --exit-idle-time=-1 --system=false -n --disable-shm=true \
        --load='module-null-sink sink_name=nul' --load='module-native-protocol-unix' >"$WORK/pulse.log" 2>&1 &
    PIDS+=($!)
    for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done

    EVENTS=$WORK/reminder-events.log
    "$WATCH" >"$EVENTS" 2>&1 &
    PIDS+=($!)
    sleep 0.2

    # Armed one after another, A B A B, at most five pairs at a time: their alerts come a minute
    # later, once nobody types any more (an alert takes the keyboard).
    say "reminder: arming $runs pairs of 1-minute reminders, five pairs at a time"
    declare -A armed_line armed_ns inst_pid
    slot=0
    for first in $(seq 1 5 "$runs"); do
        last=$((first + 4 < runs ? first + 4 : runs))
        for round in $(seq "$first" "$last"); do
            for prog in vantor qtfloor; do
                from=$(lines "$EVENTS")
                pid=$(start_instance "$prog" "$slot")
                PIDS+=($pid)
                inst_pid[$prog.$round]=$pid
                if a=$(arm "$prog" "$pid" "$slot" "$from"); then
                    read -r armed_line[$prog.$round] armed_ns[$prog.$round] <<<"$a"
                fi
                slot=$((slot + 1))
            done
        done
        say "reminder: waiting for the alerts of runs $first to $last"
        for round in $(seq "$first" "$last"); do
            for prog in vantor qtfloor; do
                key=$prog.$round
                [ -n "${armed_ns[$key]:-}" ] || continue
                pid=${inst_pid[$key]}
                if ev=$(wait_event "$EVENTS" "${armed_line[$key]}" map "$pid" "$(alert_title "$prog")" 90); then
                    alert_ns=$(awk '{print $3}' <<<"$ev")
                    sample reminder_ms "$prog" "$round" "$(awk -v d=$(((alert_ns - armed_ns[$key]) / 1000)) 'BEGIN {printf "%.1f", d / 1000 - 60000}')"
                else
                    say "$prog $pid: no alert within 90 s"
                fi
            done
        done
    done
    # Playing the alert's sound is what may bring in the audio stack: the same probe must see it.
    sleep 2
    for round in $(seq "$runs"); do
        pid=${inst_pid[vantor.$round]}
        [ -n "${armed_ns[vantor.$round]:-}" ] && kill -0 "$pid" 2>/dev/null && sample multimedia_after_sound vantor "$round" "$(maps_has "$pid" libQt6Multimedia)"
    done
    for key in "${!inst_pid[@]}"; do kill "${inst_pid[$key]}" 2>/dev/null || true; done
    sleep 0.5

    # A simulated sleep of an hour, 5 s after arming: the reminder fell due while the machine
    # slept, so its alert is due at waking. The floor's plain QTimer is the design that counts
    # only waking time; it shows that the simulation can tell the two apart.
    sleep_for=3600
    say "reminder: $runs pairs across a simulated sleep of $sleep_for s"
    declare -A woke_file
    # Five pairs at a time: each batch's floors first, then the clocks one by one (about 40 s),
    # then the floors' alerts, a minute after their arming.
    for first in $(seq 1 5 "$runs"); do
        last=$((first + 4 < runs ? first + 4 : runs))
        for round in $(seq "$first" "$last"); do
            slept=$WORK/slept-qtfloor-$round
            printf '%-32s' 0 >"$slept"
            from=$(lines "$EVENTS")
            pid=$(start_instance qtfloor "$slot" "$slept")
            PIDS+=($pid)
            inst_pid[sleep.qtfloor.$round]=$pid
            if a=$(arm qtfloor "$pid" "$slot" "$from"); then
                read -r armed_line[sleep.qtfloor.$round] armed_ns[sleep.qtfloor.$round] <<<"$a"
                woke_file[$round]=$slept.woke
                (sleep 5; printf '%-32s' "$sleep_for" | dd of="$slept" conv=notrunc status=none; now_ns >"$slept.woke") &
            fi
            slot=$((slot + 1))
        done
        for round in $(seq "$first" "$last"); do
            slept=$WORK/slept-vantor-$round
            printf '%-32s' 0 >"$slept"
            from=$(lines "$EVENTS")
            pid=$(start_instance vantor "$slot" "$slept")
            PIDS+=($pid)
            if a=$(arm vantor "$pid" "$slot" "$from"); then
                line=${a%% *}
                sleep 5
                printf '%-32s' "$sleep_for" | dd of="$slept" conv=notrunc status=none
                woke=$(now_ns)
                if ev=$(wait_event "$EVENTS" "$line" map "$pid" "$(alert_title vantor)" 70); then
                    sample sleep_ms vantor "$round" "$(ms_between "$woke" "$(awk '{print $3}' <<<"$ev")")"
                else
                    say "vantor $pid: no alert within 70 s of waking"
                fi
            fi
            kill "$pid" 2>/dev/null || true
            slot=$((slot + 1))
        done
        for round in $(seq "$first" "$last"); do
            key=sleep.qtfloor.$round
            [ -n "${armed_ns[$key]:-}" ] || continue
            pid=${inst_pid[$key]}
            if ev=$(wait_event "$EVENTS" "${armed_line[$key]}" map "$pid" "$(alert_title qtfloor)" 90) && [ -s "${woke_file[$round]}" ]; then
                sample sleep_ms qtfloor "$round" "$(ms_between "$(cat "${woke_file[$round]}")" "$(awk '{print $3}' <<<"$ev")")"
            else
                say "qtfloor $pid: no alert within 90 s"
            fi
            kill "$pid" 2>/dev/null || true
        done
    done
fi

# ---- The table ----

qt=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo unknown)
cpu=$(awk -F': ' '/^model name/ {print $2; exit}' /proc/cpuinfo)
tree=$(git -C "$ROOT" rev-parse --short HEAD 2>/dev/null || echo unknown)
git -C "$ROOT" diff --quiet HEAD -- 2>/dev/null || tree="$tree with uncommitted changes"
{
    echo "# Benchmark results"
    echo
    echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') by \`bench/run.sh\` on $(nproc) cores ($cpu), load average $(cut -d' ' -f1-3 /proc/loadavg),"
    echo "Qt $qt, tree at $tree, $runs runs of each program, steady memory after $steady s, idle CPU over $idle s."
    [ -n "$vantor" ] && echo "Vantor program measured: \`$vantor\`."
    echo "Figures vary between machines; the ratios, measured against baselines in the same run, hold."
    echo
    awk -F'\t' -v idle="$idle" -v steady="$steady" -f "$ROOT/bench/summarize.awk" "$SAMPLES"
    echo
    cat "$ROOT/bench/NOTES.md"
    echo
    echo "## Every run"
    echo
    echo "<details><summary>The samples behind the table</summary>"
    echo
    echo "| figure | program | run | value |"
    echo "|---|---|---|---|"
    awk -F'\t' '{printf "| %s | %s | %s | %s |\n", $1, $2, $3, $4}' "$SAMPLES"
    echo
    echo "</details>"
} >"$ROOT/build-bench/bench-results.md"
cat "$ROOT/build-bench/bench-results.md"
[ "$write" = 1 ] && cp "$ROOT/build-bench/bench-results.md" "$ROOT/bench/RESULTS.md"
exit 0
