#!/usr/bin/env bash
# Installs what is missing, then configures and builds the program in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
install_missing_packages
build_tree build -DCMAKE_BUILD_TYPE=RelWithDebInfo
