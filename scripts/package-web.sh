#!/bin/sh
# Zips the web site for handing out: the folder of scripts/build-web.sh, as
# it goes onto a web server, with the program's licence (and the fonts'
# licences in fonts/) inside it.
#
# Usage: scripts/package-web.sh [BUILD [OUTPUT_FOLDER]]
#   BUILD is the web build folder (default: build-web in the project); the
#   zip goes to OUTPUT_FOLDER (default: BUILD/packages).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-web}
output=${2:-$build/packages}
[ -f "$build/site/index.html" ] || { echo "$build/site is missing: run scripts/build-web.sh first" >&2; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=nahodna-cisla-$version-web

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp -r "$build/site" "$stage/$name"
mkdir -p "$output"
output=$(cd "$output" && pwd)
rm -f "$output/$name.zip"
(cd "$stage" && zip -q -X -r "$output/$name.zip" "$name")
echo "$output/$name.zip"
