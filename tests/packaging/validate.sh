#!/usr/bin/env bash
# Runs a validator on a file and passes only when it succeeds and reports no error and no
# warning. Its hints and notes (desktop-file-validate's "hint:", appstreamcli's "I:" and "P:")
# are shown but do not fail.
#   validate.sh <validator> [<option>...] <file>
set -uo pipefail
tool=$1
if ! command -v "$tool" >/dev/null; then
  echo "FAIL: $tool is not installed (scripts/deps.sh installs it)"
  exit 1
fi
file=${!#}
[ -f "$file" ] || { echo "FAIL: no file $file"; exit 1; }
output=$("$@" 2>&1)
status=$?
echo "$output"
if [ $status -ne 0 ]; then
  echo "FAIL: $tool exited with $status"
  exit 1
fi
if printf '%s\n' "$output" | grep -q -E '^(E|W): |: (error|warning): '; then
  echo "FAIL: $tool reported errors or warnings"
  exit 1
fi
echo "OK: $file"
