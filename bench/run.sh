#!/usr/bin/env bash
# Vantor's benchmarks: start-up, memory, idle CPU and its deterministic companions (main-thread
# runs, label paints, X server CPU, second-flip lateness), the audio stack and the reminder's
# accuracy of the real program, each beside baselines measured in the same run. The baselines are
# a bare Qt Widgets clock (bench/qtfloor.cpp, the toolkit's floor) and `xclock -digital -update 1`
# (the X11 floor). Everything runs on private X servers with openbox, with private settings.
# The idle rounds run Vantor (in two configurations) and both baselines at the same time, each on
# an X server of its own, so that what the shared machine does meanwhile falls on all of them
# alike; start-ups and reminders alternate the programs (A B A B).
#
#   bench/run.sh [--runs N] [--idle SECONDS] [--reminder-runs N] [--no-idle] [--no-reminder]
#                [--vantor PROGRAM] [--write-results]
#
#   --runs N           idle rounds, at least 5 (default 10); start-ups are four times as many
#   --idle SECONDS     length of the idle measurement (default 60; shorter for quick looks)
#   --reminder-runs N  pairs of reminder runs, at least 1 (default 5)
#   --no-idle          leave out start-up, memory, idle CPU and the audio stack
#   --no-reminder      leave out the reminder figures (they take about five minutes)
#   --vantor PROGRAM   measure this build of Vantor instead of this tree's (to try a change)
#   --write-results    also write the table to bench/RESULTS.md
#
# With the defaults it takes about 25 minutes. The table goes to standard output and to
# build-bench/bench-results.md; progress to stderr.
# Figures vary between machines; the ratios are what to compare.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

CALLGRIND_STEADY=${CALLGRIND_STEADY:-30} CALLGRIND_SPAN=${CALLGRIND_SPAN:-60}
runs=10 idle=60 steady=10 idlerun=1 reminder=1 write=0 vantor= reminders=5
args=("$@")
usage() { sed -n '11,22p' "$0" | sed 's/^# \{0,1\}//'; }
while [ $# -gt 0 ]; do
    case $1 in
        --runs) runs=$2; shift 2 ;;
        --idle) idle=$2; shift 2 ;;
        --reminder-runs) reminders=$2; shift 2 ;;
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
[[ $reminders =~ ^[0-9]+$ ]] && [ "$reminders" -ge 1 ] || { echo "--reminder-runs takes a number of at least 1" >&2; exit 2; }

if [ -z "${VANTOR_BENCH_SESSION:-}" ]; then
    scripts/deps.sh test
    # The instruction counts; the benchmark's own need, not the tests'.
    command -v valgrind >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends valgrind >/dev/null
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
PAINTCOUNT=$BIN/libbench_paintcount.so
XCLOCK=(xclock -digital -update 1)

WORK=$(mktemp -d /tmp/vantor-bench.XXXXXX)
export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8
unset QT_QPA_PLATFORM
SAMPLES=$WORK/samples.tsv
BEGAN=$(date -u '+%Y-%m-%d %H:%M UTC')
LOAD_BEGAN=$(cut -d' ' -f1-3 /proc/loadavg)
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

# ---- X servers and window managers ----

# start_display NAME: a private Xvfb with openbox on it; sets DISPLAYS[NAME] and XPID[NAME].
declare -A DISPLAYS XPID
start_display() {
    local name=$1 file=$WORK/display-$1 pid d
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$file" >"$WORK/xvfb-$name.log" 2>&1 &
    pid=$!
    PIDS+=($pid)
    # A loaded machine may take seconds for either; a window mapped before openbox has really
    # started is never managed.
    for _ in $(seq 600); do [ -s "$file" ] && break; sleep 0.05; done
    [ -s "$file" ] || { say "Xvfb ($name) did not start"; exit 1; }
    d=:$(tr -d '\n' <"$file")
    # Openbox claims the window manager's selection early and only then reads its configuration;
    # it runs the startup command once it takes windows in.
    DISPLAY=$d openbox --sm-disable --startup "touch $WORK/openbox-$name.ready" >"$WORK/openbox-$name.log" 2>&1 &
    PIDS+=($!)
    for _ in $(seq 600); do [ -e "$WORK/openbox-$name.ready" ] && break; sleep 0.05; done
    [ -e "$WORK/openbox-$name.ready" ] || { say "openbox ($name) did not start"; exit 1; }
    DISPLAYS[$name]=$d
    XPID[$name]=$pid
}
# The start-ups and the reminders run on this one; the idle rounds on one server per program.
start_display main
export DISPLAY=${DISPLAYS[main]}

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
# that cost the most per tick (seconds shown, time-of-day colours); with CONFIG "default" only
# the splash is turned off and every other option keeps its default (seconds hidden, colours on);
# "still" has fixed colours besides, so that the face changes only with the minute.
vantor_settings() {
    local dir=$1 config=$2
    shift 2
    mkdir -p "$dir/Vantor"
    {
        echo "[Options]"
        echo "Splash=0"
        case $config in
            seconds) echo "ShowSeconds=1"; echo "ChangeColor=1" ;;
            still) echo "ChangeColor=0" ;;
        esac
        for line in "$@"; do echo "$line"; done
    } >"$dir/Vantor/Vantor.conf"
}

