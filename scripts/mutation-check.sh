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
  # Saving and opening.
  "saved-lists-not-remembered|src/ui/file_commands.cpp|    RememberSavedActions();\n    ShowUserDialog(|    ShowUserDialog(|tst_file_commands"
  "open-keeps-the-edit|src/ui/file_commands.cpp|    OpenConfigFile(ToUtf8(chosen));\n    SetChangeState(0);|    OpenConfigFile(ToUtf8(chosen));|tst_file_commands"
  "file-question-not-a-warning|src/ui/file_commands.cpp|dkWarning, dbYes + dbNo) == drYes|dkQuestion, dbYes + dbNo) == drYes|tst_file_commands"
  "save-as-label-before-the-save|src/ui/file_commands.cpp|SetPath(ToUtf8(chosen))) {\n|SetPath(ToUtf8(chosen))) {\n        lblFileName->setText(chosen);\n|tst_file_commands"
  "save-as-keys-stay-with-dialogs|src/ui/file_commands.cpp|    capture.KeysPassThrough = false;\n}|}|tst_file_commands"
  "out-of-memory-ends-the-program|src/ui/file_commands.cpp|catch (const std::bad_alloc&)|catch (const std::length_error&)|tst_load_out_of_memory"
  # The file dialogs.
  "dialogs-not-in-active-folder|src/ui/form_keypress.cpp|        dialogFolder = QString::fromUtf8(ActiveFolder().c_str());|        (void)0;|tst_file_commands"
  "no-default-suffix|src/ui/file_dialogs.cpp|        dialog->setDefaultSuffix(QStringLiteral(\"txt\"));\n||tst_file_commands"
  "completion-list-left-open|src/ui/file_dialogs.cpp|            list->hide();|            (void)list;|tst_file_commands,keyboard_e2e"
  # The window.
  "help-button-does-nothing|src/ui/form_keypress.cpp|    pmHelp->popup(bHelp->mapToGlobal(QPoint(0, 0)));|    (void)bHelp;|tst_form_keypress"
  "help-failure-not-told|src/ui/form_keypress.cpp|if (!OpenFileWithSystem(document)) {|if (!OpenFileWithSystem(document) && false) {|tst_form_keypress"
  "opener-url-from-text|src/support/system_opener.cpp|QUrl::fromLocalFile(target) : QUrl(target)|QUrl(target) : QUrl(target)|tst_system_opener"
  "window-not-centred|src/ui/form_keypress.cpp|        move(frame.topLeft());|        (void)frame;|tst_form_keypress"
  "about-failure-not-shown|src/ui/form_keypress.cpp|        ShowStandardErrorBox(failure.what());|        (void)failure;|tst_form_keypress"
  "close-ignores-the-edit|src/ui/form_keypress.cpp|    if (!closed && !AskApplyChanges(true)) {|    if (false) {|tst_form_keypress,tst_keyboard_capture"
  # The program's start.
  "toolkit-options-refused|src/app/main.cpp|ReadCommandLine(WithoutToolkitOptions(arguments))|ReadCommandLine(arguments)|program_takes_the_toolkits_options"
  "no-unit-search|src/app/start_up.cpp|                           FindUnitDrives(unitPlaces)));|                           std::vector<std::string>{}));|tst_start_up"
  "logs-always-beside-the-program|src/app/start_up.cpp|    if (!IsWritableFolder(AppFolder())) {|    if (false) {|tst_start_up"
  "file-argument-left-relative|src/app/start_up.cpp|QFileInfo(options.positionalArguments().constFirst()).absoluteFilePath()|options.positionalArguments().constFirst()|tst_start_up"
  "no-application-title|src/app/start_up.cpp|    QCoreApplication::setApplicationName(QStringLiteral(\"VM2 Setwright App (Win)\"));\n||tst_start_up"
  # Editing and the capture's registers.
  "mark-hidden-by-cancel|src/ui/input_editing.cpp|    keyService->CancelEdit();\n|    rows[keyService->CurrentInput].modified->hide();\n    keyService->CancelEdit();\n|tst_input_editing"
  "last-key-not-reset|src/ui/input_editing.cpp|    capture.LastKeyDown = 0;\n|\n|tst_input_editing,tst_keyboard_capture"
  "previous-key-not-reset|src/ui/input_editing.cpp|    capture.PreviousKey = 0;\n|\n|tst_input_editing,tst_keyboard_capture"
  "held-not-cleared-at-edit|src/ui/input_editing.cpp|    capture.PreviousKey = 0;\n    keyService->ClearHeld();|    capture.PreviousKey = 0;|tst_input_editing,tst_keyboard_capture,tst_special_menu"
  "print-press-reaches-capture|src/ui/keyboard_capture.cpp|!printPress && HandleKeyEvent|HandleKeyEvent|tst_keyboard_capture"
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
    status=$?
    failed_cases=$(perl -ne '$f{$1} = 1 if /^FAIL!  : (\S+?\(.*?\))/; $f{"e2e: $1"} = 1 if /^FAIL (.*?):/;
      END { print join("; ", sort keys %f) }' "$backup/test.log")
    if ! grep -q "tests passed" "$backup/test.log"; then
      report+=("$name: no test ran ($tests)")
      missed=$((missed + 1))
    elif [ "$status" -ne 0 ]; then
      report+=("$name: caught by ${failed_cases:-$tests}")
    else
      report+=("$name: MISSED (ran $tests)")
      missed=$((missed + 1))
    fi
  fi
  echo "${report[-1]}"
  cp -p "$backup/file" "$file"
  touch "$file"
  current_file=""
done
cmake --build "$build" -j2 >/dev/null

echo "== $((${#report[@]} - missed)) of ${#report[@]} mutations caught"
[ "$missed" -eq 0 ]
