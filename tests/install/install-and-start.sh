#!/bin/sh
# Installs into a scratch prefix, then starts the program from the installed
# desktop entry exactly as the entry says (start-from-entry.sh). An entry
# whose working directory lacks the texts must be caught: the same start
# from an empty folder has to fail with the error box.
#
# Usage: install-and-start.sh BUILD_DIR SCREENSHOT
set -eu

build=$1 shot=$2
here=$(cd "$(dirname "$0")" && pwd)
app_id=cz.nahodna_cisla.NahodnaCisla

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
  { cat "$work/install.log" >&2; exit 1; }
entry=$prefix/share/applications/$app_id.desktop

# The entry names this prefix, not the one the build was configured with.
grep -qxF "Exec=$prefix/bin/nahodna-cisla" "$entry" || { cat "$entry" >&2; echo "FAIL: Exec line" >&2; exit 1; }
grep -qxF "Path=$prefix/etc/nahodna-cisla" "$entry" || { cat "$entry" >&2; echo "FAIL: Path line" >&2; exit 1; }

"$here/start-from-entry.sh" "" "$entry" "$shot"

mkdir "$work/empty"
sed "s|^Path=.*|Path=$work/empty|" "$entry" >"$work/elsewhere.desktop"
status=0
"$here/start-from-entry.sh" "" "$work/elsewhere.desktop" "$work/elsewhere.png" 2>"$work/elsewhere.log" || status=$?
if [ "$status" -ne 1 ]; then
  cat "$work/elsewhere.log" >&2
  echo "FAIL: a start from a folder without the texts was not caught (status $status)" >&2
  exit 1
fi
echo "a start from a folder without the texts is caught: $(cat "$work/elsewhere.log")"
