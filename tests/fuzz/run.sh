#!/usr/bin/env bash
# Builds the fuzz targets and fuzzes each for SECONDS (default 120), all at once: the whole
# program, seeded with the shipped examples and the test problems, the LP reader, seeded with its
# own texts, and the check of a student's work, seeded with works. Each target's log is
# build/fuzz/program.log, build/fuzz/lp.log and build/fuzz/work.log.
# A finding fails the run and leaves its input in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-120}
tests/fuzz/fuzzer_runtime.sh >/dev/null || { echo "fuzzing needs clang++ and its libFuzzer runtime"; exit 1; }
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
corpus=build/fuzz/corpus
mkdir -p "$corpus" build/fuzz/corpus-lp build/fuzz/corpus-work build/fuzz/findings
for seed in examples/*.txt tests/golden/*.txt; do cp "$seed" "$corpus/$(dirname "$seed" | tr / -)-$(basename "$seed")"; done
cp tests/fuzz/lp-seeds/*.lp build/fuzz/corpus-lp/
cp tests/fuzz/work-seeds/*.work build/fuzz/corpus-work/
# The targets at once, each on a core of its own.
./build/fuzz/dsimplex_fuzz -dict=tests/fuzz/dsimplex.dict -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix=build/fuzz/findings/ -print_final_stats=1 "$corpus" >build/fuzz/program.log 2>&1 &
program=$!
./build/fuzz/dsimplex_fuzz_lp -dict=tests/fuzz/lp.dict -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix=build/fuzz/findings/lp- -print_final_stats=1 build/fuzz/corpus-lp >build/fuzz/lp.log 2>&1 &
lp=$!
./build/fuzz/dsimplex_fuzz_work -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix=build/fuzz/findings/work- -print_final_stats=1 build/fuzz/corpus-work >build/fuzz/work.log 2>&1 &
work=$!
status=0
wait $program || status=1
wait $lp || status=1
wait $work || status=1
# A finding's report whole; otherwise the closing statistics.
for log in build/fuzz/program.log build/fuzz/lp.log build/fuzz/work.log; do
  echo "== $log"
  if [ $status -eq 0 ]; then tail -n 20 "$log"; else cat "$log"; fi
done
exit $status
