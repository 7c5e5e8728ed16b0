# Shared by the scripts that run the real editor under a real compositor: sway with its
# headless back end, started as an unprivileged user, since sway refuses to run as root (run as
# root, the scripts make the system user velmora-e2e for it), and a session bus of its own that
# carries the accessibility bus. Source it after xvfb_session.sh and begin_scratch: it sets the
# trap that ends everything started (the caller's driver too, kept in $driver), and
# begin_wayland_session starts the bus and sets Qt's environment.

sway_user=$(id -un)
as_sway_user=()
if [ "$(id -u)" -eq 0 ]; then
  sway_user=velmora-e2e
  if ! id "$sway_user" >/dev/null 2>&1; then
    useradd --system --user-group --no-create-home --home-dir /nonexistent \
      --shell /usr/sbin/nologin "$sway_user" || exit 1
  fi
  as_sway_user=(setpriv --reuid="$sway_user" --regid="$sway_user" --init-groups --)
fi

sway_pid=""
runtime=""
cleanup() {
  [ -n "${driver:-}" ] && kill "$driver" 2>/dev/null && wait "$driver"
  stop_sway
  [ -n "${bus:-}" ] && kill "$bus" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

stop_sway() {
  if [ -n "$sway_pid" ]; then
    kill "$sway_pid" 2>/dev/null
    wait "$sway_pid" 2>/dev/null
  fi
  sway_pid=""
  [ -n "$runtime" ] && rm -rf "$runtime"
  runtime=""
}

# start_sway EXTRA_CONFIG: a headless sway whose bindings leave a file in its runtime folder
# when they act; exports WAYLAND_DISPLAY as the path of its socket once it listens.
start_sway() {
  # The user's own folder: the scratch folder is the caller's alone.
  runtime=$(mktemp -d)
  chown "$sway_user:" "$runtime"
  chmod 700 "$runtime"
  cat >"$runtime/config" <<EOF
xwayland disable
output HEADLESS-1 resolution 1280x1024
bindsym Mod4+k exec touch $runtime/super-k
bindsym Mod1+Tab exec touch $runtime/alt-tab
bindsym Print exec touch $runtime/print
$1
EOF
  "${as_sway_user[@]}" env -i PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$runtime/config" >"$work/sway.log" 2>&1 &
  sway_pid=$!
  socket_made() { find "$runtime" -maxdepth 1 -type s -name 'wayland-[0-9]*' | grep -q .; }
  if ! wait_until "the compositor" socket_made; then
    cat "$work/sway.log"
    return 1
  fi
  WAYLAND_DISPLAY=$(find "$runtime" -maxdepth 1 -type s -name 'wayland-[0-9]*' | head -1)
  export WAYLAND_DISPLAY
}

# begin_wayland_session: the session bus, and the program on Qt's wayland platform with its
# accessibility on.
begin_wayland_session() {
  start_session_bus || return 1
  export QT_QPA_PLATFORM=wayland QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  unset DISPLAY
  # Under AddressSanitizer: what Qt's Wayland plugin keeps to the end is known by the functions
  # that made it (tests/lsan.supp), which only the slow unwinder finds past libwayland-client.
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0
}
