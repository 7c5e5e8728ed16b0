#!/usr/bin/env bash
# The type of the unit's programming file: shared-mime-info's database, built from the system's
# own types and this one, gives the name pedals.txt (in any case, as a FAT drive may show it)
# that type, a sub-class of plain text, while other .txt files stay plain text; and the desktop
# entry offers the editor for that type alone.
#   check_mime_type.sh <type file (mime/packages)> <desktop entry>
set -euo pipefail
types=$1
desktop=$2
fail() { echo "FAIL: $*"; exit 1; }
command -v update-mime-database >/dev/null ||
  fail "update-mime-database is not installed (package shared-mime-info)"
system=/usr/share/mime/packages/freedesktop.org.xml
[ -f "$system" ] || fail "no $system"

type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$types")
[ -n "$type" ] || fail "$types names no type"
grep -qx "MimeType=$type;" "$desktop" || fail "the desktop entry's MimeType is not just $type"

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/mime/packages"
cp "$system" "$types" "$data/mime/packages/"
# Warnings of the database builder (an unknown element, a bad pattern) fail too.
output=$(XDG_DATA_HOME=$data XDG_DATA_DIRS=$data update-mime-database "$data/mime" 2>&1) || { echo "$output"; fail "update-mime-database failed"; }
[ -z "$output" ] || { echo "$output"; fail "update-mime-database reported problems"; }

# globs2 lines are weight:type:pattern; the literal name outranks the *.txt of plain text.
grep -q "^[0-9]*:$type:pedals.txt\$" "$data/mime/globs2" ||
  fail "the database does not give pedals.txt the type $type"
grep -qx "$type text/plain" "$data/mime/subclasses" || fail "$type is not a sub-class of text/plain"

# What a desktop asks: the type of a file by its name. gio answers from the database in
# XDG_DATA_HOME when the system's is not searched.
if command -v gio >/dev/null; then
  mkdir -p "$data/files/active"
  # With a line of text in them: an empty file is typed by its emptiness, not by its name.
  for name in pedals.txt PEDALS.TXT notes.txt; do
    printf '[lpedal]>[a]\r\n' >"$data/files/active/$name"
  done
  type_of() {
    XDG_DATA_HOME=$data XDG_DATA_DIRS=$data gio info -a standard::content-type "$1" |
      sed -n 's/^ *standard::content-type: //p'
  }
  for name in pedals.txt PEDALS.TXT; do
    [ "$(type_of "$data/files/active/$name")" = "$type" ] || fail "gio does not see $name as $type"
  done
  [ "$(type_of "$data/files/active/notes.txt")" = text/plain ] ||
    fail "another .txt file is not plain text any more"
fi
echo "OK: pedals.txt is $type, a kind of text/plain, and the editor is offered for it"
