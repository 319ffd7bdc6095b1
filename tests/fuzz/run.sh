#!/usr/bin/env bash
# Builds the fuzz targets and fuzzes each for SECONDS (default 120): the whole program, seeded
# with the shipped examples and the test problems, then the LP reader, seeded with its own texts.
# A finding fails the run and leaves its input in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-120}
tests/fuzz/fuzzer_runtime.sh >/dev/null || { echo "fuzzing needs clang++ and its libFuzzer runtime"; exit 1; }
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
corpus=build/fuzz/corpus
mkdir -p "$corpus" build/fuzz/corpus-lp build/fuzz/findings
for seed in examples/*.txt tests/golden/*.txt; do cp "$seed" "$corpus/$(dirname "$seed" | tr / -)-$(basename "$seed")"; done
cp tests/fuzz/lp-seeds/*.lp build/fuzz/corpus-lp/
./build/fuzz/dsimplex_fuzz -dict=tests/fuzz/dsimplex.dict -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix=build/fuzz/findings/ -print_final_stats=1 "$corpus"
./build/fuzz/dsimplex_fuzz_lp -dict=tests/fuzz/lp.dict -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix=build/fuzz/findings/lp- -print_final_stats=1 build/fuzz/corpus-lp
