#!/usr/bin/env bash
# Unsaved changes outliving a crash: the real editor under a virtual X server is given a change
# by real clicks and keys, ended with SIGKILL and started again on the same unit drive, where it
# offers the change back. Yes brings it back to be saved; No drops it and the file stays as it
# was. Escape at the question before closing keeps the window and the journal. The data folder
# (where the journal is kept) is the run's own, never the user's.
# Usage: journal_e2e.sh PROGRAM
set -uo pipefail

program=$1
patience=30

source "$(dirname "$0")/../common/xvfb_session.sh"
source "$(dirname "$0")/../common/e2e_checks.sh"
source "$(dirname "$0")/../common/window_places.sh"
begin_xvfb_run || exit 1

K_ENTER=36 K_B=56 K_ESC=Escape
journals=$XDG_DATA_HOME/velmora-setwright/journals
original='[lpedal]>[a]\r\n# note\r\n'

# launch: starts the program on the drive; the window is looked for by show_window, since a
# question may come before it.
launch() {
  QT_QPA_PLATFORM=xcb "$drive/velmora-setwright" >>"$drive/out.log" 2>&1 &
  app=$!
}

show_window() { main_window "$drive/out.log"; }

app_gone() { ! kill -0 "$app" 2>/dev/null; }
journal_count() { find "$journals" -name '*.journal' 2>/dev/null | wc -l; }
journal_holds_change() { grep -qx '\[lpedal\]>\[b\]' "$journals"/*.journal 2>/dev/null; }
no_journal() { [ "$(journal_count)" -eq 0 ]; }
# crash NAME: a new drive, the left pedal given B by Configure, a key and Done, then the program
# killed without a chance to clean up.
crash() {
  drive=$work/$1
  mkdir -p "$drive/active"
  cp "$program" "$drive/velmora-setwright"
  printf '%b' "$original" >"$drive/active/pedals.txt"
  launch
  show_window || return 1
  click "$P_LEFT"
  xdotool key "$K_B"
  click "$P_DONE"
  wait_until "the journal of the change" journal_holds_change
  check "$1: the change is in the journal before the crash" journal_holds_change
  kill -KILL "$app"
  wait "$app" 2>/dev/null
  app=""
  expect "$1: the file is as it was after the crash" "$original"
}

# Yes: the change comes back unsaved, and Save writes it.
if crash restored; then
  launch
  answer "Unsaved changes" "$K_ENTER"
  show_window
  click "$P_SAVE"
  answer Save "$K_ENTER"
  click "$P_EXIT"
  wait_for_end
  expect "restored: the saved file holds the change" '[lpedal]>[b]\r\n# note\r\n'
  check "restored: the save took the journal away" no_journal
else
  fail "restored: the change made before the crash"
fi

# No: the journal goes, the file stays, and nothing is asked at the next start.
rm -rf "$journals"
if crash dropped; then
  launch
  answer "Unsaved changes" "$K_ESC"
  show_window
  check "dropped: the journal is gone" no_journal
  click "$P_EXIT"
  # Nothing is left unsaved: Exit ends the program without a question.
  check "dropped: Exit ends the program" wait_until "the editor to end" app_gone
  wait_for_end
  expect "dropped: the file is unchanged" "$original"
else
  fail "dropped: the change made before the crash"
fi

# Escape at the question before the window closes answers Cancel: the window stays, with the
# change unsaved and its journal; the file is as it was.
drive=$work/escaped
mkdir -p "$drive/active"
cp "$program" "$drive/velmora-setwright"
printf '%b' "$original" >"$drive/active/pedals.txt"
launch
if show_window; then
  click "$P_LEFT"
  xdotool key "$K_B"
  click "$P_DONE"
  wait_until "the journal of the change" journal_holds_change
  click "$P_EXIT"
  answer Save "$K_ESC"
  sleep 1
  check "escaped: the editor goes on" kill -0 "$app"
  check "escaped: the window is still there" main_window "$drive/out.log"
  check "escaped: the change's journal stays" journal_holds_change
  expect "escaped: the file is as it was" "$original"
  kill "$app"
  wait "$app" 2>/dev/null
  app=""
else
  fail "escaped: the editor's window"
fi

verdict "e2e"
