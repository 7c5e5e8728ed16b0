#!/usr/bin/env bash
# Takes a screenshot of the editor running on the demo drive under a virtual X server.
# Usage: scripts/screenshot.sh [OUTPUT.png]   (default: docs/screenshot.png)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}

scripts/deps.sh run test
if ! command -v import >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends imagemagick
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" >/dev/null

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $program $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

DISPLAY=$display QT_QPA_PLATFORM=xcb build/demo-drive/velmora-setwright &
program=$!
for _ in $(seq 100); do
  DISPLAY=$display xdotool search --name '^Velmora Setwright App$' >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1
window=$(DISPLAY=$display xdotool search --name '^Velmora Setwright App$' | head -1)
mkdir -p "$(dirname "$out")"
DISPLAY=$display import -window "$window" "$out"
echo "Saved $out"
