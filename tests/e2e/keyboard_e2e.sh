#!/usr/bin/env bash
# Drives the real editor under a virtual X server with real key events (by X key code) and
# mouse clicks, and checks the bytes of the files that it saves. Nothing waits for a fixed time:
# each step waits for what it needs (the window, a dialog taking the keyboard, the program's
# end), and the X server hands the program the clicks and keys in the order they were made.
# Usage: keyboard_e2e.sh PROGRAM [MENU_GEOMETRY_TOOL]
set -uo pipefail

program=$1
menu_tool=${2:-}
# How long a step may wait for what it needs before the case fails.
patience=30

source "$(dirname "$0")/../common/xvfb_session.sh"
source "$(dirname "$0")/../common/e2e_checks.sh"
source "$(dirname "$0")/../common/x11_window.sh"
begin_xvfb_run || exit 1

# X key codes (evdev code + 8) of the keys used below. xdotool reads a one-digit number as the
# key that types that digit, so Escape (code 9) goes by its unambiguous name.
K_ESC=Escape K_1=10 K_2=11 K_TAB=23 K_ENTER=36 K_LCTRL=37 K_A=38 K_LSHIFT=50 K_C=54 K_B=56
K_H=43 K_I=31 K_LESS_102ND=94 K_KPENTER=104 K_SUPER_R=134 K_MENU=135 K_F5=71 K_PRINT=107
K_LALT=64 K_F4=70 K_Y=29 K_Z=52 K_UP=111 K_DOWN=116

# Positions of the buttons in the program's message dialog with Yes, No and Cancel.
P_YES="226 119" P_NO="326 119" P_CANCEL="426 119"

keys() { # keys KEYCODE... : each pressed and released
  for k in "$@"; do xdotool key "$k"; done
}

down() { xdotool keydown "$1"; }
up() { xdotool keyup "$1"; }

# click_in_dialog TITLE "X Y": a click in that dialog once it is there.
click_in_dialog() {
  dialog "$1" || return 1
  # shellcheck disable=SC2086
  xdotool mousemove --window "$dialog" $2 click 1
  closed
}

# type_into TITLE TEXT: the text typed into that dialog once it is there, then Enter.
type_into() {
  dialog "$1" || return 1
  xdotool type "$2"
  xdotool key "$K_ENTER"
  closed
}

no_popup() { ! find_popup; }

# Saves, answers "SAVE DONE." with Enter (its OK button) and ends the program.
save_and_quit() {
  click "$P_SAVE"
  answer Save "$K_ENTER"
  click "$P_EXIT"
  wait_for_end
}

# The road of one change: Ctrl+C in a macro on the left pedal.
start road "[lpedal]>[a]\r\n"
click "$P_LEFT"; click "$P_MACRO"
down $K_LCTRL; keys $K_C; up $K_LCTRL
click "$P_DONE"; save_and_quit
expect "ctrl+c in a macro" "{lpedal}>{-ctrl}{c}{+ctrl}\r\n"

# Shift held over letters and digits: one shared Shift press.
start shift "[lpedal]>\r\n"
click "$P_LEFT"; click "$P_MACRO"
down $K_LSHIFT; keys $K_H $K_I $K_1; up $K_LSHIFT
keys $K_2
click "$P_DONE"; save_and_quit
expect "shift with letters and digits" "{lpedal}>{-shift}{h}{i}{1}{+shift}{2}\r\n"

# A lone Shift and a lone Ctrl are steps of their own.
start lone "[lpedal]>\r\n"
click "$P_LEFT"; click "$P_MACRO"
keys $K_LSHIFT $K_LCTRL
click "$P_DONE"; save_and_quit
expect "lone shift and ctrl" "{lpedal}>{shift}{ctrl}\r\n"

# A held key counts once, however many presses the keyboard repeats. The key is held for a
# second and more, as long as the keyboard takes to start repeating on its own.
start held "[lpedal]>\r\n"
click "$P_LEFT"; click "$P_MACRO"
xdotool keydown $K_A; sleep 1.2; xdotool keydown $K_A keydown $K_A; xdotool keyup $K_A
keys $K_B
click "$P_DONE"; save_and_quit
expect "held key counted once" "{lpedal}>{a}{b}\r\n"

# The keypad Enter is a key of its own; Tab, Escape and Enter become steps, not commands.
start enter "[lpedal]>\r\n"
click "$P_LEFT"; click "$P_MACRO"
keys $K_KPENTER $K_ENTER $K_TAB $K_ESC
click "$P_DONE"; save_and_quit
expect "keypad enter, enter, tab, escape" "{lpedal}>{kpenter}{enter}{tab}{escape}\r\n"

# Print Screen, whose press the X server reports too, is one step.
start print "[lpedal]>\r\n"
click "$P_LEFT"; click "$P_MACRO"
keys $K_PRINT $K_A
click "$P_DONE"; save_and_quit
expect "print screen counted once" "{lpedal}>{prtscr}{a}\r\n"

