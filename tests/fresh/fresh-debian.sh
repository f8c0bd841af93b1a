#!/usr/bin/env bash
# Tries the README's commands as a newcomer would, on a fresh minimal Debian:
# for each release named it makes a root with debootstrap's minbase variant
# from the mirror that this machine's apt sources name, installs git and
# ca-certificates only, clones the project with ../shared beside it, and runs
# in the root, in turn:
#
#   run     bash scripts/run.sh, on an Xvfb display of this machine's, until
#           the program's window "Náhodná čísla" is mapped there (xdotool
#           finds it by its class and name; a screenshot of the display is kept);
#   web     bash scripts/run-web.sh 0, until index.html and the program's
#           .wasm (as application/wasm) can be fetched from the address it
#           prints;
#   test    bash scripts/test.sh, which must exit 0; the pass count of each
#           suite is read from CTest's summaries.
#
# Each step's output goes to a log of its own in WORK/RELEASE-logs/, and one
# summary line per release, with the time, packages, download and disk
# space of each step, to WORK/summary.txt and the standard output.
#
# Needs root, debootstrap, the mirror, and on this machine Xvfb, xdotool,
# ImageMagick (for the screenshot) and python3. Not run by test.sh.
#
# Usage: tests/fresh/fresh-debian.sh [OPTIONS] WORK RELEASE...
#   --ref REF       the committed tree to clone (a branch, tag or HEAD, of
#                   the repository this script is in; HEAD unless given)
#   --shared DIR    the folder copied as ../shared (the repository's ../shared)
#   --steps LIST    comma-separated steps of root, run, web, test (all four
#                   unless given); without root, WORK/RELEASE must exist, and
#                   its clone is brought to REF first, its builds kept
#   --shell         an interactive shell in the root, with everything mounted
#   --display N     the X display of the run step; the root's xvfb-run -a
#                   starts at N+1 (its /tmp is not the machine's, so it sees
#                   none of the machine's lock files, while the displays'
#                   abstract sockets are the machine's): for a shared machine,
#                   or two roots side by side (a free one picked unless given)
#
# The kernel's binfmt_misc entry for 32-bit x86 programs, which test.sh's
# scripts/setup-i386-emulation.sh registers, is one for every root and the
# machine itself: it is reported before and after the test step.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repository=$(git -C "$here" rev-parse --show-toplevel)
ref=HEAD shared='' steps=root,run,web,test shell=no run_display=''
usage() { sed -n 's/^# Usage: //p; /^#   --/s/^# //p' "$0" >&2; exit 2; }
while [ $# -gt 0 ]; do
  case $1 in
    --ref) ref=$2; shift 2 ;;
    --shared) shared=$2; shift 2 ;;
    --steps) steps=$2; shift 2 ;;
    --shell) shell=yes; shift ;;
    --display) run_display=$2; shift 2 ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -ge 2 ] || usage
work=$(mkdir -p "$1" && cd "$1" && pwd)
shift
shared=${shared:-$(dirname "$repository")/shared}
[ "$(id -u)" = 0 ] || { echo "fresh-debian: must run as root (debootstrap, chroot, mounts)" >&2; exit 1; }
[ -d "$shared" ] || { echo "fresh-debian: no folder $shared to copy as ../shared (--shared DIR)" >&2; exit 1; }
commit=$(git -C "$repository" rev-parse --verify "$ref^{commit}")

# The state of the release being tried, for the clean-up on exit.
root='' mounts_made=no xvfb_pid='' step_pid=''
summary=$work/summary.txt

# The machine's Debian mirror: the one its apt sources give for its own release.
machine_mirror() {
  local codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  apt-get indextargets --format '$(REPO_URI) $(CODENAME)' 'Created-By: Packages' |
    awk -v codename="$codename" '$2 == codename { print $1; exit }'
}

# Seconds as "12m05s".
duration() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

