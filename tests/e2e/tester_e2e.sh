#!/usr/bin/env bash
# The pedal tester in the real editor under a virtual X server: a saved configuration, the
# tester opened with its command, and X sending the key events that an input's macro makes, as
# the unit does in play mode. The tester's rows are read from the file that the program writes
# them to when VELMORA_TESTER_ROWS_FILE is set at its start. Nothing waits for a fixed time.
# Usage: tester_e2e.sh PROGRAM GEOMETRY_TOOL
set -uo pipefail

program=$1
geometry_tool=$2
# How long a step may wait for what it needs before the case fails.
patience=30

source "$(dirname "$0")/../common/xvfb_session.sh"
source "$(dirname "$0")/../common/e2e_checks.sh"
begin_xvfb_run || exit 1

# X key codes (evdev code + 8).
K_TAB=23 K_LCTRL=37 K_LSHIFT=50 K_C=54 K_B=56 K_H=43 K_I=31

drive=$work/drive
mkdir -p "$drive/active"
cp "$program" "$drive/velmora-setwright"
printf '[lpedal]>[b]\r\n{mpedal}>{-ctrl}{c}{+ctrl}\r\n{rpedal}>{speed1}{-shift}{h}{i}{+shift}{d125}{tab}\r\n' \
  >"$drive/active/pedals.txt"
rows=$work/rows.txt

read -r test_x test_y < <(QT_QPA_PLATFORM=xcb "$geometry_tool" bTestPedals) || {
  echo "FAIL no place for the command"
  exit 1
}

VELMORA_TESTER_ROWS_FILE=$rows QT_QPA_PLATFORM=xcb "$drive/velmora-setwright" \
  >"$work/out.log" 2>&1 &
app=$!
main_window "$work/out.log" || exit 1
click "$test_x $test_y"

# The tester is open once it has the keyboard and has written its (empty) list of rows.
tester_ready() {
  local focus
  focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
  tester=$(xdotool search --onlyvisible --name '^Test the pedals$' 2>/dev/null | grep -x "$focus")
  [ -n "$tester" ] && [ -f "$rows" ]
}
wait_until "the tester" tester_ready || { cat "$work/out.log"; exit 1; }
# Without a window manager the keys may follow the pointer: keep it on the tester.
xdotool mousemove --window "$tester" 20 20

# expect_row CASE N "STEPS<TAB>INPUT": waits until the tester has N rows, the last one that.
expect_row() {
  have_rows() { [ "$(wc -l <"$rows")" -ge "$1" ]; }
  wait_until "row $2" have_rows "$2"
  local last
  last=$(sed -n "${2}p" "$rows" | cut -f2-)
  if [ "$last" == "$(printf '%b' "$3")" ]; then
    pass "$1"
  else
    fail "$1" "expected '$(printf '%b' "$3")', got '$last'"
  fi
}

# The right pedal's macro as the unit plays it: speed and delay items send nothing.
xdotool keydown $K_LSHIFT key $K_H key $K_I keyup $K_LSHIFT key $K_TAB
expect_row "a macro with shift, delays and speeds" 1 'HI{tab}\tRight Pedal'

xdotool keydown $K_LCTRL key $K_C keyup $K_LCTRL
expect_row "ctrl+c" 2 '{ctrl+c}\tMiddle Pedal'

# A single-key action held down: its repeats are one step.
xdotool keydown $K_B keydown $K_B keydown $K_B keyup $K_B
expect_row "a single key held" 3 'b\tLeft Pedal'

xdotool keydown $K_LSHIFT key $K_C keyup $K_LSHIFT
expect_row "no input" 4 'C\tno input sends this'

kill "$app" 2>/dev/null
wait "$app" 2>/dev/null
app=""
verdict "tester e2e"
