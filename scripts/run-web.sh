#!/usr/bin/env bash
# Installs what building and serving the web site need (the packages of
# scripts/packages-web-run.txt, as root; nothing when they are there),
# builds the site in build-web/ and serves it on 127.0.0.1, printing where
# the texts it serves are and the address to open. Ctrl+C stops the server.
#
# Usage: bash scripts/run-web.sh [PORT]   (PORT: 8000; 0 picks a free one)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
if [ -n "$(missing_packages scripts/packages-web-run.txt)" ] && [ "$(id -u)" -ne 0 ]; then
  echo "Missing: $(echo $(missing_packages scripts/packages-web-run.txt)); run this as root to install them." >&2
  exit 1
fi
install_missing_packages scripts/packages-web-run.txt
# The page alone: the tests want packages that only test.sh installs.
bash scripts/build-web.sh "$PWD/build-web" -DNAHODNA_TESTS=OFF
# The build keeps a served text that was edited since it last wrote it.
echo "The four texts it serves, to edit in place (a new start keeps an edited one): $PWD/build-web/site/t10_*.txt"
echo "Open the address below in a browser."
exec /usr/bin/python3 scripts/serve-web.py build-web/site --port "${1:-8000}"
