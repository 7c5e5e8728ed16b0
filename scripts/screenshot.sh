#!/usr/bin/env bash
# Takes a screenshot of the editor running on the demo drive under a virtual X server; with
# --setups, of its Setups list instead (opened with its shortcut, beside one kept setup).
# Usage: scripts/screenshot.sh [--setups] [OUTPUT.png]
#        (default: docs/screenshot.png, or docs/setups.png with --setups)
#        scripts/screenshot.sh --window [--dark] [--edit] [--lang LANGUAGE] [--scale FACTOR] OUTPUT.png
#        (the window as the offscreen platform draws it, on the demo drive: under a dark desktop
#        theme, during an edit begun with a click, in a language, on a screen scaled by a factor)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --window ]; then
  shift
  dark=() edit=() language=en scale=1
  while [ $# -gt 1 ]; do
    case $1 in
      --dark) dark=(--dark); shift ;;
      --edit) edit=(--edit); shift ;;
      --lang) language=$2; shift 2 ;;
      --scale) scale=$2; shift 2 ;;
      *) echo "screenshot.sh: unknown option $1" >&2; exit 2 ;;
    esac
  done
  scripts/deps.sh run test
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$(nproc)" --target window_picture >/dev/null
  LANGUAGE=$language LC_ALL=C.UTF-8 QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=offscreen \
    build/tests/e2e/window_picture demo/active "$1" "${dark[@]}" "${edit[@]}"
  echo "Saved $1"
  exit 0
fi
setups=false
if [ "${1:-}" = --setups ]; then
  setups=true
  shift
fi
out=${1:-docs/screenshot.png}
if $setups; then out=${1:-docs/setups.png}; fi

scripts/deps.sh run test
if ! command -v import >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends imagemagick
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" >/dev/null

# The user's data folder of the run's own: one kept setup beside those that come with the program.
data=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $program $xvfb 2>/dev/null || true; rm -rf "$data"' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

mkdir -p "$data/velmora-setwright/setups"
printf '[lpedal]>[F9]\r\n{mpedal}>{-ctrl}{m}{+ctrl}\r\n[rpedal]>[mute]\r\n[jack1]>\r\n[jack2]>\r\n[jack3]>\r\n[jack4]>\r\n' \
  >"$data/velmora-setwright/setups/Mixing desk.txt"
DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_DATA_HOME=$data build/demo-drive/velmora-setwright &
program=$!
# shown_window TITLE: the window of that title, once it has been shown and has settled.
shown_window() {
  for _ in $(seq 100); do
    DISPLAY=$display xdotool search --name "^$1\$" >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 1
  DISPLAY=$display xdotool search --name "^$1\$" | head -1
}
window=$(shown_window 'Velmora Setwright App')
if $setups; then
  # Clicked first, as a user brings the window to the front, where nothing takes the click.
  DISPLAY=$display xdotool mousemove --window "$window" 550 100 click 1
  DISPLAY=$display xdotool key ctrl+l
  window=$(shown_window Setups)
fi
mkdir -p "$(dirname "$out")"
DISPLAY=$display import -window "$window" "$out"
echo "Saved $out"
