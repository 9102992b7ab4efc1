#!/usr/bin/env bash
# The installer as a user runs it: silently into a fresh Wine prefix, the installed clock started
# from where the installer put it and ended from its menu, then uninstalled silently.
# VANTOR_BIN names the setup program, VANTOR_VERSION the version it installs,
# VANTOR_WINE_TEMPLATE an optional prefix to copy instead of initialising one.
. "$(dirname "$0")/../e2e/lib.sh"
. "$(dirname "$0")/winelib.sh"
VANTOR_INSTALLER=$VANTOR_BIN
: "${VANTOR_VERSION:?VANTOR_VERSION must give the version it installs}"

installer_cleanup() {
    wine_end
    e2e_cleanup
}
trap installer_cleanup EXIT

start_display
wine_new_prefix "$E2E_DIR/prefix" "${VANTOR_WINE_TEMPLATE:-}" || { fail "no Wine prefix"; e2e_finish; }

wine_install_places

# The setup program asks Windows for no administrator: its manifest says so.
check "the installer runs as the user who starts it" grep -aq 'level="asInvoker"' "$VANTOR_INSTALLER"

wine "$(winpath "$VANTOR_INSTALLER")" /S >>"$E2E_DIR/setup.log" 2>&1
check_eq "the silent install ends with 0" "$?" 0
for f in vantor.exe Qt6Core.dll Qt6Widgets.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll \
         libstdc++-6.dll LICENSE.txt licenses/Qt-LGPL-3.txt translations/qtbase_de.qm uninstall.exe; do
    check "installed in the user's programs folder: $f" test -f "$programs/$f"
done
check "a Start menu shortcut" test -f "$shortcut"
# The link keeps the target's path as text.
check "the shortcut starts the installed program" \
    grep -aqF "Programs\\Vantor\\vantor.exe" <(tr -d '\0' <"$shortcut" 2>/dev/null)
check_eq "Apps & features shows Vantor" "$(reg_get "$UNINSTALL" DisplayName)" "REG_SZ Vantor"
check_eq "Apps & features shows the version" "$(reg_get "$UNINSTALL" DisplayVersion)" "REG_SZ $VANTOR_VERSION"
check_eq "Apps & features has the uninstaller" "$(reg_get "$UNINSTALL" UninstallString)" \
    "REG_SZ \"$programs_win\\uninstall.exe\""
check_eq "Apps & features can uninstall silently" "$(reg_get "$UNINSTALL" QuietUninstallString)" \
    "REG_SZ \"$programs_win\\uninstall.exe\" /S"
check_eq "the clock starts when the user signs in" "$(reg_get "$RUN" Vantor)" "REG_SZ \"$programs_win\\vantor.exe\""

# The installed clock runs, and Exit stores its position.
wine reg add "$VANTOR_KEY\\Options" /v Splash /t REG_SZ /d 0 /f >/dev/null 2>&1
pkg=$programs
run_vantor
if clock=$(clock_window); then
    pass "the installed clock shows"
    menu_exit "$clock"
    EXIT_CODE="still running"
    wait_exit 30
    check_eq "the installed clock ends from its menu" "$EXIT_CODE" "0"
else
    fail "the installed clock shows: $(cat "$E2E_DIR/vantor.log")"
fi
top=$(reg_get "$VANTOR_KEY\\Position" Top)
check "the installed clock stored its position ($top)" test -n "$top"

# The uninstaller runs a copy of itself from the temporary folder and returns at once: the
# prefix's server ends when that copy has.
wine "$(winpath "$programs/uninstall.exe")" /S >>"$E2E_DIR/setup.log" 2>&1
check_eq "the silent uninstall starts" "$?" 0
wineserver -w
check_removed "after the silent uninstall"
check_eq "the settings are kept" "$(reg_get "$VANTOR_KEY\\Position" Top)" "$top"
check_eq "the settings are kept whole" "$(reg_get "$VANTOR_KEY\\Options" Splash)" "REG_SZ 0"

e2e_finish
