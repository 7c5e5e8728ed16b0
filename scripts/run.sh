#!/usr/bin/env bash
# Builds the editor and starts it on a demo unit drive inside the build folder. Only what the
# programs need is installed and built: the tests and benchmarks are scripts/test.sh's. A build
# folder that scripts/test.sh left is used as it is, without configuring it again.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh run

if [ ! -f build/CMakeCache.txt ]; then
  # What a user runs: optimised, no debug information, each library compiled as a few large
  # units (most of the time goes into reading Qt's headers again for every file).
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON \
    -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCHMARKS=OFF
fi
cmake --build build -j "$(nproc)" --target velmora-setwright velmora-pedals velmora_demo_help

exec build/demo-drive/velmora-setwright "$@"
