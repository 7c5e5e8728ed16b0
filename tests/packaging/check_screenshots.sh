#!/usr/bin/env bash
# The AppStream metadata's screenshots: at least three, each with a caption and one https image,
# the first the default; each image is a picture the build took (into <build>/packaging/
# screenshots, published at the metadata's address), a PNG at least as large as software
# centres want a screenshot (620x350) and of the window's own size.
#   check_screenshots.sh <metainfo.xml> <screenshot folder>
set -euo pipefail
metainfo=$1
shots=$2
fail() { echo "FAIL: $*"; exit 1; }
command -v xmllint >/dev/null || fail "xmllint is not installed (package libxml2-utils)"

count=$(xmllint --xpath 'count(/component/screenshots/screenshot)' "$metainfo")
[ "$count" -ge 3 ] || fail "the metadata has $count screenshots, fewer than three"
[ "$(xmllint --xpath 'string(/component/screenshots/screenshot[1]/@type)' "$metainfo")" = default ] ||
  fail "the first screenshot is not the default one"
[ "$(xmllint --xpath 'count(/component/screenshots/screenshot[@type="default"])' "$metainfo")" = 1 ] ||
  fail "not exactly one default screenshot"
sizes=()
for ((i = 1; i <= count; i++)); do
  shot="/component/screenshots/screenshot[$i]"
  caption=$(xmllint --xpath "normalize-space($shot/caption)" "$metainfo")
  [ -n "$caption" ] || fail "screenshot $i has no caption"
  [ "$(xmllint --xpath "count($shot/image)" "$metainfo")" = 1 ] || fail "screenshot $i has not one image"
  url=$(xmllint --xpath "normalize-space($shot/image)" "$metainfo")
  [[ $url == https://*/*.png ]] || fail "screenshot $i's image is not an https address of a PNG: $url"
  png="$shots/${url##*/}"
  [ -f "$png" ] || fail "screenshot $i ($url) is no picture the build took: no $png"
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$width" -ge 620 ] && [ "$height" -ge 350 ] || fail "$png is only ${width}x${height}"
  sizes+=("${width}x${height}")
  echo "screenshot $i: $url (${width}x${height}): $caption"
done
# Pictures of one window: the same size each, whatever they show.
[ "$(printf '%s\n' "${sizes[@]}" | sort -u | wc -l)" = 1 ] ||
  fail "the screenshots are not of one window's size: ${sizes[*]}"
echo "OK: $count screenshots, each a picture the build took"
