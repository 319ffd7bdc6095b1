#!/bin/sh
# Windows programs under Wine, in the prefix PREFIX:
#   wine.sh PREFIX start        start a persistent Wine server and make the prefix ready
#   wine.sh PREFIX run PROGRAM [ARGUMENT...]
#   wine.sh PREFIX stop
# Started once before the tests, the server and the prefix's services are not started again by
# every test, which would cost each several seconds.
set -eu
WINEPREFIX=$1
WINEDEBUG=-all
# No prompts to install .NET or the HTML engine into a fresh prefix.
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
# Debian 12 keeps the 64-bit loader out of PATH.
for wine in /usr/lib/wine/wine64 "$(command -v wine64 || true)" "$(command -v wine || true)"; do
  [ -x "$wine" ] && break
done
server=$(dirname "$wine")/wineserver
[ -x "$server" ] || server=wineserver
case $2 in
start)
  mkdir -p "$WINEPREFIX"
  # A server still running in this prefix (the one the test discovery left for its last seconds,
  # or one a stopped run left) would refuse the persistent one.
  "$server" -k </dev/null >/dev/null 2>&1 || true
  # The server and the services outlive this script: keep them off the caller's pipes.
  "$server" -p </dev/null >/dev/null 2>&1
  "$wine" wineboot --init </dev/null >/dev/null 2>&1
  ;;
run)
  shift 2
  # A first run outside the tests (their discovery in the build) makes the prefix itself.
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    "$wine" wineboot --init </dev/null >/dev/null 2>&1
  fi
  exec "$wine" "$@"
  ;;
stop)
  "$server" -k </dev/null >/dev/null 2>&1 || true
  ;;
*)
  echo "wine.sh: unknown command $2" >&2
  exit 2
  ;;
esac
