#!/bin/sh
# A long run of the desktop monkey, outside the test command: the same test
# as CI's short run, for as many steps as asked, with its figures (steps,
# time, presses, error boxes, resident memory after the warm-up and at the
# end) printed at its end. A failure prints its seed and shortest run.
#
# Usage: bench/monkey-long.sh BUILD [STEPS] [SEED]
#   BUILD  a Qt build folder (build), or a Windows one (build-win64 runs under
#          wine64, build-win32 under wine32), each built with its tests
#   STEPS  default 1000000;  SEED  default the CI run's seed
# The waits between steps (up to 250 ms) are cut to a tenth, so that a
# million steps take hours, not days; NAHODNA_MONKEY_WAIT_PERCENT=100 keeps them.
set -eu
export NAHODNA_MONKEY_WAIT_PERCENT="${NAHODNA_MONKEY_WAIT_PERCENT:-10}"
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
export NAHODNA_MONKEY_STEPS="${2:-1000000}"
[ -n "${3:-}" ] && export NAHODNA_MONKEY_SEED="$3"
export LC_ALL=C.UTF-8
filter=--gtest_filter=MonkeyTest.*
cd "$root/tests/monkey"
if [ -x "$build/tests/monkey/monkey_tests" ]; then
  QT_QPA_PLATFORM=offscreen exec "$build/tests/monkey/monkey_tests" "$filter"
fi
program="$build/tests/monkey/monkey_tests.exe"
[ -f "$program" ] || { echo "no monkey in $build: build it with its tests" >&2; exit 1; }
case $(basename "$build") in
  *win32*) loader=/usr/lib/wine/wine ;;
  *) loader=$(command -v wine64 || echo /usr/lib/wine/wine64) ;;
esac
run="$root/tests/win32/wine-run.sh $build/wineprefix $loader $program $filter"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" $run
fi
exec $run
