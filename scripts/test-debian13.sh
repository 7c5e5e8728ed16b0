#!/usr/bin/env bash
# Builds the project and runs its normal test suite on Debian 13 (trixie: Qt 6.8, GCC 14), in a
# Debian 13 root kept in a cache outside the tree.
#
#   scripts/test-debian13.sh prepare   makes the root (debootstrap, minbase) and installs the
#                                      `run` and `test` groups of scripts/deps.sh in it; only
#                                      network and disk, so it may run in the background while
#                                      other stages build
#   scripts/test-debian13.sh run       waits for a prepare that is running (or prepares), then
#                                      builds in build-debian13 and runs ctest in the root
#   scripts/test-debian13.sh shell [COMMAND...]
#                                      runs the command (or a shell) in the prepared root, in
#                                      the tree, with the environment of the test run
#
# A root that a finished prepare left is reused: deps.sh in it installs only what its lists
# gained since. A root whose making stopped halfway is made anew.
# Environment: VELMORA_DEBIAN13_CACHE (default /var/cache/velmora-setwright), JOBS (default: all
# cores).
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}:$#" in
  prepare:1 | run:1 | shell:*) ;;
  *)
    echo "usage: scripts/test-debian13.sh prepare|run|shell [COMMAND...]" >&2
    exit 2
    ;;
esac
command=$1
shift

# Mounting and chroot need root.
if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=VELMORA_DEBIAN13_CACHE,JOBS "$0" "$command" "$@"
fi

tree=$PWD
cache=${VELMORA_DEBIAN13_CACHE:-/var/cache/velmora-setwright}
root=$cache/debian13-root
jobs=${JOBS:-$(nproc)}
mirror=http://deb.debian.org/debian

mkdir -p "$cache"
# One user of the root at a time: `run` waits here for a `prepare` started in the background.
exec 9>"$cache/debian13-root.lock"
if ! flock -n 9; then
  echo "Waiting for the Debian 13 root (another prepare or run holds it)"
  flock 9
fi

# The command running now, in the background of this script: a signal is then handled at once
# (bash handles it only after a command in the foreground has ended).
child=""
waiting() {
  "$@" <&0 &
  child=$!
  local status=0
  wait "$child" || status=$?
  child=""
  return "$status"
}

mounted=()
unmount_all() {
  [ -z "$child" ] || kill "$child" 2>/dev/null || true
  # Whatever runs in the root (what a stopped command started, a bus, a server that a test left)
  # ends first, or it keeps the mounts busy.
  local link pid
  for link in /proc/[0-9]*/root; do
    [ "$(readlink "$link" 2>/dev/null)" = "$root" ] || continue
    pid=${link#/proc/}
    kill -9 "${pid%/root}" 2>/dev/null || true
  done
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
  done
  mounted=()
}
trap unmount_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mount_one() {
  local target=$1
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  mounted+=("$target")
  # Nothing mounted below it reaches the host's own tree.
  mount --make-private "$target"
}

mount_all() {
  mount_one "$root/proc" -t proc proc
  mount_one "$root/dev" --bind /dev
  mount_one "$root/dev/shm" --bind /dev/shm
  mount_one "$root/dev/pts" --bind /dev/pts
  # The tree at its own path, so that the build's paths and messages read as on the host.
  mount_one "$root$tree" --bind "$tree"
}

# Anything still mounted under the root (from a run killed without its trap) is never deleted
# through.
mounts_under_root() { awk -v r="$root/" 'index($2 "/", r) == 1' /proc/mounts | grep -q .; }

# The environment of the normal stage of scripts/test.sh.
test_environment=(QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "LSAN_OPTIONS=suppressions=$tree/tests/lsan.supp")

in_root() {
  waiting env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" "$@" chroot "$root" "${in_root_command[@]}"
}

prepare() {
  if [ ! -f "$root/.bootstrapped" ]; then
    if [ -e "$root" ]; then
      if mounts_under_root; then
        echo "test-debian13.sh: something is still mounted under $root: unmount it first" >&2
        exit 1
      fi
      echo "Removing the unfinished root $root"
      rm -rf "$root"
    fi
    bash scripts/deps.sh debian13
    echo "Making the Debian 13 root in $root"
    waiting debootstrap --variant=minbase trixie "$root" "$mirror" \
      >"$cache/debian13-debootstrap.log" 2>&1 || { tail -30 "$cache/debian13-debootstrap.log"; exit 1; }
    # The packages that deps.sh installs come without their recommendations, as on the host.
    printf 'APT::Install-Recommends "false";\n' >"$root/etc/apt/apt.conf.d/90velmora"
    touch "$root/.bootstrapped"
  fi
  rm -f "$root/.prepared"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  mount_all
  echo "Installing the packages in the root (log: $cache/debian13-packages.log)"
  # An install that was stopped halfway is finished first. (The arguments are expanded in the
  # root.)
  # shellcheck disable=SC2016
  in_root_command=(sh -c 'dpkg --configure -a && bash "$1" run test' prepare
    "$tree/scripts/deps.sh")
  in_root >"$cache/debian13-packages.log" 2>&1 || { tail -30 "$cache/debian13-packages.log"; exit 1; }
  # The session bus reads the machine's id.
  in_root_command=(sh -c 'test -s /etc/machine-id || dbus-uuidgen --ensure=/etc/machine-id')
  in_root
  unmount_all
  touch "$root/.prepared"
  echo "The Debian 13 root is ready"
}

run() {
  # From the script's start: a wait for a prepare in the background is counted.
  local started=0
  [ -f "$root/.prepared" ] || prepare
  # The package lists may have gained a name since the root was made.
  mount_all
  in_root_command=(bash "$tree/scripts/deps.sh" run test)
  in_root
  echo "Root ready after $((SECONDS - started)) s"
  # The normal stage of scripts/test.sh, with its build options and environment; warnings are
  # errors here, as the build is to have none on GCC 14 either.
  # shellcheck disable=SC2016
  in_root_command=(bash -euo pipefail -c '
    cd "$1"
    cmake -S . -B build-debian13 -G Ninja -DVELMORA_BUILD_TESTS=ON \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON -DVELMORA_BUILD_BENCHMARKS=ON \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
    cmake --build build-debian13 -j "$2"
    ctest --test-dir build-debian13 --output-on-failure -j "$2"' run-suite "$tree" "$jobs")
  in_root "${test_environment[@]}"
  echo "Built and tested on Debian 13 in $((SECONDS - started)) s"
}

shell() {
  [ -f "$root/.prepared" ] || prepare
  mount_all
  if [ $# -eq 0 ]; then set -- bash; fi
  # shellcheck disable=SC2016
  in_root_command=(bash -c 'cd "$1" && shift && exec "$@"' shell "$tree" "$@")
  # A failing command is reported as its status, the mounts undone all the same.
  in_root "${test_environment[@]}" || exit
}

"$command" "$@"
