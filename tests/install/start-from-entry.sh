#!/bin/sh
# Starts the installed program as a desktop does from its entry: the Exec
# line is run with the Path line as working directory, on an Xvfb server of
# its own. Passes when the window "Náhodná čísla" opens alone, with the
# introduction in its upper pane; a failed start shows an error box instead.
# Leaves a screenshot of the whole screen.
#
# Usage: start-from-entry.sh ROOT ENTRY SCREENSHOT
#   ROOT is put in front of the Exec and Path lines: the folder a package was
#   unpacked into, or "" for a program installed where its entry says.
# Exit status: 0 started well, 1 the start failed, 2 the check could not run.
set -eu

root=$1 entry=$2 shot=$3
title='Náhodná čísla'

fail() { echo "FAIL: $*" >&2; exit 1; }
broken() { echo "ERROR: $*" >&2; exit 2; }

field() { sed -n "s/^$1=//p" "$entry" | head -n 1; }
exec_line=$(field Exec | sed 's/ %[A-Za-z]//g')
path=$(field Path)
[ -n "$exec_line" ] || fail "$entry has no Exec line"
[ -n "$path" ] || fail "$entry has no Path line"
# The program takes no arguments, so the Exec line is the program alone.
program=$root$exec_line
[ -x "$program" ] || fail "Exec line names no program: $program"
[ -d "$root$path" ] || fail "Path line names no folder: $root$path"
echo "Exec=$exec_line  Path=$path  (under '${root:-/}')"

work=$(mktemp -d)
xvfb='' app=''
cleanup() {
  status=$?
  for pid in $app $xvfb; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
  exit "$status"
}
trap 'cleanup' EXIT
trap 'exit 2' INT TERM

# Xvfb picks a free display itself and writes its number to the descriptor.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
tries=0
until [ -s "$work/display" ]; do
  tries=$((tries + 1))
  [ "$tries" -le 200 ] || { cat "$work/xvfb.log" >&2; broken "Xvfb did not start"; }
  sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY
unset QT_QPA_PLATFORM

(cd "$root$path" && exec "$program") >"$work/program.log" 2>&1 &
app=$!

# Lines of text in the upper pane: bands of rows that hold a dark pixel,
# inside the pane's frame. The introduction fills the pane; the pane's
# design-time text "Memo1" is one line.
text_lines() {
  import -window "$1" "$work/window.png" 2>/dev/null || { echo 0; return; }
  convert "$work/window.png" -crop 760x190+10+10 +repage -colorspace Gray \
    -threshold 60% -scale 1x190! -depth 8 txt:- |
    awk -F'[()]' 'NR > 1 { dark = ($2 + 0 < 255) } dark && !was { n++ } { was = dark } END { print n + 0 }'
}

# Visible windows other than the program's main window: an error box.
other_windows() {
  xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r w; do
    name=$(xdotool getwindowname "$w")
    [ "$name" = "$title" ] || echo "\"$name\""
  done
}

window='' lines=0 others='' tries=0
while [ "$tries" -lt 150 ]; do
  kill -0 "$app" 2>/dev/null || { cat "$work/program.log" >&2; fail "the program ended"; }
  others=$(other_windows)
  [ -z "$others" ] || break
  window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)
  if [ -n "$window" ]; then
    lines=$(text_lines "$window")
    [ "$lines" -ge 6 ] && break
  fi
  tries=$((tries + 1))
  sleep 0.2
done
import -window root "$shot"
echo "screenshot: $shot"

[ -z "$others" ] || fail "another window is open (an error box?): $others"
[ -n "$window" ] || fail "no window \"$title\""
[ "$lines" -ge 6 ] || fail "the upper pane shows $lines lines of text, not the introduction"
echo "window \"$title\" open, $lines lines of text in the upper pane"
