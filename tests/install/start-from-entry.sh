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

. "$(dirname "$0")/window-check.sh"

start_xvfb
unset QT_QPA_PLATFORM

(cd "$root$path" && exec "$program") >"$work/program.log" 2>&1 &
app=$!

expect_introduction "$app" "$work/program.log" "$shot"
