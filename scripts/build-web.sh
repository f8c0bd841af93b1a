#!/bin/sh
# Builds the web site of the program with Debian's emscripten: the page,
# the program's .js and .wasm, the fonts with their licences, the icon and
# the four texts, in BUILD/site (BUILD is build-web in the project's folder
# unless given), optimised for size, which is what a page's load waits for.
# Extra arguments go to CMake's configure.
#
# Usage: scripts/build-web.sh [BUILD] [CMAKE OPTIONS...]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-web}
[ $# -gt 0 ] && shift
command -v emcmake >/dev/null || { echo "emscripten is missing: apt-get install emscripten" >&2; exit 1; }
# Debian's emcc runs its tools on Debian's node modules, which a node
# installed from elsewhere does not find by itself.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

if [ ! -f "$build/build.ninja" ]; then
  emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DNAHODNA_BACKEND=web \
    -DNAHODNA_BENCH=OFF "$@"
elif [ $# -gt 0 ]; then
  cmake "$build" "$@"
fi
cmake --build "$build" -j 2
echo "Site folder: $build/site"
