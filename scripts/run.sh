#!/usr/bin/env bash
# Sets everything up, then starts the program with data/ as its working
# directory, where it finds its four text files.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cd data
exec ../build/app/nahodna-cisla
