#!/usr/bin/env bash
# Builds everything and runs every test, stage by stage: the formatting of the sources; unit,
# widget and end-to-end tests in a Debug build; the Debian package; the unit and widget tests
# again with AddressSanitizer and UndefinedBehaviorSanitizer; the fuzzers for a short run; the Windows build
# under Wine. Every stage runs whatever an earlier one did, so one failure hides nothing else.
# At the end one line a stage (its tests passed and failed, its time) and the total on the last
# line; the exit status is non-zero when anything failed. VANTOR_JOBS=N bounds the jobs to N
# cores' worth (scripts/jobs.sh).
set -uo pipefail
cd "$(dirname "$0")/.."
if ! scripts/deps.sh test windows; then
    echo "scripts/deps.sh could not install what the tests need"
    echo "0 passed, 1 failed"
    exit 1
fi
. scripts/jobs.sh
echo "Jobs: $build_jobs for builds, $test_jobs for tests (an end-to-end test counts as two), of $cores cores"
# The test command's builds treat warnings as errors; users' builds (scripts/run.sh) only show them.
export VANTOR_WERROR=ON

logs=$(mktemp -d "${TMPDIR:-/tmp}/vantor-test.XXXXXX")
trap 'rm -rf "$logs"' EXIT
summary=()
total_passed=0
total_failed=0

# stage NAME FUNCTION: runs FUNCTION with its output shown and kept; the stage's counts are
# the sum of the "N tests failed out of M" lines of its ctest runs and of the format check's
# "N files formatted, M not" (scripts that are not ctest end with a ctest-like line). A stage that fails without a count of its own (a build that
# breaks) counts as one failure. A stage that hangs is stopped after stage_limit seconds, with
# everything it started, so that the stages after it still run and CI still gets the report.
stage_limit=1800
stage() {
    local name=$1 fn=$2 began=$SECONDS status passed failed
    echo "==== $name"
    timeout -k 30 "$stage_limit" bash -c "$fn" 2>&1 | tee "$logs/$name.log"
    status=${PIPESTATUS[0]}
    if ((status == 124 || status == 137)); then
        echo "stage $name did not end within $((stage_limit / 60)) minutes: stopped" | tee -a "$logs/$name.log"
    fi
    read -r passed failed < <(awk '
        / tests failed out of / {p += $NF - $(NF - 5); f += $(NF - 5)}
        /^No tests were found/ {f++}
        /^[0-9]+ files? formatted, [0-9]+ not$/ {p += $1; f += $4}
        END {print p + 0, f + 0}' "$logs/$name.log")
    ((status != 0 && failed == 0)) && failed=1
    total_passed=$((total_passed + passed))
    total_failed=$((total_failed + failed))
    summary+=("$(printf '%-10s %4d passed, %3d failed, %-6s %5d s' "$name" "$passed" "$failed" \
        "$( ((status == 0 && failed == 0)) && echo ok || echo FAILED)" $((SECONDS - began)))")
}

# Every tracked C++ file as clang-format 14 formats it with the root .clang-format.
format() {
    local file bad=0 good=0
    while IFS= read -r -d '' file; do
        if clang-format --dry-run -Werror "$file" 2>&1 | head -5; [ "${PIPESTATUS[0]}" -eq 0 ]; then
            good=$((good + 1))
        else
            echo "not formatted: $file (clang-format -i $file)"
            bad=$((bad + 1))
        fi
    done < <(git ls-files -z -- '*.cpp' '*.h')
    echo "$good files formatted, $bad not"
    ((bad == 0))
}

# Installed under /usr, as a distribution does: the install test then sees Debian's library folder.
debug() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_INSTALL_PREFIX=/usr -DVANTOR_WERROR=ON >/dev/null &&
        cmake --build build -j "$build_jobs" &&
        ctest --test-dir build --output-on-failure -j "$test_jobs"
}

# The Debian package: built with debhelper, checked by lintian, then installed, upgraded, removed
# and purged in a throwaway Debian system.
debian() { scripts/debian.sh; }

sanitizer() {
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTOR_SANITIZE=ON -DVANTOR_WERROR=ON >/dev/null &&
        cmake --build build-asan -j "$build_jobs" &&
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
            ctest --test-dir build-asan --output-on-failure -j "$test_jobs" -LE e2e
}

# A short fixed run of each fuzzer from its committed corpus (scripts/fuzz.sh runs them long).
fuzz() {
    command -v clang++ >/dev/null || { echo "clang++ not found (scripts/deps.sh test installs it)"; return 1; }
    cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null &&
        cmake --build build-fuzz -j "$build_jobs" &&
        ctest --test-dir build-fuzz --output-on-failure -j "$test_jobs"
}

# The Windows program and its tests, cross-built and run under Wine.
windows() { scripts/windows.sh; }

# The stages run in a shell of their own (under timeout), which needs these.
export -f format debug debian sanitizer fuzz windows
export build_jobs test_jobs

stage format format
stage debug debug
stage debian debian
stage sanitizer sanitizer
stage fuzz fuzz
stage windows windows

echo "==== summary"
printf '%s\n' "${summary[@]}"
echo "$total_passed passed, $total_failed failed"
((total_failed == 0))
