#!/usr/bin/env bash
# The real editor under a virtual X server used with the keyboard alone, as a user without a
# mouse does: an input configured, a macro typed, Done, Save and its message answered, the pedal
# tester opened and left, and a box's commands reached with Tab and the menu key. The pointer is
# never moved or clicked: the program's window is given the keyboard focus as a window manager
# gives it. Nothing waits for a fixed time except Escape held in the tester, whose hand-over to
# its buttons shows nowhere outside the program.
# Usage: keyboard_only_e2e.sh PROGRAM
set -uo pipefail

program=$1
# How long a step may wait for what it needs before the case fails.
patience=30

source "$(dirname "$0")/../common/xvfb_session.sh"
source "$(dirname "$0")/../common/e2e_checks.sh"
begin_xvfb_run || exit 1

# X key codes (evdev code + 8) of the keys used below. xdotool reads a one-digit number as the
# key that types that digit, so Escape (code 9) goes by its name.
K_ESC=Escape K_TAB=23 K_ENTER=36 K_LCTRL=37 K_SPACE=65 K_C=54 K_B=56 K_DOWN=116 K_MENU=135

start() { # start NAME PEDALS_CONTENT
  drive=$work/$1
  mkdir -p "$drive/active"
  cp "$program" "$drive/velmora-setwright"
  printf '%b' "$2" >"$drive/active/pedals.txt"
  # The tester writes its rows to this file, which shows when it takes the keys.
  VELMORA_TESTER_ROWS_FILE=$drive/rows.txt QT_QPA_PLATFORM=xcb "$drive/velmora-setwright" \
    >"$drive/out.log" 2>&1 &
  app=$!
  window=""
  find_window() {
    window=$(xdotool search --onlyvisible --name '^Velmora Setwright App$' 2>/dev/null | head -1)
    [ -n "$window" ]
  }
  wait_until "the editor's window" find_window || { cat "$drive/out.log"; return 1; }
  refocus
}

# refocus: the keyboard focus to the main window, as a window manager gives it back when a
# dialog or another window of the program has gone.
refocus() {
  xdotool windowfocus --sync "$window"
}

keys() { # keys KEY...: each pressed and released
  for k in "$@"; do xdotool key "$k"; done
}

ctrl() { # ctrl KEY: the key with Ctrl held
  xdotool keydown $K_LCTRL key "$1" keyup $K_LCTRL
}

# The window of the program that has the keyboard now, other than the main window: a pop-up menu
# or the tester.
popup=""
find_popup() {
  popup=$(xdotool search --onlyvisible --classname velmora-setwright 2>/dev/null | grep -vx "$window" | tail -1)
  [ -n "$popup" ]
}
popup_gone() { ! xdotool search --onlyvisible --classname velmora-setwright 2>/dev/null | grep -qx "$popup"; }

# hold_escape_for_menu: Escape held down until the edit's commands have opened, a second later.
hold_escape_for_menu() {
  xdotool keydown Escape
  wait_until "the edit's commands" find_popup
  xdotool keyup Escape
}

# hold_escape_in_tester: Escape held down well past the second that hands the tester's keys to
# its buttons; nothing outside the program shows when that has happened.
hold_escape_in_tester() {
  xdotool keydown Escape
  sleep 3
  xdotool keyup Escape
}

# menu_choose WHAT DOWNS: once a pop-up menu is shown, Down that many times and Enter; then waits
# until the menu has gone.
menu_choose() {
  wait_until "$1" find_popup || return 1
  for _ in $(seq "$2"); do xdotool key $K_DOWN; done
  xdotool key $K_ENTER
  wait_until "$1 to close" popup_gone
}

wait_for_end_quietly() {
  app_ended() { ! kill -0 "$app" 2>/dev/null; }
  wait_until "the editor to end" app_ended || { kill "$app"; return 1; }
  wait "$app" 2>/dev/null
  app=""
}

# ---- Configure by its key, a macro typed, Done and Save, the tester opened and left ----
start macro "[lpedal]>[a]\r\n" || exit 1
ctrl 1
# Escape held: the edit's commands; Multiple Actions (Macro) comes after Done, Cancel and Single
# Action.
hold_escape_for_menu
menu_choose "the edit's commands" 4
xdotool keydown $K_LCTRL key $K_C keyup $K_LCTRL
keys $K_B
# Escape held again, then Done, the first of the commands.
hold_escape_for_menu
menu_choose "the edit's commands" 1
ctrl s
answer Save "$K_ENTER"
expect "a macro typed and saved with the keys alone" "{lpedal}>{-ctrl}{c}{+ctrl}{b}\r\n"

refocus
ctrl t
tester=""
tester_ready() {
  local focus
  focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
  tester=$(xdotool search --onlyvisible --name '^Test the pedals$' 2>/dev/null | grep -x "$focus")
  [ -n "$tester" ]
}
wait_until "the tester" tester_ready || { cat "$drive/out.log"; exit 1; }
# A key read as a pedal's shows that the tester takes the keys.
keys $K_B
has_row() { [ -s "$drive/rows.txt" ]; }
check "the tester opened by its key takes the keys" wait_until "the tester's first row" has_row
# Escape held hands the keys to the tester's buttons, Close first: Space presses it.
hold_escape_in_tester
keys $K_SPACE
tester_gone() { ! xdotool search --onlyvisible --name '^Test the pedals$' >/dev/null 2>&1; }
check "the tester left with the keys alone" wait_until "the tester to close" tester_gone
refocus
ctrl q
check "the program ended by its key" wait_for_end_quietly

# ---- Tab to a Configure button and to a box, Space, the menu key ----
# From the first control (Open another file): Save as, Exit program, Help, then the picture's
# buttons line by line (Jack 3, Jack 1, Jack 4, Jack 2, Left, Middle): Middle is the ninth.
start tab "[lpedal]>[a]\r\n[mpedal]>[b]\r\n" || exit 1
for _ in $(seq 9); do keys $K_TAB; done
keys $K_SPACE
keys $K_C
hold_escape_for_menu
menu_choose "the edit's commands" 1
# The focus is back on Middle. Right, Undo (there is a change now), Edit steps, Earlier
# versions, Test the pedals, Setups, Write to every unit, then the left pedal's box: eighth.
for _ in $(seq 8); do keys $K_TAB; done
keys $K_MENU
# Edit steps, Copy action, Paste action, Swap with, Clear input.
menu_choose "the box's commands" 5
ctrl s
answer Save "$K_ENTER"
expect "a Configure button and a box's commands reached with Tab" "[lpedal]>\r\n[mpedal]>[c]\r\n"
refocus
ctrl q
check "the program ended by its key again" wait_for_end_quietly

verdict "keyboard only e2e"
