#!/bin/sh
# The web monkey's long run: 100 000 random steps (or STEPS) from a seed (or
# SEED) in Chromium, each checked as in CI, with the page's memory printed
# every 5 000 steps and at the warm-up and the end: the JavaScript heap
# after a garbage collection, the page's elements, the layer's element
# table and the WebAssembly memory. The run fails where memory grew after
# the warm-up, or at the first step that fails, shortened to a replayable list.
#
# Usage: bench/web/monkey-long.sh [SITE] [STEPS] [SEED]   (SITE: build-web/site)
# Needs the test driver of tests/web: (cd tests/web && npm ci).
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
site=${1:-$root/build-web/site}
export NAHODNA_SITE=$(cd "$site" && pwd)
export NAHODNA_MONKEY_STEPS=${2:-100000}
export NAHODNA_MONKEY_SEED=${3:-20261217}
export NAHODNA_MONKEY_PROGRESS=${NAHODNA_MONKEY_PROGRESS:-5000}
export NAHODNA_BROWSER=chromium
cd "$root/tests/web"
start=$(date +%s)
status=0
node --test --test-name-pattern='random steps' monkey.test.js || status=$?
echo "monkey: $NAHODNA_MONKEY_STEPS steps from seed $NAHODNA_MONKEY_SEED in $(( $(date +%s) - start )) s, status $status"
exit $status
