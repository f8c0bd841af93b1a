#!/bin/sh
# Makes the Windows installer with scripts/package-windows-installer.sh and
# uses it as a teacher would, in a fresh wine prefix of each kind, a 32-bit
# Windows and a 64-bit one: a silent install (/S); the program that fits the
# Windows in Program Files, with the four texts and the licence beside it;
# the Start menu shortcut, whose target is the program and whose "Start in"
# is its folder; the entry under the Uninstall key; the program started
# through its shortcut, which must open its window with the introduction.
# Then, as a teacher would: one text edited in place, and the installer run
# again, the same version (a repair) and a newer one whose texts differ: the
# edited text is kept, with the installer's text beside it as .new.txt, and
# an unedited text is the newer version's. Last a silent uninstall through
# the entry's command, after which nothing of the program is left but the
# edited text. Leaves a screenshot of each start in SHOT_FOLDER.
#
# Usage: check-windows-installer.sh SOURCE_DIR BUILD_ROOT SHOT_FOLDER
set -eu

source=$1 builds=$2 shots=$3
name='Náhodná čísla' folder_name='Nahodna cisla'
texts='t10_uvod.txt t10_Butt1.txt t10_Img1.txt t10_Img1_dole.txt'
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\NahodnaCisla'
failures=0
# printf, not echo, which some shells let read the paths' backslashes.
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }
broken() { printf 'ERROR: %s\n' "$*" >&2; exit 2; }
check() { printf 'FAIL: %s\n' "$*" >&2; failures=$((failures + 1)); }
# Wine passes the command line on in the locale's encoding: the paths have
# accented letters.
export LC_ALL=C.UTF-8

. "$(dirname "$0")/window-check.sh"
require_windows_builds "$builds"


installer=$("$source/scripts/package-windows-installer.sh" "$builds" "$work/out")
echo "installer: $(basename "$installer"), $(wc -c <"$installer") bytes"
# A position-independent wine32 loader (Debian 13's) is mapped at 0x400000,
# the one address an NSIS installer, its relocations stripped, can be loaded
# at; only wine's preloader keeps that address free (status c0000018
# without it, in either prefix, since wine64 hands 32-bit programs to that
# loader). scripts/setup-i386-emulation.sh installs it where it is needed.
if [ "$(od -An -tu2 -j16 -N2 /usr/lib/wine/wine | tr -d ' ')" = 3 ] && [ ! -e /usr/lib/wine/wine-preloader ]; then
  broken "wine32's loader /usr/lib/wine/wine is position-independent and wine-preloader is missing," \
    "so wine cannot start the installer: run scripts/setup-i386-emulation.sh as root (package wine32-preloader)"
fi
mkdir -p "$shots"
# Wine keeps the display that a prefix was first started with.
start_xvfb
unset NAHODNA_WINE_DPI

# A newer version whose introduction and button fragment differ, made from
# a stage of the same builds, with the makensis options of
# scripts/package-windows-installer.sh. The installed licence is that of
# the stage, which the installer was made of too.
newer_version=99.0
"$source/scripts/stage-windows.sh" "$builds" "$work/newer-stage"
licence=$work/newer-stage/LICENSE.txt
for text in t10_uvod.txt t10_Butt1.txt; do
  printf 'Text verze %s.\r\n' "$newer_version" >>"$work/newer-stage/64-bit/$text"
done
newer=$work/out/nahodna-cisla-$newer_version-setup.exe
makensis -V2 -WX -INPUTCHARSET UTF8 -DVERSION="$newer_version" -DSTAGE="$work/newer-stage" \
  -DOUTFILE="$newer" "$source/packaging/windows/nahodna-cisla.nsi" >"$work/makensis.log" ||
  { cat "$work/makensis.log" >&2; broken "the newer installer could not be made"; }

