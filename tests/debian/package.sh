#!/usr/bin/env bash
# The Debian package as a user gets it, in a throwaway Debian 12 system made here from Debian's
# own packages (mmdebstrap): installed with apt from nothing, upgraded from the previous build,
# removed and purged; inside.sh checks each step.
#   package.sh PACKAGE.deb [PREVIOUS.deb]
# PREVIOUS is the package the last build made (the user's installed one); it is given a version
# just below its own, so that installing PACKAGE is an upgrade even when the two carry the same
# version. VANTOR_DEBIAN_MIRROR names the archive (default: http://deb.debian.org/debian).
set -euo pipefail
here=$(dirname "$(realpath "$0")")
deb=$(realpath "${1:?usage: package.sh PACKAGE.deb [PREVIOUS.deb]}")
previous=$(realpath "${2:-$1}")
if [ "$(id -u)" -ne 0 ]; then
    echo "package.sh: making a Debian system to install into needs root" >&2
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/vantor-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/debs" "$work/repack"
cp "$deb" "$work/debs/vantor.deb"
dpkg-deb -R "$previous" "$work/repack"
old=$(sed -n 's/^Version: //p' "$work/repack/DEBIAN/control")
sed -i "s/^Version: .*/Version: $old~previous/" "$work/repack/DEBIAN/control"
dpkg-deb --root-owner-group -b "$work/repack" "$work/debs/previous.deb" >/dev/null

mirror=${VANTOR_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security=${mirror%/debian}/debian-security
# Only the checks' own tools are put in at first; the package's dependencies come through apt
# from the package itself, so a dependency it fails to declare is missing here.
mmdebstrap --variant=apt --quiet \
    --include=python3-gi,gir1.2-glib-2.0,desktop-file-utils,appstream \
    --customize-hook="copy-in $work/debs $here/inside.sh /tmp" \
    --customize-hook='chroot "$1" bash /tmp/inside.sh /tmp/debs' \
    bookworm /dev/null \
    "deb $mirror bookworm main" "deb $mirror bookworm-updates main" \
    "deb $security bookworm-security main"
