#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks that every file lands where the
# freedesktop conventions put it, that the files name one another consistently, and that no
# build-time tool is installed.
#   check_install.sh <build folder> <application id> <version>
set -euo pipefail
build=$1
app_id=$2
version=$3
fail() { echo "FAIL: $*"; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

usr="$root/usr"
share="$usr/share"
[ -x "$usr/bin/velmora-setwright" ] || fail "no program in /usr/bin"
for tool in velmora-help-pdf velmora-icon-png; do
  [ ! -e "$usr/bin/$tool" ] || fail "the build-time tool $tool was installed"
done

desktop="$share/applications/velmora-setwright.desktop"
[ -f "$desktop" ] || fail "no desktop entry in /usr/share/applications"
grep -qx 'Exec=velmora-setwright %f' "$desktop" || fail "the entry does not start the program with a file"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = velmora-setwright ] || fail "the entry's icon is '$icon'"

[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$icon.svg" || fail "the scalable icon is not SVG"
for size in 16 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/$icon.png"
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  # A PNG's signature, then its IHDR chunk holding width and height as 4-byte big-endian numbers.
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x${height}"
done

metainfo="$share/metainfo/$app_id.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream metadata in /usr/share/metainfo"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metadata's id is not $app_id"
grep -q '<launchable type="desktop-id">velmora-setwright.desktop</launchable>' "$metainfo" ||
  fail "the metadata does not launch the desktop entry"
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"" "$metainfo" ||
  fail "the metadata's release is not version $version"

help="$share/velmora-setwright/VM2 Setwright App Help.pdf"
[ -f "$help" ] || fail "no help document in /usr/share/velmora-setwright"
[ "$(head -c 5 "$help")" = "%PDF-" ] || fail "the installed help document is not a PDF"
echo "OK: installed into $root"
