#!/usr/bin/env bash
# Runs a test binary of the window under valgrind's memcheck and writes a
# one-line figure of the run.
#
#   tests/valgrind/memcheck.sh FIGURES_FOLDER TEST_BINARY [TEST ARGUMENTS...]
#
# Fails on any invalid access or use of an undefined value, and on any block
# definitely or possibly lost that the toolkit's suppressions do not explain.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
figures=$1
binary=$2
shift 2
mkdir -p "$figures"
name=$(basename "$binary")
log="$figures/memcheck-$name.log"

valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,possible \
  --errors-for-leak-kinds=definite,possible --error-exitcode=99 --num-callers=40 \
  --suppressions="$here/toolkit.supp" --gen-suppressions=all --log-file="$log" \
  "$binary" "$@" | tee "$figures/memcheck-$name.out"
status=${PIPESTATUS[0]}

figure() { sed -n "s/.*$1.*/\\1/p" "$2" | tail -n 1; }
tests=$(figure 'PASSED  ] \([0-9]*\) test' "$figures/memcheck-$name.out")
errors=$(figure 'ERROR SUMMARY: \([0-9,]*\) errors' "$log")
definite=$(figure 'definitely lost: \([0-9,]*\) bytes' "$log")
possible=$(figure 'possibly lost: \([0-9,]*\) bytes' "$log")
suppressed=$(figure 'suppressed: \([0-9,]*\) bytes' "$log")
echo "valgrind: $name, ${tests:-0} tests: ${errors:-?} errors, ${definite:-0} bytes definitely and" \
  "${possible:-0} possibly lost, ${suppressed:-0} bytes of the toolkit suppressed" >"$figures/valgrind-$name.txt"
cat "$figures/valgrind-$name.txt"
if [ "$status" -ne 0 ]; then
  echo "memcheck failed (status $status); its report:" >&2
  grep -v '^==[0-9]*== *$' "$log" | tail -n 80 >&2
  exit 1
fi
