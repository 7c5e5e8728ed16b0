#!/usr/bin/env bash
# Cross-builds the Qt-free core (the capture's library included), velmora-pedals and their tests
# for 64-bit Windows with MinGW-w64 into build-windows and runs the tests under Wine. The Wine
# prefix lives in build-windows/wine; its first start takes some seconds.
# Environment: JOBS (parallel build jobs and tests, default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-session.sh

dir=build-windows
cmake -S . -B "$dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release \
  -DVELMORA_BUILD_GUI=OFF -DVELMORA_BUILD_BENCHMARKS=OFF "$@"

unset DISPLAY
wine_session "$dir/wine"

jobs=${JOBS:-$(nproc)}
cmake --build "$dir" -j "$jobs"
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
echo "Windows build and tests under Wine: ${SECONDS} s"
