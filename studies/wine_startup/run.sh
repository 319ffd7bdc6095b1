#!/usr/bin/env bash
# Starts a fresh Wine prefix COUNT times (default 20) the way the windows test preset meets one,
# and prints each start-up's outcome and time, then how many failed and how many programs
# wine.sh started again because Wine never started them:
#   the test discovery's first run makes the prefix (with -s it is skipped, and `wine.sh start`
#   makes the prefix, as after `rm -rf build/windows/wine`), `wine.sh start` starts the shared
#   server, 2 x JOBS runs of dsimplex.exe on the shipped example, JOBS at a time (default 4, as
#   ctest runs the tests), must each print the expected report, and `wine.sh stop` ends the
#   server.
#
#   studies/wine_startup/run.sh [-s] [-j JOBS] [COUNT [WINE_SH]]
#
# Needs the windows preset built (build/windows). WINE_SH (default cmake/wine.sh) is the start-up
# procedure measured, for example an older one from `git show COMMIT:cmake/wine.sh`.
set -uo pipefail
cd "$(dirname "$0")/../.."
discovery=yes
jobs=4
while getopts sj: option; do
  case $option in
  s) discovery=no ;;
  j) jobs=$OPTARG ;;
  *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
count=${1:-20}
wine_sh=$(realpath "${2:-cmake/wine.sh}")
build=$PWD/build/windows
[ -x "$build/dsimplex.exe" ] || { echo "build the windows preset first"; exit 1; }
prefix=$build/wine-startup-study
expected=tests/golden/textbook.expected
example=examples/textbook.txt
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

trial() {
  local why=""
  rm -rf "$prefix" "$prefix.lock"
  if [ $discovery = yes ]; then
    timeout 120 "$wine_sh" "$prefix" run "$build/dsimplex_tests.exe" --gtest_list_tests \
      >/dev/null 2>&1 || why="discovery failed"
  fi
  [ -z "$why" ] && { timeout 120 "$wine_sh" "$prefix" start >/dev/null 2>&1 || why="start failed"; }
  if [ -z "$why" ]; then
    rm -f "$scratch"/fail.*
    for i in $(seq $((2 * jobs))); do
      (timeout 60 "$wine_sh" "$prefix" run "$build/dsimplex.exe" "$example" 2>"$scratch/err.$i" |
        tr -d '\r' >"$scratch/out.$i"
        [ "${PIPESTATUS[0]}" -eq 0 ] && cmp -s "$scratch/out.$i" "$expected" ||
          touch "$scratch/fail.$i") &
      [ $((i % jobs)) -eq 0 ] && wait
    done
    wait
    compgen -G "$scratch/fail.*" >/dev/null &&
      why="runs failed: $(ls "$scratch" | grep -c fail) of $((2 * jobs))"
    # Programs that Wine never started and wine.sh started again.
    restarted=$(cat "$scratch"/err.* | grep -c 'never started; starting it again' || true)
    [ "$restarted" -eq 0 ] || echo "$restarted" >>"$scratch/restarts"
  fi
  timeout 60 "$wine_sh" "$prefix" stop >/dev/null 2>&1 || why="$why; stop failed"
  echo "$why"
}

failed=0
: >"$scratch/restarts"
for n in $(seq "$count"); do
  start=$(date +%s.%N)
  why=$(trial)
  seconds=$(echo "$(date +%s.%N) - $start" | bc)
  if [ -z "$why" ]; then
    printf '%2d ok   %5.1f s\n' "$n" "$seconds"
  else
    printf '%2d FAIL %5.1f s  %s\n' "$n" "$seconds" "$why"
    failed=$((failed + 1))
  fi
done
rm -rf "$prefix" "$prefix.lock"
echo "failed: $failed of $count; programs started again: $(awk '{ n += $1 } END { print n + 0 }' "$scratch/restarts"); load: $(cut -d' ' -f1-3 /proc/loadavg)"
