# The editor's window under Wine, for the end-to-end tests of the Windows program. Source it after
# wine_run.sh and e2e_checks.sh, with $program set; begin_wine_run first.

source "$(dirname "${BASH_SOURCE[0]}")/window_places.sh"

# start NAME PEDALS_CONTENT [PROGRAM]: a drive of its own with that pedals.txt, the program
# (default $program) started from it, its window in $window and the program in $app.
start() {
  drive=$work/$1
  mkdir -p "$drive/active"
  cp "${3:-$program}" "$drive/velmora-setwright.exe"
  printf '%b' "$2" >"$drive/active/pedals.txt"
  printf 'VM2 pedal\r\nFirmware v2.1.7\r\n' >"$drive/active/version.txt"
  "$wine_loader" "$drive/velmora-setwright.exe" >"$drive/out.log" 2>&1 &
  app=$!
  main_window "$drive/out.log" || return 1
  # Wine draws the window's frame itself: the same border on the left, the right and at the
  # bottom, and the caption above the client area.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  border=$(((WIDTH - CLIENT_WIDTH) / 2))
  caption=$((HEIGHT - CLIENT_HEIGHT - border))
}

# click "X Y": a left click at that place of the client area.
click() {
  local x y
  read -r x y <<<"$1"
  xdotool mousemove --window "$window" $((x + border)) $((y + caption)) click 1
}

# popup: waits until a menu of the program is on screen; its window is then in $popup.
popup() {
  find_popup() {
    popup=$(xdotool search --onlyvisible --name '^VM2 Setwright App \(Win\)$' 2>/dev/null |
      grep -vx "$window" | tail -1)
    [ -n "$popup" ]
  }
  wait_until "a menu" find_popup
}
