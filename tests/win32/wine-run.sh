#!/bin/sh
# Runs a Windows program under wine64 in the given prefix, made on first use.
# Usage: wine-run.sh PREFIX WINE64 PROGRAM [ARGUMENTS...]
set -e
WINEPREFIX=$1
wine64=$2
shift 2
export WINEPREFIX
export WINEDEBUG=-all
# No prompts to install wine's .NET or HTML engines into a new prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/.nahodna-ready" ]; then
  "$wine64" wineboot --init >/dev/null 2>&1
  # Debian's wine does not look into the folder where fonts-wine puts its
  # Tahoma; fonts in the prefix's own Fonts folder are always loaded.
  for font in /usr/share/wine/fonts/*.ttf; do
    [ -e "$font" ] && ln -sf "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
  done
  # Courier New is not installed; its metric twin from fonts-liberation2 stands in.
  "$wine64" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /d 'Liberation Mono' /f >/dev/null 2>&1
  "$(dirname "$wine64")/wineserver" -w
  touch "$WINEPREFIX/.nahodna-ready"
fi
exec "$wine64" "$@"
