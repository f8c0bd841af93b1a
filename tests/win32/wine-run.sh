#!/bin/sh
# Runs a Windows program under wine in the given prefix, made on first use
# and made anew when the set-up below has changed since.
# Usage: wine-run.sh PREFIX LOADER PROGRAM [ARGUMENTS...]
# LOADER is wine's 64-bit loader wine64, which makes a 64-bit prefix, or its
# 32-bit loader wine, which makes a 32-bit one.
# With NAHODNA_WINE_DPI set, the program runs in a prefix of its own beside
# PREFIX whose screen has that many pixels per inch, as Windows sets for a
# display scaled to more than 100 %.
# With NAHODNA_WINE_LANE set, it runs in that lane's own prefixes beside
# PREFIX (a suite run in lanes side by side, scripts/build-windows.sh): each
# prefix has a wine server, and so a desktop, of its own, where no window of
# another lane takes the activation and the focus from the test's window.
set -e
WINEPREFIX=$1${NAHODNA_WINE_LANE:+-lane$NAHODNA_WINE_LANE}${NAHODNA_WINE_DPI:+-dpi$NAHODNA_WINE_DPI}
wine=$2
shift 2
case $(basename "$wine") in
  wine64) WINEARCH=win64 ;;
  *) WINEARCH=win32 ;;
esac
export WINEPREFIX WINEARCH
export WINEDEBUG=-all
# No prompts to install wine's .NET or HTML engines into a new prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Written into the ready-marker; raise it whenever the set-up changes, so
# that prefixes made by an older set-up are replaced.
setup_version=4
ready="$WINEPREFIX/.nahodna-ready"

set_up_prefix() {
  "$wine" wineboot --init >/dev/null 2>&1
  # Debian 12's wine does not look into the folder where fonts-wine puts
  # its Tahoma; fonts in the prefix's own Fonts folder are always loaded.
  # fonts-wine's tahomabd.ttf carries the regular outlines, so it is left
  # out: without a bold file, GDI emboldens the regular face, as Windows does
  # for any face. Debian 13's wine loads that folder itself, after the
  # prefix's: there a stand-in under the bold face's name keeps it from
  # taking tahomabd.ttf (BoldStandIn.py), with Debian's own python3, which
  # has fontTools.
  fonts=$WINEPREFIX/drive_c/windows/Fonts
  for font in /usr/share/wine/fonts/*.ttf; do
    [ "$(basename "$font")" = tahomabd.ttf ] && continue
    [ -e "$font" ] && ln -sf "$font" "$fonts/"
  done
  if [ -e /usr/share/wine/fonts/tahomabd.ttf ]; then
    /usr/bin/python3 "$(dirname "$0")/BoldStandIn.py" /usr/share/wine/fonts/tahoma.ttf \
      /usr/share/wine/fonts/tahomabd.ttf "$fonts/tahoma-bold-stand-in.ttf"
  fi
  # Courier New is not installed; its metric twin from fonts-liberation2 stands in.
  "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /d 'Liberation Mono' /f >/dev/null 2>&1
  if [ -n "${NAHODNA_WINE_DPI:-}" ]; then
    # Windows keeps the screen's resolution in both places; wine reads either.
    for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
      "$wine" reg add "$key" /v LogPixels /t REG_DWORD /d "$NAHODNA_WINE_DPI" /f >/dev/null 2>&1
    done
  fi
  # No window manager runs on the tests' display, and wine waits two seconds
  # at each showing of a window it leaves to one for the manager to answer.
  # Windows draws its frames itself, as wine does for a window it keeps.
  "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  "$(dirname "$wine")/wineserver" -w
  echo "$setup_version" >"$ready"
}

if [ "$(cat "$ready" 2>/dev/null)" != "$setup_version" ]; then
  # Tests run side by side: one of them sets the prefix up, the others wait.
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ "$(cat "$ready" 2>/dev/null)" != "$setup_version" ]; then
    if [ -f "$WINEPREFIX/system.reg" ]; then
      "$(dirname "$wine")/wineserver" -k 2>/dev/null || true
      rm -rf "$WINEPREFIX"
    fi
    set_up_prefix
  fi
  exec 9>&-
fi
exec "$wine" "$@"
