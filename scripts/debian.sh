#!/usr/bin/env bash
# Builds the Debian package with debhelper (dpkg-buildpackage -us -uc -b) from a copy of the
# tree in build-deb/, so that nothing lands beside the repository; has lintian check it (any
# error or warning fails); then installs, upgrades, removes and purges it in a throwaway Debian
# system (tests/debian/package.sh). Leaves build-deb/vantor_<version>_<arch>.deb.
#
# VANTOR_JOBS bounds the build's jobs (scripts/jobs.sh). VANTOR_DEBIAN_MIRROR names the archive
# the throwaway system is made from (default: http://deb.debian.org/debian). The last line counts
# the checks as ctest does: the build, lintian, and each check in the throwaway system.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh debian
. scripts/jobs.sh

out=$PWD/build-deb
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb=$out/vantor_${version}_${arch}.deb

# The package the last run built is the one a user upgrades from.
mkdir -p "$out/previous"
if [ -f "$deb" ]; then
    mv "$deb" "$out/previous/"
fi

rm -rf "$out/src" "$out"/*.deb "$out"/*.changes "$out"/*.buildinfo
mkdir -p "$out/src"
# Only what the repository holds (and new files not yet committed), never the build folders.
git ls-files -z --cached --others --exclude-standard | grep -zv '^build' |
    tar --null -cf - -T - | tar -xf - -C "$out/src"
(
    cd "$out/src"
    DEB_BUILD_OPTIONS="parallel=$build_jobs" dpkg-buildpackage -us -uc -b >"$out/build.log" 2>&1
) || { tail -40 "$out/build.log" >&2; echo "debian.sh: dpkg-buildpackage failed (build-deb/build.log)" >&2; exit 1; }
echo "Built $deb"

# Root is fine here: the test command runs as root on CI, and lintian says so on every run.
lintian --info --display-info --pedantic "$out/vantor_${version}_${arch}.changes" >"$out/lintian.log" 2>&1 ||
    { cat "$out/lintian.log" >&2; echo "debian.sh: lintian could not check the package" >&2; exit 1; }
grep -v '^running with root privileges' "$out/lintian.log" || true
if grep -q '^[EW]:' "$out/lintian.log"; then
    echo "debian.sh: lintian reports errors or warnings (build-deb/lintian.log)" >&2
    exit 1
fi
echo "lintian: no errors, no warnings"

# None after a first build (a fresh clone): ls then fails, which must not end the script.
previous=$(ls "$out"/previous/vantor_*_"$arch".deb 2>/dev/null | tail -1 || true)
# Making a Debian system to install into takes root, as installing packages does.
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
set +e
$sudo bash tests/debian/package.sh "$deb" "${previous:-$deb}" 2>&1 | tee "$out/package.log"
status=${PIPESTATUS[0]}
set -e
rm -f "$out"/previous/*.deb
failed=$(grep -c '^FAIL: ' "$out/package.log" || true)
total=$(($(grep -c '^PASS: ' "$out/package.log" || true) + failed + 2))
((status != 0 && failed == 0)) && failed=1
echo "$(((total - failed) * 100 / total))% tests passed, $failed tests failed out of $total"
exit "$status"
