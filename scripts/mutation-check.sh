#!/usr/bin/env bash
# Plants one small bug at a time in the window code, rebuilds, runs the tests that should notice
# it and reports whether they did. Every file is put back as it was, also when interrupted.
# Usage: scripts/mutation-check.sh [-B BUILD_DIR] [-l] [NAME...]
#   -B   build folder to use (default build-mutation; configured like the normal build)
#   -l   list the mutations and exit
#   NAME run only the mutations with these names (default: all)
set -uo pipefail
cd "$(dirname "$0")/.."

build=build-mutation
list_only=0
while getopts "B:l" opt; do
  case $opt in
    B) build=$OPTARG ;;
    l) list_only=1 ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))

# One mutation per entry: name | file | text to find (must occur exactly once) | replacement |
# the tests that should fail, separated by commas. "\n" in the texts stands for a line
# break.
mutations=(
  "saved-lists-not-remembered|src/ui/file_commands.cpp|    RememberSavedActions();\n    ShowUserDialog(|    ShowUserDialog(|tst_form_keypress"
  "open-keeps-the-edit|src/ui/file_commands.cpp|    OpenConfigFile(ToUtf8(chosen));\n    SetChangeState(0);|    OpenConfigFile(ToUtf8(chosen));|tst_form_keypress"
  "print-press-reaches-capture|src/ui/keyboard_capture.cpp|!printPress && HandleKeyEvent|HandleKeyEvent|tst_keyboard_capture"
  "opener-url-from-text|src/support/system_opener.cpp|QUrl::fromLocalFile(target) : QUrl(target)|QUrl(target) : QUrl(target)|tst_system_opener"
  "last-key-not-reset|src/ui/input_editing.cpp|    capture.LastKeyDown = 0;\n|\n|tst_form_keypress,tst_keyboard_capture"
  "previous-key-not-reset|src/ui/input_editing.cpp|    capture.PreviousKey = 0;\n|\n|tst_form_keypress,tst_keyboard_capture"
  "held-not-cleared-at-edit|src/ui/input_editing.cpp|    capture.PreviousKey = 0;\n    keyService->ClearHeld();|    capture.PreviousKey = 0;|tst_form_keypress,tst_keyboard_capture"
  "help-button-does-nothing|src/ui/form_keypress.cpp|    pmHelp->popup(bHelp->mapToGlobal(QPoint(0, 0)));|    (void)bHelp;|tst_form_keypress"
  "dialogs-not-in-active-folder|src/ui/form_keypress.cpp|        dialogFolder = QString::fromUtf8(ActiveFolder().c_str());|        (void)0;|tst_form_keypress"
)

list_names() {
  for m in "${mutations[@]}"; do echo "${m%%|*}"; done
}
if [ "$list_only" -eq 1 ]; then list_names; exit 0; fi

backup=$(mktemp -d)
restore() {
  if [ -n "${current_file:-}" ] && [ -f "$backup/file" ]; then
    cp -p "$backup/file" "$current_file"
  fi
  rm -rf "$backup"
}
trap restore EXIT
trap 'exit 130' INT TERM

# Replaces the one occurrence of FIND in FILE by REPLACE; fails unless there is exactly one.
apply_mutation() { # FILE FIND REPLACE
  FIND=$2 REPLACE=$3 perl -0777 -i -pe '
    BEGIN { ($f, $r) = map { s/\\n/\n/gr } @ENV{qw(FIND REPLACE)}; }
    $n = () = /\Q$f\E/g;
    if ($n != 1) { print STDERR "found $n times\n"; exit 3; }
    s/\Q$f\E/$r/;
  ' "$1"
}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DVELMORA_BUILD_BENCHMARKS=OFF >/dev/null || exit 1
fi
cmake --build "$build" -j2 >/dev/null || { echo "the unchanged tree does not build"; exit 1; }

export QT_QPA_PLATFORM=offscreen
declare -a report
missed=0
for m in "${mutations[@]}"; do
  IFS='|' read -r name file find replace tests <<<"$m"
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "$name"; then continue; fi
  current_file=$file
  cp -p "$file" "$backup/file"
  if ! apply_mutation "$file" "$find" "$replace"; then
    report+=("$name: NOT APPLIED (the text to change is not in $file once)")
    missed=$((missed + 1))
  elif ! cmake --build "$build" -j2 >"$backup/build.log" 2>&1; then
    report+=("$name: does not build")
    missed=$((missed + 1))
  else
    ctest --test-dir "$build" -R "^(${tests//,/|})\$" --output-on-failure >"$backup/test.log" 2>&1
    failing=$(sed -n 's/^ *[0-9]* - \([^ ]*\) (Failed.*/\1/p' "$backup/test.log" | sort -u | tr '\n' ' ')
    failed_cases=$(grep -o '^FAIL!  : [^ ]*' "$backup/test.log" | sed 's/^FAIL!  : //' | sort -u | tr '\n' ' ')
    if ! grep -q "tests passed" "$backup/test.log"; then
      report+=("$name: no test ran ($tests)")
      missed=$((missed + 1))
    elif [ -n "$failing" ]; then
      report+=("$name: caught by ${failed_cases:-$failing}")
    else
      report+=("$name: MISSED (ran $tests)")
      missed=$((missed + 1))
    fi
  fi
  cp -p "$backup/file" "$file"
  touch "$file"
  current_file=""
done
cmake --build "$build" -j2 >/dev/null

printf '%s\n' "${report[@]}"
[ "$missed" -eq 0 ]
