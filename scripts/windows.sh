#!/usr/bin/env bash
# Builds the Windows program and its tests with MinGW-w64 against the Qt for Windows in the shared
# toolchains folder, and runs them under Wine: every unit and widget test of the CMake project on
# the offscreen platform, each in a fresh Wine prefix, then the packaged program on a virtual X
# display with the "windows" platform and sound, and the installer in a fresh prefix. Leaves
# build-win/Vantor-<version>-win64.zip and, beside it, build-win/Vantor-<version>-win64-setup.exe.
#
# VANTOR_SHARED_DIR names the shared folder (default: "shared" beside the repository).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test windows

if [ -z "${VANTOR_SHARED_DIR:-}" ]; then
    VANTOR_SHARED_DIR=$(realpath -m ../shared)
    # A linked worktree sits elsewhere; the folder beside the main worktree is the one meant.
    if [ ! -d "$VANTOR_SHARED_DIR/toolchains" ] && common=$(git rev-parse --path-format=absolute --git-common-dir 2>/dev/null); then
        VANTOR_SHARED_DIR=$(realpath -m "$(dirname "$common")/../shared")
    fi
fi
if [ ! -f "$VANTOR_SHARED_DIR/toolchains/qt-6.4.2-mingw64.tar.xz" ]; then
    echo "windows.sh: no $VANTOR_SHARED_DIR/toolchains/qt-6.4.2-mingw64.tar.xz;" \
         "set VANTOR_SHARED_DIR to the folder that holds toolchains/" >&2
    exit 1
fi

. scripts/jobs.sh
cmake -S . -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw64-toolchain.cmake" -DVANTOR_SHARED_DIR="$VANTOR_SHARED_DIR" \
    -DVANTOR_WERROR="${VANTOR_WERROR:-OFF}" >/dev/null
cmake --build build-win -j "$build_jobs"
ctest --test-dir build-win --output-on-failure -j "$test_jobs"
