#!/usr/bin/env bash
# run.sh FUZZER CORPUS RUNS ARTIFACTS: a fixed number of inputs from the committed corpus, with a
# fixed seed. New inputs go to a scratch folder, so the committed corpus stays as it is; an input
# that fails is kept in ARTIFACTS.
set -euo pipefail
fuzzer=$1 corpus=$2 runs=$3 artifacts=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$artifacts"
"$fuzzer" -runs="$runs" -seed=1 -max_len=4096 -artifact_prefix="$artifacts/" "$scratch" "$corpus"
