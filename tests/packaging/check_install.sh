#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks that every file lands where the
# freedesktop conventions and Debian's policy put it, that the files name one another
# consistently, and that no build-time tool is installed.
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
[ -x "$usr/bin/velmora-pedals" ] || fail "no velmora-pedals in /usr/bin"
# The installed programs run: --help and --version need no display.
[ "$("$usr/bin/velmora-setwright" --version)" = "velmora-setwright $version" ] ||
  fail "the installed program does not print version $version"
[ "$("$usr/bin/velmora-pedals" --version)" = "$version" ] ||
  fail "the installed velmora-pedals does not print version $version"
for tool in velmora-help-pdf velmora-icon-png; do
  [ ! -e "$usr/bin/$tool" ] || fail "the build-time tool $tool was installed"
done

# One application id names the desktop entry, the metadata, the icons and the type of file.
desktop="$share/applications/$app_id.desktop"
[ -f "$desktop" ] || fail "no desktop entry $app_id.desktop in /usr/share/applications"
[ "$(ls "$share/applications")" = "$app_id.desktop" ] || fail "other desktop entries are installed"
grep -qx 'Exec=velmora-setwright %f' "$desktop" || fail "the entry does not start the program with a file"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$app_id" ] || fail "the entry's icon is '$icon'"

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
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch the desktop entry"

# The type of the unit's pedals.txt, which the desktop entry and the metadata name.
types="$share/mime/packages/$app_id.xml"
[ -f "$types" ] || fail "no type of file in /usr/share/mime/packages"
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$types")
grep -qx "MimeType=$type;" "$desktop" || fail "the entry does not open the type $type"
grep -q "<mediatype>$type</mediatype>" "$metainfo" || fail "the metadata does not name the type $type"
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"" "$metainfo" ||
  fail "the metadata's release is not version $version"

# The English help document under its name of old, and one in each language of the window.
for name in "VM2 Setwright App Help.pdf" "VM2 Setwright App Help.de.pdf" \
  "VM2 Setwright App Help.fr.pdf" "VM2 Setwright App Help.es.pdf"; do
  help="$share/velmora-setwright/$name"
  [ -f "$help" ] || fail "no help document $name in /usr/share/velmora-setwright"
  [ "$(head -c 5 "$help")" = "%PDF-" ] || fail "the installed help document $name is not a PDF"
done

# A gzip file as Debian wants it: compressed with -9 (the header's XFL byte is 2) and with -n
# (no file name, time stamp 0), so that the same text always gives the same bytes.
check_gzip() {
  local file=$1
  [ -f "$file" ] || fail "no $file"
  gzip -t "$file" || fail "$file is not a gzip file"
  read -r -a header < <(od -An -tu1 -N10 "$file")
  [ $((header[3] & 8)) -eq 0 ] || fail "$file records its file name (not made with gzip -n)"
  [ "${header[4]}${header[5]}${header[6]}${header[7]}" = 0000 ] ||
    fail "$file records a time stamp (not made with gzip -n)"
  [ "${header[8]}" = 2 ] || fail "$file is not compressed with gzip -9"
}

# Each program has its manual page, and the page names every command and option that the
# program's --help lists.
for program in velmora-setwright velmora-pedals; do
  page="$share/man/man1/$program.1.gz"
  check_gzip "$page"
  # In roff a minus sign is written \-; the comparison is with the plain text.
  text=$(gzip -dc "$page" | sed 's/\\-/-/g')
  upper=$(tr 'a-z' 'A-Z' <<<"$program")
  grep -q "^\.TH $upper 1 " <<<"$text" || fail "$page is not the section 1 page of $program"
  grep -q "^$program - " <<<"$text" || fail "$page has no NAME line for $program"
  help=$("$usr/bin/$program" --help)
  options=$(tr ' ,|[]' '\n' <<<"$help" | grep -E '^--?[A-Za-z][A-Za-z-]*$' | sort -u)
  [ -n "$options" ] || fail "no options found in $program --help"
  for option in $options; do
    grep -q -E -e "(^|[^-[:alnum:]])$option([^-[:alnum:]]|\$)" <<<"$text" ||
      fail "$page does not describe $option"
  done
  for command in $(sed -n 's/^  \([a-z]\+\) FILE .*/\1/p' <<<"$help"); do
    grep -q "^\.BI\? $command\>" <<<"$text" || fail "$page does not describe the command $command"
  done
done

doc="$share/doc/velmora-setwright"
copyright="$doc/copyright"
[ -f "$copyright" ] || fail "no copyright file in /usr/share/doc/velmora-setwright"
head -n 1 "$copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
! grep -n '@[A-Z_]*@' "$copyright" || fail "the copyright file has unfilled placeholders"
# The licence of the whole program is the one the AppStream metadata names.
licence=$(awk '/^Files: \*$/ { whole = 1; next } /^$/ { whole = 0 }
               whole && /^License:/ { print $2; exit }' "$copyright")
# AppStream names a licence of its own with the address of its text: LicenseRef-name=https://...
project_licence=$(sed -n 's:.*<project_license>\([^=]*\)\(=https\://.*\)\?</project_license>.*:\1:p' "$metainfo")
[ -n "$licence" ] && [ "$licence" = "$project_licence" ] ||
  fail "the copyright file's licence '$licence' is not the metadata's '$project_licence'"
# Every licence named has its text: after its name, or in a paragraph of its own.
awk '
  /^License: / { name = $2; named[name] = 1; next }
  name != "" && /^ / { text[name] = 1 }
  { name = "" }
  END { for (n in named) if (!(n in text)) { print n; bad = 1 } exit bad }' "$copyright" ||
  fail "licences without their text in the copyright file"

changelog="$doc/changelog.gz"
check_gzip "$changelog"
gzip -dc "$changelog" >"$root/changelog"
[ "$(dpkg-parsechangelog -l "$root/changelog" -S Source)" = velmora-setwright ] ||
  fail "the changelog is not the package's"
[ "$(dpkg-parsechangelog -l "$root/changelog" -S Version)" = "$version" ] ||
  fail "the changelog's newest entry is not version $version"
# The metadata's releases are the changelog's entries, each on the day its entry was signed
# (not the day of the build).
expected=$(dpkg-parsechangelog -l "$root/changelog" --format rfc822 --all |
  sed -n 's/^\(Version\|Date\): //p' | paste - - |
  while IFS=$'\t' read -r entry_version entry_date; do
    echo "$entry_version $(LC_ALL=C date -d "$(cut -d' ' -f2-4 <<<"$entry_date")" +%F)"
  done)
releases=$(sed -n 's:.*<release version="\([^"]*\)" date="\([^"]*\)".*:\1 \2:p' "$metainfo")
[ "$releases" = "$expected" ] ||
  fail "the metadata's releases '$releases' are not the changelog's entries '$expected'"
echo "OK: installed into $root"
