#!/bin/sh
# Builds the Debian package with cpack and checks it: its files and their
# owners and modes, its control fields (dependencies found by
# dpkg-shlibdeps), lintian, and an install with dpkg into a scratch root
# whose package database is a copy of this system's, so that dpkg checks
# the dependencies for real; there the program is started from the
# package's desktop entry, then the package is removed again and must leave
# no file behind.
# On CI (CI=true), a throwaway machine, the package is also installed into
# the system itself and removed again at the end.
#
# Usage: check-deb.sh BUILD_DIR SCREENSHOT_FOLDER
set -eu

build=$1 shots=$2
here=$(cd "$(dirname "$0")" && pwd)
app_id=cz.nahodna_cisla.NahodnaCisla
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

work=$(mktemp -d)
installed_here=no
cleanup() {
  status=$?
  if [ "$installed_here" = yes ]; then
    dpkg --purge nahodna-cisla >"$work/purge.log" 2>&1 || { cat "$work/purge.log" >&2; status=1; }
  fi
  rm -rf "$work"
  exit "$status"
}
trap 'cleanup' EXIT
trap 'exit 1' INT TERM

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
deb=$(sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' "$work/cpack.log")
[ -f "$deb" ] || { cat "$work/cpack.log" >&2; echo "FAIL: no package made" >&2; exit 1; }
echo "package: $deb"

# Files, owners and modes: every entry owned by root, the program
# executable, everything else plain readable files.
dpkg-deb --contents "$deb" >"$work/contents"
awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' "$work/contents" | sort >"$work/files"
grep -v -e '^#' -e '^$' "$here/installed-files.txt" | sort >"$work/expected"
diff -u "$work/expected" "$work/files" || fail "the package's files differ from the list (- expected, + packaged)"
awk '$2 != "root/root" { print "not owned by root: " $6 }
     $1 ~ /^-/ && $6 == "./usr/bin/nahodna-cisla" && $1 != "-rwxr-xr-x" { print "mode " $1 ": " $6 }
     $1 ~ /^-/ && $6 != "./usr/bin/nahodna-cisla" && $1 != "-rw-r--r--" { print "mode " $1 ": " $6 }
     $1 ~ /^d/ && $1 != "drwxr-xr-x" { print "mode " $1 ": " $6 }' "$work/contents" >"$work/modes"
[ ! -s "$work/modes" ] || { cat "$work/modes" >&2; fail "files with wrong owners or modes"; }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = nahodna-cisla ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$(field Maintainer)" = "Náhodná čísla team <team@nahodna-cisla.invalid>" ] || fail "Maintainer: $(field Maintainer)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
# The packages that hold the libraries the program links with, by this
# system's names: Debian 13 names the Qt ones with a t64 (libqt6core6t64).
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for file in libc.so.6 libstdc++.so.6 libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6; do
  library=$(dpkg-query -S "*/$multiarch/$file" | head -n 1 | cut -d: -f1)
  [ -n "$library" ] || { fail "no installed package holds $file"; continue; }
  field Depends | tr ',' '\n' | grep -q "^ *$library " || fail "Depends lacks $library: $(field Depends)"
done
echo "Depends: $(field Depends)"

# Lintian as root warns that it runs as root; that line is not a finding.
# Debian 13's lintian runs appstreamcli itself, which counts the homepage that
# the program does not have (AppStream 1.0); check-install-tree.sh validates
# the same metadata with appstreamcli, told only that. Debian 12's lintian
# has no such tag and stops at the name of a tag it does not know.
no_homepage=''
if lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1; then
  no_homepage='--suppress-tags appstream-metadata-validation-failed'
fi
if lintian --fail-on error,warning --display-info $no_homepage "$deb" >"$work/lintian.log" 2>&1; then
  grep -v 'running with root privileges' "$work/lintian.log" || true
  echo "lintian: no errors, no warnings"
else
  cat "$work/lintian.log" >&2
  fail "lintian finds errors or warnings"
fi

# dpkg warns for every package of the copied database that its file list
# is missing from the scratch root; only the rest of its output matters.
dpkg_in_root() {  # ROOT ARGS...
  root=$1
  shift
  dpkg --root="$root" "$@" >"$work/dpkg.log" 2>&1 || {
    grep -v 'files list file for package' "$work/dpkg.log" >&2
    return 1
  }
}
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/log"
cp /var/lib/dpkg/status "$root/var/lib/dpkg/status"
if dpkg_in_root "$root" --install "$deb"; then
  "$here/start-from-entry.sh" "$root" "$root/usr/share/applications/$app_id.desktop" \
    "$shots/deb-scratch-root.png" || fail "the program from the package does not start from its entry"
  if dpkg_in_root "$root" --purge nahodna-cisla; then
    left=$(find "$root" -path "$root/var" -prune -o ! -type d -print)
    [ -z "$left" ] || fail "the removed package left files behind: $left"
  else
    fail "dpkg cannot remove the package from the scratch root"
  fi
else
  fail "dpkg cannot install the package into a scratch root with this system's packages"
fi

if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ]; then
  if dpkg-query -W -f='${Status}' nahodna-cisla 2>/dev/null | grep -q installed; then
    echo "nahodna-cisla is installed on this machine already: the install into the system is left out"
  else
    installed_here=yes
    if dpkg --install "$deb" >"$work/install.log" 2>&1; then
      "$here/start-from-entry.sh" "" "/usr/share/applications/$app_id.desktop" \
        "$shots/deb-system.png" || fail "the installed program does not start from its entry"
      dpkg --purge nahodna-cisla >"$work/purge.log" 2>&1 || { cat "$work/purge.log" >&2; fail "dpkg --purge"; }
      installed_here=no
      for file in $(cat "$work/expected"); do
        [ ! -e "$file" ] || fail "left behind after removal: $file"
      done
      echo "installed into the system, started, removed"
    else
      cat "$work/install.log" >&2
      fail "dpkg cannot install the package into the system"
    fi
  fi
else
  echo "install into the system itself: only on CI (CI=true, as root)"
fi

[ "$failures" -eq 0 ] || exit 1
echo "Debian package: files, fields, lintian, install and removal in a scratch root pass"
