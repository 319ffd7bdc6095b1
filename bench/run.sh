#!/usr/bin/env bash
# Benchmarks dsimplex's report output, side by side in one run: both layouts of a dense 300-row
# problem with 300 + 300 columns whose numbers grow beyond six characters, run to the optimum,
# each against cat of the same bytes (the floor); dsimplex on a 200x400 problem that runs to its
# pass limit against a naive printf baseline formatting as many cells; then that problem family
# at three sizes, for the cost per output byte. Every command writes to /dev/null, and the
# commands of a round run one after another, so that the machine's load falls on all alike.
# Usage: bench/run.sh [RUNS] (default 7).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
bin=build/bench
# The report's own cost: the bench build's dsimplex leaves its exact check out while this is set
# (src/app/run_checks.cpp); one figure below times the check too.
export DSIMPLEX_BENCH_NO_CHECK=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Wall time of one run of a command, output to /dev/null, in microseconds.
micros() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 # dsimplex notes its pass limit on standard error
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ms() { awk -v t="$1" 'BEGIN { printf "%.0f ms", t / 1000 }'; }
peak_kib() {
  /usr/bin/time -v "$@" 2>&1 >/dev/null |
    awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }'
}
# Matrix, right-hand sides, basis, costs and evaluation row, 4 bytes each.
tableau_kib() { awk -v r="$1" -v c="$2" 'BEGIN { printf "%.0f", (r * c + 2 * r + 2 * c) * 4 / 1024 }'; }

# The wide problem: the same file, with the layout flag 0 appended for the compact layout.
"$bin/generate_wide_problem" 300 300 >"$work/wide_full.txt"
{
  cat "$work/wide_full.txt"
  echo 0
} >"$work/wide_compact.txt"
"$bin/generate_problem" 200 400 >"$work/p200.txt"
for name in wide_full wide_compact p200; do
  "$bin/dsimplex" "$work/$name.txt" >"$work/$name.out" 2>/dev/null
done
cells=$(tr -cd . <"$work/p200.out" | wc -c) # every number printed has one "."

for t in full checked cat_full compact cat_compact p200 naive; do : >"$work/t_$t"; done
for _ in $(seq "$runs"); do
  micros "$bin/dsimplex" "$work/wide_full.txt" >>"$work/t_full"
  micros env -u DSIMPLEX_BENCH_NO_CHECK "$bin/dsimplex" "$work/wide_full.txt" >>"$work/t_checked"
  micros cat "$work/wide_full.out" >>"$work/t_cat_full"
  micros "$bin/dsimplex" "$work/wide_compact.txt" >>"$work/t_compact"
  micros cat "$work/wide_compact.out" >>"$work/t_cat_compact"
  micros "$bin/dsimplex" "$work/p200.txt" >>"$work/t_p200"
  micros "$bin/naive_baseline" "$cells" >>"$work/t_naive"
done
for t in full checked cat_full compact cat_compact p200 naive; do
  declare "m_$t=$(median <"$work/t_$t")"
done

echo "machine: $(nproc) cores, $(uname -m); medians of $runs interleaved runs"
wide_tableau=$(tableau_kib 300 600)
for layout in full compact; do
  out="$work/wide_$layout.out"
  t_var="m_$layout"
  cat_var="m_cat_$layout"
  target=$([ "$layout" = full ] && echo 3.5 || echo 4)
  echo "300 rows, 300 + 300 columns, $layout layout: $(grep -c '^\[' "$out") reports," \
    "$(stat -c %s "$out") bytes, $(tail -n 1 "$out" | iconv -f cp1251 -t utf-8)"
  echo "  dsimplex > /dev/null      $(ms "${!t_var}")"
  echo "  cat of its output (floor) $(ms "${!cat_var}")"
  echo "  dsimplex / floor          $(ratio "${!t_var}" "${!cat_var}")   (target at most $target)"
  if [ "$layout" = full ]; then
    echo "  with its exact check      $(ms "$m_checked"), check / run" \
      "$(awk -v c="$m_checked" -v r="$m_full" 'BEGIN { printf "%.2f", (c - r) / r }')"
  fi
  echo "  peak memory               $(peak_kib env -u DSIMPLEX_BENCH_NO_CHECK "$bin/dsimplex" "$work/wide_$layout.txt") KiB;" \
    "tableau $wide_tableau KiB, limit 2 x tableau + 16 MiB = $((2 * wide_tableau + 16384)) KiB"
done
head -c 50000000 "$work/wide_full.out" | tr '|' '\n' >"$work/sample"
echo "  numbers wider than six characters in the first 50 MB of the full output:" \
  "$(awk '/\./ { n++; if (length($0) > 7) w++ } END { printf "%d of %d", w, n }' "$work/sample")"

p200_tableau=$(tableau_kib 200 400)
echo "200x400 full layout, to the pass limit: $(grep -c '^\[' "$work/p200.out") reports," \
  "$(stat -c %s "$work/p200.out") bytes, $cells numbers"
echo "  dsimplex > /dev/null      $(ms "$m_p200")"
echo "  naive printf baseline     $(ms "$m_naive")"
echo "  baseline / dsimplex       $(ratio "$m_naive" "$m_p200")   (target at least 30)"
echo "  peak memory               $(peak_kib env -u DSIMPLEX_BENCH_NO_CHECK "$bin/dsimplex" "$work/p200.txt") KiB;" \
  "tableau $p200_tableau KiB, limit 2 x tableau + 16 MiB = $((2 * p200_tableau + 16384)) KiB"

echo "cost per output byte by size:"
per_byte=()
for size in "50 100" "100 200" "200 400"; do
  set -- $size
  "$bin/generate_problem" "$1" "$2" >"$work/p.txt"
  size_bytes=$("$bin/dsimplex" "$work/p.txt" 2>/dev/null | wc -c)
  : >"$work/t_size"
  for _ in $(seq "$runs"); do micros "$bin/dsimplex" "$work/p.txt" >>"$work/t_size"; done
  t=$(median <"$work/t_size")
  per_byte+=("$(awk -v t="$t" -v b="$size_bytes" 'BEGIN { printf "%.3f", t * 1000 / b }')")
  echo "  ${1}x${2}: $size_bytes bytes, $(ms "$t"), ${per_byte[-1]} ns/byte"
done
echo "  largest / smallest        $(ratio "${per_byte[2]}" "${per_byte[0]}")   (target at most 1.3)"
