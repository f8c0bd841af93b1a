# Shared steps of the set-up, run and test scripts. Source it from the
# project's root folder.

# missing_packages LIST...: the packages of the lists that are not there,
# each once. A package is there when it is installed or an installed package
# provides it, as apt itself reads a dependency: npm is there with a Node.js
# from elsewhere that brings its own npm, and Debian's npm, which would
# replace that Node.js, is not asked for.
missing_packages() {
  local present
  present=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package} ${Provides}\n' 2>/dev/null |
    awk '$1 == "ii" { for (i = 2; i <= NF; i++) if ($i !~ /^[(<>=]/ && $i !~ /\)$/) { sub(",$", "", $i); print $i } }')
  grep -h -v -e '^#' -e '^$' "$@" | awk 'NR == FNR { present[$1] = 1; next } !present[$1] && !seen[$1]++' \
    <(echo "$present") -
}

# lib_fail STEP WHY WHAT-TO-DO: says which set-up step failed, why, and what
# the user can do, on the standard error.
lib_fail() {
  printf '%s: %s failed: %s\n  What to do: %s\n' "$(basename "$0")" "$1" "$2" "$3" >&2
  return 1
}

# refresh_package_lists: apt-get update when the lists are empty or older
# than a day, or when asked with "now".
refresh_package_lists() {
  if [ "${1:-}" = now ] ||
     [ -z "$(find /var/lib/apt/lists -maxdepth 1 -name '*Packages*' -mmin -1440 | head -n 1)" ]; then
    echo "Refreshing apt's package lists (apt-get update)"
    apt-get update -qq || lib_fail "apt-get update" "apt could not read the package lists of its sources (see above)" \
      "check the network and the sources in /etc/apt/sources.list and /etc/apt/sources.list.d/, then run $0 again"
  fi
}

# apt_install PACKAGE...: installs the packages with what they depend on,
# without recommendations, printing apt's summary (how many packages, the
# download and the disk space) and a line at each tenth of the download and
# of the installing, with the file or package being done. apt's full output
# goes to a log, printed at the end if it fails.
apt_install() {
  local log status=0 line_by_line=()
  log=$(mktemp)
  # mawk, Debian's awk, reads a pipe in blocks and so would show apt's
  # status lines minutes late, in bursts; -W interactive makes it read each
  # line as it comes.
  if awk -W version 2>/dev/null | grep -q '^mawk'; then line_by_line=(-W interactive); fi
  (
    code=0
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends -o APT::Status-Fd=3 "$@" \
      3>&1 >"$log" 2>&1 || code=$?
    echo "apt-get-exit:$code"
  ) | awk "${line_by_line[@]}" -v apt_log="$log" '
      # apt writes its summary (how many packages, the download, the disk
      # space) to its log before its first status line; if it is not there
      # yet, it is shown at the end.
      function summary(  line) {
        if (summary_shown) return
        while ((getline line < apt_log) > 0)
          if (line ~ /^[0-9]+ upgraded, |^Need to get |^After this operation, /) {
            print "  " line
            summary_shown = 1
          }
        close(apt_log)
        fflush()
      }
      function progress(what, percent, message) {
        summary()
        if (int(percent / 10) > shown[what]) {
          shown[what] = int(percent / 10)
          printf "  %s %3d%%  %s\n", what, percent, message
          fflush()
        }
      }
      # dlstatus:ITEM:PERCENT:MESSAGE and pmstatus:PACKAGE:PERCENT:MESSAGE,
      # where a package may carry its architecture after a colon.
      /^(dl|pm)status:/ {
        line = $0
        sub(/^dlstatus:[0-9]+/, "", line)
        if (match(line, /:[0-9.]+:/))
          progress(/^dl/ ? "downloading" : "installing ", substr(line, RSTART + 1, RLENGTH - 2), substr(line, RSTART + RLENGTH))
      }
      /^apt-get-exit:/ { sub(/^apt-get-exit:/, ""); exit_status = $0 }
      END { summary(); exit exit_status }' || status=$?
  if [ $status -ne 0 ]; then
    tail -n 30 "$log" >&2
    rm -f "$log"
    lib_fail "apt-get install" "apt could not install $* (its last lines above)" \
      "if a package was not found, run apt-get update; if a download failed, check the network and run $0 again (what is installed stays)"
    return
  fi
  rm -f "$log"
}

