#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the Windows builds
# (64-bit tests under wine), the packages (left in build/packages), the whole
# suite under AddressSanitizer and UndefinedBehaviorSanitizer, then the
# normal build, whose CTest summary closes the output; it includes the tests
# of the install, the packages and the start from the desktop entry.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
install_missing_packages

build_tree build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNAHODNA_WARNINGS_AS_ERRORS=ON
build_tree build-sanitize -DCMAKE_BUILD_TYPE=Debug -DNAHODNA_WARNINGS_AS_ERRORS=ON \
  -DNAHODNA_SANITIZE=ON -DNAHODNA_BENCH=OFF

echo "== Windows builds, 64-bit tests under wine"
bash scripts/build-windows.sh "$PWD"

echo "== Packages: the Debian package and the Windows zip, in build/packages"
(cd build && cpack -G DEB >/dev/null)
ls build/packages/*.deb
bash scripts/package-windows.sh "$PWD" build/packages

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ctest --test-dir build-sanitize -j "$(nproc)" --output-on-failure
echo "== Tests"
ctest --test-dir build -j "$(nproc)" --output-on-failure
