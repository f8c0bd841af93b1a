#!/bin/sh
# Builds the Debian package with cpack and checks it: its files and their
# owners and modes, its control fields (dependencies found by
# dpkg-shlibdeps), lintian, and an install with dpkg into a scratch root
# whose package database is a copy of this system's, so that dpkg checks
# the dependencies for real; there the program is started from the
# package's desktop entry. Then, as a teacher would: a text edited where the
# entry starts the program, the package installed again and a newer version
# whose texts differ installed as an unattended upgrade does: the edit is
# kept, with the newer text beside it, and an unedited text is the newer
# one. Last the package is removed, which keeps the texts, and purged,
# which must leave no file behind.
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
# The package again, with its version raised and two texts changed: what a
# newer version of it brings.
newer_version=99.0
dpkg-deb --raw-extract "$deb" "$work/newer"
text_folder=$(sed -n 's/^Path=//p' "$work/newer/usr/share/applications/$app_id.desktop")
for text in t10_uvod.txt t10_Butt1.txt; do
  printf 'Text verze %s.\r\n' "$newer_version" >>"$work/newer$text_folder/$text"
done
sed -i "s/^Version: .*/Version: $newer_version/" "$work/newer/DEBIAN/control"
(cd "$work/newer" && find . -path ./DEBIAN -prune -o -type f -printf '%P\0' | xargs -0 md5sum) \
  >"$work/newer/DEBIAN/md5sums"
dpkg-deb --root-owner-group --build "$work/newer" "$work/newer.deb" >/dev/null

# check_kept_texts: in the scratch root, with the package installed: the
# texts are conffiles where the entry starts the program; one is edited
# there, and kept by a new install of the same package and by the newer
# version installed as unattended upgrades do (dpkg keeps the edit and puts
# the newer text beside it as .dpkg-dist); an unedited one becomes the newer
# version's. A removal keeps the edited text, as every conffile.
check_kept_texts() {
  path=$(sed -n 's/^Path=//p' "$root$entry")
  dpkg-query --admindir="$root/var/lib/dpkg" --show --showformat='${Conffiles}\n' nahodna-cisla |
    awk 'NF { print $1 }' | sort >"$work/conffiles"
  for text in t10_Butt1.txt t10_Img1.txt t10_Img1_dole.txt t10_uvod.txt; do echo "$path/$text"; done >"$work/texts"
  diff -u "$work/texts" "$work/conffiles" || fail "the texts where the program reads them are not the conffiles"
  printf 'Poznámka učitele.\r\n' >>"$root$path/t10_uvod.txt"
  cp "$root$path/t10_uvod.txt" "$work/edited.txt"
  dpkg_in_root "$root" --install "$deb" || fail "dpkg cannot install the package again"
  cmp -s "$work/edited.txt" "$root$path/t10_uvod.txt" || fail "a new install of the package overwrote the edited text"
  DEBIAN_FRONTEND=noninteractive
  export DEBIAN_FRONTEND
  dpkg_in_root "$root" --force-confdef --force-confold --install "$work/newer.deb" \
    </dev/null || fail "dpkg cannot upgrade to the newer version"
  cmp -s "$work/edited.txt" "$root$path/t10_uvod.txt" || fail "the upgrade overwrote the edited text"
  cmp -s "$work/newer$text_folder/t10_uvod.txt" "$root$path/t10_uvod.txt.dpkg-dist" ||
    fail "the upgrade left no newer t10_uvod.txt.dpkg-dist beside the edited text"
  cmp -s "$work/newer$text_folder/t10_Butt1.txt" "$root$path/t10_Butt1.txt" ||
    fail "the upgrade left the unedited t10_Butt1.txt as it was"
  if dpkg_in_root "$root" --remove nahodna-cisla; then
    cmp -s "$work/edited.txt" "$root$path/t10_uvod.txt" || fail "the removal did not keep the edited text"
  else
    fail "dpkg cannot remove the package from the scratch root"
  fi
}

root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/log"
cp /var/lib/dpkg/status "$root/var/lib/dpkg/status"
entry=/usr/share/applications/$app_id.desktop
if dpkg_in_root "$root" --install "$deb"; then
  "$here/start-from-entry.sh" "$root" "$root$entry" \
    "$shots/deb-scratch-root.png" || fail "the program from the package does not start from its entry"
  check_kept_texts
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
