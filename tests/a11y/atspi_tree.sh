#!/usr/bin/env bash
# Runs the real editor as a screen reader meets it: a virtual X server, a session bus of its
# own, the accessibility bus (started by the session bus on first request, as on a desktop)
# and the editor with accessibility on, on a unit drive of its own; then walks the editor's
# accessible tree with walk_tree.py. Every process started here is ended on the way out.
# Usage: atspi_tree.sh PROGRAM WALKER
set -uo pipefail

program=$1
walker=$2
# Debian's AT-SPI bindings live in the system's own Python.
python=${VELMORA_SYSTEM_PYTHON:-/usr/bin/python3}
patience=30
source "$(dirname "$0")/../common/xvfb_session.sh"
begin_scratch

cleanup() {
  # The walker ends the editor on its way out.
  [ -n "${walker_pid:-}" ] && kill "$walker_pid" 2>/dev/null && wait "$walker_pid"
  [ -n "${bus:-}" ] && kill "$bus" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

start_xvfb || exit 1

start_session_bus || exit 1

# The left pedal's file text differs from what its box shows: the test reads the box.
drive=$work/drive
mkdir -p "$drive/active"
cp "$program" "$drive/velmora-setwright"
printf '{lpedal}>{-ctrl}{c}{+ctrl}\r\n[jack4]>[F5]\r\n' >"$drive/active/pedals.txt"
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The walker starts the editor itself, once it listens on the bus, and ends it.
# In the background: a signal to this script is handled at once, not after the walk.
timeout 240 "$python" "$walker" "$drive/velmora-setwright" "$work/app.log" "{ctrl+c}" "[F5]" &
walker_pid=$!
wait "$walker_pid"
result=$?
walker_pid=""
if [ "$result" -ne 0 ]; then
  echo "--- the editor's output"
  cat "$work/app.log"
fi
exit "$result"