# The right Windows key pressed alone, as a single action.
start win "[lpedal]>\r\n"
click "$P_LEFT"
keys $K_SUPER_R
click "$P_DONE"; save_and_quit
expect "right windows key" "[lpedal]>[win]\r\n"

# The 102nd key of international keyboards.
start intl "[lpedal]>\r\n"
click "$P_LEFT"
keys $K_LESS_102ND
click "$P_DONE"; save_and_quit
expect "102nd key" '[lpedal]>[intl-\\]\r\n'

# A key outside the table (the menu key) adds nothing and opens no menu.
start outside "[lpedal]>\r\n"
click "$P_LEFT"; click "$P_MACRO"
keys $K_A $K_MENU $K_F5
click "$P_DONE"; save_and_quit
expect "key outside the table ignored" "{lpedal}>{a}{F5}\r\n"

# Alt+F4 is a step of the macro: it closes nothing.
start alt-f4 "[lpedal]>\r\n"
click "$P_LEFT"; click "$P_MACRO"
down $K_LALT; keys $K_F4; up $K_LALT
click "$P_DONE"; save_and_quit
expect "alt+f4 is a step and closes nothing" "{lpedal}>{-alt}{F4}{+alt}\r\n"

# On a German layout the keys are recorded by their place: its Z and Y keys swap what they type.
setxkbmap -layout de
start german "[lpedal]>\r\n"
click "$P_LEFT"; click "$P_MACRO"
keys $K_Z $K_Y
click "$P_DONE"; save_and_quit
setxkbmap -layout us
expect "german layout recorded by position" "{lpedal}>{z}{y}\r\n"

# An input without a line of its own gets one after the last line; an unrecognised line of it
# stays as it is.
start append "[lpedal]>[a]\r\n [jack1]>[a]\r\n"
click "$P_JACK3"
keys $K_B
click "$P_DONE"
click "$P_JACK1"
keys $K_C
click "$P_DONE"; save_and_quit
expect "lines appended for inputs without one" \
  "[lpedal]>[a]\r\n [jack1]>[a]\r\n[jack1]>[c]\r\n[jack3]>[b]\r\n"

# A file with a line that cannot be read whole and a Ctrl-Z: the opening says so; a change to
# another input leaves that line, and the bytes from the Ctrl-Z on, as they were.
drive=$work/tail
mkdir -p "$drive/active"
cp "$program" "$drive/velmora-setwright"
printf '%b' "[lpedal]>[a]\r\n[rpedal]>[F5\r\n# note\r\n\x1a[mpedal]>[x]\r\nafter" \
  >"$drive/active/pedals.txt"
QT_QPA_PLATFORM=xcb "$drive/velmora-setwright" >"$drive/out.log" 2>&1 &
app=$!
check "a line not read whole is told at the opening" answer "Load file" "$K_ENTER"
main_window "$drive/out.log"
click "$P_LEFT"
keys $K_B
click "$P_DONE"; save_and_quit
expect "the damaged line and the Ctrl-Z's tail kept" \
  "[lpedal]>[b]\r\n[rpedal]>[F5\r\n# note\r\n\x1a[mpedal]>[x]\r\nafter"

# Closing the window during an edit asks about the edit first; the mouse answers, since the
# keys still go into the action. Yes applies it, and the save question follows.
start close-yes "[lpedal]>[a]\r\n"
click "$P_LEFT"
keys $K_B
click "$P_EXIT"
click_in_dialog "Apply changes" "$P_YES"
answer Save "$K_ENTER"
answer Save "$K_ENTER"
wait_for_end
expect "closing during an edit, Yes" "[lpedal]>[b]\r\n"

# Cancel keeps the window and the edit going: the edit is still there to finish and save.
start close-cancel "[lpedal]>[a]\r\n"
click "$P_LEFT"
keys $K_B
click "$P_EXIT"
click_in_dialog "Apply changes" "$P_CANCEL"
keys $K_C
click "$P_DONE"; save_and_quit
expect "closing during an edit, Cancel" "[lpedal]>[c]\r\n"

# No drops the edit and closes without a save question.
start close-no "[lpedal]>[a]\r\n"
click "$P_LEFT"
keys $K_B
click "$P_EXIT"
click_in_dialog "Apply changes" "$P_NO"
wait_for_end
expect "closing during an edit, No" "[lpedal]>[a]\r\n"

# A file chosen by typing its name and Enter: the next click reaches the window at once. A
# second Open shows the remembered name selected, so the typed name replaces it.
start dialogs "[lpedal]>[a]\r\n"
printf '[lpedal]>[F5]\r\n' >"$drive/active/other.txt"
click "$P_OPEN"
type_into Open other.txt
click "$P_LEFT"
keys $K_B
click "$P_DONE"
click "$P_SAVE"
answer Save "$K_ENTER"
click "$P_OPEN"
type_into Open pedals.txt
click "$P_LEFT"
keys $K_C
click "$P_DONE"; save_and_quit
expect_file "a click after a file typed in the open dialog" "$drive/active/other.txt" "[lpedal]>[b]\r\n"
expect "a second open replaces the remembered name" "[lpedal]>[c]\r\n"

