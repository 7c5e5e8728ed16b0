#!/usr/bin/env bash
# Runs the real editor on Qt's wayland platform under a real compositor: sway with its headless
# back end, started here as an unprivileged user, since sway refuses to run as root (run as
# root, the test makes the system user velmora-e2e for it). A session bus of its own carries the
# accessibility bus, through which wayland_e2e.py presses the buttons. Two compositors in turn:
# one that hands its shortcuts to the editor when asked, one configured to refuse. Every
# process started here is ended on the way out.
# Usage: wayland_e2e.sh PROGRAM VIRTUAL_KEYS
set -uo pipefail

program=$1
keys=$2
here=$(dirname "$0")
# Debian's AT-SPI bindings live in the system's own Python.
python=${VELMORA_SYSTEM_PYTHON:-/usr/bin/python3}
patience=30
source "$here/../common/xvfb_session.sh"
begin_scratch

source "$here/../common/sway_session.sh"
begin_wayland_session || exit 1

result=0
for compositor in accepting refusing; do
  extra=""
  [ "$compositor" = refusing ] && extra="seat * shortcuts_inhibitor disable"
  start_sway "$extra" || exit 1
  # In the background: a signal to this script is handled at once, not after the cases.
  timeout 240 "$python" "$here/wayland_e2e.py" "$program" "$keys" "$work" "$runtime" \
    "$compositor" &
  driver=$!
  wait "$driver"
  status=$?
  driver=""
  if [ "$status" -ne 0 ]; then
    result=1
    for log in "$work/$compositor/out.log" "$work/sway.log"; do
      echo "--- $log"
      cat "$log"
    done
  fi
  stop_sway
done
exit "$result"
