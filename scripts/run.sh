#!/usr/bin/env bash
# Builds the editor and starts it on a demo unit drive inside the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"

if [ ! -x build/demo-drive/velmora-setwright ]; then
  echo "The editor's window is not built yet: the core library and its tools are built in build/."
  exit 0
fi
exec build/demo-drive/velmora-setwright "$@"
