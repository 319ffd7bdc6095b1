#!/usr/bin/env bash
# The exact check's cost against the run it checks, measured in one process side by side
# (bench/check_cost.cpp): the examples, then bench/generate_problem (runs to its pass limit, so
# the check finds the optimum itself) and bench/generate_wide_problem (dense bases, to the
# optimum) at sizes up to the check's bound, five seeds each; the median and the largest ratio.
# Usage: bench/check_cost.sh [CHECK_COST] (default: the bench preset's, built first).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 0 ]; then
  cost=$1
else
  cmake --preset bench >/dev/null
  cmake --build --preset bench >/dev/null
  cost=build/bench/check_cost
fi
gen=build/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ratio_of() { "$cost" "$1" 5 | awk '/check \/ run/ { print $NF }'; }
finding_of() { "$cost" "$1" 1 | head -n 1 | sed 's/^[^:]*: //'; }

echo "machine: $(nproc) cores, $(uname -m); check / run, medians of 5 rounds each"
for example in examples/maximise.txt examples/dual_then_primal.txt; do
  echo "  $example: $(ratio_of "$example") ($(finding_of "$example"))"
done
for family in "generate_problem 20 200" "generate_wide_problem 58 58" "generate_problem 100 200" \
  "generate_problem 100 300" "generate_wide_problem 100 100" "generate_problem 200 400" \
  "generate_problem 300 600" "generate_wide_problem 300 300"; do
  set -- $family
  ratios=()
  for seed in 1 2 3 4 5; do
    "$gen/$1" "$2" "$3" "$seed" >"$work/p.txt"
    ratios+=("$(ratio_of "$work/p.txt")")
  done
  summary=$(printf '%s\n' "${ratios[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "median %s, largest %s", v[3], v[5] }')
  echo "  $1 $2 $3: $summary ($(finding_of "$work/p.txt"))"
done
