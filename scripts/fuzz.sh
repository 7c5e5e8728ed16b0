#!/usr/bin/env bash
# Runs one fuzz target of the core for a number of seconds: scripts/fuzz.sh TARGET SECONDS
# (TARGET: action_text, file_round_trip or check). The target is built with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz, which holds only the Qt-free
# core. The run starts from the seed corpus in tests/fuzz/corpus/TARGET; inputs that reach new
# code are kept in build-fuzz/corpus/TARGET, and an input that fails in build-fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS" >&2
  exit 2
fi
target=$1
seconds=$2
seeds=tests/fuzz/corpus/$target
if [ ! -d "$seeds" ]; then
  echo "fuzz.sh: no fuzz target '$target' (see tests/fuzz)" >&2
  exit 2
fi

dir=build-fuzz
if [ ! -f "$dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_BUILD_GUI=OFF -DVELMORA_BUILD_FUZZERS=ON -DVELMORA_BUILD_BENCHMARKS=OFF
fi
cmake --build "$dir" --target "fuzz_$target" -j 2

mkdir -p "$dir/corpus/$target" "$dir/findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
"$dir/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -dict=tests/fuzz/action.dict -print_final_stats=1 -artifact_prefix="$dir/findings/$target-" \
  "$dir/corpus/$target" "$seeds"
