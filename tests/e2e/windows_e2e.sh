#!/usr/bin/env bash
# Drives the Windows program under Wine on a virtual X server, as keyboard_e2e.sh drives the
# Linux one: real key events and clicks from the X server, which Wine hands to the program as
# Windows keyboard and mouse messages, and the bytes of the files it saves. What a window shows
# is read from its picture with an OCR program, as nothing else can read a Qt window under Wine.
# The run has a Wine prefix and an X server of its own.
# Usage: windows_e2e.sh PROGRAM OTHER_VERSION_PROGRAM MENU_GEOMETRY_TOOL
#   OTHER_VERSION_PROGRAM: the same program with version 4.3.2.1 in its version resource
set -uo pipefail

program=$1
other_version=$2
menu_tool=$3
# Wine starts a program in a few seconds, more on a busy machine.
patience=60

here=$(dirname "$0")
source "$here/../common/xvfb_session.sh"
source "$here/../common/wine_run.sh"
source "$here/../common/e2e_checks.sh"
source "$here/../common/wine_window.sh"
begin_wine_run || exit 1

# Key names as xdotool gives them to the X server.
K_ENTER=Return K_TAB=Tab K_ESC=Escape K_B=b K_C=c

keys() { for k in "$@"; do xdotool key "$k"; done; }

# read_dialog: the text that the dialog last found shows, read from its picture.
read_dialog() {
  import -window "$dialog" "$work/seen.png" 2>/dev/null &&
    convert "$work/seen.png" -resize 300% "$work/seen-large.png" &&
    tesseract "$work/seen-large.png" - 2>/dev/null | tr -s ' \n' ' '
}

# shows TITLE TEXT: the dialog with that title comes and shows the text (it may be read before
# it is painted, so it is read again until it shows the text or the time is up).
shows() {
  dialog "$1" || return 1
  local deadline=$((SECONDS + patience)) text
  until text=$(read_dialog) && [[ "$text" == *"$2"* ]]; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "     read: $text"
      return 1
    fi
    sleep 0.2
  done
}

save_and_quit() {
  click "$P_SAVE"
  answer Save "$K_ENTER"
  click "$P_EXIT"
  wait_for_end
}

# Keys that act on windows become steps: Tab, Enter, Escape, a lone Shift, Alt+F4 (which the
# system would turn into closing the window) and Print Screen (whose press Windows does not
# report, counted once at its release).
start keys "[lpedal]>[a]\r\n" || exit 1
click "$P_LEFT"; click "$P_MACRO"
keys "$K_TAB" "$K_ENTER" "$K_ESC" shift
xdotool keydown alt key F4 keyup alt
keys Print
click "$P_DONE"; save_and_quit
expect "tab, enter, escape, lone shift, alt+F4, print screen" \
  "{lpedal}>{tab}{enter}{escape}{shift}{-alt}{F4}{+alt}{prtscr}\r\n"

# A key outside the table (the menu key) adds nothing and opens no menu: the key after it is a
# step as well.
start outside "[lpedal]>\r\n" || exit 1
click "$P_LEFT"; click "$P_MACRO"
keys a Menu F5
click "$P_DONE"; save_and_quit
expect "the menu key ignored" "{lpedal}>{a}{F5}\r\n"

# A special action from the menu: Copy during a single action turns it into a macro.
start menu "[lpedal]>[a]\r\n" || exit 1
click "$P_LEFT"
keys "$K_B"
click "$P_SPECIAL"
if popup; then
  read -r item_x item_y < <("$wine_loader" "$menu_tool" miCopy 2>/dev/null | tr -d '\r')
  xdotool mousemove --window "$popup" "$item_x" "$item_y" click 1
fi
click "$P_DONE"; save_and_quit
expect "menu copy during a single action" "{lpedal}>{-ctrl}{c}{+ctrl}\r\n"

# Both file dialogs open in the active folder: a bare name typed there is a file of that folder.
# The file opened has a line of its own, which the file saved from it keeps.
start dialogs "[lpedal]>[a]\r\n" || exit 1
printf '[lpedal]>[F5]\r\n# other\r\n' >"$drive/active/other.txt"
click "$P_OPEN"
dialog Open && xdotool type other.txt && keys "$K_ENTER" && closed
click "$P_LEFT"
keys "$K_B"
click "$P_DONE"
click "$P_SAVE_AS"
dialog "Save As" && xdotool type mine && keys "$K_ENTER" && closed
answer Save "$K_ENTER"
click "$P_EXIT"
wait_for_end
expect_file "the open dialog starts in the active folder" "$drive/active/mine.txt" \
  "[lpedal]>[b]\r\n# other\r\n"
expect_file "the save dialog starts there too, and the file opened is left as it was" \
  "$drive/active/other.txt" "[lpedal]>[F5]\r\n# other\r\n"

# Help without a help document beside the program says so; About shows the version that the
# program's own version resource carries (this copy was built with 4.3.2.1).
start help "[lpedal]>[a]\r\n" "$other_version" || exit 1
click "$P_HELP"
if popup; then
  eval "$(xdotool getwindowgeometry --shell "$popup")"
  xdotool mousemove --window "$popup" $((WIDTH / 2)) $((HEIGHT / 4)) click 1
fi
check "help without its document: \"Help file not found!\"" shows Help "Help file not found!"
keys "$K_ENTER"; closed
click "$P_HELP"
if popup; then
  eval "$(xdotool getwindowgeometry --shell "$popup")"
  xdotool mousemove --window "$popup" $((WIDTH / 2)) $((HEIGHT * 3 / 4)) click 1
fi
check "about shows the version resource's 4.3.2.1" shows About "Version : 4.3.2.1"
check "about shows the unit's firmware 2.1.7" shows About "Firmware version : 2.1.7"
keys "$K_ENTER"; closed
click "$P_EXIT"
wait_for_end

verdict "windows e2e"
