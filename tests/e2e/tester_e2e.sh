#!/usr/bin/env bash
# The pedal tester in the real editor under a virtual X server: a saved configuration, the
# tester opened with its command over the editor, X sending the key events that an input's macro
# makes, as the unit does in play mode, and Escape held to reach the tester's buttons, which
# Enter presses. The tester's rows are read from the file that the program writes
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
K_TAB=23 K_ENTER=36 K_LCTRL=37 K_LSHIFT=50 K_C=54 K_B=56 K_H=43 K_I=31 K_KPENTER=104
# A one-digit number would be a key's name for xdotool: Escape goes by its name.
K_ESC=Escape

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
# open_tester: the command clicked; the tester has the keys, and the pointer.
open_tester() {
  click "$test_x $test_y"
  wait_until "the tester" tester_ready || { cat "$work/out.log"; exit 1; }
  # Without a window manager the keys may follow the pointer: keep it on the tester.
  xdotool mousemove --window "$tester" 20 20
}
open_tester

# The tester opens centred over the editor (no window manager: no frames around them).
centre_of() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$((X + WIDTH / 2)) $((Y + HEIGHT / 2))"
}
read -r tester_cx tester_cy < <(centre_of "$tester")
read -r editor_cx editor_cy < <(centre_of "$window")
if [ $((tester_cx - editor_cx)) -ge -1 ] && [ $((tester_cx - editor_cx)) -le 1 ] &&
  [ $((tester_cy - editor_cy)) -ge -1 ] && [ $((tester_cy - editor_cy)) -le 1 ]; then
  pass "opens centred over the editor"
else
  fail "opens centred over the editor" "its centre $tester_cx,$tester_cy, the editor's $editor_cx,$editor_cy"
fi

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

# hold_escape: holds Escape down until the tester hands the keys to its buttons, then lets go.
# The burst of its press ends as a row after 300 ms; the server repeats the key after 660 ms,
# and the repeats keep a burst going; the hold (a second) takes that row back. The row going is
# the sign that the hold was taken: a stray row is left when it does not go. (On a machine so
# busy that the repeats come before the row, no row shows: the first wait gives up, long after
# the hold was taken.)
hold_escape() {
  local before
  before=$(wc -l <"$rows")
  xdotool keydown $K_ESC
  have_count() { [ "$(wc -l <"$rows")" -eq "$1" ]; }
  wait_until "the row of Escape's press" have_count $((before + 1))
  if wait_until "the hold to take Escape's row back" have_count "$before"; then
    pass "$1: Escape held leaves no row"
  else
    fail "$1: Escape held leaves no row" "the last row is '$(tail -1 "$rows" | cut -f2-)'"
  fi
  xdotool keyup $K_ESC
}

# The keys on Close, the button that has the focus after the hold: Enter closes the tester.
hold_escape "Enter on Close"
xdotool key $K_ENTER
tester_gone() { ! xdotool search --onlyvisible --name '^Test the pedals$' >/dev/null 2>&1; }
if wait_until "the tester to close" tester_gone; then
  pass "Enter presses Close"
  expect_row "the rows stay after the tester closed" 4 'C\tno input sends this'
  # Opened again: the keys are the test's, the rows as they were.
  open_tester
  # Tab to Clear: the keypad's Enter clears the list, and gives the keys back to the test.
  hold_escape "keypad Enter on Clear"
  xdotool key $K_TAB key $K_KPENTER
  no_rows() { [ ! -s "$rows" ]; }
  if wait_until "the rows cleared" no_rows; then
    pass "the keypad's Enter presses Clear"
    xdotool key $K_B
    expect_row "the keys are the test's again, the Enter no row" 1 'b\tLeft Pedal'
  else
    fail "the keypad's Enter presses Clear" "$(wc -l <"$rows") rows left"
  fi
else
  fail "Enter presses Close" "the tester is still open"
fi

kill "$app" 2>/dev/null
wait "$app" 2>/dev/null
app=""
verdict "tester e2e"
