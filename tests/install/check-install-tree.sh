#!/bin/sh
# Installs into a scratch folder (DESTDIR, prefix /usr) and checks what was
# put down: exactly the expected files; a desktop entry and AppStream
# metadata that their validators accept; an entry whose Exec, Path and Icon
# lines name the installed program, its texts and its icons; icons of the
# sizes their folders promise; the texts as they are in data/.
#
# Usage: check-install-tree.sh SOURCE_DIR BUILD_DIR
set -eu

source=$1 build=$2
here=$(dirname "$0")
app_id=cz.nahodna_cisla.NahodnaCisla
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" ||
  { cat "$work/install.log" >&2; exit 1; }

grep -v -e '^#' -e '^$' "$here/installed-files.txt" | sort >"$work/expected"
(cd "$root" && find . ! -type d | sed 's|^\.||' | sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" || fail "installed files differ from the list (- expected, + installed)"

entry=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
# The program has no web site of its own to name as its homepage. AppStream
# 1.0 counts a missing one as an error, though one it lets be lowered "in
# case a component really doesn't have an active homepage"; AppStream 0.16
# (Debian 12) neither requires one nor knows the tag, and rejects an
# override of a tag it does not know. So the override is given where the
# validator takes it.
no_homepage=--override=url-homepage-missing=info
if appstreamcli validate --no-net "$no_homepage" "$metainfo" 2>&1 | grep -q "'url-homepage-missing' is not recognized"; then
  no_homepage=''
fi
appstreamcli validate --no-net $no_homepage "$metainfo" || fail "appstreamcli rejects the metadata"

# The lines a desktop shows and starts the program by.
expect_line() {  # LINE
  grep -qxF "$1" "$entry" || fail "the entry lacks the line: $1"
}
expect_line 'Name=Náhodná čísla'
expect_line 'Categories=Education;Math;'
expect_line 'Exec=/usr/bin/nahodna-cisla'
expect_line 'Path=/etc/nahodna-cisla'
expect_line 'Icon=nahodna-cisla'
grep -q '^Comment=' "$entry" || fail "the entry has no English comment"
grep -q '^Comment\[cs\]=' "$entry" || fail "the entry has no Czech comment"
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch the installed entry"

for size in 16 32 48 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x$size/apps/nahodna-cisla.png
  [ -f "$icon" ] || continue  # reported with the file list
  geometry=$(identify -format '%m %wx%h' "$icon")
  [ "$geometry" = "PNG ${size}x$size" ] || fail "$icon is $geometry, not PNG ${size}x$size"
done

for text in t10_uvod.txt t10_Butt1.txt t10_Img1.txt t10_Img1_dole.txt; do
  cmp -s "$source/data/$text" "$root/etc/nahodna-cisla/$text" ||
    fail "the installed $text is not data/$text"
done

[ "$failures" -eq 0 ] || exit 1
echo "install tree: $(wc -l <"$work/installed") files as listed; entry and metadata valid"
