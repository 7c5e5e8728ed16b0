#!/bin/sh
# Runs a Windows program of the build (a test, or a test list asked for by the build) under Wine:
#   run-under-wine.sh WINE-LOADER PROGRAM [ARGUMENT...]
# Once, on a machine where Wine had just been installed, the loader ended within 20 ms with a
# failure status before the program started, writing nothing. Every program run this way writes
# something, so a run that fails without a word never started: it is started once more, and the
# output says so.
loader=$1
shift
out=$(mktemp) && err=$(mktemp) || exit 125
trap 'rm -f "$out" "$err"' EXIT

"$loader" "$@" >"$out" 2>"$err"
status=$?
if [ "$status" -ne 0 ] && [ ! -s "$out" ] && [ ! -s "$err" ]; then
  echo "run-under-wine.sh: $1 ended with status $status before it wrote anything; starting it again" >&2
  "$loader" "$@" >"$out" 2>"$err"
  status=$?
fi
cat "$out"
cat "$err" >&2
exit "$status"
