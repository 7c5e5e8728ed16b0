#!/usr/bin/env bash
# Makes the .deb from a build folder with CPack, into a temporary folder, and checks it with
# lintian_clean.sh.
#   check_deb_lintian.sh <build folder> <cpack>
set -uo pipefail
build=$1
cpack=$2
fail() { echo "FAIL: $*"; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  fail "CPack did not make the package"
fi
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "CPack made ${#debs[@]} packages: ${debs[*]}"
bash "$(dirname "$0")/lintian_clean.sh" "${debs[0]}"
