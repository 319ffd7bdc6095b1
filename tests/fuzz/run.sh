#!/usr/bin/env bash
# Builds the fuzz target and fuzzes the whole program for SECONDS (default 120), seeded with
# the shipped examples and the test problems. A finding fails the run and leaves its input in
# build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-120}
tests/fuzz/fuzzer_runtime.sh >/dev/null || { echo "fuzzing needs clang++ and its libFuzzer runtime"; exit 1; }
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
corpus=build/fuzz/corpus
mkdir -p "$corpus" build/fuzz/findings
for seed in examples/*.txt tests/golden/*.txt; do cp "$seed" "$corpus/$(dirname "$seed" | tr / -)-$(basename "$seed")"; done
./build/fuzz/dsimplex_fuzz -dict=tests/fuzz/dsimplex.dict -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix=build/fuzz/findings/ -print_final_stats=1 "$corpus"
