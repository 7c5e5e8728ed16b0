#!/usr/bin/env bash
# Macros of the Windows program under Wine on a virtual X server, as macro_e2e.sh drives the
# Linux one: a macro recorded with its pauses (the keys sent with real gaps, timed by the
# keyboard messages' own times), and a text typed through "Type text…" on the German layout that
# Wine takes from the X server, read with VkKeyScanExW. The saved bytes are compared.
# Usage: macro_windows_e2e.sh PROGRAM MENU_GEOMETRY_TOOL
set -uo pipefail

program=$1
menu_tool=$2
patience=60

here=$(dirname "$0")
source "$here/../common/xvfb_session.sh"
source "$here/../common/wine_run.sh"
source "$here/../common/e2e_checks.sh"
source "$here/../common/wine_window.sh"
begin_wine_run || exit 1

K_ENTER=Return
P_RECORD=$("$wine_loader" "$menu_tool" bRecordPauses 2>/dev/null | tr -d '\r')

save_and_quit() {
  click "$P_SAVE"
  answer Save "$K_ENTER"
  click "$P_EXIT"
  wait_for_end
}

# One xdotool run sleeps between the keys: 0.6 s is 0.625 s, 1.2 s is 1.25 s; none between two
# keys one after the other (12 ms apart).
start record "[lpedal]>\r\n" || exit 1
click "$P_LEFT"; click "$P_MACRO"; click "$P_RECORD"
xdotool key a sleep 0.6 key b sleep 1.2 key c key a
click "$P_DONE"; save_and_quit
expect "a macro recorded with its pauses" \
  "{lpedal}>{a}{d500}{d125}{b}{d500}{d500}{d125}{d125}{c}{a}\r\n"

# "Type text…" on the German layout: z and y by their places, @ and { with AltGr (Ctrl and Alt),
# / with Shift on the 7 key, - on the key of the US /. (Only ASCII: Wine's scan of characters
# goes through the code page of its locale, which the run's UTF-8 locale makes UTF-8.)
setxkbmap -layout de
start type-de "[lpedal]>\r\n" || exit 1
click "$P_LEFT"; click "$P_MACRO"
click "$P_SPECIAL"
if popup; then
  read -r item_x item_y < <("$wine_loader" "$menu_tool" miTypeText 2>/dev/null | tr -d '\r')
  xdotool mousemove --window "$popup" "$item_x" "$item_y" click 1
fi
if dialog "Type text"; then
  xdotool type --delay 30 "zy@{/-"
  xdotool key --delay 30 Tab Return
  closed
fi
click "$P_DONE"; save_and_quit
setxkbmap -layout us
expect "a text typed on the German layout" \
  "{lpedal}>{y}{z}{-ctrl}{-alt}{q}{+ctrl}{+alt}{-ctrl}{-alt}{7}{+ctrl}{+alt}{-shift}{7}{+shift}{/}\r\n"

verdict "macros on windows"
