#!/usr/bin/env bash
# Lets this machine run 32-bit Windows programs under wine32, whose 32-bit
# Linux code runs through qemu's user-mode i386 emulator: a kernel without
# 32-bit support runs none itself. Run as root on Debian 12 or 13; does only
# what is not done yet, and stops with the step that failed and why.
#
#  1. qemu-user 10.0 or later, the first known to start wine's first
#     process: the release's own where it is that new (Debian 13's), else
#     from the release's backports suite, added beside its own suites from
#     the same mirror, with qemu-user taken from there alone (Debian 12's
#     own qemu 7.2 cannot start wine's first process);
#  2. the i386 architecture and wine32, with wine32-preloader where wine32's
#     loader is position-independent (Debian 13's);
#  3. the kernel's binfmt_misc entry that hands 32-bit x86 programs to
#     qemu-i386, made again on every run, since it is gone after a reboot;
#  4. a tiny 32-bit program, which must run.
set -euo pipefail

step='' reported='' tiny=''
fail() { echo "setup-i386-emulation: step \"$step\" failed: $*" >&2; reported=yes; exit 1; }
on_exit() {
  local status=$?
  [ -z "$tiny" ] || rm -f "$tiny"
  [ "$status" -eq 0 ] || [ -n "$reported" ] ||
    echo "setup-i386-emulation: step \"$step\" failed (status $status, see above)" >&2
}
trap on_exit EXIT

step='checks'
[ "$(id -u)" = 0 ] || fail "must run as root"
# shellcheck disable=SC1091
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || fail "/etc/os-release names no release codename"
backports=$codename-backports
# Installs with apt's progress shown, as every set-up script does.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
qemu_needed=1:10.0
pin=/etc/apt/preferences.d/qemu-user-from-backports

step="qemu-user of $codename"
# The newest qemu-user that the release's own suites offer, backports left out.
own_qemu() { apt-cache madison qemu-user | awk -F' [|] ' -v bpo=" $backports/" 'index($3, bpo) == 0 { print $2; exit }'; }
[ -n "$(own_qemu)" ] || apt-get update -qq || fail "apt-get update"
own=$(own_qemu)
[ -n "$own" ] || fail "the apt sources of $codename offer no qemu-user"
if dpkg --compare-versions "$own" ge "$qemu_needed"; then
  echo "qemu-user $own of $codename is new enough: no $backports suite needed"
  backports=''
  # A pin left by a run from before the release had it.
  rm -f "$pin"
fi

step="apt source for $backports"
# The mirror of the machine's own suite, from its one-line or deb822 sources.
mirror_of_suite() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    awk -v suite="$1" '$1 == "deb" { i = 2; if ($2 ~ /^\[/) while ($i !~ /\]$/) i++; if ($2 ~ /^\[/) i++;
                                     if ($(i + 1) == suite) { print $i; exit } }' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk -v suite="$1" 'BEGIN { RS = ""; FS = "\n" }
      { uri = ""; found = 0; deb = 0
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^URIs:/) { split(substr($i, 6), u, " "); uri = u[1] }
          if ($i ~ /^Types:/ && $i ~ /[ \t]deb([ \t]|$)/) deb = 1
          if ($i ~ /^Suites:/) { n = split(substr($i, 8), s, " "); for (j = 1; j <= n; j++) if (s[j] == suite) found = 1 }
        }
        if (found && deb && uri != "") { print uri; exit } }' "$file"
  done
}
sources_file=/etc/apt/sources.list.d/$backports.sources
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
lists_changed=no
if [ -n "$backports" ] && [ -z "$(mirror_of_suite "$backports" | head -n 1)" ]; then
  mirror=$(mirror_of_suite "$codename" | head -n 1)
  [ -n "$mirror" ] || fail "no apt source of the suite $codename to take the mirror from"
  [ -f "$keyring" ] || fail "$keyring is missing (package debian-archive-keyring)"
  printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
    "$mirror" "$backports" "$keyring" >"$sources_file"
  echo "added $sources_file ($mirror)"
  lists_changed=yes
fi
# Backports packages are never taken unless asked for; qemu-user always is.
if [ -n "$backports" ]; then
  cat >"$pin" <<EOF
Package: qemu-user
Pin: release n=$backports
Pin-Priority: 990
EOF
fi

step='i386 architecture'
if ! dpkg --print-foreign-architectures | grep -cx i386 >/dev/null; then
  dpkg --add-architecture i386 || fail "dpkg --add-architecture i386"
  lists_changed=yes
fi
policy=$(apt-cache policy qemu-user)
if [ "$lists_changed" = yes ] || { [ -n "$backports" ] && ! grep -q " $backports/" <<<"$policy"; }; then
  apt-get update -qq || fail "apt-get update"
  policy=$(apt-cache policy qemu-user)