# Save as adds .txt to a name typed without one.
start save-as "[lpedal]>[a]\r\n"
click "$P_LEFT"
keys $K_B
click "$P_DONE"
click "$P_SAVE_AS"
type_into "Save As" mine
answer Save "$K_ENTER"
click "$P_EXIT"
wait_for_end
expect_file "save as adds .txt" "$drive/active/mine.txt" "[lpedal]>[b]\r\n"
expect "save as leaves the file it came from" "[lpedal]>[a]\r\n"

# Editing a saved macro in place: a double click on its box keeps the steps, a click in the
# editing area between the first two puts the key there; Undo then takes the change back.
# The editing area shows {F5}{F6}{F7} in a bold 16-pixel face: its first boundary lies near
# 40 pixels from the left, far nearer than the others.
start steps "{lpedal}>{F5}{F6}{F7}\r\n"
xdotool mousemove --window "$window" $P_LEFT_BOX click --repeat 2 1
click "$P_EDIT_AREA_SECOND_STEP"
keys $K_A
click "$P_DONE"
click "$P_SAVE"
answer Save "$K_ENTER"
expect "a key inserted between two steps" "{lpedal}>{F5}{a}{F6}{F7}\r\n"
if [ -n "$menu_tool" ]; then
  click "$(QT_QPA_PLATFORM=xcb "$menu_tool" bUndo)"
  save_and_quit
  expect "undo then save writes the old line" "{lpedal}>{F5}{F6}{F7}\r\n"
else
  click "$P_EXIT"; wait_for_end
fi

# The special actions menu: Copy during a single action turns it into a macro.
if [ -n "$menu_tool" ]; then
  start menu "[lpedal]>[a]\r\n"
  click "$P_LEFT"
  keys $K_B
  click "$P_SPECIAL"
  if wait_until "the special actions menu" find_popup; then
    eval "$(xdotool getwindowgeometry --shell "$popup")"
    read -r item_x item_y < <(QT_QPA_PLATFORM=xcb "$menu_tool" miCopy)
    xdotool mousemove $((X + item_x)) $((Y + item_y)) click 1
  fi
  click "$P_DONE"; save_and_quit
  expect "menu copy during a single action" "{lpedal}>{-ctrl}{c}{+ctrl}\r\n"
fi

# The special actions menu from the keyboard, opened with a click during an edit: Down, Down and
# Enter pick Left Mouse Click; opened again, Escape closes it and adds nothing. A letter typed
# while it is open is a step.
start menu-keys "[lpedal]>[a]\r\n"
click "$P_LEFT"; click "$P_MACRO"
keys $K_B
click "$P_SPECIAL"
if wait_until "the special actions menu" find_popup; then
  keys $K_C $K_DOWN $K_DOWN $K_ENTER
  check "enter closes the special actions menu" wait_until "the menu closed by Enter" no_popup
fi
click "$P_SPECIAL"
if wait_until "the special actions menu again" find_popup; then
  keys $K_DOWN $K_ESC
  check "escape closes the special actions menu" wait_until "the menu closed by Escape" no_popup
fi
keys $K_A
click "$P_DONE"; save_and_quit
expect "special actions picked and closed by keys" "{lpedal}>{b}{c}{lmouse}{a}\r\n"

# ---- The file changed outside the editor, and an earlier version restored ----
# The first save keeps the file as it was read as an earlier version. During the next edit the
# file is changed from outside; Save asks, No writes nothing. Earlier versions, Restore (the
# newest, the one selected) and Save (Yes to the same question) write the version's bytes.
if [ -n "$menu_tool" ]; then
  P_EARLIER_VERSIONS=$(QT_QPA_PLATFORM=xcb "$menu_tool" bEarlierVersions)
  start changed-outside "[lpedal]>[a]\r\n"
  click "$P_LEFT"
  keys $K_B
  click "$P_DONE"
  click "$P_SAVE"
  answer Save "$K_ENTER"
  click "$P_LEFT"
  printf '[lpedal]>[q]\r\n[jack1]>[b]\r\n' >"$drive/active/pedals.txt"
  keys $K_C
  click "$P_DONE"
  click "$P_SAVE"
  answer Save "$K_ESC"
  expect "no to saving over a change made outside" "[lpedal]>[q]\r\n[jack1]>[b]\r\n"
  click "$P_EARLIER_VERSIONS"
  answer "Earlier versions" "$K_ENTER"
  click "$P_SAVE"
  answer Save "$K_ENTER"
  answer Save "$K_ENTER"
  click "$P_EXIT"
  wait_for_end
  expect "a restored version saved" "[lpedal]>[a]\r\n"
  kept=$(find "$XDG_DATA_HOME/velmora-setwright/versions" -path '*/changed-outside_active_pedals.txt_*' \
    -name '*.txt' | sort | head -1)
  if [ -n "$kept" ] && cmp -s "$kept" "$drive/active/pedals.txt"; then
    pass "the saved bytes are the kept version's"
  else
    fail "the saved bytes are the kept version's" "${kept:-none kept}"
  fi
fi

verdict "e2e"
