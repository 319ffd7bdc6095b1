#!/usr/bin/env bash
# Benchmarks dsimplex's report output, side by side in one run: dsimplex on a dense 200x400
# problem that runs to its pass limit, writing to /dev/null; the same bytes copied by cat (the
# floor); and a naive printf baseline formatting as many cells. Then the same problem family at
# three sizes, for the cost per output byte. Usage: bench/run.sh [RUNS] (default 7).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
bin=build/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Wall time of one run of a command, output to /dev/null, in microseconds.
micros() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

"$bin/generate_problem" 200 400 >"$work/p200.txt"
"$bin/dsimplex" "$work/p200.txt" >"$work/out200.txt"
bytes=$(stat -c %s "$work/out200.txt")
cells=$(tr -cd . <"$work/out200.txt" | wc -c)  # every number printed has one "."
reports=$(grep -c '^\[' "$work/out200.txt")

: >"$work/t_dsimplex"
: >"$work/t_cat"
: >"$work/t_naive"
for _ in $(seq "$runs"); do
  micros "$bin/dsimplex" "$work/p200.txt" >>"$work/t_dsimplex"
  micros cat "$work/out200.txt" >>"$work/t_cat"
  micros "$bin/naive_baseline" "$cells" >>"$work/t_naive"
done
t_dsimplex=$(median <"$work/t_dsimplex")
t_cat=$(median <"$work/t_cat")
t_naive=$(median <"$work/t_naive")
peak_kib=$(/usr/bin/time -v "$bin/dsimplex" "$work/p200.txt" 2>&1 >/dev/null |
  awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }')
tableau_kib=$(awk 'BEGIN { printf "%.0f", (200 * 400 + 200 * 2 + 400 * 2) * 4 / 1024 }')

echo "machine: $(nproc) cores, $(uname -m); medians of $runs runs side by side"
echo "200x400 full layout: $reports reports, $bytes bytes, $cells numbers"
echo "  dsimplex > /dev/null      $((t_dsimplex / 1000)) ms"
echo "  cat of its output (floor) $((t_cat / 1000)) ms"
echo "  naive printf baseline     $((t_naive / 1000)) ms"
echo "  dsimplex / floor          $(ratio "$t_dsimplex" "$t_cat")   (target at most 5)"
echo "  baseline / dsimplex       $(ratio "$t_naive" "$t_dsimplex")   (target at least 30)"
echo "  peak memory               $peak_kib KiB; tableau $tableau_kib KiB," \
  "limit 2 x tableau + 16 MiB = $((2 * tableau_kib + 16384)) KiB"

echo "cost per output byte by size:"
per_byte=()
for size in "50 100" "100 200" "200 400"; do
  set -- $size
  "$bin/generate_problem" "$1" "$2" >"$work/p.txt"
  size_bytes=$("$bin/dsimplex" "$work/p.txt" | wc -c)
  : >"$work/t_size"
  for _ in $(seq "$runs"); do micros "$bin/dsimplex" "$work/p.txt" >>"$work/t_size"; done
  t=$(median <"$work/t_size")
  per_byte+=("$(awk -v t="$t" -v b="$size_bytes" 'BEGIN { printf "%.3f", t * 1000 / b }')")
  echo "  ${1}x${2}: $size_bytes bytes, $((t / 1000)) ms, ${per_byte[-1]} ns/byte"
done
echo "  largest / smallest        $(ratio "${per_byte[2]}" "${per_byte[0]}")   (target at most 1.3)"
