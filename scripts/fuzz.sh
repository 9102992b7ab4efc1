#!/usr/bin/env bash
# Runs every fuzzer of tests/fuzz/ for long: scripts/fuzz.sh [SECONDS-EACH] (default 900).
# Each keeps a growing corpus in build-fuzz/corpus/<name> (seeded from the committed one) and
# leaves any input that fails in build-fuzz/artifacts/. Prints the executions and findings.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
seconds=${1:-900}
cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz
mkdir -p build-fuzz/artifacts build-fuzz/logs
status=0
for source in tests/fuzz/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    mkdir -p "build-fuzz/corpus/$name"
    log=build-fuzz/logs/$name.log
    found_before=$(ls build-fuzz/artifacts | wc -l)
    nice -n 10 "build-fuzz/$name" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
        -artifact_prefix=build-fuzz/artifacts/ "build-fuzz/corpus/$name" "tests/fuzz/corpus/$name" \
        >"$log" 2>&1 || status=1
    runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log" | tail -1)
    found=$(( $(ls build-fuzz/artifacts | wc -l) - found_before ))
    echo "$name: ${runs:-?} executions in ${seconds} s, corpus $(ls "build-fuzz/corpus/$name" | wc -l) inputs, $found failing input(s)"
    grep -E "violated|ERROR: |runtime error" "$log" | head -5 || true
done
exit $status
