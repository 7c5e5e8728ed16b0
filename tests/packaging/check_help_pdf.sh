#!/usr/bin/env bash
# Each help document is a PDF of several pages with the window's three pictures, and the demo drive
# holds the same document beside the program, under the same name.
#   check_help_pdf.sh <demo-drive folder> <help.pdf>...
set -euo pipefail
demo=$1
shift
fail() { echo "FAIL: $*"; exit 1; }

[ $# -ge 1 ] || fail "no help document named"
for pdf in "$@"; do
  [ -f "$pdf" ] || fail "the help document $pdf was not built"
  [ "$(head -c 5 "$pdf")" = "%PDF-" ] || fail "$pdf does not start with %PDF-"
  tail -c 64 "$pdf" | grep -q '%%EOF' || fail "$pdf does not end with %%EOF"
  size=$(stat -c %s "$pdf")
  [ "$size" -gt 50000 ] || fail "$pdf is only $size bytes"
  # Page and image objects sit in the PDF's uncompressed object dictionaries.
  pages=$(grep -a -c -E '/Type /Page([^s]|$)' "$pdf" || true)
  [ "$pages" -ge 2 ] || fail "$pdf has $pages page(s), expected several"
  images=$(grep -a -c '/Subtype /Image' "$pdf" || true)
  [ "$images" -ge 3 ] || fail "$pdf holds $images picture(s), expected the window's three"
  grep -a -q '/Title' "$pdf" || fail "$pdf has no title"

  copy="$demo/$(basename "$pdf")"
  [ -f "$copy" ] || fail "the demo drive has no help document ($copy)"
  cmp -s "$pdf" "$copy" || fail "the demo drive's help document differs from the built one ($copy)"
  echo "OK: $pdf, $size bytes, $pages pages, $images pictures"
done
