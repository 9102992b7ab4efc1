#!/usr/bin/env bash
# Installs the Debian packages that are missing for building (and, with "test", for testing).
# Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

build=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-qpa-plugins
       libgl-dev libx11-dev libxcb1-dev libxdamage-dev fonts-dejavu-core fonts-liberation
       qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
test=(xvfb xauth openbox xdotool x11-utils imagemagick pulseaudio pulseaudio-utils sox faketime
      dbus-x11 time locales x11-apps python3 python3-pyatspi at-spi2-core clang libclang-rt-14-dev
      desktop-file-utils appstream librsvg2-bin groff-base man-db dpkg-dev weston xwayland
      qt6-wayland dbus-bin clang-format fonts-wqy-microhei)
windows=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 xz-utils zip nsis)
# The Debian package: built with debhelper, checked by lintian, tried in a system mmdebstrap makes.
debian=(build-essential debhelper dpkg-dev fakeroot lintian mmdebstrap)

wanted=("${build[@]}")
for set in "$@"; do
    case "$set" in
        test) wanted+=("${test[@]}") ;;
        windows) wanted+=("${windows[@]}") ;;
        debian) wanted+=("${debian[@]}") ;;
    esac
done

missing=()
for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    # A font cache left stale by an install makes every program started with a fresh home
    # folder (each end-to-end test has one) scan all fonts first, for half a minute.
    $sudo fc-cache >/dev/null 2>&1 || true
fi

# The tests run the program in English and in German.
for set in "$@"; do
    if [ "$set" = test ] && ! locale -a 2>/dev/null | grep -qi '^de_DE.utf8$'; then
        sudo=""
        [ "$(id -u)" -eq 0 ] || sudo=sudo
        for l in en_US de_DE; do
            grep -q "^$l.UTF-8 UTF-8" /etc/locale.gen 2>/dev/null || echo "$l.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
        done
        $sudo locale-gen >/dev/null
    fi
done
