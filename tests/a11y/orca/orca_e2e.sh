#!/usr/bin/env bash
# A blind user configures a pedal with the keyboard and the Orca screen reader: the real program
# on a virtual X server with a window manager, the desktop's accessibility bus, and the system's
# Orca, whose speech is read from its log (it speaks through a silent speech server: no sound
# device is needed). Orca's key echo is off, so that what it says comes from the program. Each
# step sends real keys and waits for what Orca must say; at the end the file holds what was
# typed, and Orca's own command (keypad Enter, where am I) is no step of it. Prints the
# transcript: each step with what Orca said.
# Usage: orca_e2e.sh PROGRAM
set -uo pipefail

program=$1
here=$(dirname "$0")
# How long a step may wait for what Orca must say.
patience=30
python=${VELMORA_SYSTEM_PYTHON:-/usr/bin/python3}
source "$here/../../common/xvfb_session.sh"
begin_scratch

cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null
  if [ -n "${orca:-}" ]; then
    # Orca may take its time to end on a signal; the run does not wait for it.
    kill -9 "$orca" 2>/dev/null
    wait "$orca" 2>/dev/null
  fi
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  [ -n "${bus:-}" ] && kill "$bus" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

start_xvfb || exit 1
start_session_bus || exit 1
# Orca and the program keep their settings in the run's own home.
export HOME=$work/home
mkdir -p "$HOME"
openbox --sm-disable >"$work/wm.log" 2>&1 &
wm=$!

# The desktop says a screen reader runs, as GNOME does when the user turns Orca on.
for property in IsEnabled ScreenReaderEnabled; do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:$property \
    variant:boolean:true >/dev/null || exit 1
done

prefs=$work/orca
mkdir -p "$prefs"
cp "$here/user-settings.conf" "$here/silent_speech.py" "$prefs/"
log=$work/orca.log
"$python" "$here/orca_speech.py" "$prefs" "$log" >"$work/orca.out" 2>&1 &
orca=$!

# The utterances Orca has made, one a line (an utterance's own line ends cut to their first).
speech() {
  grep -a "SPEECH OUTPUT: '" "$log" 2>/dev/null | sed "s/^.*SPEECH OUTPUT: '//; s/' *{.*\$//; s/'\$//"
}
orca_ready() { speech | grep -q "Screen reader on"; }
wait_until "Orca to start" orca_ready || { cat "$work/orca.out"; exit 1; }

drive=$work/drive
mkdir -p "$drive/active"
cp "$program" "$drive/velmora-setwright"
printf '[lpedal]>[x]\r\n# kept as it is\r\n[jack4]>[F5]\r\n' >"$drive/active/pedals.txt"
QT_QPA_PLATFORM=xcb "$drive/velmora-setwright" >"$work/app.log" 2>&1 &
app=$!

# The transcript: each step and what was said since it began.
heard=0
transcript=$work/transcript
: >"$transcript"
step() { # step LABEL: what is said from now on belongs to this step
  close_step
  echo "== $1" >>"$transcript"
}
close_step() {
  local now
  now=$(speech | wc -l)
  speech | sed -n "$((heard + 1)),${now}p" | sed 's/^/   /' >>"$transcript"
  heard=$now
}
said_in_step() { speech | tail -n +"$((heard + 1))" | grep -qF -- "$1"; }
# An announcement of the program, as one utterance: Orca 43 says "notification TEXT.", Orca 48
# "notification" and then the text.
said_notice_in_step() {
  speech | tail -n +"$((heard + 1))" | sed 's/^notification //; s/\.$//' | grep -qFx -- "$1"
}
# A button's role is "push button" to Orca 43 and "button" to Orca 48.
said_button_in_step() { speech | tail -n +"$((heard + 1))" | grep -qE -- "^$1 (push )?button"; }
fail() {
  close_step
  echo "FAILED: $*"
  echo "--- what Orca said, step by step"
  cat "$transcript"
  echo "--- the program's output"
  cat "$work/app.log"
  exit 1
}
expect_button() { # expect_button NAME: waits until the button has been said in this step
  wait_until "Orca to say the button \"$1\"" said_button_in_step "$1" ||
    fail "Orca did not say the button \"$1\""
}
expect_notice() { # expect_notice TEXT: waits until the program has announced just that
  wait_until "the announcement \"$1\"" said_notice_in_step "$1" ||
    fail "Orca did not say the announcement \"$1\""
}
expect() { # expect PHRASE...: waits until each has been said in this step
  for phrase in "$@"; do
    wait_until "Orca to say \"$phrase\"" said_in_step "$phrase" || fail "Orca did not say \"$phrase\""
  done
}
refuse() { # refuse PHRASE: it has not been said in this step
  if said_in_step "$1"; then fail "Orca said \"$1\""; fi
}
key() { xdotool key --clearmodifiers "$@"; }
# hold_escape WAIT...: Escape held down until Orca says what the hold opens (said_in_step or
# said_button_in_step, and its argument).
hold_escape() {
  xdotool keydown Escape
  wait_until "Orca to say \"$2\"" "$@"
  local found=$?
  xdotool keyup Escape
  [ "$found" -eq 0 ] || fail "Orca did not say \"$2\" while Escape was held"
}

