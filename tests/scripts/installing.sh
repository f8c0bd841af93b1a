#!/usr/bin/env bash
# Checks the installing of scripts/lib.sh against stand-ins for dpkg-query
# and apt-get on PATH: which packages of a list count as missing (installed
# ones and those that an installed package provides do not, each once), and
# that apt_install prints apt's progress and reports a failed install as one.
#
# Usage: installing.sh LIB_SH
set -euo pipefail

lib=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
export PATH="$work/bin:$PATH"

# The package database: status, name, provides; a Node.js from elsewhere
# that provides npm (with a version, as dpkg gives it), a package removed
# but not purged, and one installed.
cat >"$work/bin/dpkg-query" <<'STANDIN'
#!/bin/sh
printf '%s\n' 'ii  nodejs nodejs-dev, nodejs-doc, npm (= 10.8.2), nodejs-legacy' \
  'rc  chromium ' 'ii  cmake ' 'ii  zip '
STANDIN
chmod +x "$work/bin/dpkg-query"
source "$lib"

# Each case: the list's lines (\n between them), then the missing packages.
cases=(
  'npm|'                                     # provided by the installed nodejs
  'nodejs-legacy|'                           # the last name that nodejs provides
  'cmake\nzip|'                              # installed
  'chromium|chromium'                        # removed, its configuration left
  'firefox-esr\n# a comment\n\ncmake|firefox-esr'
  'xvfb\nlocales\nxvfb|xvfb locales'         # named twice, missing once
)
for case in "${cases[@]}"; do
  IFS='|' read -r lines want <<<"$case"
  printf '%b\n' "$lines" >"$work/list.txt"
  got=$(missing_packages "$work/list.txt" | tr '\n' ' ' | sed 's/ $//')
  [ "$got" = "$want" ] || fail "list [$lines]: missing '$got', not '$want'"
done
printf 'zip\nxvfb\n' >"$work/second.txt"
got=$(missing_packages "$work/list.txt" "$work/second.txt" | tr '\n' ' ')
[ "$got" = "xvfb locales " ] || fail "two lists: missing '$got', not 'xvfb locales'"

# apt-get: writes its status lines to the file descriptor it is given and
# its summary to its output, then exits with APT_STATUS.
cat >"$work/bin/apt-get" <<'STANDIN'
#!/bin/bash
fd=$(printf '%s\n' "$@" | sed -n 's/^APT::Status-Fd=//p')
echo "2 upgraded, 3 newly installed, 0 to remove and 0 not upgraded."
echo "Need to get 12.5 MB of archives."
for percent in 0 33.3 66.7 100; do echo "dlstatus:1:$percent:Retrieving file 1 of 3" >&"$fd"; done
for percent in 5 50 95; do echo "pmstatus:libfoo1:amd64:$percent:Installing libfoo1 (amd64)" >&"$fd"; done
# With APT_SHOWN set, it waits after its status lines until their
# progress is in the file APT_SHOWN names, as a user watching the
# install would see it, and notes in APT_SHOWN.late if it never came
# while apt was still running.
if [ -n "${APT_SHOWN:-}" ]; then
  for _ in $(seq 200); do grep -q 'downloading' "$APT_SHOWN" && break; sleep 0.1; done
  grep -q 'downloading' "$APT_SHOWN" || touch "$APT_SHOWN.late"
fi
[ "${APT_STATUS:-0}" -eq 0 ] || echo "E: Unable to fetch some archives"
exit "${APT_STATUS:-0}"
STANDIN
chmod +x "$work/bin/apt-get"

output=$(apt_install foo bar 2>&1) || fail "a successful install is reported as failed: $output"
for line in 'downloading  33%  Retrieving file 1 of 3' 'downloading 100%' \
            'installing   50%  Installing libfoo1 (amd64)' 'Need to get 12.5 MB of archives.'; do
  grep -qF -- "$line" <<<"$output" || fail "the install's output lacks '$line': $output"
done
[ "$(grep -c 'downloading' <<<"$output")" -eq 3 ] ||
  fail "the download's 0 % is shown, or a tenth twice: $output"

# Each status line is shown while apt runs, not only once it has ended.
APT_SHOWN=$work/shown.txt apt_install foo >"$work/shown.txt" 2>&1 || fail "the watched install failed"
[ ! -e "$work/shown.txt.late" ] || fail "apt's progress was shown only after apt had ended"

if output=$(APT_STATUS=100 apt_install foo 2>&1); then
  fail "a failed install is reported as success: $output"
fi
for line in 'E: Unable to fetch some archives' 'apt-get install failed' 'What to do:'; do
  grep -qF -- "$line" <<<"$output" || fail "the failed install's output lacks '$line': $output"
done

[ "$failures" -eq 0 ] || exit 1
echo "installing: missing packages found as apt reads them, progress shown, failures reported"
