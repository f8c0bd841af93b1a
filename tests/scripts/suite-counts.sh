#!/usr/bin/env bash
# Checks tests/fresh/suite-counts.awk against logs shaped as scripts/test.sh
# writes them: plain CTest runs, the same build run twice, a suite run in
# two lanes whose lines are prefixed "[lane N] " and interleaved, a lane
# that failed cases and one that ended before its summary.
#
# Usage: suite-counts.sh SUITE_COUNTS_AWK
set -euo pipefail

counts=$1
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each case: a log's lines (\n between them), then the line expected.
cases=(
  'Test project /root/p/build-win64\n100% tests passed, 0 tests failed out of 166\nTest project /root/p/build\n100% tests passed, 0 tests failed out of 4\nTest project /root/p/build\n98% tests passed, 5 tests failed out of 248|build-win64 166/166, build 4/4, build 243/248'
  '[lane 1] Test project /root/p/build-win32\n[lane 2] Test project /root/p/build-win32\n[lane 2] 98% tests passed, 2 tests failed out of 83\n[lane 1] 100% tests passed, 0 tests failed out of 83\nTest project /root/p/build-sanitize\n100% tests passed, 0 tests failed out of 243|build-win32 164/166, build-sanitize 243/243'
  'Test project /root/p/build-win64\n100% tests passed, 0 tests failed out of 166\n[lane 2] Test project /root/p/build-win32\n[lane 1] Test project /root/p/build-win32\n[lane 1] 100% tests passed, 0 tests failed out of 83|build-win64 166/166, build-win32 83/83 (1 of its 2 lanes without a summary: ended early)'
  'Test project /root/p/build-web\n[lane 1] 100% tests passed, 0 tests failed out of 83|build-web 0/0 (no summary: it ended early)'
)
for case in "${cases[@]}"; do
  IFS='|' read -r lines want <<<"$case"
  printf '%b\n' "$lines" >"$work/test.log"
  got=$(awk -f "$counts" "$work/test.log")
  [ "$got" = "$want" ] || { echo "FAIL: log [$lines]: '$got', not '$want'" >&2; failures=$((failures + 1)); }
done
[ "$failures" -eq 0 ]