command_of() {
    case $1 in
        vantor) echo "$VANTOR" ;;
        qtfloor) echo "$FLOOR" ;;
        xclock) echo "${XCLOCK[*]}" ;;
    esac
}

# ---- Start-up, memory, idle CPU, audio stack ----

# spawn KEY PROGRAM CONFIG DISPLAY [paints|snap]: starts PROGRAM with a fresh settings folder under
# the window watcher (damage reports on), without waiting; with "paints" a Qt program also counts
# its label paints, with "snap" the watcher compares the first painted frame with the window a
# second later. The run's files are under $WORK/KEY.
declare -A PID WATCHER START_NS MAP_NS CLIENT PAINT_NS XOF PROG
spawn() {
    local key=$1 prog=$2 config=$3 display=$4 dir=$WORK/$1 pre=() watch=(--damage)
    mkdir -p "$dir"
    vantor_settings "$dir/config" "$config"
    : >"$dir/events.log"
    if [ "${5:-}" = paints ] && [ "$prog" != xclock ]; then
        head -c 8 /dev/zero >"$dir/paints"
        pre=(env LD_PRELOAD="$PAINTCOUNT" BENCH_PAINTS_FILE="$dir/paints")
    fi
    [ "${5:-}" = snap ] && watch=(--damage --snap)
    # Each clock is the clock of a session of its own: only one runs per runtime folder, and
    # two configurations run side by side in the idle rounds.
    if [ "$prog" = vantor ]; then
        mkdir -p -m 700 "$dir/run"
        pre=(env XDG_RUNTIME_DIR="$dir/run" PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native" "${pre[@]:1}")
    fi
    # shellcheck disable=SC2046
    DISPLAY=$display XDG_CONFIG_HOME=$dir/config "$WATCH" "${watch[@]}" "${pre[@]}" $(command_of "$prog") \
        >"$dir/events.log" 2>"$dir/program.log" &
    WATCHER[$key]=$!
    PROG[$key]=$prog
    PIDS+=(${WATCHER[$key]})
}
# The title of each program's clock window: other windows come and go on the server too.
title_of() {
    case $1 in
        vantor) echo '^Vantor$' ;;
        qtfloor) echo '^Qt floor$' ;;
        xclock) echo '^xclock$' ;;
    esac
}
# await KEY: waits for the program's first mapped window and its first drawn pixels; sets PID,
# START_NS, MAP_NS, CLIENT and PAINT_NS of KEY.
await() {
    local key=$1 log=$WORK/$1/events.log start map paint
    for _ in $(seq 200); do grep -q '^start ' "$log" && break; sleep 0.02; done
    start=$(awk '$1 == "start"' "$log")
    [ -n "$start" ] || { say "$key did not start"; return 1; }
    PID[$key]=$(awk '{print $3}' <<<"$start")
    START_NS[$key]=$(awk '{print $2}' <<<"$start")
    map=$(wait_event "$log" 0 map "${PID[$key]}" "$(title_of "${PROG[$key]}")" "${AWAIT_SECONDS:-30}") || { say "$key mapped no window"; stop "$key"; return 1; }
    MAP_NS[$key]=$(awk '{print $3}' <<<"$map")
    CLIENT[$key]=$(awk '{print $5}' <<<"$map")
    # The client's first drawing: a window shows nothing of its own before it.
    for _ in $(seq 250); do
        paint=$(awk -v w="${CLIENT[$key]}" '$1 == "damage" && $3 == w {print $2; exit}' "$log")
        [ -n "$paint" ] && break
        sleep 0.02
    done
    [ -n "$paint" ] || { say "$key drew nothing in 5 s"; stop "$key"; return 1; }
    PAINT_NS[$key]=$paint
}
stop() {
    kill "${PID[$1]}" 2>/dev/null || true
    wait "${WATCHER[$1]}" 2>/dev/null || true
}
main_runs() { awk '{print $3}' "/proc/$1/task/$1/schedstat"; }
paints() { [ -s "$1" ] && od -An -t u8 -N8 "$1" | tr -d ' ' || echo 0; }
# The machine's busy share of all its cores between two readings of /proc/stat's cpu line.
cpu_line() { awk '$1 == "cpu" {idle = $5 + $6; total = 0; for (i = 2; i <= 11; i++) total += $i; print idle, total}' /proc/stat; }

