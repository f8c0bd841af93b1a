#!/bin/sh
# Puts the Windows programs as they are handed out into a folder: the 64-bit
# and the 32-bit program, each in a folder of its own (64-bit/, 32-bit/) with
# the four text files beside it, where a start from the Explorer finds them,
# and the licence as LICENSE.txt, in UTF-8 with a byte-order mark and Windows
# line ends, which every Notepad shows rightly. Takes what the install rules
# of the two builds of scripts/build-windows.sh put out, stripped. The zip
# and the installer are made of it.
#
# Usage: scripts/stage-windows.sh BUILD_ROOT FOLDER
#   BUILD_ROOT holds build-win64 and build-win32; FOLDER is made if missing.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
builds=$1 folder=$2

for build in build-win64 build-win32; do
  [ -f "$builds/$build/CMakeCache.txt" ] ||
    { echo "$builds/$build is missing: run scripts/build-windows.sh first" >&2; exit 1; }
done
mkdir -p "$folder"
for pair in build-win64:64-bit build-win32:32-bit; do
  build=${pair%%:*} programs=$folder/${pair#*:}
  cmake --install "$builds/$build" --prefix "$folder/install-$build" --strip >/dev/null
  # The Windows install puts the program and its texts into bin/ together.
  mkdir -p "$programs"
  mv "$folder/install-$build/bin/"* "$programs/"
  rm -rf "$folder/install-$build"
done
{ printf '\357\273\277'; sed 's/$/\r/' "$root/LICENSE"; } >"$folder/LICENSE.txt"
