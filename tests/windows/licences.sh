#!/usr/bin/env bash
# The Windows package's licence notes against the package itself: every DLL and plugin in the
# folder is named in licenses\README.txt, with its folder as a user sees it, and every DLL named
# there ships; the zip holds the same folder, README.txt and the licences included.
# VANTOR_PACKAGE_DIR names the package folder, VANTOR_PACKAGE_ZIP its zip.
set -uo pipefail
: "${VANTOR_PACKAGE_DIR:?VANTOR_PACKAGE_DIR must name the package folder}"
: "${VANTOR_PACKAGE_ZIP:?VANTOR_PACKAGE_ZIP must name the package zip}"
failures=0
pass() { echo "PASS: $1"; }
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

notes=$VANTOR_PACKAGE_DIR/licenses/README.txt
[ -f "$notes" ] || { echo "FAIL: no licenses/README.txt in the package"; exit 1; }
# The notes wrap their lists over lines; a name is a run of name characters ending in .dll.
named=$(tr -d '\r' <"$notes" | grep -oiE '[A-Za-z0-9_+\\-]+\.dll' | tr '\\' '/' | sort -u)
shipped=$(cd "$VANTOR_PACKAGE_DIR" && find . -iname '*.dll' | sed 's|^\./||' | sort -u)
[ -n "$shipped" ] || fail "the package holds DLLs"
for dll in $shipped; do
    if grep -qxiF "$dll" <<<"$named"; then pass "the notes name $dll"; else fail "the notes do not name $dll"; fi
done
for dll in $named; do
    if grep -qxiF "$dll" <<<"$shipped"; then pass "$dll, named in the notes, ships"; else fail "$dll is named in the notes but does not ship"; fi
done
# Each licence text the notes refer to is there.
for text in $(tr -d '\r' <"$notes" | grep -oE '[A-Za-z0-9.-]+\.txt' | sort -u); do
    if [ -f "$VANTOR_PACKAGE_DIR/licenses/$text" ] || [ -f "$VANTOR_PACKAGE_DIR/$text" ]; then
        pass "the licence text $text is in the package"
    else
        fail "the notes refer to $text, which is not in the package"
    fi
done

in_zip=$(/usr/bin/python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' \
    "$VANTOR_PACKAGE_ZIP" 2>/dev/null | grep -v '/$' | sed 's|^[^/]*/||' | sort)
in_folder=$(cd "$VANTOR_PACKAGE_DIR" && find . -type f | sed 's|^\./||' | sort)
if [ "$in_zip" = "$in_folder" ]; then pass "the zip holds the package folder"; else fail "the zip differs from the package folder: $(diff <(echo "$in_zip") <(echo "$in_folder") | grep '^[<>]' | head -5 | tr '\n' ' ')"; fi
for f in README.txt LICENSE.txt licenses/README.txt; do
    if grep -qxF "$f" <<<"$in_zip"; then pass "the zip holds $f"; else fail "the zip holds no $f"; fi
done
for topic in vantor.exe 'HKEY_CURRENT_USER\Software\Vantor' uninstall 'delete this folder'; do
    if grep -qiF "$topic" "$VANTOR_PACKAGE_DIR/README.txt"; then pass "README.txt tells of $topic"; else fail "README.txt says nothing of $topic"; fi
done

echo "$failures failed"
[ "$failures" -eq 0 ]
