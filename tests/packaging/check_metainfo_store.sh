#!/usr/bin/env bash
# What a software store wants of the AppStream metadata beyond what this system's validator
# checks: a summary of at most 35 characters, a developer with an id (not the old
# developer_name), the licence with the address of its text, brand colours for light and dark,
# a content rating, and at least three screenshots, each with a caption and one https image,
# the first the default; each image is a picture the build took (into <build>/packaging/
# screenshots, published at the metadata's address), a PNG at least as large as software
# centres want a screenshot (620x350) and of the window's own size.
#   check_metainfo_store.sh <metainfo.xml> <screenshot folder>
set -euo pipefail
metainfo=$1
shots=$2
fail() { echo "FAIL: $*"; exit 1; }
command -v xmllint >/dev/null || fail "xmllint is not installed (package libxml2-utils)"
value() { xmllint --xpath "$1" "$metainfo"; }

summary=$(value 'string(/component/summary)')
[ ${#summary} -le 35 ] || fail "the summary has ${#summary} characters, more than 35: $summary"
[ -n "$(value 'normalize-space(/component/developer/@id)')" ] || fail "no developer id"
[ -n "$(value 'normalize-space(/component/developer/name)')" ] || fail "no developer name"
[ "$(value 'count(/component/developer_name)')" = 0 ] || fail "the deprecated developer_name is there"
licence=$(value 'string(/component/project_license)')
[[ $licence =~ ^LicenseRef-[A-Za-z0-9.-]+=https://[^[:space:]]+$ ]] ||
  fail "the licence is not named with the https address of its text: $licence"
for scheme in light dark; do
  colour=$(value "string(/component/branding/color[@type='primary'][@scheme_preference='$scheme'])")
  [[ $colour =~ ^#[0-9a-fA-F]{6}$ ]] || fail "no primary brand colour for $scheme: '$colour'"
done
[ "$(value 'count(/component/content_rating[@type="oars-1.1"])')" = 1 ] || fail "no OARS 1.1 content rating"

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
echo "OK: ready for a store, with $count screenshots, each a picture the build took"
