#!/usr/bin/env bash
# Installs the packages of the named groups on Debian 12 (bookworm) or 13 (trixie); only what is
# missing is installed, through sudo when not run as root. The one home of every package list:
#
#   scripts/deps.sh run        building and running the editor and velmora-pedals
#   scripts/deps.sh test       the test suite, benchmarks, window and accessibility tests, packaging
#   scripts/deps.sh windows    the Windows builds (Qt for Windows from source too), their run under
#                              Wine and the Windows packages
#   scripts/deps.sh fuzz       the fuzz targets (clang and libFuzzer)
#   scripts/deps.sh format     the source format check (scripts/check-format.sh): Debian 12's
#                              clang-format, the one the style is written for; none elsewhere
#   scripts/deps.sh debian13   making the Debian 13 root of scripts/test-debian13.sh
#   scripts/deps.sh fat        the saves on FAT drives under User-mode Linux (scripts/test-fat.sh)
#   scripts/deps.sh all        every group
#
# The names are bookworm's and trixie's alike but for libFuzzer's runtime, which is versioned
# with the release's default clang, and the format check's clang-format, bookworm's alone.
set -euo pipefail

# shellcheck source=/dev/null
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
declare -A default_clang=([bookworm]=14 [trixie]=19)
clang_major=${default_clang[$release]:-}
if [ -z "$clang_major" ] && command -v clang >/dev/null; then
  # Another release: the runtime of the clang that is there.
  clang_major=$(clang -dumpversion | cut -d. -f1)
fi

format_tool=""
[ "$release" != bookworm ] || format_tool=clang-format-14

declare -A groups=(
  [run]="build-essential cmake ninja-build pkg-config
         qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev fonts-liberation2
         qt6-base-private-dev qt6-wayland libwayland-dev libwayland-bin wayland-protocols
         libxkbcommon-dev libxkbcommon-x11-dev qt6-l10n-tools qt6-translations-l10n"
  [test]="libgtest-dev libgmock-dev googletest libbenchmark-dev qt6-l10n-tools
          fonts-dejavu-core python3-fonttools
          xvfb xauth xdotool x11-utils x11-xkb-utils
          sway wtype
          dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi orca openbox
          desktop-file-utils appstream dpkg-dev file lintian rpm rpmlint
          shared-mime-info libglib2.0-bin libxml2-utils
          libfiu-dev fiu-utils"
  [windows]="g++-mingw-w64-x86-64-posix wine64 fonts-wine dpkg-dev nsis unzip imagemagick
             tesseract-ocr"
  [fuzz]="clang libclang-rt-${clang_major}-dev"
  [format]="$format_tool"
  [debian13]="debootstrap debian-archive-keyring"
  [fat]="user-mode-linux dosfstools mtools dmsetup kmod"
)

if [ $# -eq 0 ]; then
  echo "usage: scripts/deps.sh GROUP... (groups: run test windows fuzz format debian13 fat all)" >&2
  exit 2
fi

names=("$@")
if [[ " $* " == *" all "* ]]; then names=(run test windows fuzz format debian13 fat); fi
wanted=()
for group in "${names[@]}"; do
  if [ -z "${groups[$group]+set}" ]; then
    echo "deps.sh: no group '$group' (groups: run test windows fuzz format debian13 fat all)" >&2
    exit 2
  fi
  if [ "$group" = fuzz ] && [ -z "$clang_major" ]; then
    echo "deps.sh: which clang runtime goes with release '$release' is not known here:" \
      "install clang, then run this again" >&2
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