fi

step="qemu-user from ${backports:-$codename}"
[ -z "$backports" ] || grep -q " $backports/" <<<"$policy" || fail "$backports offers no qemu-user"
installed=$(sed -n 's/^ *Installed: //p' <<<"$policy")
candidate=$(sed -n 's/^ *Candidate: //p' <<<"$policy")
if [ "$installed" != "$candidate" ]; then
  echo "installing qemu-user $candidate"
  apt_install qemu-user || fail "apt-get install qemu-user"
fi
qemu=''
for name in qemu-i386-static qemu-i386; do
  [ -x "/usr/bin/$name" ] && { qemu=/usr/bin/$name; break; }
done
[ -n "$qemu" ] || fail "qemu-user installs no qemu-i386"

step='wine32'
# wine32 must be the same version as the wine64 beside it.
if ! dpkg-query -W -f='${Status}\n' wine32:i386 2>/dev/null | grep -c "install ok installed" >/dev/null; then
  echo "installing wine32:i386 (and the i386 libraries it needs)"
  apt_install wine32:i386 || fail "apt-get install wine32:i386"
fi
[ -x /usr/lib/wine/wine ] || fail "wine32 installs no /usr/lib/wine/wine"
# A position-independent 32-bit program is mapped at 0x400000, by the kernel
# as by qemu-i386 (ELF_ET_DYN_BASE): a loader built so sits where a Windows
# program without relocations, such as any NSIS installer, must be loaded,
# and wine cannot start that program (status c0000018). wine's preloader, a
# program at a fixed address, keeps that range free for Windows programs and
# loads the loader elsewhere; Debian ships it apart, as wine32-preloader.
step='wine32-preloader'
# The ELF header's e_type, at byte 16: 3 for a position-independent program.
if [ "$(od -An -tu2 -j16 -N2 /usr/lib/wine/wine | tr -d ' ')" = 3 ] &&
   ! dpkg-query -W -f='${Status}\n' wine32-preloader:i386 2>/dev/null | grep -c "install ok installed" >/dev/null; then
  echo "installing wine32-preloader:i386: wine32's loader is position-independent"
  apt_install "wine32-preloader:i386=$(dpkg-query -W -f='${Version}' wine32:i386)" ||
    fail "apt-get install wine32-preloader:i386"
fi

step='binfmt_misc entry for 32-bit x86 programs'
binfmt=/proc/sys/fs/binfmt_misc
if [ ! -e "$binfmt/register" ]; then
  mount -t binfmt_misc binfmt_misc "$binfmt" || fail "cannot mount binfmt_misc on $binfmt"
fi
[ "$(cat "$binfmt/status")" = enabled ] || echo 1 >"$binfmt/status" || fail "cannot enable binfmt_misc"
# An i386 ELF executable or shared object (e_type 2 or 3, e_machine 3); the
# magic and mask that qemu itself registers.
magic='7f454c4601010100000000000000000002000300'
magic_bytes='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
ours=$binfmt/qemu-i386
# Entries for the same programs that go elsewhere, or lack the F flag (the
# interpreter opened now, so that it is found from any root), are removed.
for entry in "$binfmt"/*; do
  case $(basename "$entry") in register | status) continue ;; esac
  grep -q "^magic $magic" "$entry" 2>/dev/null || continue
  if [ "$entry" != "$ours" ] || ! grep -qx "interpreter $qemu" "$entry" ||
     ! grep -q '^flags: .*F' "$entry"; then
    echo -1 >"$entry" || fail "cannot remove $entry"
    echo "removed the binfmt_misc entry $(basename "$entry")"
  fi
done
if [ ! -e "$ours" ]; then
  # The kernel reads the \x escapes itself.
  printf '%s' ":qemu-i386:M::$magic_bytes:$mask:$qemu:F" >"$binfmt/register" ||
    fail "cannot register $qemu in $binfmt/register"
fi

step='running a 32-bit program'
# The smallest i386 program: exit(42) through int 0x80, loaded at 0x08048000.
tiny=$(mktemp)
printf '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00' >"$tiny"
printf '\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00' >>"$tiny"
printf '\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00\x00\x00\x00\x00' >>"$tiny"
printf '\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08' >>"$tiny"
printf '\x60\x00\x00\x00\x60\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00' >>"$tiny"
printf '\xb8\x01\x00\x00\x00\xbb\x2a\x00\x00\x00\xcd\x80' >>"$tiny"
chmod +x "$tiny"
status=0
"$tiny" 2>/dev/null || status=$?
[ "$status" -eq 42 ] || fail "a 32-bit program did not run (exit status $status, 42 expected)"
step=''
echo "32-bit x86 programs run through $qemu ($(dpkg-query -W -f='${Version}' qemu-user))"
