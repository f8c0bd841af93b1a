#!/bin/sh
# Zips the Windows programs for handing out, as scripts/stage-windows.sh
# lays them out: the 64-bit and the 32-bit program, each in a folder of its
# own with the four text files beside it, and the licence.
#
# Usage: scripts/package-windows.sh [BUILD_ROOT [OUTPUT_FOLDER]]
#   BUILD_ROOT holds build-win64 and build-win32 (default: the project
#   folder, as for scripts/build-windows.sh); the zip goes to OUTPUT_FOLDER (default: BUILD_ROOT/packages).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
builds=${1:-$root}
output=${2:-$builds/packages}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$builds/build-win64/CMakeCache.txt" 2>/dev/null || true)
name=nahodna-cisla-$version-windows

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
"$root/scripts/stage-windows.sh" "$builds" "$stage/$name"

mkdir -p "$output"
output=$(cd "$output" && pwd)
rm -f "$output/$name.zip"
(cd "$stage" && zip -q -X -r "$output/$name.zip" "$name")
echo "$output/$name.zip"
