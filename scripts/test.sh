#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the Windows builds
# (64-bit tests under wine64, 32-bit ones under wine32 through qemu's i386
# emulator, which scripts/setup-i386-emulation.sh installs), the packages
# (left in build/packages), the whole suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, a minute of fuzzing the text-file decoding,
# the stress tests (press storm, long run, memcheck), the web build with its
# tests in node and in Chromium, Firefox and WebKit and its zip, the figures
# of all these, the window heard through a screen reader, then
# the normal build, whose CTest
# summary closes the output; it includes the tests of the install, the
# packages and the start from the desktop entry.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
trap report_failed_step EXIT
step "Packages: the apt suites and the packages of scripts/packages-*.txt that are missing"
add_release_suites
install_missing_packages scripts/packages-run.txt scripts/packages-test.txt scripts/packages-web-run.txt \
  scripts/packages-web.txt
# The screen reader's flows run in Czech too.
generate_locales cs_CZ.UTF-8

step "Builds: build (with the tests) and build-sanitize"
build_tree build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNAHODNA_WARNINGS_AS_ERRORS=ON
build_tree build-sanitize -DCMAKE_BUILD_TYPE=Debug -DNAHODNA_WARNINGS_AS_ERRORS=ON \
  -DNAHODNA_SANITIZE=ON -DNAHODNA_BENCH=OFF

step "Windows builds, their tests under wine64 and, emulated, wine32"
bash scripts/setup-i386-emulation.sh
bash scripts/build-windows.sh "$PWD"

step "Packages: the Debian package, the Windows zip and installer, in build/packages"
(cd build && cpack -G DEB >/dev/null)
ls build/packages/*.deb
bash scripts/package-windows.sh "$PWD" build/packages
bash scripts/package-windows-installer.sh "$PWD" build/packages

# Every test runs in the same locale, whatever the machine's: text files
# without a mark are read in the code page that the locale gives.
export LC_ALL=C.UTF-8
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
step "Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
# The stress tests run once, below, in the normal build: they are slow under
# the sanitizers, and valgrind cannot run a sanitized program.
ctest --test-dir build-sanitize -j "$(nproc)" --output-on-failure -LE "stress|screenreader"
step "Fuzzing the text-file decoding for 60 s"
bash tests/fuzz/fuzz.sh build-fuzz 60
step "Stress: press storm, long run, memcheck"
rm -rf build/figures
ctest --test-dir build -j "$(nproc)" --output-on-failure -L stress
step "Web build: its tests in node and in Chromium, Firefox and WebKit"
bash scripts/build-web.sh "$PWD/build-web" -DNAHODNA_TESTS=ON -DNAHODNA_WARNINGS_AS_ERRORS=ON
(cd tests/web && npm ci --no-audit --no-fund)
ctest --test-dir build-web -j 2 --output-on-failure -LE screenreader
bash scripts/package-web.sh build-web build/packages
step "Figures"
cat build-fuzz/figures.txt build/figures/*.txt
step "Screen reader: the window and the page in Chromium heard through Orca, in English and in Czech"
# Each run has a desktop, buses and a screen reader of its own; two at a
# time, as each keeps a core busy while it speaks. The page's run one at a
# time: the browser keeps another core busy, and Orca falls behind a held
# key's repeats on a busy machine. The page's flows in Firefox are run on
# their own (README, "For developers"): after an error box Orca at times
# says nothing there yet.
ctest --test-dir build -j 2 --output-on-failure -L screenreader
ctest --test-dir build-web -j 1 --output-on-failure -L screenreader -R chromium
step "Tests"
ctest --test-dir build -j "$(nproc)" --output-on-failure -LE "stress|screenreader"
