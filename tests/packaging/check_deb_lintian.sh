#!/usr/bin/env bash
# Makes the .deb from a build folder with CPack, into a temporary folder, and runs Debian's
# package checker on it. Any error (E:) or warning (W:) fails; informational and pedantic notes
# (I:, P:) are shown and pass.
#   check_deb_lintian.sh <build folder> <cpack>
set -uo pipefail
build=$1
cpack=$2
fail() { echo "FAIL: $*"; exit 1; }

command -v lintian >/dev/null || fail "lintian is not installed (scripts/deps.sh installs it)"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  fail "CPack did not make the package"
fi
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "CPack made ${#debs[@]} packages: ${debs[*]}"
echo "Package: $(basename "${debs[0]}")"

# lintian exits with 2 for an error or warning tag and with 1 when it cannot check the package.
output=$(lintian --display-info --pedantic --fail-on error,warning "${debs[0]}" 2>&1)
status=$?
echo "$output"
if printf '%s\n' "$output" | grep -q -E '^(E|W): '; then
  fail "lintian reported errors or warnings"
fi
[ $status -eq 0 ] || fail "lintian exited with $status"
echo "OK: no error and no warning"
