# Shared steps of the set-up, run and test scripts. Source it from the
# project's root folder.

# missing_packages LIST...: the packages of the lists that are not installed.
missing_packages() {
  local package
  for package in $(grep -h -v -e '^#' -e '^$' "$@"); do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q "install ok installed" ||
      echo "$package"
  done
}

# install_missing_packages LIST...: installs the packages of the lists that
# are missing; refreshes package lists that are empty or older than a day
# first. Installs nothing when all are there.
install_missing_packages() {
  local missing
  missing=$(missing_packages "$@")
  [ -z "$missing" ] && return 0
  if [ -z "$(find /var/lib/apt/lists -maxdepth 1 -name '*Packages*' -mmin -1440 | head -n 1)" ]; then
    apt-get update -qq
  fi
  echo "Installing: $(echo $missing)"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

# build_tree FOLDER [CMAKE OPTIONS...]: configures the folder when it has
# not been configured yet or was configured with other options, then builds
# it incrementally. A new configure starts from an empty cache, so that the
# folder holds exactly the options asked for and none left from before; the
# options of the last configure are kept in the folder's
# configured-options.txt, one a line.
build_tree() {
  local folder=$1
  shift
  local stamp=$folder/configured-options.txt
  if [ ! -f "$folder/build.ninja" ] || [ ! -f "$stamp" ] ||
     [ "$(cat "$stamp")" != "$(printf '%s\n' "$@")" ]; then
    rm -f "$stamp"
    cmake --fresh -S . -B "$folder" -G Ninja "$@" >/dev/null || return
    printf '%s\n' "$@" >"$stamp"
  fi
  cmake --build "$folder" -j "$(nproc)"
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