# add_release_suites: the release's -updates and -security suites beside
# its main suite, as an installed Debian has them, where apt's sources lack
# them (a root made with debootstrap has the main suite alone). The browsers
# that the web tests drive come from there: those of a release's main suite
# are too old for the test drivers. -updates is taken from the main suite's
# mirror, -security from that mirror's debian-security when it is
# deb.debian.org, and from security.debian.org otherwise.
add_release_suites() {
  local codename targets mirror suite uri added=''
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  targets=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(CODENAME)' 'Created-By: Packages' 2>/dev/null)
  mirror=$(awk -v suite="$codename" '$2 == suite || $3 == suite { print $1; exit }' <<<"$targets")
  [ -n "$codename" ] && [ -n "$mirror" ] || return 0
  for suite in "$codename-updates" "$codename-security"; do
    awk -v suite="$suite" '$2 == suite || $3 == suite { found = 1 } END { exit !found }' <<<"$targets" && continue
    uri=$mirror
    if [ "$suite" = "$codename-security" ]; then
      case $mirror in
        http://deb.debian.org/* | https://deb.debian.org/*) uri=${mirror%%/debian*}/debian-security/ ;;
        *) uri=http://security.debian.org/debian-security/ ;;
      esac
    fi
    printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
      "$uri" "$suite" >"/etc/apt/sources.list.d/$suite.sources"
    added="$added $suite ($uri)"
  done
  [ -n "$added" ] || return 0
  echo "Adding the release's suites that an installed Debian has and this one lacks:$added, in /etc/apt/sources.list.d/;"
  echo "  the browsers of the web tests come from there (those of the main suite alone are too old for the test drivers)"
  refresh_package_lists now
}

# install_missing_packages LIST...: installs the packages of the lists that
# are missing; refreshes package lists that are empty or older than a day
# first. Installs nothing when all are there.
install_missing_packages() {
  local missing
  missing=$(missing_packages "$@")
  [ -z "$missing" ] && return 0
  [ "$(id -u)" -eq 0 ] || lib_fail "installing packages" "$(wc -l <<<"$missing") packages of $* are missing: $(tr '\n' ' ' <<<"$missing")" \
    "run $0 as root once, which installs them with apt-get" || return
  refresh_package_lists || return
  echo "Installing $(wc -l <<<"$missing") missing packages of $*, with what they need: $(tr '\n' ' ' <<<"$missing")"
  # shellcheck disable=SC2086
  apt_install $missing
}

# step NAME: says which step of a script begins; a script that traps
# report_failed_step on its exit then names the step that failed.
step() {
  current_step=$1
  echo "== $1"
}
report_failed_step() {
  local status=$?
  [ "$status" -eq 0 ] || [ -z "${current_step:-}" ] ||
    printf '%s: step "%s" failed (exit status %d); the lines above say why.\n  What to do: %s\n' \
      "$(basename "$0")" "$current_step" "$status" \
      "mend what they name, then run $0 again: what is installed and built stays, and only what is missing is done again" >&2
}

# build_tree [--configure-with COMMAND] FOLDER [CMAKE OPTIONS...]:
# configures the folder when it has not been configured yet or was
# configured with other options, then builds it incrementally. A new
# configure starts from an empty cache, so that the folder holds exactly the
# options asked for and none left from before; the options of the last
# configure are kept in the folder's configured-options.txt, one a line.
# COMMAND runs the configure (emcmake for the web build, which gives CMake
# emscripten's toolchain). The build runs NAHODNA_BUILD_JOBS jobs at once,
# or one per core.
build_tree() {
  local wrapper=()
  if [ "$1" = --configure-with ]; then
    wrapper=("$2")
    shift 2
  fi
  local folder=$1
  shift
  local stamp=$folder/configured-options.txt
  local options
  options=$(printf '%s\n' "${wrapper[@]}" "$@")
  if [ ! -f "$folder/build.ninja" ] || [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$options" ]; then
    rm -f "$stamp"
    "${wrapper[@]}" cmake --fresh -S . -B "$folder" -G Ninja "$@" >/dev/null || return
    printf '%s\n' "$options" >"$stamp"
  fi
  cmake --build "$folder" -j "${NAHODNA_BUILD_JOBS:-$(nproc)}"
}

# generate_locales LOCALE...: makes the locales (for example cs_CZ.UTF-8)
# available where they are not yet: enables each in /etc/locale.gen, so
# that they outlive an upgrade of the locales package, and runs locale-gen.
generate_locales() {
  local name missing=''
  for name in "$@"; do
    # locale -a names cs_CZ.UTF-8 as cs_CZ.utf8.
    locale -a 2>/dev/null | grep -qix "${name%%.*}.utf8" && continue
    missing="$missing $name"
    if grep -q "^# *$name UTF-8\$" /etc/locale.gen; then
      sed -i "s/^# *$name UTF-8\$/$name UTF-8/" /etc/locale.gen
    elif ! grep -q "^$name UTF-8\$" /etc/locale.gen; then
      echo "$name UTF-8" >>/etc/locale.gen
    fi
  done
  [ -z "$missing" ] && return 0
  echo "Generating locales:$missing"
  locale-gen >/dev/null
}
