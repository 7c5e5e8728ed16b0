#!/usr/bin/env bash
# Builds the editor's .deb with Debian's hardening build flags, checks it with lintian (no error
# and no warning), and installs it on a fresh, minimal Debian 12 made with debootstrap in a
# folder of the build, with apt and without recommended packages, so that only what the package
# declares is there. Then, inside that system:
#   - both programs print their version, and velmora-pedals checks a unit's pedals.txt;
#   - it starts on an X display (an Xvfb of this machine), loads a unit's pedals.txt given as
#     its file argument, paints its window and ends with status 0; started with no argument, it
#     finds a unit drive under /mnt and loads that drive's pedals.txt;
#   - the installed desktop entry and AppStream metadata pass their validators with no warning
#     (run from this machine on the installed files);
#   - the package removes cleanly.
#
# Usage: scripts/check-deb.sh      (as root or through sudo: debootstrap and chroot need it;
#                                   Debian's package mirror must be reachable)
# Environment: DEB_BUILD (work folder, default build-deb), DEB_MIRROR (default
# http://deb.debian.org/debian), DEB_JOBS (parallel build jobs, default 2).
# The minimal system is made once and kept in DEB_BUILD/bookworm-pristine; every run installs on
# a fresh copy of it.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
build_dir=$(realpath -m "${DEB_BUILD:-build-deb}")
mirror=${DEB_MIRROR:-http://deb.debian.org/debian}
jobs=${DEB_JOBS:-2}

if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=DEB_BUILD,DEB_MIRROR,DEB_JOBS "$0" "$@"
fi

bash "$source_dir/scripts/deps.sh" run test
command -v debootstrap >/dev/null || apt-get install -y debootstrap

echo "== Building the package"
# The compiler and linker flags of a Debian build with every hardening feature: fortified
# library calls, and relocations bound and made read-only at start.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$source_dir" -B "$build_dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build_dir/build" -j "$jobs" >/dev/null
rm -f "$build_dir"/build/velmora-setwright_*.deb
(cd "$build_dir/build" && cpack -G DEB >/dev/null)
deb=$(ls "$build_dir"/build/velmora-setwright_*.deb)
echo "$(basename "$deb")"

echo "== Checking it with lintian"
bash "$source_dir/tests/packaging/lintian_clean.sh" "$deb"

pristine=$build_dir/bookworm-pristine
if [ ! -e "$pristine/.complete" ]; then
  echo "== Making a minimal Debian 12 (once)"
  rm -rf "$pristine"
  debootstrap --variant=minbase bookworm "$pristine" "$mirror" >/dev/null
  touch "$pristine/.complete"
fi

root=$build_dir/bookworm
mounts=()
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "${mounts[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
rm -rf "$root"
cp -a "$pristine" "$root"
rm -f "$root/.complete"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# No services are started inside the copy (the usual rule for a system without its own init).
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
mkdir -p "$root/tmp/.X11-unix"
mount -t proc proc "$root/proc" && mounts+=("$root/proc")
mount --bind /dev "$root/dev" && mounts+=("$root/dev")
mount --bind /dev/pts "$root/dev/pts" && mounts+=("$root/dev/pts")
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" && mounts+=("$root/tmp/.X11-unix")
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

echo "== Installing it there"
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "/tmp/$(basename "$deb")" >/dev/null
in_root dpkg -s velmora-setwright | grep -E '^(Status|Version|Depends):'

echo "== Running it there"
in_root velmora-setwright --version
in_root velmora-pedals --version

display=""
for n in $(seq 150 190); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=:$n; break; fi
done
[ -n "$display" ] || { echo "No free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

# A unit's drive somewhere the program does not look by itself: the file argument opens it.
mkdir -p "$root/tmp/unit/active" "$root/tmp/runtime"
chmod 700 "$root/tmp/runtime"
cp "$source_dir/demo/active/pedals.txt" "$source_dir/demo/active/version.txt" \
  "$root/tmp/unit/active/"
before=$(sha256sum <"$root/tmp/unit/active/pedals.txt")
in_root velmora-pedals check /tmp/unit/active/pedals.txt
echo "velmora-pedals finds nothing in the unit's pedals.txt that the editor would drop."
if ! in_root env DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=/tmp/runtime \
  VELMORA_BENCH_EXIT_AFTER_PAINT=1 timeout 60 velmora-setwright /tmp/unit/active/pedals.txt \
  >"$build_dir/run.log" 2>&1; then
  echo "The installed program did not start, paint and end on the display:" >&2
  cat "$build_dir/run.log" >&2
  exit 1
fi
[ "$before" = "$(sha256sum <"$root/tmp/unit/active/pedals.txt")" ] ||
  { echo "Starting the program changed pedals.txt" >&2; exit 1; }
if [ -s "$build_dir/run.log" ]; then
  echo "It started, painted and ended; what it printed:"
  cat "$build_dir/run.log"
else
  echo "It started, painted its window with the unit's pedals.txt and ended."
fi

# Started with no argument, as from the desktop's menu: it finds the one unit drive mounted
# under /mnt and loads its pedals.txt, which leaves no error log behind.
mkdir -p "$root/mnt/PEDAL"
cp -a "$root/tmp/unit/active" "$root/mnt/PEDAL/"
if ! in_root env DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=/tmp/runtime \
  VELMORA_BENCH_EXIT_AFTER_PAINT=1 timeout 60 velmora-setwright >"$build_dir/run.log" 2>&1; then
  echo "The installed program did not start on the unit drive under /mnt:" >&2
  cat "$build_dir/run.log" >&2
  exit 1
fi
logs=$(find "$root/usr" "$root/root" -type d -name Logs 2>/dev/null)
[ -z "$logs" ] || { echo "It logged an error: $(find $logs -type f)" >&2; exit 1; }
echo "Started with no argument, it found the unit drive under /mnt and loaded its pedals.txt."

echo "== Checking what it installed"
# No error and no warning from either validator.
for desktop in "$root"/usr/share/applications/*.desktop; do
  bash "$source_dir/tests/packaging/validate.sh" desktop-file-validate "$desktop"
done
for metainfo in "$root"/usr/share/metainfo/*.metainfo.xml; do
  bash "$source_dir/tests/packaging/validate.sh" appstreamcli validate --no-net --pedantic "$metainfo"
done
in_root dpkg -L velmora-setwright |
  grep -E 'bin/|\.desktop|metainfo|mime/packages/|icons/.*(scalable|256)|\.pdf|man1/|doc/.*/'

echo "== Removing it"
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq velmora-setwright >/dev/null
left=$(in_root dpkg-query -W -f='${db:Status-Abbrev}' velmora-setwright 2>/dev/null || true)
[ -z "$left" ] || { echo "velmora-setwright is still known to dpkg: $left" >&2; exit 1; }
[ ! -e "$root/usr/bin/velmora-setwright" ] || { echo "the program was left behind" >&2; exit 1; }

echo "The package installs, runs and is removed on a fresh Debian 12."
