# Shared steps of the set-up, run and test scripts. Source it from the
# project's root folder.

missing_packages() {
  local package
  for package in $(grep -v -e '^#' -e '^$' scripts/packages.txt); do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q "install ok installed" ||
      echo "$package"
  done
}

# Installs the packages that are missing; refreshes package lists that are
# empty or older than a day first. Installs nothing when all are there.
install_missing_packages() {
  local missing
  missing=$(missing_packages)
  [ -z "$missing" ] && return 0
  if [ -z "$(find /var/lib/apt/lists -maxdepth 1 -name '*Packages*' -mmin -1440 | head -n 1)" ]; then
    apt-get update -qq
  fi
  echo "Installing: $(echo $missing)"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

# build_tree FOLDER [CMAKE OPTIONS...]: configures the folder once, then
# builds it incrementally.
build_tree() {
  local folder=$1
  shift
  if [ ! -f "$folder/build.ninja" ]; then
    cmake -S . -B "$folder" -G Ninja "$@" >/dev/null
  fi
  cmake --build "$folder" -j "$(nproc)"
}
