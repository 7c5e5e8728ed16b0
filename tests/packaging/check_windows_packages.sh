#!/usr/bin/env bash
# What a Windows user downloads, tried as a user would under Wine on a virtual X server: the zip
# is unpacked and its program started on a unit's drive; the installer installs silently (the
# programs, the help document, Start-menu entries, an uninstaller registered with the system, the
# maker's registry key), the installed program starts, and the uninstaller removes all of it
# again, the maker's key too. The editor carries its application manifest and its copyright. The
# run has a Wine prefix and an X server of its own.
# Usage: check_windows_packages.sh BUILD_FOLDER CPACK VERSION
set -uo pipefail

build=$(realpath "$1")
cpack=$2
version=$3
patience=60

here=$(dirname "$0")
source "$here/../common/xvfb_session.sh"
source "$here/../common/wine_run.sh"
source "$here/../common/e2e_checks.sh"
begin_wine_run || exit 1

# ended_well PROCESS: the process ends, with status 0, within the patience.
ended_well() {
  local deadline=$((SECONDS + patience))
  while kill -0 "$1" 2>/dev/null; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      kill "$1"
      return 1
    fi
    sleep 0.1
  done
  wait "$1"
}

# gone PATH: the path no longer exists within the patience (the uninstaller works on after its
# first process has ended).
gone() { path_missing() { [ ! -e "$1" ]; }; wait_until "$1 to go" path_missing "$1"; }

# The packages, made from the build as a release would be.
(cd "$work" && "$cpack" --config "$build/CPackConfig.cmake" -G "ZIP;NSIS" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; exit 1; }
zip=$(ls "$work"/*.zip) installer=$(ls "$work"/*.exe)
echo "zip: $(stat -c %s "$zip") bytes, installer: $(stat -c %s "$installer") bytes"

# The zip: one folder with the programs and the help document side by side, nothing else
# needed beside them. Unpacked on a unit's drive, the program shows its window (and ends after
# its first paint when told to).
mkdir -p "$work/unzipped"
unzip -q "$zip" -d "$work/unzipped"
folder=$(ls -d "$work"/unzipped/*/)
check "the zip holds the two programs and the help document in each language" test \
  "$(cd "$folder" && LC_ALL=C ls | tr '\n' '|')" = "VM2 Setwright App Help.de.pdf|VM2 Setwright App Help.es.pdf|VM2 Setwright App Help.fr.pdf|VM2 Setwright App Help.pdf|velmora-pedals.exe|velmora-setwright.exe|"
mkdir -p "$folder/active"
printf '[lpedal]>[a]\r\n' >"$folder/active/pedals.txt"
VELMORA_BENCH_EXIT_AFTER_PAINT=1 "$wine_loader" "$folder/velmora-setwright.exe" \
  >"$work/zip-run.log" 2>&1 &
check "the unpacked program shows its window" ended_well $!

# The installer, silently, into the 64-bit programs' folder.
programs=$WINEPREFIX/drive_c/Program\ Files/Velmora\ Setwright
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Velmora\ Setwright
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora Setwright'
maker_key='HKLM\Software\Velmora Devices'
"$wine_loader" "$installer" /S >"$work/install.log" 2>&1 &
check "the installer ends" ended_well $!
for file in velmora-setwright.exe velmora-pedals.exe "VM2 Setwright App Help.pdf" \
  "VM2 Setwright App Help.de.pdf" "VM2 Setwright App Help.fr.pdf" "VM2 Setwright App Help.es.pdf" \
  Uninstall.exe; do
  check "installed: $file" test -f "$programs/$file"
done
for link in "Velmora Setwright.lnk" "Velmora Setwright Help.lnk" "Velmora Setwright Hilfe.lnk" \
  "Aide de Velmora Setwright.lnk" "Ayuda de Velmora Setwright.lnk" "Uninstall.lnk"; do
  check "Start menu: $link" test -f "$menu/$link"
done
check "the uninstaller is registered" bash -c '"$1" reg query "$2" >/dev/null' _ \
  "$wine_loader" "$uninstall_key"
check "the installer keeps its folder under the maker's key" bash -c \
  '"$1" reg query "$2\Velmora Setwright" >/dev/null' _ "$wine_loader" "$maker_key"
# The manifest is text in the program; the version resource's strings are UTF-16.
exe=$programs/velmora-setwright.exe
for setting in '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2' \
  '<longPathAware xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">true' \
  '<activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/WindowsSettings">UTF-8' \
  'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
  '<supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"/>' \
  '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>'; do
  check "the program's manifest: $setting" grep -qaF "$setting" "$exe"
done
check "the program's version resource has its copyright" bash -c \
  'strings -el "$1" | grep -qx "Copyright 2026 Velmora Devices. All rights reserved."' _ "$exe"
tool_version=$("$wine_loader" "$programs/velmora-pedals.exe" --version 2>/dev/null | tr -d '\r')
check "the installed tool tells its version, $version" test "$tool_version" = "$version"

# The installed program has no unit's drive around it: it asks whether to start a new file,
# then shows its window.
VELMORA_BENCH_EXIT_AFTER_PAINT=1 "$wine_loader" "$programs/velmora-setwright.exe" \
  >"$work/installed-run.log" 2>&1 &
run=$!
answer File Escape
check "the installed program asks for a file, then shows its window" ended_well "$run"

# The uninstaller removes the programs, the Start-menu entries and its registration.
"$wine_loader" "$programs/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 &
check "the uninstaller ends" ended_well $!
check "uninstalled: the programs' folder" gone "$programs"
check "uninstalled: the Start-menu entries" gone "$menu"
check "uninstalled: its registration" bash -c '! "$1" reg query "$2" >/dev/null 2>&1' _ \
  "$wine_loader" "$uninstall_key"
check "uninstalled: the maker's registry key" bash -c '! "$1" reg query "$2" >/dev/null 2>&1' _ \
  "$wine_loader" "$maker_key"

verdict "windows packages"
