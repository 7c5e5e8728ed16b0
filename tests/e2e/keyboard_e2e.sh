#!/usr/bin/env bash
# Drives the real editor under a virtual X server with real key events (by X key code) and
# mouse clicks, and checks the configuration file that it saves.
# Usage: keyboard_e2e.sh PROGRAM [MENU_GEOMETRY_TOOL]
set -uo pipefail

program=$1
menu_tool=${2:-}
work=$(mktemp -d)
display=:$((200 + $$ % 500))
failures=0
passes=0

cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# -noreset: otherwise the server resets when its last client leaves, and a program that
# connects at that moment fails to start.
Xvfb "$display" -screen 0 1280x1024x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

# X key codes (evdev code + 8) of the keys used below. xdotool reads a one-digit number as the
# key that types that digit, so Escape (code 9) goes by its unambiguous name.
K_ESC=Escape K_1=10 K_2=11 K_TAB=23 K_ENTER=36 K_LCTRL=37 K_A=38 K_LSHIFT=50 K_C=54 K_B=56
K_H=43 K_I=31 K_LESS_102ND=94 K_KPENTER=104 K_SUPER_R=134 K_MENU=135 K_F5=71

# Positions in the window of the controls clicked.
P_LEFT="93 462" P_MIDDLE="295 462" P_JACK1="534 268"
P_SINGLE="766 44" P_MACRO="891 44" P_SPECIAL="1026 44" P_DONE="1037 141" P_SAVE="200 67"
P_EXIT="414 67"

start() { # start NAME PEDALS_CONTENT
  drive=$work/$1
  mkdir -p "$drive/active"
  cp "$program" "$drive/velmora-setwright"
  printf '%b' "$2" >"$drive/active/pedals.txt"
  QT_QPA_PLATFORM=xcb "$drive/velmora-setwright" >"$drive/out.log" 2>&1 &
  app=$!
  window=""
  for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --name '^Velmora Setwright App$' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "the editor's window did not appear"; cat "$drive/out.log"; return 1; }
  sleep 0.5
  xdotool mousemove --window "$window" 550 650
  xdotool windowfocus --sync "$window" 2>/dev/null || true
}

click() { # click "X Y"
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $1 click 1
  sleep 0.3
}

keys() { # keys KEYCODE... : each pressed and released
  for k in "$@"; do xdotool key "$k"; sleep 0.05; done
  sleep 0.2
}

down() { xdotool keydown "$1"; sleep 0.05; }
up() { xdotool keyup "$1"; sleep 0.1; }

save_and_quit() {
  click "$P_SAVE"
  sleep 0.5
  keys "$K_ENTER" # "SAVE DONE." answered with its OK button
  click "$P_EXIT"
  for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app" 2>/dev/null; then kill "$app"; fi
  wait "$app" 2>/dev/null
  app=""
}

expect_line() { # expect_line CASE EXPECTED_FIRST_LINE
  local got
  got=$(head -n 1 "$drive/active/pedals.txt" | tr -d '\r')
  if [ "$got" == "$2" ]; then
    echo "PASS $1"
    passes=$((passes + 1))
  else
    echo "FAIL $1: expected '$2', got '$got'"
    failures=$((failures + 1))
  fi
}

# The road of one change: Ctrl+C in a macro on the left pedal.
start road "[lpedal]>[a]\r\n"
click "$P_LEFT"; click "$P_MACRO"
down $K_LCTRL; keys $K_C; up $K_LCTRL
click "$P_DONE"; save_and_quit
expect_line "ctrl+c in a macro" "{lpedal}>{-ctrl}{c}{+ctrl}"

# Shift held over letters and digits: one shared Shift press.
start shift "[lpedal]>\r\n"
click "$P_LEFT"; click "$P_MACRO"
down $K_LSHIFT; keys $K_H $K_I $K_1; up $K_LSHIFT
keys $K_2
click "$P_DONE"; save_and_quit
expect_line "shift with letters and digits" "{lpedal}>{-shift}{h}{i}{1}{+shift}{2}"

# A lone Shift and a lone Ctrl are steps of their own.
start lone "[lpedal]>\r\n"
click "$P_LEFT"; click "$P_MACRO"
keys $K_LSHIFT $K_LCTRL
click "$P_DONE"; save_and_quit
expect_line "lone shift and ctrl" "{lpedal}>{shift}{ctrl}"

# A held key counts once, however many presses the keyboard repeats.
start held "[lpedal]>\r\n"
click "$P_LEFT"; click "$P_MACRO"
xdotool keydown $K_A; sleep 1.2; xdotool keydown $K_A keydown $K_A; sleep 0.1; xdotool keyup $K_A
sleep 0.2
keys $K_B
click "$P_DONE"; save_and_quit
expect_line "held key counted once" "{lpedal}>{a}{b}"

# The keypad Enter is a key of its own; Tab, Escape and Enter become steps, not commands.
start enter "[lpedal]>\r\n"
click "$P_LEFT"; click "$P_MACRO"
keys $K_KPENTER $K_ENTER $K_TAB $K_ESC
click "$P_DONE"; save_and_quit
expect_line "keypad enter, enter, tab, escape" "{lpedal}>{kpenter}{enter}{tab}{escape}"

# The right Windows key pressed alone, as a single action.
start win "[lpedal]>\r\n"
click "$P_LEFT"
keys $K_SUPER_R
click "$P_DONE"; save_and_quit
expect_line "right windows key" "[lpedal]>[win]"

# The 102nd key of international keyboards.
start intl "[lpedal]>\r\n"
click "$P_LEFT"
keys $K_LESS_102ND
click "$P_DONE"; save_and_quit
expect_line "102nd key" '[lpedal]>[intl-\]'

# A key outside the table (the menu key) adds nothing and opens no menu.
start outside "[lpedal]>\r\n"
click "$P_LEFT"; click "$P_MACRO"
keys $K_A $K_MENU $K_F5
click "$P_DONE"; save_and_quit
expect_line "key outside the table ignored" "{lpedal}>{a}{F5}"

# The special actions menu: Copy during a single action turns it into a macro.
if [ -n "$menu_tool" ]; then
  start menu "[lpedal]>[a]\r\n"
  click "$P_LEFT"
  keys $K_B
  click "$P_SPECIAL"
  sleep 0.5
  popup=$(xdotool search --onlyvisible --classname velmora-setwright 2>/dev/null | grep -vx "$window" | tail -1)
  if [ -n "$popup" ]; then
    eval "$(xdotool getwindowgeometry --shell "$popup")"
    read -r item_x item_y < <(QT_QPA_PLATFORM=xcb "$menu_tool" miCopy)
    xdotool mousemove $((X + item_x)) $((Y + item_y)) click 1
    sleep 0.3
  else
    echo "the special actions menu did not open"
  fi
  click "$P_DONE"; save_and_quit
  expect_line "menu copy during a single action" "{lpedal}>{-ctrl}{c}{+ctrl}"
fi

echo "e2e: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
