#!/usr/bin/env bash
# Installs the Debian 12 packages of the named groups; only what is missing is installed, through
# sudo when not run as root. The one home of every package list:
#
#   scripts/deps.sh run        building and running the editor and velmora-pedals
#   scripts/deps.sh test       the test suite, benchmarks, window and accessibility tests, packaging
#   scripts/deps.sh windows    the Windows builds (Qt for Windows from source too), their run under
#                              Wine and the Windows packages
#   scripts/deps.sh fuzz       the fuzz targets (clang and libFuzzer)
#   scripts/deps.sh all        every group
set -euo pipefail

declare -A groups=(
  [run]="build-essential cmake ninja-build pkg-config
         qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev fonts-liberation2
         qt6-base-private-dev qt6-wayland libwayland-dev libwayland-bin wayland-protocols
         libxkbcommon-dev qt6-l10n-tools qt6-translations-l10n"
  [test]="libgtest-dev libgmock-dev googletest libbenchmark-dev qt6-l10n-tools
          fonts-dejavu-core python3-fonttools
          xvfb xauth xdotool x11-utils x11-xkb-utils
          sway wtype
          dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi
          desktop-file-utils appstream dpkg-dev file lintian
          libfiu-dev fiu-utils"
  [windows]="g++-mingw-w64-x86-64-posix wine64 dpkg-dev nsis unzip imagemagick tesseract-ocr"
  [fuzz]="clang libclang-rt-14-dev"
)

if [ $# -eq 0 ]; then
  echo "usage: scripts/deps.sh GROUP... (groups: run test windows fuzz all)" >&2
  exit 2
fi

names=("$@")
if [[ " $* " == *" all "* ]]; then names=(run test windows fuzz); fi
wanted=()
for group in "${names[@]}"; do
  if [ -z "${groups[$group]+set}" ]; then
    echo "deps.sh: no group '$group' (groups: run test windows fuzz all)" >&2
    exit 2
  fi
  # The lists are words separated by spaces and line ends.
  # shellcheck disable=SC2206
  wanted+=(${groups[$group]})
done

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
