#!/bin/sh
# Makes the Windows zip with scripts/package-windows.sh and checks it: the
# licence as LICENSE.txt, as scripts/stage-windows.sh writes it (LICENSE
# with a UTF-8 mark and Windows line ends);
# one folder for each program with the four texts beside it, as in data/; the
# 64-bit folder holds an x86-64 program and the 32-bit one an i386 program,
# both for the GUI subsystem and needing no DLL that Windows lacks. Each
# program, started from the unpacked zip in its own folder as a double click
# in the Explorer starts it, under wine in the prefix of its build (the
# 32-bit one under wine32), must open its window with the introduction; a
# screenshot of each start is left in SHOT_FOLDER.
# Skipped (status 77) when the Windows builds are not there.
#
# Usage: check-windows-zip.sh SOURCE_DIR BUILD_ROOT SHOT_FOLDER
#   BUILD_ROOT holds build-win64 and build-win32.
set -eu

source=$1 builds=$2 shots=$3
texts='t10_uvod.txt t10_Butt1.txt t10_Img1.txt t10_Img1_dole.txt'
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
broken() { echo "ERROR: $*" >&2; exit 2; }

. "$(dirname "$0")/window-check.sh"
require_windows_builds "$builds"

zip=$("$source/scripts/package-windows.sh" "$builds" "$work/out")
name=$(basename "$zip" .zip)
echo "zip: $name.zip, $(wc -c <"$zip") bytes"

{
  echo "$name/"
  echo "$name/LICENSE.txt"
  for folder in 32-bit 64-bit; do
    echo "$name/$folder/"
    echo "$name/$folder/nahodna-cisla.exe"
    for text in $texts; do echo "$name/$folder/$text"; done
  done
} | sort >"$work/expected"
unzip -Z1 "$zip" | sort >"$work/listed"
diff -u "$work/expected" "$work/listed" || fail "the zip's entries differ (- expected, + zipped)"

unzip -q "$zip" -d "$work/unzipped"
# The licence as the staging writes it, which the installer takes too; read
# back, it is LICENSE itself, with a UTF-8 mark and a CR ending every line.
"$source/scripts/stage-windows.sh" "$builds" "$work/stage"
licence=$work/stage/LICENSE.txt
[ "$(head -c 3 "$licence" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "the staged LICENSE.txt has no UTF-8 mark"
if tail -c +4 "$licence" | grep -qv "$(printf '\r')\$"; then
  fail "a line of the staged LICENSE.txt has no Windows line end"
fi
tail -c +4 "$licence" | tr -d '\r' | cmp -s - "$source/LICENSE" ||
  fail "the staged LICENSE.txt, its mark and line ends taken away, is not LICENSE"
cmp -s "$licence" "$work/unzipped/$name/LICENSE.txt" || fail "the zip's LICENSE.txt is not the staged licence"
# The DLLs that every Windows since 7 has in its system folder.
system_dlls='ADVAPI32.DLL COMCTL32.DLL GDI32.DLL KERNEL32.DLL MSVCRT.DLL USER32.DLL'
for pair in 64-bit:x86_64:pei-x86-64 32-bit:i686:pei-i386; do
  folder=${pair%%:*} rest=${pair#*:}
  arch=${rest%%:*} format=${rest#*:}
  exe=$work/unzipped/$name/$folder/nahodna-cisla.exe
  [ -f "$exe" ] || continue  # reported with the entries
  headers=$("$arch-w64-mingw32-objdump" -p "$exe")
  echo "$headers" | grep -q "file format $format\$" || fail "$folder/nahodna-cisla.exe is not $format"
  echo "$headers" | grep -q '^Subsystem.*(Windows GUI)' || fail "$folder/nahodna-cisla.exe is no GUI program"
  for dll in $(echo "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr a-z A-Z); do
    case " $system_dlls " in
      *" $dll "*) ;;
      *) fail "$folder/nahodna-cisla.exe needs $dll, which is not in the zip" ;;
    esac
  done
  for text in $texts; do
    cmp -s "$source/data/$text" "$work/unzipped/$name/$folder/$text" || fail "$folder/$text is not data/$text"
  done
done

# Wine keeps the display that a prefix was first started with: a server of
# the prefix left running is waited for, and each start is ended with its
# server.
mkdir -p "$shots"
start_xvfb
unset NAHODNA_WINE_DPI
for pair in 32-bit:build-win32:wine 64-bit:build-win64:wine64; do
  folder=${pair%%:*} rest=${pair#*:}
  build=${rest%%:*} loader=/usr/lib/wine/${rest#*:}
  [ -f "$work/unzipped/$name/$folder/nahodna-cisla.exe" ] || continue
  prefix=$builds/$build/wineprefix
  WINEPREFIX=$prefix /usr/lib/wine/wineserver -w || true
  # Made first, should it be missing, with wine's own processes started.
  "$source/tests/win32/wine-run.sh" "$prefix" "$loader" wineboot >/dev/null 2>&1 ||
    broken "the prefix $prefix cannot be made"
  (cd "$work/unzipped/$name/$folder" &&
     exec "$source/tests/win32/wine-run.sh" "$prefix" "$loader" nahodna-cisla.exe) >"$work/program.log" 2>&1 &
  app=$!
  echo "-- $folder/nahodna-cisla.exe, started in its folder"
  # A first start under emulation takes a while.
  expect_introduction "$app" "$work/program.log" "$shots/zip-$folder.png" 90 || true
  WINEPREFIX=$prefix /usr/lib/wine/wineserver -k || true
  wait "$app" 2>/dev/null || true
  app='' prefix=''
done

[ "$failures" -eq 0 ] || exit 1
echo "Windows zip: the licence; the x86-64 and the i386 GUI program, each with its texts, needing system DLLs only;"
echo "each started from its folder opens its window with the introduction"
