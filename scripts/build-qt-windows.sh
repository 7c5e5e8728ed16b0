#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (MinGW-w64, posix threads, static) from Debian's own source
# packages, with Debian's host Qt of the same version as the host tools, and installs it into a
# cache outside the tree. Does nothing when that cache is already complete; an interrupted build
# goes on where it stopped.
#
# Usage: scripts/build-qt-windows.sh        (its last line is the installed Qt's prefix)
# Environment: VELMORA_QT_CACHE (default /var/cache/velmora-setwright), JOBS (default: all cores)
#
# Only what the editor and its tests use is built: Core, Gui, Widgets, Test, Svg, the Windows
# platform plugin and the Windows styles. Two things Debian's source imposes: tablet events are
# off (the "+dfsg" source has no wintab.h), and OpenGL stays on (the Windows platform plugin of
# 6.4 does not compile without it; it is loaded dynamically, nothing more is needed).
#
# Qt Svg: the mirror no longer serves the files of bookworm's qt6-svg 6.4.2 (404), so the module
# comes from the next release's source package (trixie's qt6-svg 6.8.2). Its renderer needs
# nothing that Qt 6.4 lacks; three lines of its build are adapted to 6.4's build system
# (adapt_svg_source below).
set -euo pipefail
cd "$(dirname "$0")/.."

sudo_if_needed() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

bash scripts/deps.sh run windows >/dev/null
host_cmake=/usr/lib/x86_64-linux-gnu/cmake
qt_version=$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' \
  "$host_cmake/Qt6Core/Qt6CoreConfigVersionImpl.cmake")
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
cache=${VELMORA_QT_CACHE:-/var/cache/velmora-setwright}
prefix=$cache/qt-$qt_version-mingw-w64-gcc-$compiler
work=$cache/work-qt-$qt_version-gcc-$compiler
jobs=${JOBS:-$(nproc)}

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

if [ ! -d "$cache" ] || [ ! -w "$cache" ]; then
  sudo_if_needed mkdir -p "$cache"
  sudo_if_needed chown "$(id -u):$(id -g)" "$cache"
fi
mkdir -p "$work"

# apt with a state of its own under the work folder: the source lists are fetched there, and the
# system's sources and lists are left as they are.
apt_own() {
  apt-get -qq -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/apt/sources" \
    -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache" "$@"
}
prepare_apt() {
  [ -f "$work/apt/updated" ] && return 0
  mkdir -p "$work/apt/sources" "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
  printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" "Suites: bookworm trixie" \
    "Components: main" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" \
    >"$work/apt/sources/debian-sources.sources"
  command -v dpkg-source >/dev/null || sudo_if_needed apt-get install -y -qq dpkg-dev >/dev/null
  apt_own update
  touch "$work/apt/updated"
}

# One source package, fetched and unpacked once: PACKAGE/RELEASE.
fetch_source() { # PACKAGE RELEASE
  local stamp=$work/$1.fetched
  [ -f "$stamp" ] && return 0
  prepare_apt
  mkdir -p "$work/src"
  (cd "$work/src" && apt_own source "$1/$2" >/dev/null 2>&1) || {
    echo "build-qt-windows: the source package $1 ($2) could not be fetched" >&2
    exit 1
  }
  touch "$stamp"
}

# Qt Svg 6.8's build on Qt 6.4's build system: the module version is the host Qt's (its packages
# require their own version of Qt), 6.4 has no qt_internal_project_setup(), makes a module's
# export header only when asked, and its header generator reads the module folders from a
# sync.profile, which 6.8 no longer ships.
adapt_svg_source() { # SOURCE
  sed -i "s/^set(QT_REPO_MODULE_VERSION \".*\")/set(QT_REPO_MODULE_VERSION \"$qt_version\")/" \
    "$1/.cmake.conf"
  sed -i '/^qt_internal_project_setup()$/d' "$1/CMakeLists.txt"
  sed -i 's/^qt_internal_add_module(\(Svg\|SvgWidgets\)$/&\n    GENERATE_CPP_EXPORTS/' \
    "$1/src/svg/CMakeLists.txt" "$1/src/svgwidgets/CMakeLists.txt"
  printf '%s\n' '%modules = (' '    "QtSvg" => "$basedir/src/svg",' \
    '    "QtSvgWidgets" => "$basedir/src/svgwidgets",' ');' '%moduleheaders = (' ');' \
    >"$1/sync.profile"
}

# The MinGW toolchain for Qt's own build: the project's compilers, without the project's static
# link flag and its Wine emulator, which Qt's configure checks must not use.
cat >"$work/mingw.cmake" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

# Fetches, configures, builds and installs one Qt module, each step once.
build_module() { # MODULE PACKAGE RELEASE CMAKE_OPTION...
  local module=$1 package=$2 release=$3 source
  shift 3
  [ -f "$work/$module.installed" ] && return 0
  fetch_source "$package" "$release"
  source=$(find "$work/src" -maxdepth 1 -type d -name "$package-*" | head -1)
  if [ "$module" = qtsvg ] && [ ! -f "$source/sync.profile" ]; then
    adapt_svg_source "$source"
  fi
  if [ ! -f "$work/$module-build/build.ninja" ]; then
    echo "build-qt-windows: configuring $module" >&2
    cmake -S "$source" -B "$work/$module-build" -G Ninja "$@" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
      -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF >"$work/$module-configure.log" 2>&1 ||
      { tail -30 "$work/$module-configure.log" >&2; exit 1; }
  fi
  echo "build-qt-windows: building $module" >&2
  cmake --build "$work/$module-build" -j "$jobs" >"$work/$module-build.log" 2>&1 ||
    { grep -m 20 -B 2 -A 10 'error' "$work/$module-build.log" >&2; exit 1; }
  cmake --install "$work/$module-build" >/dev/null
  touch "$work/$module.installed"
}

started=$(date +%s)
# What is off is what neither the program nor its tests use (its help document is made on the
# build machine, so no PDF writer either); the third-party code that stays is Qt's own copy.
# DirectWrite 3 goes with Direct2D: 6.4 builds its font database only beside the Direct2D plugin.
build_module qtbase qt6-base bookworm -DCMAKE_TOOLCHAIN_FILE="$work/mingw.cmake" \
  -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_jpeg=OFF -DFEATURE_openssl=OFF -DFEATURE_zstd=OFF \
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_vulkan=OFF -DFEATURE_freetype=OFF -DFEATURE_gif=OFF \
  -DFEATURE_ico=OFF -DFEATURE_pdf=OFF -DFEATURE_textmarkdownreader=OFF \
  -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_graphicsview=OFF \
  -DFEATURE_mdiarea=OFF -DFEATURE_systemtrayicon=OFF
# The other modules build with the installed Qt's toolchain file, which chains the one above.
build_module qtsvg qt6-svg trixie -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake"

touch "$prefix/.complete"
echo "Qt $qt_version for Windows built in $(($(date +%s) - started)) s" >&2
echo "$prefix"
