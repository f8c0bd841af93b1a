#!/usr/bin/env bash
# Checks build_tree of scripts/lib.sh on a tiny CMake project in a scratch
# folder: a folder is configured anew whenever the options asked for differ
# from those it was configured with, and then holds exactly those (an option
# asked for before and not now goes back to its default); with the same
# options it is only built again.
#
# Usage: build-tree.sh LIB_SH
set -euo pipefail

lib=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# Each configure adds a line to configures.log; each build one to builds.log.
cat >CMakeLists.txt <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(BuildTreeProbe NONE)
option(PROBE_WERROR "An option off by default" OFF)
option(PROBE_TESTS "An option on by default" ON)
file(APPEND ${CMAKE_SOURCE_DIR}/configures.log "configure\n")
add_custom_target(probe ALL COMMAND ${CMAKE_COMMAND} -E echo build >>${CMAKE_SOURCE_DIR}/builds.log)
CMAKE
source "$lib"

configures() { wc -l <configures.log 2>/dev/null || echo 0; }
builds() { wc -l <builds.log 2>/dev/null || echo 0; }
cached() {  # OPTION: its value in the folder's cache
  sed -n "s/^$1:BOOL=//p" build/CMakeCache.txt
}

# Each step: the options asked for, then the configures and builds counted
# so far, and the two options' values in the cache after it.
steps=(
  "-DPROBE_TESTS=OFF|1|1|OFF|OFF"                       # first configure
  "-DPROBE_TESTS=OFF|1|2|OFF|OFF"                       # same options: built only
  "-DPROBE_WERROR=ON|2|3|ON|ON"                         # PROBE_TESTS back to ON
  "-DPROBE_WERROR=ON|2|4|ON|ON"
  "-DPROBE_WERROR=ON -DPROBE_TESTS=OFF|3|5|ON|OFF"      # one option added
  "-DPROBE_TESTS=OFF -DPROBE_WERROR=ON|4|6|ON|OFF"      # another order is another list
  "|5|7|OFF|ON"                                         # no options: all defaults
  "|5|8|OFF|ON"
)
for step in "${steps[@]}"; do
  IFS='|' read -r options want_configures want_builds want_werror want_tests <<<"$step"
  # shellcheck disable=SC2086  # the options are split into words on purpose
  build_tree build $options >/dev/null
  [ "$(configures)" -eq "$want_configures" ] ||
    fail "[$options]: $(configures) configures so far, not $want_configures"
  [ "$(builds)" -eq "$want_builds" ] || fail "[$options]: $(builds) builds so far, not $want_builds"
  [ "$(cached PROBE_WERROR)" = "$want_werror" ] ||
    fail "[$options]: PROBE_WERROR is '$(cached PROBE_WERROR)', not $want_werror"
  [ "$(cached PROBE_TESTS)" = "$want_tests" ] ||
    fail "[$options]: PROBE_TESTS is '$(cached PROBE_TESTS)', not $want_tests"
done

# A folder whose configure failed half-way has no record of its options:
# it is configured again, even with the same options.
rm build/build.ninja
build_tree build >/dev/null
[ "$(configures)" -eq 6 ] || fail "a folder without build.ninja is not configured again"
echo 'message(FATAL_ERROR "broken")' >>CMakeLists.txt
if (build_tree build -DPROBE_WERROR=ON >/dev/null 2>&1); then
  fail "a configure that fails is not reported"
fi
[ ! -f build/configured-options.txt ] || fail "a failed configure leaves its options recorded"

[ "$failures" -eq 0 ] || exit 1
echo "build_tree: configured again on each change of the options, built only otherwise"