programs=(vantor qtfloor xclock)
# Start-ups are short and vary most from one to the next on a shared machine: four times as many.
startups=$((runs * 4))
say "TZ=$TZ, $startups start-ups, $runs idle rounds (steady after ${steady} s, idle over ${idle} s), $reminders reminder pairs"
if [ "$idlerun" = 1 ]; then
    say "warming the file cache"
    # A fresh home folder's first Qt program may build the font cache first.
    for prog in "${programs[@]}"; do spawn "warm-$prog" "$prog" seconds "$DISPLAY" && AWAIT_SECONDS=120 await "warm-$prog" && stop "warm-$prog"; done
    # Seconds hidden and fixed colours: the first painted frame of Vantor's window is compared
    # with the window a second later, so that a first paint in the wrong fonts (or any other
    # first frame that is replaced at once) cannot count as the first pixels.
    say "start-up: $startups rounds"
    for round in $(seq "$startups"); do
        for prog in "${programs[@]}"; do
            key=start-$prog-$round
            spawn "$key" "$prog" still "$DISPLAY" snap
            if await "$key"; then
                sample startup_ms "$prog" "$round" "$(ms_between "${START_NS[$key]}" "${MAP_NS[$key]}")"
                sample firstpaint_ms "$prog" "$round" "$(ms_between "${START_NS[$key]}" "${PAINT_NS[$key]}")"
                if [ "$prog" = vantor ]; then
                    frame=
                    for _ in $(seq 150); do
                        frame=$(awk -v w="${CLIENT[$key]}" '$1 == "firstframe" && $3 == w {print $4; exit}' "$WORK/$key/events.log")
                        [ -n "$frame" ] && break
                        sleep 0.02
                    done
                    # A minute that turned in that second changes the face: not judged.
                    if [ -n "$frame" ] && [ "$(date +%S)" -gt 2 ]; then
                        sample firstframe_same vantor "$round" "$([ "$frame" = SAME ] && echo 1 || echo 0)"
                    fi
                fi
                stop "$key"
            fi
        done
    done

    # Four programs at a time, each on its own X server so that the server's work is its own:
    # Vantor with seconds shown, Vantor with the default options, the Qt floor, xclock. Which
    # server serves which program and the order they start in turn with the round.
    runners=(vantor vantor_default qtfloor xclock)
    for i in 0 1 2 3; do start_display "idle$i"; done
    FLIPS=$WORK/flips.tsv
    : >"$FLIPS"
    read -r idle0 total0 < <(cpu_line)
    for round in $(seq "$runs"); do
        say "idle round $round/$runs: ${runners[*]} at once"
        keys=()
        for i in 0 1 2 3; do
            r=${runners[(i + round) % 4]}
            slot=$(((i + 2 * round) % 4))
            prog=${r%_default}
            config=seconds
            [ "$r" = vantor_default ] && config=default
            key=idle-$r-$round
            keys+=("$key")
            spawn "$key" "$prog" "$config" "${DISPLAYS[idle$slot]}" paints
            XOF[$key]=${XPID[idle$slot]}
        done
        ok=()
        for key in "${keys[@]}"; do await "$key" && ok+=("$key"); done
        # The span starts once the last of them has been up for the steady delay.
        latest=0
        for key in "${ok[@]}"; do ((MAP_NS[$key] > latest)) && latest=${MAP_NS[$key]}; done
        until=$((latest / 1000 + steady * 1000000))
        t=${EPOCHREALTIME/./}
        ((until > t)) && sleep "$(awk -v d=$((until - t)) 'BEGIN {printf "%.6f", d / 1e6}')"
        declare -A rss cpu0 run0 x0 p0
        for key in "${ok[@]}"; do
            rss[$key]=$(status_kb "${PID[$key]}" VmRSS)
            cpu0[$key]=$(cpu_ns "${PID[$key]}")
            run0[$key]=$(main_runs "${PID[$key]}")
            x0[$key]=$(cpu_ns "${XOF[$key]}")
            p0[$key]=$(paints "$WORK/$key/paints")
        done
        t0=$(now_ns)
        sleep "$idle"
        t1=$(now_ns)
        for key in "${ok[@]}"; do
            r=${key#idle-}
            r=${r%-"$round"}
            prog=${r%_default}
            pid=${PID[$key]}
            span=$((t1 - t0))
            cpu=$(($(cpu_ns "$pid") - cpu0[$key]))
            runs_n=$(($(main_runs "$pid") - run0[$key]))
            xcpu=$(($(cpu_ns "${XOF[$key]}") - x0[$key]))
            painted=$(($(paints "$WORK/$key/paints") - p0[$key]))
            # Vantor's two configurations are two figures; the baselines have one of each, so
            # that every Vantor run has its baselines of the same round.
            if [ "$r" = vantor_default ]; then suffixes=(_default); elif [ "$prog" = vantor ]; then suffixes=(""); else suffixes=("" _default); fi
            for sfx in "${suffixes[@]}"; do
                sample "cpu_ms$sfx" "$prog" "$round" "$(awk -v c=$cpu -v t=$span -v s="$idle" 'BEGIN {printf "%.2f", c / 1e6 * (s * 1e9 / t)}')"
                sample "cpu_pct$sfx" "$prog" "$round" "$(awk -v c=$cpu -v t=$span 'BEGIN {printf "%.4f", 100 * c / t}')"
                sample "runs_s$sfx" "$prog" "$round" "$(awk -v n=$runs_n -v t=$span 'BEGIN {printf "%.3f", n / (t / 1e9)}')"
                sample "runs_min$sfx" "$prog" "$round" "$(awk -v n=$runs_n -v t=$span 'BEGIN {printf "%.2f", n / (t / 60e9)}')"
                sample "xserver_ms$sfx" "$prog" "$round" "$(awk -v c=$xcpu -v t=$span 'BEGIN {printf "%.2f", c / 1e6 * (60e9 / t)}')"
                [ "$prog" != xclock ] && sample "paints_min$sfx" "$prog" "$round" "$(awk -v n=$painted -v t=$span 'BEGIN {printf "%.2f", n / (t / 60e9)}')"
            done
            # The face's changes over the span, seen from outside: the first drawing of the window
            # after a pause of over 100 ms, as milliseconds past the wall clock's second.
            awk -v w="${CLIENT[$key]}" -v t0="$t0" -v t1="$t1" -v p="$r" -v r="$round" '
                $1 == "damage" && $3 == w && $2 >= t0 && $2 <= t1 {
                    if (last == "" || $2 - last > 100000000) printf "%s\t%s\t%.3f\n", p, r, ($2 % 1000000000) / 1e6
                    last = $2
                }' "$WORK/$key/events.log" >>"$FLIPS"
            if [ "$r" != vantor_default ]; then
                sample steady_mib "$prog" "$round" "$(awk -v k="${rss[$key]}" 'BEGIN {printf "%.2f", k / 1024}')"
                sample peak_mib "$prog" "$round" "$(awk -v k="$(status_kb "$pid" VmHWM)" 'BEGIN {printf "%.2f", k / 1024}')"
                sample multimedia "$prog" "$round" "$(maps_has "$pid" libQt6Multimedia)"
                sample libs "$prog" "$round" "$(shared_libs "$pid")"
            fi
        done
        for key in "${ok[@]}"; do stop "$key"; done
    done
    read -r idle1 total1 < <(cpu_line)

    # Instructions per idle second, counted by callgrind: what the machine's load cannot change.
    # Vantor with seconds shown and the Qt floor at once, each on its own server, each counted
    # over the same span once its steady delay has passed (instrumentation starts only then, so
    # that the programs start at nearly their own speed).
    say "instructions per idle second (callgrind), ${CALLGRIND_SPAN} s after ${CALLGRIND_STEADY} s"
    cg_pids=()
    for i in 0 1; do
        prog=(vantor qtfloor); prog=${prog[i]}
        dir=$WORK/callgrind-$prog
        mkdir -p "$dir" && vantor_settings "$dir/config" seconds
        env=(DISPLAY="${DISPLAYS[idle$i]}" XDG_CONFIG_HOME="$dir/config")
        [ "$prog" = vantor ] && { mkdir -p -m 700 "$dir/run"; env+=(XDG_RUNTIME_DIR="$dir/run"); }
        env "${env[@]}" valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$dir/out.%p" \
            $(command_of "$prog") >"$dir/log" 2>&1 &
        cg_pids+=($!)
        PIDS+=($!)
    done
    sleep "$CALLGRIND_STEADY"
    for pid in "${cg_pids[@]}"; do callgrind_control -i on "$pid" >/dev/null; done
    cg_t0=$(now_ns)
    sleep "$CALLGRIND_SPAN"
    for pid in "${cg_pids[@]}"; do callgrind_control -d "$pid" >/dev/null; done
    cg_t1=$(now_ns)
    for i in 0 1; do
        prog=(vantor qtfloor); prog=${prog[i]}
        pid=${cg_pids[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        # The dump at the end of the span; the file written at exit holds the exit's own work.
        ir=$(cat "$WORK/callgrind-$prog"/out.*.1 2>/dev/null | awk '$1 == "totals:" {n = $2} END {print n + 0}')
        ((ir > 0)) && sample instr_s "$prog" 1 "$(awk -v n="$ir" -v t=$((cg_t1 - cg_t0)) 'BEGIN {printf "%.0f", n / (t / 1e9)}')"
    done
    MACHINE_BUSY=$(awk -v i=$((idle1 - idle0)) -v t=$((total1 - total0)) -v n="$(nproc)" 'BEGIN {printf "%.0f %% of %d cores (%.1f cores)", 100 * (1 - i / t), n, n * (1 - i / t)}')
fi

# ---- Reminder accuracy ----

# Instances of the reminder runs stand side by side on the screen, each clock at its own place.
slot_xy() { echo $((10 + 80 * ($1 % 14))) $((10 + 110 * ($1 / 14))); }

# start_instance PROGRAM SLOT [PRELOAD-FILE]: a program for the reminder runs; prints its pid.
# With PRELOAD-FILE it runs under the suspend clock, reading the seconds slept from that file.
start_instance() {
    local prog=$1 slot=$2 slept=${3:-} dir=$WORK/rem-$1-$2 x y env=()
    read -r x y < <(slot_xy "$slot")
    vantor_settings "$dir/config" seconds "PlaySound=1" "WAVname=$WORK/beep.wav" "[Position]" "Left=$((x * 15))" "Top=$((y * 15))"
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
    say "reminder: arming $reminders pairs of 1-minute reminders, five pairs at a time"
    declare -A armed_line armed_ns inst_pid
    slot=0
    for first in $(seq 1 5 "$reminders"); do
        last=$((first + 4 < reminders ? first + 4 : reminders))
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
    for round in $(seq "$reminders"); do
        pid=${inst_pid[vantor.$round]}
        [ -n "${armed_ns[vantor.$round]:-}" ] && kill -0 "$pid" 2>/dev/null && sample multimedia_after_sound vantor "$round" "$(maps_has "$pid" libQt6Multimedia)"
    done
    for key in "${!inst_pid[@]}"; do kill "${inst_pid[$key]}" 2>/dev/null || true; done
    sleep 0.5

    # A simulated sleep of an hour, 5 s after arming: the reminder fell due while the machine
    # slept, so its alert is due at waking. The floor's plain QTimer is the design that counts
    # only waking time; it shows that the simulation can tell the two apart.
    sleep_for=3600
    say "reminder: $reminders pairs across a simulated sleep of $sleep_for s"
    declare -A woke_file
    # Five pairs at a time: each batch's floors first, then the clocks one by one (about 40 s),
    # then the floors' alerts, a minute after their arming.
    for first in $(seq 1 5 "$reminders"); do
        last=$((first + 4 < reminders ? first + 4 : reminders))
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
tree=$(git -C "$ROOT" rev-parse HEAD 2>/dev/null || echo unknown)
git -C "$ROOT" diff --quiet HEAD -- 2>/dev/null || tree="$tree with uncommitted changes"
{
    echo "# Benchmark results"
    echo
    echo "Measured $BEGAN to $(date -u '+%H:%M UTC') by \`bench/run.sh\` on $(nproc) cores ($cpu), Qt $qt, tree at"
    echo "commit \`$tree\`: $startups start-ups of each program, $runs idle rounds (steady after $steady s, idle over $idle s),"
    echo "$reminders reminder pairs and $reminders simulated sleeps."
    echo "Load of the shared machine: load average $LOAD_BEGAN at the start, $(cut -d' ' -f1-3 /proc/loadavg) at the end;"
    echo "${MACHINE_BUSY:-not measured} busy on average during the idle rounds."
    [ -n "$vantor" ] && echo "Vantor program measured: \`$vantor\`."
    echo "Figures vary between machines; the ratios, measured against baselines in the same run, hold."
    echo
    awk -F'\t' -v idle="$idle" -v steady="$steady" -v flips="${FLIPS:-}" -f "$ROOT/bench/summarize.awk" "$SAMPLES"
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
