#!/bin/sh
# Runs a command as a screen reader's session would run it: on an Xvfb
# server of its own, a private session bus and the accessibility bus with
# its registry, and Qt's accessibility switched on without a screen reader
# having asked for it.
#
# Usage: with-accessibility-bus.sh COMMAND [ARGUMENTS...]
set -eu

if [ -z "${NAHODNA_ACCESSIBILITY_SESSION:-}" ]; then
  export NAHODNA_ACCESSIBILITY_SESSION=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" dbus-run-session -- "$0" "$@"
fi

launcher=''
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || { echo "ERROR: at-spi-bus-launcher not found (package at-spi2-core)" >&2; exit 2; }

# The launcher starts the accessibility bus, whose first client starts the registry.
"$launcher" --launch-immediately &
bus=$!
trap 'kill "$bus" 2>/dev/null || true; wait "$bus" 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=xcb
# The bridge asks the session bus for the accessibility bus; a failed
# answer shows in the test, not here.
"$@"
