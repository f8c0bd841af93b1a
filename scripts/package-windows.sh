#!/bin/sh
# Zips the Windows programs for handing out: the 64-bit and the 32-bit
# program, each in a folder of its own with the four text files beside it,
# where a start from the Explorer finds them, and the licence as LICENSE.txt,
# in UTF-8 with a byte-order mark and Windows line ends, which every Notepad
# shows rightly. Takes what the install rules of the two builds of
# scripts/build-windows.sh put out, stripped.
#
# Usage: scripts/package-windows.sh [BUILD_ROOT [OUTPUT_FOLDER]]
#   BUILD_ROOT holds build-win64 and build-win32 (default: the folder above
#   the project); the zip goes to OUTPUT_FOLDER (default: BUILD_ROOT/packages).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
builds=${1:-$(dirname "$root")}
output=${2:-$builds/packages}

for build in build-win64 build-win32; do
  [ -f "$builds/$build/CMakeCache.txt" ] ||
    { echo "$builds/$build is missing: run scripts/build-windows.sh first" >&2; exit 1; }
done
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$builds/build-win64/CMakeCache.txt")
name=nahodna-cisla-$version-windows

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
for pair in build-win64:64-bit build-win32:32-bit; do
  build=${pair%%:*} folder=$stage/$name/${pair#*:}
  cmake --install "$builds/$build" --prefix "$stage/install-$build" --strip >/dev/null
  # The Windows install puts the program and its texts into bin/ together.
  mkdir -p "$folder"
  mv "$stage/install-$build/bin/"* "$folder/"
done
{ printf '\357\273\277'; sed 's/$/\r/' "$root/LICENSE"; } >"$stage/$name/LICENSE.txt"

mkdir -p "$output"
output=$(cd "$output" && pwd)
rm -f "$output/$name.zip"
(cd "$stage" && zip -q -X -r "$output/$name.zip" "$name")
echo "$output/$name.zip"
