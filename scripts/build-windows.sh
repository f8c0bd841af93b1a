#!/bin/sh
# Builds the Windows executables with mingw-w64, for x86_64 and for i686, and
# runs the x86_64 tests under wine64: in a wine prefix inside the build
# folder, with wine's messages silenced, inside Xvfb when there is no display.
# This kernel cannot run 32-bit programs, so the i686 build is built only.
#
# Usage: scripts/build-windows.sh [BUILD_ROOT]   (default: the folder above the project)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
builds=${1:-$(dirname "$root")}
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -x "$wine64" ] || { echo "wine64 is missing: apt-get install wine64" >&2; exit 1; }

configure_and_build() {  # ARCH DIR
  cmake -S "$root" -B "$2" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-$1.cmake" \
    -DCMAKE_BUILD_TYPE=Release
  cmake --build "$2"
  # The program reads its text files from its working directory: they go beside the .exe.
  cp "$root"/data/t10_*.txt "$2/app/"
}

configure_and_build x86_64 "$builds/build-win64"
configure_and_build i686 "$builds/build-win32"

# The prefix is made before the tests, so that its first start is not
# counted against the test discovery's time limit. Wine keeps the display it
# was first started with, so both run on the same display.
# A wine server of this prefix still running from an earlier run keeps its
# display; it is waited for first.
WINEPREFIX="$builds/build-win64/wineprefix" "$(dirname "$wine64")/wineserver" -w || true
# Each test case is a process of its own; a wine server that stays up for
# the whole run spares each of them the server's start and stop.
wineserver="WINEPREFIX=$builds/build-win64/wineprefix $(dirname "$wine64")/wineserver"
# wine's own processes are started again under that server before the
# tests, so that no test's start waits for them.
wineboot="$root/tests/win32/wine-run.sh $builds/build-win64/wineprefix $wine64 wineboot --init"
prepare_and_test="$wineboot && $wineserver -w && $wineserver -p && $wineboot && status=0 &&
  { ctest --test-dir $builds/build-win64 --output-on-failure || status=\$?; } ;
  $wineserver -k; exit \$status"
if [ -n "${DISPLAY:-}" ]; then
  sh -c "$prepare_and_test"
else
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" sh -c "$prepare_and_test"
fi
