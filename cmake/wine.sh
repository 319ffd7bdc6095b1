#!/bin/sh
# Windows programs under Wine, in the prefix PREFIX:
#   wine.sh PREFIX start        make the prefix ready and start a persistent Wine server on it
#   wine.sh PREFIX run PROGRAM [ARGUMENT...]   (started again if Wine never started it)
#   wine.sh PREFIX stop
# Started once before the tests, the server and the prefix's services are not started again by
# every test, which would cost each several seconds.
set -eu
WINEPREFIX=$1
WINEDEBUG=-all
# No prompts to install .NET or the HTML engine into a fresh prefix, and no menu entries or file
# associations written into the user's home.
WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
# The programs are console programs: no window on the user's screen, and no wait on a display
# that does not answer.
unset DISPLAY WAYLAND_DISPLAY
# Debian 12 keeps the 64-bit loader out of PATH.
for wine in /usr/lib/wine/wine64 "$(command -v wine64 || true)" "$(command -v wine || true)"; do
  [ -x "$wine" ] && break
done
server=$(dirname "$wine")/wineserver
[ -x "$server" ] || server=wineserver

# A prefix is made whole before any program runs in it, by one caller at a time. wineboot returns
# while the prefix's services still write to it, and the registry reaches the disk only when the
# server exits, so the prefix counts as made once that server is gone and system.reg exists.
# Without that wait a program started next finds no system.reg and makes the prefix again, while
# the services of the first making still run.
make_prefix() {
  mkdir -p "$WINEPREFIX"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    "$wine" wineboot --init </dev/null >/dev/null 2>&1
    "$server" -w
  fi
  exec 9>&-
}

case $2 in
start)
  # A server still running in this prefix (the one the test discovery left for its last seconds,
  # or one a stopped run left) would refuse the persistent one: kill it and wait until it is gone.
  "$server" -k </dev/null >/dev/null 2>&1 || true
  "$server" -w
  make_prefix
  # The server and the services outlive this script: keep them off the caller's pipes.
  "$server" -p </dev/null >/dev/null 2>&1
  "$wine" wineboot --init </dev/null >/dev/null 2>&1
  ;;
run)
  shift 2
  # A first run outside the tests (their discovery in the build) makes the prefix itself.
  [ -f "$WINEPREFIX/system.reg" ] || make_prefix
  # On a loaded machine Wine at times ends a program it never started: nothing on either
  # channel and a failing status, within a fraction of a second. A test program that started
  # prints at once ("Running main() from ..."), so only a run that printed nothing at all is
  # started again, at most twice and each time said on standard error; any other failure stands.
  # Standard output passes through as it comes; standard error follows each try.
  seen=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
  trap 'rm -f "$seen" "$seen.err" "$seen.status"' EXIT
  try=1
  while :; do
    started=$(date +%s.%N)
    { "$wine" "$@" 2>"$seen.err" && echo 0 >"$seen.status" || echo $? >"$seen.status"; } |
      tee "$seen"
    cat "$seen.err" >&2
    status=$(cat "$seen.status")
    if [ "$status" -eq 0 ] || [ -s "$seen" ] || [ -s "$seen.err" ] || [ $try -gt 2 ]; then break; fi
    echo "wine.sh: $(basename "$1") printed nothing and ended with status $status after" \
      "$(awk -v from="$started" -v to="$(date +%s.%N)" 'BEGIN { printf "%.2f", to - from }') s," \
      "so it never started; starting it again ($try of 2)" >&2
    try=$((try + 1))
  done
  exit "$status"
  ;;
stop)
  "$server" -k </dev/null >/dev/null 2>&1 || true
  "$server" -w
  ;;
*)
  echo "wine.sh: unknown command $2" >&2
  exit 2
  ;;
esac
