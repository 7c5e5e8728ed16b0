# Shared by the scripts that run the real editor under a virtual X server (and, for the waits
# and the session bus, under a Wayland compositor). Source it, call begin_xvfb_run (or
# begin_scratch where another display is used), and set $patience (seconds a wait may take).

# begin_scratch: makes the scratch folder $work, and sends the run's data folder (where saves
# keep earlier versions) there instead of the user's own. The program speaks English, whose
# texts the cases look for, whatever the language of the machine that runs them.
begin_scratch() {
  work=$(mktemp -d)
  export XDG_DATA_HOME=$work/data
  export LANGUAGE=en LC_ALL=C.UTF-8
}

# end_session: ends the program ($app) and the server ($xvfb) if they run and removes $work.
end_session() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}

# wait_until DESCRIPTION COMMAND...: polls the command until it succeeds; fails after $patience s.
wait_until() {
  local what=$1 deadline=$((SECONDS + patience))
  shift
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "gave up waiting for $what"
      return 1
    fi
    sleep 0.02
  done
}

# begin_xvfb_run: the scratch folder and an X server of the run's own, both ended when the
# script ends.
begin_xvfb_run() {
  begin_scratch
  trap end_session EXIT
  start_xvfb
}

# start_xvfb: starts a server on a free display, sets $xvfb to its process and exports DISPLAY
# once it accepts clients. The server writes its display number when it is ready; -noreset keeps
# it from resetting when its last client leaves (a program connecting then would fail to start).
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$work/display" \
    2>"$work/xvfb.log" &
  xvfb=$!
  display_known() { [ -s "$work/display" ]; }
  wait_until "the X server" display_known || { cat "$work/xvfb.log"; return 1; }
  export DISPLAY=:$(head -1 "$work/display")
}

# start_session_bus: a session bus of its own, which starts the accessibility bus on first
# request as on a desktop, in a runtime folder of its own ($work/runtime, exported as
# XDG_RUNTIME_DIR); sets $bus to its process and exports its address.
start_session_bus() {
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$work/bus" || return 1
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$work/bus")
  bus=$(sed -n 2p "$work/bus")
  export DBUS_SESSION_BUS_ADDRESS
}

# main_window LOG: waits until the editor's main window is on screen (its id is then in $window)
# and puts the pointer over it; shows the program's output in LOG when it does not come.
main_window() {
  window=""
  find_window() {
    window=$(xdotool search --onlyvisible --name '^Velmora Setwright App$' 2>/dev/null | head -1)
    [ -n "$window" ]
  }
  wait_until "the editor's window" find_window || { cat "$1"; return 1; }
  # Without a window manager the keys go to the window under the pointer.
  xdotool mousemove --window "$window" 550 650
}

# click "X Y": a left click at that place in the main window.
click() {
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $1 click 1
}

# dialog TITLE: waits until a window of the program with that title has taken the keyboard
# (the program gives a dialog the input focus when it opens it); its id is then in $dialog.
dialog() {
  focused_dialog() {
    local focus
    focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
    dialog=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -x "$focus")
  }
  wait_until "the dialog \"$1\"" focused_dialog "$1"
}

# closed: waits until the dialog last found is no longer on screen, so that what comes next
# goes to the window below it.
closed() {
  dialog_shown() { xdotool search --onlyvisible --name '.*' 2>/dev/null | grep -qx "$dialog"; }
  until_gone() { ! dialog_shown; }
  wait_until "the dialog to close" until_gone
}

# answer TITLE KEY...: keys typed into that dialog once it is there.
answer() {
  dialog "$1" || return 1
  shift
  for k in "$@"; do xdotool key "$k"; done
  closed
}

# wait_for_end: waits until the program ($app) has ended; ends it when it does not.
wait_for_end() {
  app_ended() { ! kill -0 "$app" 2>/dev/null; }
  if ! wait_until "the editor to end" app_ended; then kill "$app"; fi
  wait "$app" 2>/dev/null
  app=""
}