step "start"
expect "Velmora Setwright App"
expect_button "Open another file"

step "Tab to the left pedal's Configure"
tabs=0
until said_in_step "Configure left pedal"; do
  [ "$tabs" -lt 20 ] || fail "Tab never reached the left pedal's Configure"
  before=$(speech | wc -l)
  key Tab
  tabs=$((tabs + 1))
  spoke() { [ "$(speech | wc -l)" -gt "$before" ]; }
  wait_until "Orca to say where Tab went" spoke || fail "Tab said nothing"
done
# Said once, when an edit begins, not with each of the seven buttons.
refuse "hold Escape for a second"

step "Ctrl+1"
key ctrl+1
expect "Editing left pedal, Single Action." "hold Escape for a second for Done"

step "a"
key a
expect_notice "a"

step "keypad Enter: Orca's where am I"
key KP_Enter
expect "Configure left pedal"
refuse "kpenter"

step "Escape held"
hold_escape said_in_step "Done"
expect_notice "Commands of the edit"

step "Down to Multiple Actions (Macro), Enter"
key Down
expect "Cancel"
key Down
expect "Single Action"
key Down
expect "Multiple Actions (Macro)"
key Return
expect_notice "Multiple Actions (Macro)"

step "Ctrl and C"
xdotool keydown Control_L key c keyup Control_L
expect_notice "ctrl+c"

step "Escape held, Done"
hold_escape said_in_step "Done"
key Return
expect_notice "Left pedal: ctrl+c"

step "Ctrl+S"
key ctrl+s
expect "SAVE DONE."
expect_button "OK"

step "Enter on OK"
key Return
expect "Velmora Setwright App"

step "Ctrl+T"
# As a person presses it: a Ctrl held a moment before the T. Pressed within the same millisecond,
# the Ctrl would come back from the screen reader only after Qt had already run the shortcut,
# and the tester would take it.
xdotool keydown Control_L
sleep 0.1
xdotool key t keyup Control_L
expect "Test the pedals dialog" "Switch the unit to play mode and press a pedal."

step "Ctrl+C into the tester"
xdotool keydown Control_L key c keyup Control_L
expect_notice "ctrl+c: Left Pedal"
refuse "ctrl: no input sends this"

step "Escape held in the tester"
hold_escape said_button_in_step "Close"
expect "The keys now reach the buttons"
refuse "escape: no input sends this"

step "Enter on Close"
key Return
expect "Velmora Setwright App"
close_step

printf '{lpedal}>{-ctrl}{c}{+ctrl}\r\n# kept as it is\r\n[jack4]>[F5]\r\n' >"$work/expected"
if ! cmp -s "$work/expected" "$drive/active/pedals.txt"; then
  fail "the file holds: $(od -c "$drive/active/pedals.txt")"
fi
echo "--- what Orca said, step by step"
cat "$transcript"
