#!/usr/bin/env bash
# Builds everything and runs every test: unit, widget and end-to-end in a Debug build, then the
# unit and widget tests again with AddressSanitizer and UndefinedBehaviorSanitizer, the Debian
# package, the fuzzers for a short run, and the Windows build under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
jobs=$(nproc)
# The test command's builds treat warnings as errors; users' builds (scripts/run.sh) only show them.
export VANTOR_WERROR=ON

# Installed under /usr, as a distribution does: the install test then sees Debian's library folder.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_INSTALL_PREFIX=/usr -DVANTOR_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The Debian package: built with debhelper, checked by lintian, then installed, upgraded, removed
# and purged in a throwaway Debian system.
VANTOR_JOBS=$jobs scripts/debian.sh

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTOR_SANITIZE=ON -DVANTOR_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE e2e

# The fuzzers, a short fixed run each from their committed corpus (scripts/fuzz.sh runs them long).
if command -v clang++ >/dev/null; then
    cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    cmake --build build-fuzz -j "$jobs"
    ctest --test-dir build-fuzz --output-on-failure -j "$jobs"
else
    echo "clang++ not found: the fuzzers are not built (scripts/deps.sh test installs it)"
fi

# The Windows program and its tests, cross-built and run under Wine.
scripts/windows.sh
