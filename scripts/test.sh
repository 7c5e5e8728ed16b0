#!/usr/bin/env bash
# Builds the project and runs every test: once in a normal build, once with
# AddressSanitizer and UndefinedBehaviorSanitizer; then builds the Qt-free part for Windows and
# runs its tests under Wine; then runs each fuzz target of the core for about a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== Normal build =="
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== AddressSanitizer and UndefinedBehaviorSanitizer build =="
run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_BUILD_BENCHMARKS=OFF
echo "== Windows build of the core and velmora-pedals, tests under Wine =="
scripts/test-windows.sh
echo "== Fuzzing the core: each target for about a minute =="
for target in action_text file_round_trip check; do
  scripts/fuzz.sh "$target" 60
done
