#!/usr/bin/env bash
# Macros under a virtual X server with real key events: a macro recorded with its pauses (the
# keys sent with real gaps between them), and a text typed on a German layout through
# "Type text…", each checked in the bytes saved.
# Usage: macro_e2e.sh PROGRAM MENU_GEOMETRY_TOOL
set -uo pipefail

program=$1
menu_tool=$2
patience=30

source "$(dirname "$0")/../common/xvfb_session.sh"
source "$(dirname "$0")/../common/e2e_checks.sh"
source "$(dirname "$0")/../common/x11_window.sh"
begin_xvfb_run || exit 1

# X key codes (evdev code + 8).
K_ENTER=36 K_TAB=23 K_A=38 K_B=56 K_C=54

P_RECORD=$(QT_QPA_PLATFORM=xcb "$menu_tool" bRecordPauses) || exit 1

save_and_quit() {
  click "$P_SAVE"
  answer Save "$K_ENTER"
  click "$P_EXIT"
  wait_for_end
}

# pick ITEM: the special actions menu opened with its button and the item clicked.
pick() {
  click "$P_SPECIAL"
  wait_until "the special actions menu" find_popup || return 1
  local X Y item_x item_y
  eval "$(xdotool getwindowgeometry --shell "$popup")"
  read -r item_x item_y < <(QT_QPA_PLATFORM=xcb "$menu_tool" "$1")
  xdotool mousemove $((X + item_x)) $((Y + item_y)) click 1
}

# A macro recorded with its pauses: the gaps are made by one xdotool run, which sleeps between
# the keys, so that the gaps are the sleeps and the keys' own short delay (12 ms), well inside
# the 125 ms steps they round to: 0.6 s is 0.625 s, 1.2 s is 1.25 s, and two keys one after the
# other (12 ms apart) have no pause between them.
start record "[lpedal]>\r\n"
click "$P_LEFT"; click "$P_MACRO"; click "$P_RECORD"
xdotool key $K_A sleep 0.6 key $K_B sleep 1.2 key $K_C key $K_A
click "$P_DONE"; save_and_quit
expect "a macro recorded with its pauses" \
  "{lpedal}>{a}{d500}{d125}{b}{d500}{d500}{d125}{d125}{c}{a}\r\n"

# Without the toggle the same keys are recorded without pauses.
start no-record "[lpedal]>\r\n"
click "$P_LEFT"; click "$P_MACRO"
xdotool key $K_A sleep 0.6 key $K_B
click "$P_DONE"; save_and_quit
expect "a macro recorded without pauses" "{lpedal}>{a}{b}\r\n"

# "Type text…" on a German layout: z and y by their places, @ and { with AltGr (Ctrl and Alt in
# the file), ä on its own key.
setxkbmap -layout de
start type-de "[lpedal]>\r\n"
click "$P_LEFT"; click "$P_MACRO"
if pick miTypeText && dialog "Type text"; then
  xdotool type --delay 20 "zy@{ä"
  xdotool key --delay 20 Tab Return
  closed
fi
click "$P_DONE"; save_and_quit
setxkbmap -layout us
expect "a text typed on a German layout" \
  "{lpedal}>{y}{z}{-ctrl}{-alt}{q}{+ctrl}{+alt}{-ctrl}{-alt}{7}{+ctrl}{+alt}{'}\r\n"

verdict macro_e2e
