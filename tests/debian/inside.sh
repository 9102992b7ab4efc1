#!/usr/bin/env bash
# Runs inside the throwaway Debian system that package.sh makes, as root:
#   inside.sh FOLDER   (FOLDER holds previous.deb and vantor.deb)
# Fails (exit 1) when any check fails.
set -uo pipefail
debs=$1
failures=0
pass() { echo "PASS: $1"; }
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }
check() {
    local what=$1
    shift
    if "$@" >/dev/null 2>&1; then pass "$what"; else fail "$what"; fi
}
check_eq() {
    if [ "$2" = "$3" ]; then pass "$1"; else fail "$1: got '$2', expected '$3'"; fi
}
export DEBIAN_FRONTEND=noninteractive
# apt-get, its output kept and shown when it fails.
apt_get() {
    local rc=0
    apt-get -y -q --no-install-recommends "$@" >/tmp/apt.log 2>&1 || rc=$?
    [ "$rc" -eq 0 ] || sed 's/^/    apt: /' /tmp/apt.log | tail -15
    return "$rc"
}
status() { dpkg-query -W -f='${db:Status-Status} ${Version}' vantor 2>/dev/null; }
new=$(dpkg-deb -f "$debs/vantor.deb" Version)
old=$(dpkg-deb -f "$debs/previous.deb" Version)
# The multiarch folder is the one that holds this system's C library.
multiarch=$(basename "$(dirname "$(ldd /bin/sh | awk '/libc\.so/ {print $3}')")")
plugin=/usr/lib/$multiarch/vantor/libvantorsound.so

# What is on the system apart from the package: after its purge, the same must be there. The
# caches that other packages' triggers rebuild from whatever they find, and apt's and dpkg's own
# records, are theirs.
snapshot() {
    find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /tmp -o -path /run \
        -o -path /var/cache -o -path /var/log -o -path /var/lib/apt -o -path /root \) -prune \
        -o -print 2>/dev/null |
        grep -Ev '^/var/lib/dpkg/(status|status-old|available|lock.*|triggers/.*|info/format|diversions.*|statoverride.*)$' |
        grep -Ev '/(mimeinfo|icon-theme)\.cache$' | sort
}

# The dependencies first, from the package's own list, and what the system is with them alone.
apt_get update
apt_get satisfy "$(dpkg-deb -f "$debs/vantor.deb" Depends)"
check_eq "the package's dependencies can be installed from Debian 12" "$?" 0
before=$(snapshot)

apt_get install "$debs/previous.deb"
check_eq "apt installs the previous build" "$?" 0
check_eq "the previous build is installed" "$(status)" "installed $old"

apt_get install "$debs/vantor.deb"
check_eq "apt upgrades it to this build" "$?" 0
check_eq "this build is installed" "$(status)" "installed $new"
check_eq "dpkg finds nothing wrong with the installed files" "$(dpkg --verify vantor 2>&1)" ""

out=$(vantor --version 2>&1)
check_eq "vantor --version runs from the package and says its version" "$?/$out" "0/Vantor ${new%%[-~+]*}"
check "the program is on PATH as /usr/bin/vantor" test "$(command -v vantor)" = /usr/bin/vantor
check "the manual page is installed" test -f /usr/share/man/man1/vantor.1.gz

desktop=/usr/share/applications/org.vantor.Vantor.desktop
out=$(desktop-file-validate "$desktop" 2>&1)
check_eq "desktop-file-validate accepts the installed desktop entry" "$?/$out" "0/"
# GIO finds applications by their id along XDG_DATA_DIRS, as the desktops' menus do.
found=$(/usr/bin/python3 -c '
from gi.repository import Gio
app = Gio.DesktopAppInfo.new("org.vantor.Vantor.desktop")
print(app.get_executable() if app else "none", app.get_name() if app else "")
' 2>&1)
check_eq "GIO finds the desktop entry by its id, starting vantor" "$found" "vantor Vantor"
out=$(appstreamcli validate --no-net /usr/share/metainfo/org.vantor.Vantor.metainfo.xml 2>&1)
check "appstreamcli accepts the installed metainfo ($out)" test $? -eq 0

check "the sound plugin in the multiarch library folder" test -f "$plugin"
check_eq "everything the plugin links is installed" "$(ldd "$plugin" | grep -c 'not found')" 0
check_eq "everything the program links is installed" "$(ldd /usr/bin/vantor | grep -c 'not found')" 0

# The program finds and loads its plugin: an armed reminder kept by an earlier run that came due
# meanwhile opens its alert at start-up, which plays its WAV (offscreen; nothing need be heard).
home=$(mktemp -d)
mkdir -p "$home/.config/Vantor" "$home/run"
chmod 700 "$home/run"
/usr/bin/python3 -c '
import sys, wave
w = wave.open(sys.argv[1], "wb"); w.setnchannels(1); w.setsampwidth(2); w.setframerate(8000)
w.writeframes(b"\x00\x10" * 8000); w.close()' "$home/beep.wav"
printf '[Options]\nSplash=0\nPlaySound=1\nWAVname=%s\n[Reminder]\nDue=2000-01-01T00:00:00.000Z\nMessage=Tea\n' \
    "$home/beep.wav" >"$home/.config/Vantor/Vantor.conf"
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run QT_QPA_PLATFORM=offscreen \
    vantor >"$home/vantor.log" 2>&1 &
pid=$!
loaded=no
for _ in $(seq 100); do
    grep -q "$plugin" "/proc/$pid/maps" 2>/dev/null && { loaded=yes; break; }
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill "$pid" 2>/dev/null
# Ended for good within seconds either way: a program that goes on after the signal must not
# hang the test.
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -9 "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
check_eq "the installed program loads its installed sound plugin ($(tr '\n' ' ' <"$home/vantor.log"))" "$loaded" yes
rm -rf "$home"

files=$(dpkg -L vantor | while read -r f; do [ -f "$f" ] && echo "$f"; done)
apt_get remove vantor
check_eq "apt remove succeeds" "$?" 0
left=$(for f in $files; do [ -e "$f" ] && echo "$f"; done)
check_eq "apt remove leaves none of the package's files" "$left" ""
check "vantor is no longer on PATH" test -z "$(command -v vantor)"

# A package with nothing left after its removal is forgotten there, so purging is tried on the
# installed package, as a user who purges at once does.
apt_get install "$debs/vantor.deb"
check_eq "apt installs it again" "$?" 0
apt_get purge vantor
check_eq "apt purge succeeds" "$?" 0
check_eq "dpkg no longer knows the package" "$(status)" ""
after=$(snapshot)
check_eq "nothing is left after purge" "$(diff <(echo "$before") <(echo "$after") | grep '^[<>]')" ""

echo "$failures failed"
[ "$failures" -eq 0 ]
