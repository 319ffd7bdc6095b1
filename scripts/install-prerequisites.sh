#!/bin/sh
# Installs, on Debian or Ubuntu, what building dsimplex needs and is not there yet: cmake, g++,
# ninja and Boost's headers; with --tests also GoogleTest, GLPK's glpsol and Python; and any
# further Debian packages named on the command line. Installs as root, or through sudo when run by another user; does nothing when all is there.
#
#   scripts/install-prerequisites.sh [--tests] [PACKAGE...]
set -eu

need=""
command -v cmake >/dev/null 2>&1 || need="$need cmake"
command -v g++ >/dev/null 2>&1 || need="$need g++"
command -v ninja >/dev/null 2>&1 || need="$need ninja-build"
# Boost.Multiprecision, header only: the exact numbers of the LP input.
[ -f /usr/include/boost/multiprecision/cpp_int.hpp ] || need="$need libboost-dev"
if [ "${1:-}" = "--tests" ]; then
  shift
  [ -f /usr/include/gtest/gtest.h ] || need="$need libgtest-dev"
  # The LP input's peer test solves the same LPs with GLPK's glpsol, driven from Python.
  command -v glpsol >/dev/null 2>&1 || need="$need glpk-utils"
  command -v python3 >/dev/null 2>&1 || need="$need python3"
  # The --json output is validated against its schema by Python's jsonschema; the test takes it
  # from the python3 on PATH or, failing that, from Debian's.
  python3 -c "import jsonschema" >/dev/null 2>&1 || /usr/bin/python3 -c "import jsonschema" >/dev/null 2>&1 ||
    need="$need python3-jsonschema"
fi
for package in "$@"; do
  dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed ||
    need="$need $package"
done
[ -z "$need" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=""
elif command -v sudo >/dev/null 2>&1; then
  as_root="sudo"
else
  echo "install-prerequisites: missing:$need; run this as root, or install sudo" >&2
  exit 1
fi
if ! command -v apt-get >/dev/null 2>&1; then
  echo "install-prerequisites: missing:$need; install them with this system's package manager" >&2
  exit 1
fi
echo "install-prerequisites: installing$need" >&2
# The package names are words; $need is split on purpose.
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $need
