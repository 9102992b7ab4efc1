#!/usr/bin/env bash
# CTest runs every test of the Windows build through this (the tests' CROSSCOMPILING_EMULATOR):
#   wine-run.sh [--template DIR] [--dll-path DIR:DIR...] [--plugins DIR] PROGRAM.exe [ARGS...]
# Each run gets a Wine prefix of its own, so each test starts with an empty registry, as each
# Linux test starts with an empty settings folder. VANTOR_WINE_KEEP=1 keeps the prefix.
set -uo pipefail
. "$(dirname "$(realpath "$0")")/winelib.sh"

template="" dll_path="" plugins=""
while [ $# -gt 0 ]; do
    case $1 in
        --template) template=$2; shift 2 ;;
        --dll-path) dll_path=$2; shift 2 ;;
        --plugins) plugins=$2; shift 2 ;;
        --) shift; break ;;
        *) break ;;
    esac
done
[ $# -ge 1 ] || { echo "usage: wine-run.sh [--template DIR] [--dll-path DIRS] [--plugins DIR] PROGRAM.exe [ARGS...]" >&2; exit 2; }
program=$1
shift

work=$(mktemp -d "${TMPDIR:-/tmp}/vantor-wine.XXXXXX")
finish() {
    wine_end
    if [ "${VANTOR_WINE_KEEP:-0}" = 1 ]; then echo "kept $work" >&2; else rm -rf "$work"; fi
}
trap finish EXIT
trap 'exit 143' TERM INT

wine_new_prefix "$work/prefix" "$template" || exit 1
if [ -n "$dll_path" ]; then
    IFS=: read -ra dirs <<<"$dll_path"
    wine_dll_path "${dirs[@]}"
fi
[ -n "$plugins" ] && export QT_PLUGIN_PATH=$(winpath "$plugins")
wine_cmd "$program" "$@"
