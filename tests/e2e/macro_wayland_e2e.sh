#!/usr/bin/env bash
# Macros on Qt's wayland platform under a real compositor (sway, headless, as wayland_e2e.sh
# starts it): macro_wayland_e2e.py records a macro with its pauses and types a text on a German
# keymap. Every process started here is ended on the way out.
# Usage: macro_wayland_e2e.sh PROGRAM VIRTUAL_KEYS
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

start_sway "" || exit 1
timeout 200 "$python" "$here/macro_wayland_e2e.py" "$program" "$keys" "$work" &
driver=$!
wait "$driver"
result=$?
driver=""
if [ "$result" -ne 0 ]; then
  for log in "$work/macros/out.log" "$work/sway.log"; do
    echo "--- $log"
    cat "$log"
  done
fi
stop_sway
exit "$result"
