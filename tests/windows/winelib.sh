# Running this project's Windows programs under Wine, sourced by wine-run.sh and the tests that
# drive the program on a display (smoke.sh, installer.sh, upgrade.sh).
#
# Wine keeps the registry, and so the program's settings, in its prefix: a prefix that no
# program has run in yet is what an empty settings folder is on Linux. Wine also drops every
# environment variable whose name starts with QT_, so those reach the program through a .cmd file.

export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer prompts, no start-menu entries written into the build machine.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# winpath UNIX-PATH: the same file as Wine's Z: drive names it.
winpath() {
    local p
    p=$(realpath -m "$1")
    printf 'Z:%s' "${p//\//\\}"
}

# wine_new_prefix DIR [TEMPLATE]: makes DIR an initialised prefix that nothing has run in and
# exports it as WINEPREFIX. Initialising takes about 9 s; with TEMPLATE (a prefix initialised once,
# made here on first use, never run in) it is a copy of half a second.
wine_new_prefix() {
    local dir=$1 template=${2:-} version
    version=$(wine --version 2>/dev/null) || { echo "wine is not installed" >&2; return 1; }
    if [ -z "$template" ]; then
        WINEPREFIX=$dir wine wineboot --init >/dev/null 2>&1
        WINEPREFIX=$dir wineserver -w
    else
        mkdir -p "$(dirname "$template")"
        (
            flock 9
            if [ "$(cat "$template/.made-by" 2>/dev/null)" != "$version" ]; then
                rm -rf "$template"
                WINEPREFIX=$template wine wineboot --init >/dev/null 2>&1
                WINEPREFIX=$template wineserver -w
                [ -f "$template/system.reg" ] && echo "$version" >"$template/.made-by"
            fi
        ) 9>"$template.lock"
        [ -f "$template/.made-by" ] && cp -a "$template" "$dir" && rm -f "$dir/.made-by"
    fi
    [ -f "$dir/system.reg" ] || { echo "wine could not initialise the prefix $dir" >&2; return 1; }
    export WINEPREFIX=$dir
}

# user_folder NAME: one of the user's folders (LOCALAPPDATA, APPDATA) as Windows names it.
user_folder() { wine cmd /c "echo %$1%" 2>/dev/null | tr -d '\r'; }

# The clock's settings, and the installer's entries in Apps & features and in the sign-in list.
VANTOR_KEY='HKCU\Software\Vantor\Vantor'
UNINSTALL='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantor'
RUN='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'

# wine_install_places: where the installer puts the clock in this prefix, for the tests that run
# it: programs_win and programs (the install folder as Windows and as Linux name it) and
# shortcut (the Start menu's).
wine_install_places() {
    programs_win="$(user_folder LOCALAPPDATA)\\Programs\\Vantor"
    programs=$(winepath -u "$programs_win" 2>/dev/null)
    shortcut=$(winepath -u "$(user_folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Vantor.lnk" 2>/dev/null)
}

# The files of an install, the uninstaller included.
installed_files() { (cd "$programs" 2>/dev/null && find . -type f | sed 's|^\./||' | sort); }

# check_removed WHEN: nothing of the install is left (the settings are the caller's to check).
check_removed() {
    local when=$1
    check_eq "$when: no file is left" "$(installed_files)" ""
    check "$when: its folder is gone" test ! -e "$programs"
    check "$when: the shortcut is gone" test ! -e "$shortcut"
    check_eq "$when: Apps & features no longer lists it" "$(reg_values "$UNINSTALL")" ""
    check_eq "$when: it no longer starts at sign-in" "$(reg_get "$RUN" Vantor)" ""
}

# wine_dll_path DIR...: folders where Windows looks for DLLs that are not beside the program.
wine_dll_path() {
    local d path=""
    for d in "$@"; do path+="${path:+;}$(winpath "$d")"; done
    export WINEPATH=$path
}

# wine_process NAME: the process id of the program NAME (vantor.exe) running in this prefix.
wine_process() {
    local pid
    for pid in $(pgrep -x "$1"); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
            { echo "$pid"; return 0; }
    done
    return 1
}

# wine_end: stops what is still running in the prefix and waits until the registry is written.
wine_end() {
    [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null
    [ -n "${WINEPREFIX:-}" ] && wineserver -w 2>/dev/null
    return 0
}

# wine_cmd EXE [ARGS...]: runs EXE through cmd.exe with every QT_* variable of this shell set,
# Qt's messages on stderr (a GUI program has no console otherwise), and returns its exit code.
# Arguments must not contain double quotes or percent signs, which cmd.exe would take apart.
wine_cmd() {
    local exe=$1 script name value arg
    shift
    script=$(mktemp --suffix=.cmd "${WINEPREFIX:?}/../run-XXXXXX")
    {
        echo '@echo off'
        [ -n "${QT_FORCE_STDERR_LOGGING+x}" ] || echo 'set QT_FORCE_STDERR_LOGGING=1'
        [ -n "${QT_QPA_FONTDIR+x}" ] || echo 'set QT_QPA_FONTDIR=C:\windows\Fonts'
        for name in $(compgen -e); do
            [[ $name == QT_* ]] || continue
            value=${!name}
            printf 'set "%s=%s"\n' "$name" "${value//%/%%}"
        done
        printf 'cd /d "%s"\n' "$(winpath "$(dirname "$exe")")"
        printf '"%s"' "$(winpath "$exe")"
        for arg in "$@"; do printf ' "%s"' "$arg"; done
        printf '\nexit %%ERRORLEVEL%%\n'
    } | sed 's/$/\r/' >"$script"
    wine cmd /c "$(winpath "$script")"
}

# ---- The program on a display (the tests that source tests/e2e/lib.sh too) ----

# reg_values KEY: "NAME TYPE DATA" for each value under KEY and its subkeys; nothing if absent.
reg_values() {
    wine reg query "$1" /s 2>/dev/null | tr -d '\r' | awk '/^    [^ ]/ {sub(/^    /, ""); print}' |
        sed -E 's/ {4}/ /g'
}
# reg_get KEY NAME: "TYPE DATA" of one value.
reg_get() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        awk -v n="$2" '$1 == n {$1 = ""; sub(/^ +/, ""); print}'
}

# run_vantor: starts the program in the folder pkg; VANTOR_PID is the process that waits for it.
run_vantor() {
    (cd "$pkg" && wine_cmd "$pkg/vantor.exe") >>"$E2E_DIR/vantor.log" 2>&1 &
    VANTOR_PID=$!
    E2E_PIDS+=("$VANTOR_PID")
}
# clock_window: the id of the mapped clock window, waiting up to 60 s for Wine to start.
clock_window() {
    local id
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name '^Vantor$' 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$VANTOR_PID" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
# visible_windows: how many windows are shown.
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
# menu_open ID: right-clicks the clock and succeeds once the menu, one more window, is shown.
menu_open() {
    local x y w h before
    read -r x y w h < <(geometry "$1")
    before=$(visible_windows)
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
    for _ in $(seq 100); do
        [ "$(visible_windows)" -gt "$before" ] && return 0
        sleep 0.1
    done
    return 1
}
# menu_closed COUNT: succeeds once no more than COUNT windows are shown.
menu_closed() {
    for _ in $(seq 100); do
        [ "$(visible_windows)" -le "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
# menu_exit ID: the menu's Exit, by its access key.
menu_exit() {
    menu_open "$1" || return 1
    xdotool key x
}

