# The editor's window on the X server of xvfb_session.sh, for the end-to-end tests of the Linux
# program. Source it after xvfb_session.sh and e2e_checks.sh, with $program set; begin_xvfb_run
# first.
source "$(dirname "${BASH_SOURCE[0]}")/window_places.sh"

# start NAME PEDALS_CONTENT: a drive of its own with that pedals.txt, the program started from it
# on the xcb platform, its window in $window and the program in $app.
start() {
  drive=$work/$1
  mkdir -p "$drive/active"
  cp "$program" "$drive/velmora-setwright"
  printf '%b' "$2" >"$drive/active/pedals.txt"
  QT_QPA_PLATFORM=xcb "$drive/velmora-setwright" >"$drive/out.log" 2>&1 &
  app=$!
  main_window "$drive/out.log"
}

# A pop-up menu of the program is shown; its id is then in $popup.
find_popup() {
  popup=$(xdotool search --onlyvisible --classname velmora-setwright 2>/dev/null | grep -vx "$window" | tail -1)
  [ -n "$popup" ]
}
