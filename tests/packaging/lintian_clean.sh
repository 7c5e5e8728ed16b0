#!/usr/bin/env bash
# Runs Debian's package checker on a .deb. Any error (E:) or warning (W:) fails; informational
# and pedantic notes (I:, P:) are shown and pass.
#   lintian_clean.sh <package.deb>
set -uo pipefail
deb=$1
fail() { echo "FAIL: $*"; exit 1; }

command -v lintian >/dev/null || fail "lintian is not installed (scripts/deps.sh installs it)"
[ -f "$deb" ] || fail "no package $deb"
# lintian exits with 2 for an error or warning tag and with 1 when it cannot check the package.
output=$(lintian --display-info --pedantic --fail-on error,warning "$deb" 2>&1)
status=$?
echo "$output"
if printf '%s\n' "$output" | grep -q -E '^(E|W): '; then
  fail "lintian reported errors or warnings on $(basename "$deb")"
fi
[ $status -eq 0 ] || fail "lintian exited with $status"
echo "OK: lintian reports no error and no warning on $(basename "$deb")"
