#!/usr/bin/env bash
# Cross-builds the Qt-free core, velmora-pedals and their tests for 64-bit Windows with
# MinGW-w64 into build-windows and runs the tests under Wine. The Wine prefix lives in
# build-windows/wine; its first start takes some seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build-windows
wine_bin=/usr/lib/wine
if [ ! -x "$wine_bin/wine64" ]; then
  echo "test-windows.sh: no Wine loader at $wine_bin/wine64 (scripts/deps.sh installs wine64)" >&2
  exit 2
fi

cmake -S . -B "$dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release \
  -DVELMORA_BUILD_GUI=OFF -DVELMORA_BUILD_BENCHMARKS=OFF "$@"

mkdir -p "$dir/wine"
export WINEPREFIX=$PWD/$dir/wine
export WINEDEBUG=-all
# No .NET or browser engine to offer: the prefix is made without asking for them.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY

trap '"$wine_bin/wineserver" -k 2>/dev/null || true' EXIT
# The programs run on a Windows 10 for a user whose dates and times are not written with "/" and
# ":". The server takes the version when it starts, so it starts again once the prefix is set.
reg_add() {
  "$wine_bin/wine64" reg add "$1" /v "$2" /t REG_SZ /d "$3" /f </dev/null >/dev/null 2>&1
}
reg_add 'HKCU\Software\Wine' Version win10
reg_add 'HKCU\Control Panel\International' sShortDate yyyy-MM-dd
reg_add 'HKCU\Control Panel\International' sTimeFormat HH.mm.ss
"$wine_bin/wineserver" -k 2>/dev/null || true
"$wine_bin/wineserver" -w
# One server for the whole run, so that each program starts without making a new one; ended
# when the script ends, however it ends. Its first program starts Wine's own services, which
# must not hold the output pipes of a test that happens to come first.
"$wine_bin/wineserver" -p
"$wine_bin/wine64" cmd /c exit </dev/null >/dev/null 2>&1

cmake --build "$dir" -j "$(nproc)"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
echo "Windows build and tests under Wine: ${SECONDS} s"
