#!/usr/bin/env bash
# Builds the text-decoding fuzz target with clang's libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer, runs it for a bounded time from the seed
# corpus, and writes a one-line figure of the run.
#
#   tests/fuzz/fuzz.sh BUILD_FOLDER [SECONDS]
#
# Fails on a crash, a sanitizer report or a broken rule of the pane text;
# the input that did it is left in BUILD_FOLDER as crash-* (or leak-*,
# timeout-*, oom-*).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
seconds=${2:-60}

# The decoding sources only: the file-to-text road needs no widgets.
sources=(
  "$root/tests/fuzz/TextDecodingFuzz.cpp"
  "$root/panes/TextDecoding.cpp"
  "$root/platform/String.cpp"
  "$root/platform/AnsiCodePage.cpp"
  "$root/platform/LocaleCodePage.cpp"
  "$root/platform/posix/AnsiCodePagePosix.cpp"
)
binary="$out/text_decoding_fuzz"
# Debian's clang++, from its unversioned clang package, whose fuzzer runtime
# libclang-rt-dev brings in the same version, whatever clang++ comes first
# on the path.
/usr/bin/clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root/platform" -I"$root/panes" "${sources[@]}" -o "$binary"

# The corpus grows in the build folder; the seeds in the source tree stay as they are.
mkdir -p "$out/corpus"
log="$out/fuzz.log"
status=0
(cd "$out" && LC_ALL=C.UTF-8 "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=4096 -print_final_stats=1 -artifact_prefix="$out/" \
  "$out/corpus" "$root/tests/fuzz/corpus") >"$log" 2>&1 || status=$?

executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
coverage=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
features=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
corpus=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$last")
# libFuzzer stops at the first failing input.
crashes=$((status == 0 ? 0 : 1))
echo "fuzz: ${executions:-0} executions in ${seconds} s, cov ${coverage:-?} ft ${features:-?}," \
  "corpus ${corpus:-?}, $crashes crashes" >"$out/figures.txt"
cat "$out/figures.txt"
if [ "$status" -ne 0 ]; then
  grep -E -A 30 'ERROR|runtime error|pane text breaks|SUMMARY' "$log" | head -n 60 >&2 || tail -n 40 "$log" >&2
  exit 1
fi
