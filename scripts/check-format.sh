#!/usr/bin/env bash
# Checks that every C++ file of the repository is as .clang-format has clang-format 14 (Debian
# 12's, the version the style is written for) leave it, and names each one that is not.
#
# Usage: scripts/check-format.sh [--fix]   (--fix formats them in place instead)
# Debian 13's clang-format 19 lays out some lines otherwise; without clang-format-14 nothing is
# checked, and the script says so.
set -euo pipefail
cd "$(dirname "$0")/.."

tool=$(command -v clang-format-14 || true)
if [ -z "$tool" ]; then
  echo "check-format: clang-format-14 is not installed (scripts/deps.sh format): not checked"
  exit 0
fi

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  "$tool" -i "${files[@]}"
  exit 0
fi

# The files that clang-format would change, checked a few at a time on every core.
# shellcheck disable=SC2016 # the inner script expands its own arguments
mapfile -t unformatted < <(printf '%s\0' "${files[@]}" |
  xargs -0 -n 16 -P "$(nproc)" bash -c \
    'for f; do "$0" --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"; done' "$tool" | sort)
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "check-format: not as .clang-format has them (scripts/check-format.sh --fix):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files as .clang-format has them"
