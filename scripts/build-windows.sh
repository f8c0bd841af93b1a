#!/usr/bin/env bash
# Builds the Windows executables with mingw-w64, for x86_64 and for i686,
# with their tests, and runs both suites: the x86_64 one under wine64, the
# i686 one under wine32, whose 32-bit code runs through qemu's i386 emulator
# (scripts/setup-i386-emulation.sh sets that up). Each in a wine prefix
# inside its build folder, with wine's messages silenced, inside Xvfb when
# there is no display. Each build folder is configured anew whenever its
# options differ from those of its last configure (lib.sh's build_tree).
#
# Usage: scripts/build-windows.sh [BUILD_ROOT]   (default: the project folder,
#   where scripts/test.sh builds them and the package tests look for them)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
self=$root/scripts/build-windows.sh
# Absolute, since the builds are configured from the project's folder.
builds=$(realpath -m "${1:-$root}")
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -x "$wine64" ] || { echo "wine64 is missing: apt-get install wine64" >&2; exit 1; }
# wine32's own loader: the wine command is a script that picks one itself.
wine32=/usr/lib/wine/wine
[ -x "$wine32" ] ||
  { echo "wine32 is missing: run scripts/setup-i386-emulation.sh as root" >&2; exit 1; }
# Its loader is a 32-bit program itself: a kernel that cannot run it runs it
# through the emulator's binfmt_misc entry, which is gone after a reboot.
"$wine32" --version >/dev/null 2>&1 ||
  { echo "32-bit programs do not run here: run scripts/setup-i386-emulation.sh as root" >&2; exit 1; }

cd "$root"
source scripts/lib.sh
configure_and_build() {  # ARCH DIR
  build_tree "$2" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-$1.cmake" -DCMAKE_BUILD_TYPE=Release
  # The program reads its text files from its working directory: they go beside the .exe.
  cp "$root"/data/t10_*.txt "$2/app/"
}

# Set when the script runs itself again inside Xvfb, the builds done.
if [ -z "${NAHODNA_WINDOWS_BUILT:-}" ]; then
  configure_and_build x86_64 "$builds/build-win64"
  configure_and_build i686 "$builds/build-win32"
fi

# Each suite runs in its build's prefix. The prefix is made before the tests,
# so that its first start is not counted against the test discovery's time
# limit. Wine keeps the display it was first started with, so a prefix's
# programs all run on the same display; a wine server of the prefix still
# running from an earlier run keeps its display and is waited for first.
# Each test case is a process of its own; a wine server that stays up for
# the whole suite spares each of them the server's start and stop, and
# wine's own processes are started again under it before the tests, so that
# no test's start waits for them.
# With NAHODNA_WINE_LANE set (see tests/win32/wine-run.sh), the prefix is
# that lane's own.
run_suite() {  # BUILD LOADER [CTEST OPTIONS...]
  build=$1 loader=$2
  shift 2
  wineserver="$(dirname "$loader")/wineserver"
  prefix=$build/wineprefix${NAHODNA_WINE_LANE:+-lane$NAHODNA_WINE_LANE}
  WINEPREFIX="$prefix" "$wineserver" -w || true
  wineboot() { "$root/tests/win32/wine-run.sh" "$build/wineprefix" "$loader" wineboot "$@"; }
  wineboot --init && WINEPREFIX="$prefix" "$wineserver" -w &&
    WINEPREFIX="$prefix" "$wineserver" -p && wineboot || return
  suite_status=0
  ctest --test-dir "$build" --output-on-failure "$@" || suite_status=$?
  WINEPREFIX="$prefix" "$wineserver" -k || true
  return "$suite_status"
}

# Emulated, a case of the i686 suite takes some 2.5 to 5.5 s, so the suite
# runs in two lanes side by side, each on every other case. A test's window
# must stay the active one while it presses keys and reads the focus, and
# on one desktop the window that a case of the other lane shows would take
# that from it: each lane has a display and wine prefixes of its own.
xvfb_options="-screen 0 1280x1024x24 -nolisten tcp"
# The script runs itself again inside Xvfb, the second lane of the i686
# suite on a display of its own.
if [ -n "${NAHODNA_I686_LANE:-}" ]; then
  export NAHODNA_WINE_LANE=$NAHODNA_I686_LANE
  run_suite "$builds/build-win32" "$wine32" -I "$NAHODNA_I686_LANE,,2"
  exit
fi
if [ -z "${DISPLAY:-}" ]; then
  NAHODNA_WINDOWS_BUILT=1 exec xvfb-run -a -s "$xvfb_options" bash "$self" "$builds"
fi
status=0
echo "-- the x86_64 suite under wine64"
run_suite "$builds/build-win64" "$wine64" || status=1
echo "-- the i686 suite under wine32, through qemu-i386, in two lanes"
start=$(date +%s)
lanes=$(mktemp -d)
# Each lane's status, also a failure's: under set -e a failing command alone
# would end the lane before its status is written.
{ NAHODNA_WINDOWS_BUILT=1 NAHODNA_I686_LANE=2 xvfb-run -a -s "$xvfb_options" bash "$self" "$builds" &&
  echo 0 >"$lanes/2" || echo "$?" >"$lanes/2"; } 2>&1 |
  sed -u 's/^/[lane 2] /' &
{ export NAHODNA_WINE_LANE=1
  run_suite "$builds/build-win32" "$wine32" -I 1,,2 && echo 0 >"$lanes/1" || echo "$?" >"$lanes/1"; } 2>&1 |
  sed -u 's/^/[lane 1] /'
wait
# A lane that could not even write its status (a full disk, say) is told
# apart from one whose suite failed.
lane_passed() {
  if [ ! -s "$lanes/$1" ]; then
    echo "-- i686 lane $1 wrote no status; free space where it writes: $(df -h --output=avail "$lanes" | tail -1)"
    return 1
  fi
  [ "$(cat "$lanes/$1")" = 0 ]
}
lane_passed 1 || status=1
lane_passed 2 || status=1
rm -rf "$lanes"
echo "-- the i686 suite took $(($(date +%s) - start)) s"
exit "$status"
