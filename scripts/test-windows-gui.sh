#!/usr/bin/env bash
# Builds the editor for 64-bit Windows into build-windows-gui with Qt for Windows (built once
# into a cache by scripts/build-qt-windows.sh) and runs, under Wine on a virtual X server: the
# window tests, the end-to-end tests of the real program, and the zip and the installer (made,
# unpacked, installed, started and uninstalled).
#
# Usage: scripts/test-windows-gui.sh [CMAKE_OPTION...]
# The build's own tools (the unit's picture as pixels, the icon, the help document) run on this
# machine: they come from the native build in build/ (scripts/test.sh makes it first), which is
# made here when there is none.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-session.sh

qt=$(bash scripts/build-qt-windows.sh | tail -1)

host=build
if [ ! -f "$host/CMakeCache.txt" ]; then
  cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON \
    -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCHMARKS=OFF
fi
cmake --build "$host" -j "$(nproc)" --target velmora-picture-pixels velmora-icon-png velmora-help-pdf

dir=build-windows-gui
cmake -S . -B "$dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_BENCHMARKS=OFF -DVELMORA_BUILD_CORE_TESTS=OFF \
  -DVELMORA_HOST_TOOLS_DIR="$PWD/$host" "$@"

# The window tests' X server; the end-to-end tests start servers of their own.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$display_file" \
  2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.05; done
export DISPLAY=:$(head -1 "$display_file")
rm -f "$display_file"
wine_session "$dir/wine"
trap '"$wine_bin/wineserver" -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true' EXIT

cmake --build "$dir" -j "$(nproc)"
# The window tests wait on Wine more than they compute: more of them run at once than there
# are cores.
ctest --test-dir "$dir" --output-on-failure -j "$(($(nproc) * 4))"
echo "Windows window build and tests under Wine: ${SECONDS} s"
