#!/bin/sh
# Makes the Windows installer, nahodna-cisla-VERSION-setup.exe, with NSIS
# (packaging/windows/nahodna-cisla.nsi) from the two builds of
# scripts/build-windows.sh: it holds both programs, stripped, and installs the
# one that fits the Windows it runs on.
#
# Usage: scripts/package-windows-installer.sh [BUILD_ROOT [OUTPUT_FOLDER]]
#   BUILD_ROOT holds build-win64 and build-win32 (default: the project
#   folder, as for scripts/build-windows.sh); the installer goes to OUTPUT_FOLDER (default:
#   BUILD_ROOT/packages).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
builds=${1:-$root}
output=${2:-$builds/packages}

command -v makensis >/dev/null || { echo "makensis is missing: apt-get install nsis" >&2; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$builds/build-win64/CMakeCache.txt" 2>/dev/null || true)

# The same folders as in the zip.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
"$root/scripts/stage-windows.sh" "$builds" "$stage"

mkdir -p "$output"
output=$(cd "$output" && pwd)
installer=$output/nahodna-cisla-$version-setup.exe
rm -f "$installer"
makensis -V2 -WX -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$installer" \
  "$root/packaging/windows/nahodna-cisla.nsi" >"$stage/makensis.log" ||
  { cat "$stage/makensis.log" >&2; exit 1; }
echo "$installer"
