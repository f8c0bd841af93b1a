#!/usr/bin/env bash
# Builds the web site of the program with Debian's emscripten: the page,
# the program's .js and .wasm, the fonts with their licences, the icon and
# the four texts, in BUILD/site (BUILD is build-web in the project's folder
# unless given), optimised for size, which is what a page's load waits for.
# Extra arguments go to CMake's configure; the folder is configured anew
# whenever they differ from those of its last configure (lib.sh's
# build_tree), so that options of an earlier run never stay.
#
# Usage: scripts/build-web.sh [BUILD] [CMAKE OPTIONS...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-web}
[ $# -gt 0 ] && shift
command -v emcmake >/dev/null || { echo "emscripten is missing: apt-get install emscripten" >&2; exit 1; }
# Debian's emcc runs its tools on Debian's node modules, which a node
# installed from elsewhere does not find by itself.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

cd "$root"
source scripts/lib.sh
build_tree --configure-with emcmake "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DNAHODNA_BACKEND=web -DNAHODNA_BENCH=OFF "$@"
echo "Site folder: $build/site"
