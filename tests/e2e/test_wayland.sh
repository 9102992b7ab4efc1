#!/usr/bin/env bash
# A Wayland session: weston (headless) with Xwayland, and Qt's Wayland platform installed, so
# that a Qt program left to itself runs as a Wayland client. The clock must run on the X server
# instead, where it can keep its place and stay on top; with no X server it must say so.
. "$(dirname "$0")/lib.sh"

export XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=vantor-wayland
weston --backend=headless-backend.so --use-pixman --xwayland --socket="$WAYLAND_DISPLAY" \
    --width=1280 --height=1024 --idle-time=0 --debug >"$E2E_DIR/weston.log" 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 100); do grep -q 'xserver listening on display' "$E2E_DIR/weston.log" && break; sleep 0.1; done
xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_DIR/weston.log" | head -1)
[ -n "$xwayland" ] || { fail "weston started with Xwayland"; e2e_finish; }

write_conf Options Splash 0 Options OnTop 1 Position Top 3000 Position Left 4500

# Only a Wayland server: one line, and a non-zero exit instead of Qt's abort.
out=$(env -u DISPLAY "$VANTOR_BIN" 2>&1); code=$?
check_eq "Wayland without X: exit code 1" "$code" 1
check_eq "Wayland without X: one line" "$(wc -l <<<"$out")" 1
check "Wayland without X: says so" grep -q 'no X server' <<<"$out"

# The control: a bare Qt program picks Wayland in this session (it shows no X window).
export DISPLAY=$xwayland
floor=$VANTOR_BUILD_DIR/bin/bench_qtfloor
if [ -x "$floor" ]; then
    "$floor" >"$E2E_DIR/floor.log" 2>&1 &
    floor_pid=$!
    E2E_PIDS+=("$floor_pid")
    sleep 3
    check "a bare Qt program runs here" kill -0 "$floor_pid"
    check "a bare Qt program shows no X window: Qt alone would choose Wayland" \
        sh -c "! xdotool search --pid $floor_pid >/dev/null 2>&1"
    kill "$floor_pid"
fi

# The clock with weston's own X window manager: it runs on Xwayland and asks for its stored
# place, as the manager's log of X requests shows. (Weston 10's manager then places X windows
# itself, whatever they ask for, and keeps no stacking state: the place and the stacking are
# checked below under a manager that honours them.)
weston-debug -o "$E2E_DIR/xwm.log" xwm-wm-x11 >/dev/null 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 50); do [ -e "$E2E_DIR/xwm.log" ] && break; sleep 0.1; done
sleep 0.3
start_vantor
clock=$(wait_window '^Vantor$' 20) && pass "the clock runs on Xwayland under weston" || fail "no clock window on Xwayland"
if [ -n "${clock:-}" ]; then
    sleep 0.5
    check "it asks for its stored place" grep -qE "XCB_(CREATE_NOTIFY \(window $clock, at \(300, 200\)|CONFIGURE_REQUEST \(window $clock\) 300,200)" "$E2E_DIR/xwm.log"
fi
# Killed outright: ended by SIGTERM it would store the place weston gave it, as at a logout.
kill -9 "$VANTOR_PID"; wait "$VANTOR_PID" 2>/dev/null

# Xwayland as one window of the compositor with openbox inside, as in a session whose X window
# manager honours place and stacking.
: >"$E2E_DIR/xwl-display"
Xwayland -displayfd 3 -noreset 3>"$E2E_DIR/xwl-display" >"$E2E_DIR/xwayland.log" 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 100); do [ -s "$E2E_DIR/xwl-display" ] && break; sleep 0.1; done
export DISPLAY=:$(tr -d '\n' <"$E2E_DIR/xwl-display")
openbox --sm-disable --startup "touch $E2E_DIR/openbox-ready" >"$E2E_DIR/openbox.log" 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 200); do [ -e "$E2E_DIR/openbox-ready" ] && break; sleep 0.05; done

start_vantor
clock=$(wait_window '^Vantor$' 20) || { fail "no clock on Xwayland with openbox"; e2e_finish; }
sleep 0.5
read -r x y w h < <(geometry "$clock")
check_eq "maps at its stored place" "$x,$y" "300,200"
check "asks to stay above others" sh -c "xprop -id $clock _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE"
xmessage -geometry 300x200+250+150 "an ordinary window over the clock" &
E2E_PIDS+=($!)
other=$(timeout 10 xdotool search --sync --name '^xmessage$' | head -1)
xdotool windowactivate --sync "$other" 2>/dev/null
sleep 0.5
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x')
check "stays above the window activated after it" awk -v a="$(printf '0x%x' "$clock")" -v b="$(printf '0x%x' "$other")" \
    '$1 == a {ia = NR} $1 == b {ib = NR} END {exit !(ia && ib && ia > ib)}' <<<"$stacking"

drag_window "$clock" 120 80
read -r nx ny _ _ < <(geometry "$clock")
check "the drag moved it (to $nx,$ny)" test $((nx - x)) -ge 100 -a $((ny - y)) -ge 60
xdotool mousemove $((nx + 35)) $((ny + 35)) click 3
menu_pick x
check "Exit ends the clock" wait_exit 10
check_eq "exit code 0" "${EXIT_CODE:-}" 0
check_eq "the dragged top is stored" "$(conf_get Position Top)" "$((ny * 15))"
check_eq "the dragged left is stored" "$(conf_get Position Left)" "$((nx * 15))"

e2e_finish