for kind in win32:wine:pei-i386:i686 win64:wine64:pei-x86-64:x86_64; do
  arch=${kind%%:*} rest=${kind#*:}
  loader=/usr/lib/wine/${rest%%:*} rest=${rest#*:}
  format=${rest%%:*} objdump=${rest#*:}-w64-mingw32-objdump
  read_shortcut=$builds/build-$arch/tests/win32/read_shortcut.exe
  echo "-- $arch"
  prefix=$work/prefix-$arch
  "$source/tests/win32/wine-run.sh" "$prefix" "$loader" wineboot >/dev/null 2>&1 ||
    broken "no $arch prefix could be made"
  # No menu entries of the desktop for the shortcut: they would go into the home folder.
  wine() {
    WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d' \
      "$loader" "$@"
  }
  wineserver() { WINEPREFIX=$prefix /usr/lib/wine/wineserver "$@"; }

  wine "$installer" /S || fail "$arch: the silent install ended with status $?"
  wineserver -w

  folder="$prefix/drive_c/Program Files/$folder_name"
  # The 64-bit program, not in the folder for 32-bit programs.
  [ ! -e "$prefix/drive_c/Program Files (x86)/$folder_name" ] || check "$arch: installed into Program Files (x86)"
  printf '%s\n' LICENSE.txt nahodna-cisla.exe $texts uninstall.exe | sort >"$work/expected"
  (cd "$folder" 2>/dev/null && ls) | sort >"$work/installed"
  diff -u "$work/expected" "$work/installed" || check "$arch: the installed files differ (- expected, + installed)"
  if [ -f "$folder/nahodna-cisla.exe" ]; then
    "$objdump" -p "$folder/nahodna-cisla.exe" | grep -q "file format $format\$" ||
      check "$arch: the installed program is not $format"
  fi
  for text in $texts; do
    cmp -s "$source/data/$text" "$folder/$text" || check "$arch: the installed $text is not data/$text"
  done
  cmp -s "$licence" "$folder/LICENSE.txt" || check "$arch: the installed LICENSE.txt is not the staged licence"

  shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$name.lnk"
  if [ -f "$shortcut" ]; then
    # As the shell reads it.
    wine "$read_shortcut" "Z:$shortcut" "Z:$work/shortcut" || check "$arch: the shortcut cannot be read"
    grep -qxF "target=C:\\Program Files\\$folder_name\\nahodna-cisla.exe" "$work/shortcut" ||
      check "$arch: the shortcut's target: $(head -n 1 "$work/shortcut")"
    grep -qxF "start-in=C:\\Program Files\\$folder_name" "$work/shortcut" ||
      check "$arch: the shortcut's Start in: $(tail -n 1 "$work/shortcut")"
  else
    check "$arch: no Start menu shortcut \"$name\""
  fi

  # Exported in UTF-16, where reg query would write the console's code page.
  rm -f "$work/entry.reg"
  wine reg export "$key" "Z:$work/entry.reg" >/dev/null 2>&1 || check "$arch: no uninstall entry $key"
  iconv -f UTF-16 -t UTF-8 "$work/entry.reg" 2>/dev/null | tr -d '\r' >"$work/entry.txt" || true
  # A value of the export, whose backslashes escape each \ and ".
  value() { sed -n "s/^\"$1\"=\"\\(.*\\)\"\$/\\1/p" "$work/entry.txt" | sed 's/\\\(.\)/\1/g'; }
  [ "$(value DisplayName)" = "$name" ] || check "$arch: the uninstall entry's name is \"$(value DisplayName)\""
  [ "$(value UninstallString)" = "\"C:\\Program Files\\$folder_name\\uninstall.exe\"" ] ||
    check "$arch: the uninstall entry's command is $(value UninstallString)"
  uninstall=$(value QuietUninstallString)

  # As the Start menu does: the shell opens the shortcut, which starts its
  # target in its folder. The start command ends at once; the wine server's
  # wait runs while the program does.
  wine start "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\$name.lnk" >"$work/program.log" 2>&1 ||
    { cat "$work/program.log" >&2; fail "$arch: the shortcut does not start"; }
  wineserver -w &
  app=$!
  # A first start under emulation takes a while.
  expect_introduction "$app" "$work/program.log" "$shots/installed-$arch.png" 90
  wineserver -k || true
  wait "$app" 2>/dev/null || true
  app=''

  # A teacher's own introduction, in place. A repair, the same installer
  # again, keeps it and puts its own text beside it; the other texts stay.
  printf 'Poznámka učitele.\r\n' >>"$folder/t10_uvod.txt"
  cp "$folder/t10_uvod.txt" "$work/edited.txt"
  wine "$installer" /S || fail "$arch: the repair ended with status $?"
  wineserver -w
  cmp -s "$work/edited.txt" "$folder/t10_uvod.txt" || check "$arch: the repair overwrote the edited t10_uvod.txt"
  cmp -s "$source/data/t10_uvod.txt" "$folder/t10_uvod.new.txt" ||
    check "$arch: after the repair, t10_uvod.new.txt is not the installer's text"
  for text in t10_Butt1.txt t10_Img1.txt t10_Img1_dole.txt; do
    cmp -s "$source/data/$text" "$folder/$text" || check "$arch: after the repair, $text is not data/$text"
  done

  # The newer version: the edit is kept again, the newer introduction goes
  # beside it, and the unedited button fragment is the newer one.
  wine "$newer" /S || fail "$arch: the newer version's install ended with status $?"
  wineserver -w
  cmp -s "$work/edited.txt" "$folder/t10_uvod.txt" ||
    check "$arch: the newer version overwrote the edited t10_uvod.txt"
  for pair in t10_uvod.new.txt:t10_uvod.txt t10_Butt1.txt:t10_Butt1.txt; do
    cmp -s "$work/newer-stage/64-bit/${pair#*:}" "$folder/${pair%%:*}" ||
      check "$arch: after the newer version, ${pair%%:*} is not its ${pair#*:}"
  done
  for text in t10_Img1.txt t10_Img1_dole.txt; do
    cmp -s "$source/data/$text" "$folder/$text" || check "$arch: after the newer version, $text is not data/$text"
  done

  [ "$uninstall" = "\"C:\\Program Files\\$folder_name\\uninstall.exe\" /S" ] ||
    fail "$arch: the quiet uninstall command is $uninstall"
  # The uninstaller copies itself elsewhere and goes on from there.
  wine "C:\\Program Files\\$folder_name\\uninstall.exe" /S || fail "$arch: the uninstall ended with status $?"
  wineserver -w
  # The edited text alone is left, unchanged.
  left=$(cd "$folder" 2>/dev/null && ls -A | tr '\n' ' ' || true)
  [ "$left" = "t10_uvod.txt " ] || check "$arch: left after the uninstall: ${left:-nothing}, not the edited t10_uvod.txt"
  [ ! -f "$folder/t10_uvod.txt" ] || cmp -s "$work/edited.txt" "$folder/t10_uvod.txt" ||
    check "$arch: the uninstall changed the edited t10_uvod.txt"
  [ ! -e "$shortcut" ] || check "$arch: the shortcut is left after the uninstall"
  if wine reg query "$key" >/dev/null 2>&1; then
    check "$arch: the uninstall entry is left after the uninstall"
  fi
  wineserver -k || true
  prefix=''
done

[ "$failures" -eq 0 ] || exit 1
echo "Windows installer: installs, starts from its shortcut, keeps an edited text through a repair, an upgrade" \
  "and the uninstall, on 32-bit and on 64-bit Windows"