# Runs a command in the root as root logs in: a clean environment, the
# project's folder as working directory. Extra variables come first, as NAME=VALUE.
in_root() {
  local variables=()
  while [ $# -gt 0 ] && [[ $1 == *=* ]]; do variables+=("$1"); shift; done
  chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "${variables[@]}" \
    /bin/sh -c 'cd /root/nahodna-cisla 2>/dev/null || cd /root; exec "$@"' sh "$@"
}

mount_root() {
  local target
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  for target in dev dev/pts dev/shm; do
    mkdir -p "$root/$target"
    mount --bind "/$target" "$root/$target"
  done
  mounts_made=yes
}

# The processes whose root is the release's root, by their ids.
processes_in_root() {
  local link
  for link in /proc/[0-9]*/root; do
    [ "$(readlink "$link" 2>/dev/null)" = "$root" ] && basename "$(dirname "$link")"
  done
  return 0
}

# Stops what runs in the root and unmounts every file system under it,
# the deepest first (the test step mounts binfmt_misc under its /proc).
release_root() {
  local pid target
  [ -z "$step_pid" ] || kill -- "-$step_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  step_pid='' xvfb_pid=''
  [ -n "$root" ] && [ "$mounts_made" = yes ] || return 0
  for pid in $(processes_in_root); do kill "$pid" 2>/dev/null || true; done
  sleep 1
  for pid in $(processes_in_root); do kill -KILL "$pid" 2>/dev/null || true; done
  for target in $(awk -v root="$root" '$5 == root || index($5, root "/") == 1 { print $5 }' /proc/self/mountinfo | sort -r); do
    umount "$target" 2>/dev/null || umount -l "$target"
  done
  mounts_made=no
}
trap release_root EXIT
trap 'exit 130' INT TERM

# The root, from nothing: debootstrap, the machine's CA certificates, git
# and ca-certificates, the project cloned with ../shared beside it.
make_root() {
  local release=$1 mirror
  mirror=$(machine_mirror)
  [ -n "$mirror" ] || { echo "no apt source of this machine's release to take the mirror from"; return 1; }
  echo "debootstrap --variant=minbase $release $root $mirror"
  debootstrap --variant=minbase "$release" "$root" "$mirror"
  # No service starts in the root (dbus, at-spi): nothing runs there as its
  # init, and a daemon would outlive the step.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod +x "$root/usr/sbin/policy-rc.d"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # The certificates this machine trusts, among them any of its network's
  # own: update-ca-certificates keeps those of /usr/local/share/ca-certificates.
  mkdir -p "$root/usr/local/share/ca-certificates"
  cp /etc/ssl/certs/ca-certificates.crt "$root/usr/local/share/ca-certificates/machine.crt"
  mount_root
  in_root apt-get update
  in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends git ca-certificates
  git -C "$repository" bundle create "$root/root/nahodna-cisla.bundle" "$ref"
  in_root git -c advice.detachedHead=false clone /root/nahodna-cisla.bundle /root/nahodna-cisla
  in_root git -c advice.detachedHead=false -C /root/nahodna-cisla checkout --quiet --detach "$commit"
  rm "$root/root/nahodna-cisla.bundle"
  cp -a "$shared" "$root/root/shared"
}

# Lock files in the root's /tmp for xvfb-run's displays from 99 up to the
# run step's, so that the root's xvfb-run -a, which looks only at lock files,
# starts above it instead of on a display that the machine or another root
# has. Each names a process that cannot exist (above the kernel's largest
# process id), so that an X server that meets one takes it as stale.
claim_displays_below_run_display() {
  local number
  [ -n "$run_display" ] || return 0
  for ((number = 99; number <= run_display; number++)); do
    printf '%10d\n' 4194304 >"$root/tmp/.X$number-lock"
  done
}

# The clone of a root that is there brought to the tree asked for, its
# builds kept, for steps run again after a change.
update_clone() {
  git -C "$repository" bundle create "$root/root/nahodna-cisla.bundle" "$ref"
  in_root git -C /root/nahodna-cisla fetch --quiet /root/nahodna-cisla.bundle "$ref"
  in_root git -c advice.detachedHead=false -C /root/nahodna-cisla checkout --quiet --detach "$commit"
  rm "$root/root/nahodna-cisla.bundle"
}

# What a step installed, from its log and the root's package database:
# "N packages, X MB to download, Y MB on disk".
installed_by() {
  local log=$1 before=$2 after
  after=$(installed_count)
  awk -v packages=$((after - before)) '
    function megabytes(value, unit) { sub(",", "", value); return value * (unit ~ /^k/ ? 0.001 : unit ~ /^G/ ? 1000 : 1) }
    /^ *Need to get / { split($4, got, "/"); download += megabytes(got[1], $5) }
    /^ *After this operation, / { disk += megabytes($4, $5) }
    END { printf "%d packages, %d MB to download, %d MB on disk", packages, download, disk }' "$log"
}
installed_count() { in_root dpkg-query -W -f='${Status}\n' | grep -c "install ok installed"; }

# Runs a command of the root in the background, in a process group of its
# own, its output in the log.
start_in_root() {
  local log=$1
  shift
  setsid bash -c "$(declare -f in_root); root='$root'; in_root \"\$@\"" sh "$@" >"$log" 2>&1 &
  step_pid=$!
}

# run.sh until the window is mapped on a display of this machine's, which
# the root's programs reach through its abstract socket.
step_run() {
  local log=$1 display waited=0
  if [ -n "$run_display" ]; then
    Xvfb ":$run_display" -nolisten tcp -screen 0 1280x1024x24 2>/dev/null &
    echo "$run_display" >"$log.display"
  else
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$log.display" 2>/dev/null &
  fi
  xvfb_pid=$!
  while [ ! -s "$log.display" ] && [ $waited -lt 30 ]; do sleep 1; waited=$((waited + 1)); done
  display=:$(cat "$log.display")
  rm -f "$log.display"
  start_in_root "$log" DISPLAY="$display" bash scripts/run.sh
  while kill -0 "$step_pid" 2>/dev/null; do
    if window_shown "$display"; then
      sleep 2
      DISPLAY=$display import -window root "${log%.log}.png" 2>/dev/null || true
      result='window "Náhodná čísla" mapped'
      release_root_step
      return 0
    fi
    sleep 2
  done
  wait "$step_pid" || true
  result="run.sh ended without a window (see $log)"
  release_root_step
  return 1
}
# Whether the program's window is mapped on the display, by its class and
# its name (xdotool's --name matches bytes that are no UTF-8 here).
window_shown() {
  local window
  for window in $(DISPLAY=$1 xdotool search --onlyvisible --class nahodna-cisla 2>/dev/null); do
    [ "$(DISPLAY=$1 xdotool getwindowname "$window" 2>/dev/null)" = 'Náhodná čísla' ] && return 0
  done
  return 1
}
release_root_step() {
  [ -z "$step_pid" ] || kill -- "-$step_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  step_pid='' xvfb_pid=''
}

# run-web.sh until the page is served at the address it prints.
step_web() {
  local log=$1 address=''
  start_in_root "$log" bash scripts/run-web.sh 0
  while kill -0 "$step_pid" 2>/dev/null && [ -z "$address" ]; do
    sleep 2
    address=$(grep -o -m 1 'http://127\.0\.0\.1:[0-9]*/' "$log" || true)
  done
  if [ -z "$address" ]; then
    result="run-web.sh ended without serving (see $log)"
    release_root_step
    return 1
  fi
  if result=$(python3 - "$address" <<'PYTHON'
import sys, urllib.request
address = sys.argv[1]
page = urllib.request.urlopen(address + "index.html").read().decode()
wasm = urllib.request.urlopen(address + "nahodna-cisla.wasm")
kind = wasm.headers["Content-Type"]
if "nahodna-cisla.js" not in page or kind != "application/wasm":
    sys.exit(f"index.html names no nahodna-cisla.js or the .wasm is served as {kind}")
print(f"index.html ({len(page)} bytes) and nahodna-cisla.wasm ({kind}) served")
PYTHON
  ); then release_root_step; return 0; fi
  release_root_step
  return 1
}

# test.sh to its end; its suites' pass counts from CTest's summaries
# (suite-counts.awk).
step_test() {
  local log=$1 status=0
  echo "binfmt_misc entry for i386 before: $(binfmt_entry)" >"${log%.log}-binfmt.txt"
  start_in_root "$log" bash scripts/test.sh
  wait "$step_pid" || status=$?
  step_pid=''
  echo "binfmt_misc entry for i386 after: $(binfmt_entry)" >>"${log%.log}-binfmt.txt"
  result="exit $status: $(awk -f "$here/suite-counts.awk" "$log")"
  [ "$status" -eq 0 ]
}
binfmt_entry() {
  local entry
  for entry in /proc/sys/fs/binfmt_misc/*; do
    grep -q '^magic 7f454c4601010100000000000000000002000300' "$entry" 2>/dev/null || continue
    echo "$(basename "$entry") $(grep -E '^(interpreter|flags)' "$entry" | tr '\n' ' ')"
    return
  done
  echo none
}

try_release() {
  local release=$1 logs=$work/$1-logs line step log started before status
  root=$work/$release
  mkdir -p "$logs"
  line="$release:"
  if [[ ,$steps, == *,root,* ]]; then
    [ ! -e "$root" ] || { echo "fresh-debian: $root exists; remove it for a fresh root" >&2; return 1; }
    started=$(date +%s)
    if ! make_root "$release" >"$logs/0-root.log" 2>&1; then
      echo "$line root failed, see $logs/0-root.log" | tee -a "$summary"
      release_root
      return 1
    fi
    line="$line root $(duration $(($(date +%s) - started)))"
  else
    [ -d "$root/root/nahodna-cisla" ] || { echo "fresh-debian: no root with the project at $root" >&2; return 1; }
    mount_root
    update_clone >>"$logs/0-root.log" 2>&1 || { echo "$line the clone could not be brought to $ref, see $logs/0-root.log" | tee -a "$summary"; release_root; return 1; }
    line="$line clone at $(git -C "$repository" rev-parse --short "$commit")"
  fi
  claim_displays_below_run_display
  if [ "$shell" = yes ]; then
    in_root bash -i || true
  fi
  for step in run web test; do
    [[ ,$steps, == *,$step,* ]] || continue
    log=$logs/$step.log
    echo "$(date -u +%H:%M:%S) $release: $step, log $log"
    before=$(installed_count)
    started=$(date +%s)
    result='' status=0
    "step_$step" "$log" || status=$?
    line="$line | $step $(duration $(($(date +%s) - started))) $([ $status -eq 0 ] && echo ok || echo FAILED): $result; $(installed_by "$log" "$before")"
  done
  echo "$line" | tee -a "$summary"
  release_root
}

for release in "$@"; do
  try_release "$release" || true
done
