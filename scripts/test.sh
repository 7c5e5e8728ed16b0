#!/usr/bin/env bash
# Checks the source format, builds the project and runs every test: once in a normal build, once
# with AddressSanitizer and UndefinedBehaviorSanitizer, with the saves also run on real FAT drives
# between the two; then builds the Qt-free part for Windows and runs its tests under Wine; then
# the window for Windows (with Qt for Windows, built once into a cache outside the tree when it is
# not there yet), its tests, its end-to-end test and its packages under Wine; then runs each fuzz
# target of the core for about a minute. Each stage's time and the total are printed at the end,
# also when a stage fails.
set -euo pipefail
cd "$(dirname "$0")/.."

stages=()
stage_started=0
stage_name=""
begin_stage() {
  end_stage
  stage_name=$1
  stage_started=$SECONDS
  echo "== $stage_name =="
}
end_stage() {
  [ -n "$stage_name" ] || return 0
  stages+=("$(printf '%6d s  %s' $((SECONDS - stage_started)) "$stage_name")")
  stage_name=""
}
report_times() {
  local status=$?
  # A prepare of the Debian 13 root still running is stopped; it unmounts on its way out.
  if [ -n "${debian13_prepare:-}" ]; then
    kill "$debian13_prepare" 2>/dev/null || true
    wait "$debian13_prepare" 2>/dev/null || true
  fi
  [ -z "$stage_name" ] || stage_name="$stage_name (failed)"
  end_stage
  echo "== Time per stage =="
  printf '%s\n' "${stages[@]}"
  printf '%6d s  in all\n' "$SECONDS"
  exit "$status"
}
trap report_times EXIT

begin_stage "Installing packages"
scripts/deps.sh all
# The Debian 13 root is made in the background (network and disk, little processor time) while
# the builds below run; its stage waits for it.
mkdir -p build-debian13
scripts/test-debian13.sh prepare >build-debian13/prepare.log 2>&1 &
debian13_prepare=$!

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DVELMORA_BUILD_TESTS=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

begin_stage "Source format (clang-format)"
scripts/check-format.sh
# The normal build compiles each library as a few large units, as scripts/run.sh does; the
# sanitizer build compiles file by file, so a file that leans on another's includes fails there.
begin_stage "Normal build and tests"
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON \
  -DVELMORA_BUILD_BENCHMARKS=ON
begin_stage "Saves on FAT drives, under User-mode Linux"
scripts/test-fat.sh build
begin_stage "AddressSanitizer and UndefinedBehaviorSanitizer build and tests"
run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_BUILD_BENCHMARKS=OFF
begin_stage "Debian 13 (Qt 6.8, GCC 14): normal build and tests in a trixie root"
wait "$debian13_prepare" ||
  echo "The Debian 13 root was not prepared (build-debian13/prepare.log); the run prepares it"
debian13_prepare=""
scripts/test-debian13.sh run
begin_stage "Windows build of the core and velmora-pedals, tests under Wine"
scripts/test-windows.sh
begin_stage "Qt for Windows, built once into its cache"
bash scripts/build-qt-windows.sh >/dev/null
begin_stage "Windows window: build, window and end-to-end tests, zip and installer under Wine"
scripts/test-windows-gui.sh
begin_stage "Fuzzing the core: each target for about a minute"
for target in action_text file_round_trip check; do
  scripts/fuzz.sh "$target" 60
done
end_stage
