#!/usr/bin/env bash
# Installs what building and running need, if missing, then configures and
# builds the program in build/, without the tests and benchmarks, whose
# packages only scripts/test.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
install_missing_packages scripts/packages-run.txt
build_tree build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNAHODNA_TESTS=OFF -DNAHODNA_BENCH=OFF
